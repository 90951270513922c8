// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The web app manifest and the home-screen icons, as a tablet reads them from the
// page served over http: the manifest that the page links to parses, in French,
// scoped to the folder and started there, full screen in landscape on the page's
// grey; each icon that it names, and the iPad's that the page links to, is a PNG
// of its stated size, the game's 32-pixel icon enlarged by whole pixels, crisp,
// the same picture at every size; Chromium reads the manifest without an error
// and finds the page installable.
//   node manifeste.mjs build/web-cmake/web/korvelane/index.html
import assert from 'node:assert/strict';
import { basename, dirname } from 'node:path';
import { lancer } from './navigateur.mjs';
import { lirePng } from './png.mjs';
import { servir } from './serveur.mjs';

const [index] = process.argv.slice(2);
const dossier = dirname(index);
const coteDessin = 32;
const gris = [240, 240, 240];
const attendus = {
  name: 'KORVELANE', short_name: 'KORVELANE', lang: 'fr', start_url: './', scope: './', display: 'fullscreen',
  orientation: 'landscape', background_color: '#f0f0f0', theme_color: '#f0f0f0',
};

async function telecharger(url) {
  const reponse = await fetch(url);
  assert.equal(reponse.status, 200, url);
  return Buffer.from(await reponse.arrayBuffer());
}

// The picture's 32 × 32 pixels, each read from a block of whole pixels that must
// be all of its colour, the margin left by a size that 32 does not divide being
// the page's grey.
function dessinDe(png, url) {
  const facteur = Math.floor(png.largeur / coteDessin);
  const marge = (png.largeur - coteDessin * facteur) / 2;
  const dessin = [];
  for (let y = 0; y < png.hauteur; ++y) {
    for (let x = 0; x < png.largeur; ++x) {
      const [dx, dy] = [x - marge, y - marge];
      const dedans = dx >= 0 && dy >= 0 && dx < coteDessin * facteur && dy < coteDessin * facteur;
      const attendu = dedans ? png.pixel(marge + dx - (dx % facteur), marge + dy - (dy % facteur)) : gris;
      assert.deepEqual(png.pixel(x, y), attendu, `${url}: pixel (${x}, ${y})`);
      if (dedans && dx % facteur === 0 && dy % facteur === 0) dessin.push(png.pixel(x, y).join());
    }
  }
  return dessin;
}

const site = await servir(dirname(dossier));
const navigateur = await lancer('chromium');
try {
  const base = site.adresse(`${basename(dossier)}/`);
  const page = await navigateur.newPage();
  await page.goto(base);
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  const liens = await page.evaluate(() => Object.fromEntries(
    [...document.querySelectorAll('link[rel="manifest"], link[rel="apple-touch-icon"]')].map((l) => [l.rel, l.href])));

  const manifeste = JSON.parse((await telecharger(liens.manifest)).toString('utf8'));
  for (const [cle, valeur] of Object.entries(attendus)) assert.equal(manifeste[cle], valeur, cle);
  assert.match(manifeste.description, /nombres décimaux/);

  const icones = manifeste.icons.map((i) => ({ ...i, url: new URL(i.src, liens.manifest).href }));
  assert.deepEqual(icones.map((i) => [i.sizes, i.type]), [['192x192', 'image/png'], ['512x512', 'image/png']]);
  icones.push({ sizes: '180x180', url: liens['apple-touch-icon'] });
  const dessins = [];
  for (const { sizes, url } of icones) {
    const donnees = await telecharger(url);
    assert.deepEqual([...donnees.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], `${url} is a PNG`);
    const png = lirePng(donnees);
    assert.equal(`${png.largeur}x${png.hauteur}`, sizes, url);
    dessins.push(dessinDe(png, url));
  }
  assert.ok(new Set(dessins[0]).size >= 4, `an icon of ${new Set(dessins[0]).size} colours`);
  dessins.forEach((d, i) => assert.deepEqual(d, dessins[0], `${icones[i].url}: the same picture`));

  const cdp = await page.createCDPSession();
  const lu = await cdp.send('Page.getAppManifest');
  assert.deepEqual([lu.url, lu.errors], [liens.manifest, []]);
  assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  console.log(`the manifest and its ${icones.length} icons`);
} catch (e) {
  console.error(e);
  process.exitCode = 1;
} finally {
  await navigateur.close();
  await site.fermer();
}
