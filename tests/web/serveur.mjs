// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A small web space on 127.0.0.1 for the tests that need the page served rather
// than opened from a file: the folder's files, nothing else, and every address
// asked for noted, those it does not hold apart. The game's script can be held back on request until the test
// lets it go; the web space can be told to serve another folder, to send an
// address elsewhere, to hang without answering (a Wi-Fi that has lost its way),
// to answer every request with its own error (503), or to stop. Each file is to be checked again at each use (no-cache), or, as by
// a plain static web space (statique), gives only its date, from which a browser
// may judge it fresh for a while.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

// Every text with its encoding, as a web space set up for a site in French would
// send it: the game's script holds its WebAssembly as characters beyond ASCII, and
// a tab opened on it (a test that shows which files the worker lets through)
// would otherwise have Firefox warn, as of an error in the page, that it guessed
// the encoding. The pages load the script in their own encoding all the same.
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8',
};

// Serves dossier, at hote's address; a request whose path retenir(path) accepts
// waits for lacher().
export async function servir(dossier, { retenir = () => false, statique = false, hote = '127.0.0.1' } = {}) {
  let servi = normalize(dossier);
  let suspendu = false;
  let enPanne = false;
  const redirections = new Map();
  const demandes = [];
  const introuvables = [];
  let lacher;
  let retenue = new Promise((r) => { lacher = r; });
  const serveur = createServer(async (requete, reponse) => {
    demandes.push(requete.url);
    // Never answered: the connection goes when the server stops.
    if (suspendu) return;
    if (enPanne) {
      reponse.writeHead(503, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Service indisponible');
      return;
    }
    const chemin = decodeURIComponent(new URL(requete.url, 'http://x').pathname);
    if (redirections.has(chemin)) {
      reponse.writeHead(302, { Location: redirections.get(chemin) }).end();
      return;
    }
    const fichier = normalize(join(servi, chemin.endsWith('/') ? chemin + 'index.html' : chemin));
    if (!fichier.startsWith(servi)) {
      reponse.writeHead(403).end();
      return;
    }
    if (retenir(chemin)) await retenue;
    try {
      const [contenu, etat] = await Promise.all([readFile(fichier), stat(fichier)]);
      const enTetes = { 'Content-Type': types[extname(fichier)] ?? 'application/octet-stream',
        'Last-Modified': etat.mtime.toUTCString() };
      if (!statique) enTetes['Cache-Control'] = 'no-cache';
      reponse.writeHead(200, enTetes).end(contenu);
    } catch {
      introuvables.push(requete.url);
      reponse.writeHead(404).end();
    }
  });
  await new Promise((r) => serveur.listen(0, hote, r));
  return {
    adresse: (chemin = '') => `http://${hote}:${serveur.address().port}/${chemin}`,
    demandes,
    introuvables,
    lacher: () => lacher(),
    // Holds back the next requests again.
    retenirEncore: () => { retenue = new Promise((r) => { lacher = r; }); },
    changerDeDossier: (autre) => { servi = normalize(autre); },
    rediriger: (de, vers) => { redirections.set(de, vers); },
    suspendre: () => { suspendu = true; },
    // Every request answered with the web space's own error, as by a server overloaded.
    tomberEnPanne: () => { enPanne = true; },
    // Every connection refused from then on, as by a network gone.
    fermer: () => new Promise((r) => { serveur.closeAllConnections(); serveur.close(r); }),
  };
}
