// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Inlined in both pages: loads their scripts one after the other, each by its
// build's version and, from a web space, checked by the hash of its content,
// written at build time. A web space that a new build is being copied to file by
// file may hold this page with a script of another build: the browser refuses
// that script, and the page never runs the two together. It asks for the script
// again a little later, by an address past the browser's cache, which may keep
// the wrong file under the right name; refused again, the page itself may be the
// one left behind, and is loaded again, until the whole build is there. From
// file:// the browser cannot check a hash; there the folder is copied whole
// before it is opened.
function chargerLesScripts(scripts) {
  var verifie = location.protocol === 'http:' || location.protocol === 'https:';
  function charger(i, encore) {
    if (i === scripts.length) return;
    var script = document.createElement('script');
    var src = scripts[i][0];
    script.src = encore ? src + (src.indexOf('?') < 0 ? '?' : '&') + 'encore' : src;
    if (verifie && scripts[i][1]) script.integrity = scripts[i][1];
    script.onload = function () { charger(i + 1, false); };
    script.onerror = function () {
      script.remove();
      setTimeout(encore ? function () { location.reload(); } : function () { charger(i, true); }, 2000);
    };
    document.body.appendChild(script);
  }
  charger(0, false);
}
