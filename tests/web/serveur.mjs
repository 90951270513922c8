// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A small web space on 127.0.0.1 for the tests that need the page served rather
// than opened from a file: the folder's files, nothing else, and the game's
// script held back on request until the test lets it go.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8',
};

// Serves dossier; a request whose path retenir(path) accepts waits for lacher().
export async function servir(dossier, { retenir = () => false } = {}) {
  let lacher;
  let retenue = new Promise((r) => { lacher = r; });
  const serveur = createServer(async (requete, reponse) => {
    const chemin = decodeURIComponent(new URL(requete.url, 'http://x').pathname);
    const fichier = normalize(join(dossier, chemin.endsWith('/') ? chemin + 'index.html' : chemin));
    if (!fichier.startsWith(normalize(dossier))) {
      reponse.writeHead(403).end();
      return;
    }
    if (retenir(chemin)) await retenue;
    try {
      const contenu = await readFile(fichier);
      reponse.writeHead(200, { 'Content-Type': types[extname(fichier)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' });
      reponse.end(contenu);
    } catch {
      reponse.writeHead(404).end();
    }
  });
  await new Promise((r) => serveur.listen(0, '127.0.0.1', r));
  return {
    adresse: (chemin = '') => `http://127.0.0.1:${serveur.address().port}/${chemin}`,
    lacher: () => lacher(),
    // Holds back the next requests again.
    retenirEncore: () => { retenue = new Promise((r) => { lacher = r; }); },
    fermer: () => new Promise((r) => { serveur.closeAllConnections(); serveur.close(r); }),
  };
}
