// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Inlined at the end of the page of a folder kept for offline use. From a web
// space, the page keeps working offline once visited: its service worker keeps
// the folder's own files, and the manifest lets a tablet put it on its home
// screen. From file:// (a USB stick) none of this is asked for: the browser would
// refuse the manifest with an error, and has no worker there.
if (location.protocol === 'http:' || location.protocol === 'https:') {
  [['manifest', 'korvelane.webmanifest'], ['apple-touch-icon', 'icone-180.png']].forEach(function (l) {
    var lien = document.createElement('link');
    lien.rel = l[0];
    lien.href = l[1];
    document.head.appendChild(lien);
  });
  // After the page's load, so that it costs the first visit's start-up nothing.
  // Without a worker (a plain http: site, a private window) the game plays on.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('hors-ligne.js', { updateViaCache: 'none' }).catch(function () {});
    });
  }
}
