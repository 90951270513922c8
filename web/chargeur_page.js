// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Inlined in both pages: loads their scripts one after the other, each by its
// build's version and, from a web space, checked by the hash of its content,
// written at build time. A web space that a new build is being copied to file by
// file may hold this page with the previous build's script: the browser refuses
// that script, and the page asks for it again a little later, by an address past
// the browser's cache, which would keep the wrong file under the right name,
// until the whole build is there. From file:// the browser cannot check a hash;
// there the folder is copied whole before it is opened.
function chargerLesScripts(scripts) {
  var verifie = location.protocol === 'http:' || location.protocol === 'https:';
  function charger(i, essai) {
    if (i === scripts.length) return;
    var script = document.createElement('script');
    var src = scripts[i][0];
    script.src = essai ? src + (src.indexOf('?') < 0 ? '?' : '&') + 'essai=' + essai : src;
    if (verifie && scripts[i][1]) script.integrity = scripts[i][1];
    script.onload = function () { charger(i + 1, 0); };
    script.onerror = function () {
      script.remove();
      setTimeout(function () { charger(i, essai + 1); }, 2000);
    };
    document.body.appendChild(script);
  }
  charger(0, 0);
}
