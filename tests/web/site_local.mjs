// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A web space on 127.0.0.1, at a port of its own, for the page served over http:
// it serves a folder's files as a plain static server does (Last-Modified, no
// Cache-Control), notes every address asked for, and can be told to serve another
// folder, to send an address elsewhere, to hang without answering (a Wi-Fi that
// has lost its way), or to stop.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

export async function ouvrirSite(racine) {
  let servie = normalize(racine);
  let suspendu = false;
  const redirections = new Map();
  const demandes = [];
  const retenues = new Set();
  const serveur = createServer(async (requete, reponse) => {
    demandes.push(requete.url);
    if (suspendu) {
      retenues.add(reponse);
      return;
    }
    const chemin = decodeURIComponent(new URL(requete.url, 'http://site').pathname);
    if (redirections.has(chemin)) {
      reponse.writeHead(302, { Location: redirections.get(chemin) }).end();
      return;
    }
    const fichier = normalize(join(servie, chemin.endsWith('/') ? chemin + 'index.html' : chemin));
    if (!fichier.startsWith(servie + sep)) {
      reponse.writeHead(403).end();
      return;
    }
    try {
      const [contenu, etat] = await Promise.all([readFile(fichier), stat(fichier)]);
      reponse.writeHead(200, {
        'Content-Type': types[extname(fichier)] ?? 'application/octet-stream',
        'Last-Modified': etat.mtime.toUTCString(),
      }).end(contenu);
    } catch {
      reponse.writeHead(404).end();
    }
  });
  await new Promise((pret) => serveur.listen(0, '127.0.0.1', pret));
  return {
    adresse: `http://127.0.0.1:${serveur.address().port}/`,
    demandes,
    servir(autre) {
      servie = normalize(autre);
    },
    rediriger(chemin, vers) {
      redirections.set(chemin, vers);
    },
    suspendre() {
      suspendu = true;
    },
    // Every connection refused from now on, as by a network gone.
    async arreter() {
      const ferme = new Promise((fini) => serveur.close(fini));
      retenues.forEach((r) => r.destroy());
      serveur.closeAllConnections();
      await ferme;
    },
  };
}
