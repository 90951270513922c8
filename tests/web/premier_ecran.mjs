// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The first screen, painted from the page's HTML before the game's script runs,
// served from a web space whose game script is held back: on every classroom
// screen it stands, reads and looks exactly as the game's own idle screen, pixel
// for pixel, focus on "Nouvelle série"; and what the pupil presses before the
// game is ready ("Nouvelle série" by the mouse, "Quitter" by Tab and Enter) takes
// effect once it is.
//   node premier_ecran.mjs chromium|firefox build/web-cmake/web/korvelane/index.html
import assert from 'node:assert/strict';
import { dirname } from 'node:path';
import { lancer } from './navigateur.mjs';
import { attendreEtat, etat } from './page_jeu.mjs';
import { lirePng } from './png.mjs';
import { servir } from './serveur.mjs';

const [nom, index] = process.argv.slice(2);
const serveur = await servir(dirname(index), { retenir: (chemin) => chemin === '/korvelane.js' });
const navigateur = await lancer(nom);
const page = await navigateur.newPage();
const erreurs = [];
page.on('pageerror', (e) => erreurs.push(e.message));

// Each visit a first one: the service worker that a visit leaves would give the
// game's script from its cache, past the web space that holds it back.
async function oublierLeTravailleur() {
  if (!page.url().startsWith(serveur.adresse())) return;
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    await Promise.all((await navigator.serviceWorker.getRegistrations()).map((r) => r.unregister()));
    await Promise.all((await caches.keys()).map((c) => caches.delete(c)));
  });
}

// The page opened with the game's script held back: its first screen is up.
async function ouvrirSansLeJeu() {
  await oublierLeTravailleur();
  serveur.retenirEncore();
  // A history of its own, which no browser lets a page close at "Quitter".
  await page.goto('about:blank');
  await page.goto(serveur.adresse('index.html'), { waitUntil: 'domcontentloaded' });
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  assert.equal((await etat(page)).pret, false, 'the game held back');
}

async function laisserVenirLeJeu() {
  serveur.lacher();
  await attendreEtat(page, (e) => e.pret, 'the game to start');
}

// Where the first screen's pieces stand, what it says, where the focus is, its pixels.
async function releve() {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const vu = await page.evaluate(() => {
    const boite = (id) => { const r = document.getElementById(id).getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
    return {
      places: Object.fromEntries(['surface', 'welcome', 'depart', 'quit'].map((id) => [id, boite(id)])),
      textes: ['welcome', 'depart', 'quit'].map((id) => document.getElementById(id).textContent),
      avis: !document.getElementById('avis').hidden,
      focus: document.activeElement?.id,
    };
  });
  return { ...vu, image: lirePng(await page.screenshot()) };
}

function pixelsDifferents(a, b) {
  assert.equal(a.largeur, b.largeur);
  assert.equal(a.hauteur, b.hauteur);
  let n = 0;
  for (let i = 0; i < a.pixels.length; i += 4) {
    if (a.pixels[i] !== b.pixels[i] || a.pixels[i + 1] !== b.pixels[i + 1] || a.pixels[i + 2] !== b.pixels[i + 2]) ++n;
  }
  return n;
}

try {
  // The designed size, a whiteboard, a tablet upright, a laptop, and a window too
  // small, where the notice stands in the game's place.
  for (const [largeur, hauteur] of [[985, 609], [1920, 1080], [768, 1024], [1366, 768], [500, 400]]) {
    await page.setViewport({ width: largeur, height: hauteur });
    await ouvrirSansLeJeu();
    const avant = await releve();
    await laisserVenirLeJeu();
    const apres = await releve();
    const ecran = `${largeur} x ${hauteur}`;
    // Behind the notice nothing can take the focus.
    assert.equal(avant.focus, largeur === 500 ? '' : 'depart', `${ecran}: the focus on "Nouvelle série" from the first paint`);
    assert.deepEqual(avant.textes[1], 'Nouvelle série');
    assert.equal(avant.avis, largeur === 500, `${ecran}: the notice only where the screen is too small`);
    for (const cle of ['places', 'textes', 'avis', 'focus']) {
      assert.deepEqual(avant[cle], apres[cle], `${ecran}: the first screen's ${cle} as the game's`);
    }
    assert.equal(pixelsDifferents(avant.image, apres.image), 0, `${ecran}: the first screen's pixels as the game's`);
    console.log(`${nom}, ${ecran}: the first screen as the game's idle screen, pixel for pixel`);
  }

  await page.setViewport({ width: 985, height: 609 });
  await ouvrirSansLeJeu();
  await page.click('#depart');
  assert.equal((await etat(page)).pret, false);
  await laisserVenirLeJeu();
  let e = await attendreEtat(page, (x) => !x.visibles.includes('depart') && x.visibles.includes('consigne'), 'the series started by the early press');
  assert.equal(e.jarre, 0);
  console.log(`${nom}: "Nouvelle série" pressed before the game was ready started the series`);

  await ouvrirSansLeJeu();
  await page.keyboard.press('Tab');
  assert.equal((await etat(page)).focus, 'quit');
  await page.keyboard.press('Enter');
  await laisserVenirLeJeu();
  e = await attendreEtat(page, (x) => x.termine, 'the game ended by the early keys');
  console.log(`${nom}: Tab and Enter on "Quitter" before the game was ready ended the game`);

  assert.deepEqual(erreurs, []);
} catch (erreur) {
  console.error(erreur);
  process.exitCode = 1;
} finally {
  await navigateur.close();
  await serveur.fermer();
}
