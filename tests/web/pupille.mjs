// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil who plays the page at random in headless Chromium: clicks, keys, drags
// and typing as real input events, drawn from a seeded generator, with the game's
// rules checked after every gesture and in every message box. A failure prints
// the seed and the gesture that replay it.
//   node pupille.mjs build/web-cmake/web/korvelane/index.html [--graine N] [--gestes N]
import { lancer, adresse } from './navigateur.mjs';
import { estPrecis, etat, gaucheSurValeur, pointDuPotard, positionDe, rouge, textes, texteValeur, vert } from './page_jeu.mjs';

const args = process.argv.slice(2);
const option = (nom, defaut) => (args.includes(nom) ? Number(args[args.indexOf(nom) + 1]) : defaut);
const index = args[0];
const graine = option('--graine', Date.now() % 1000000);
const gestes = option('--gestes', 20000);

// mulberry32: small, seeded, the same on every machine.
let s = graine >>> 0;
function hasard() {
  s = (s + 0x6d2b79f5) >>> 0;
  let t = s;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const entier = (n) => Math.floor(hasard() * n);
const parmi = (liste) => liste[entier(liste.length)];

const droite = ['dg', 'g01', 'g02', 'g03', 'g04', 'g05', 'l01', 'l02', 'Label2', 'jarre', 'consigne', 'absc', 'quit'];
const curseur = ['potard', 'pt', 'preciz', 'Label1', 'indic'];
const phases = {
  accueil: ['welcome', 'depart', 'quit'],
  placer: [...droite, ...curseur, 'valid'],
  lire: [...droite, 'valid', 'rep', 'pt'],
  correctionPlacer: [...droite, ...curseur, 'ok', 'pt2'],
  correctionLire: [...droite, 'ok', 'rep', 'pt'],
  repos: ['depart', 'quit'],
};
const cle = (l) => [...l].sort().join(' ');
const parVisibles = Object.fromEntries(Object.entries(phases).map(([n, l]) => [cle(l), n]));

class Echec extends Error {}
const exiger = (vrai, quoi) => { if (!vrai) throw new Echec(quoi); };

const navigateur = await lancer('chromium');
let page;
let n = 0;
let geste = '';
let modele;

async function ouvrir() {
  if (page) await page.close();
  page = await navigateur.newPage();
  await page.setViewport({ width: 1000, height: 640 });
  page.on('pageerror', (e) => { modele.erreur = String(e); });
  modele = { score: 0, reponses: 0, bouge: false, erreur: null, dernier: null };
  await page.goto(adresse(index, `?graine=${graine}`));
  for (let i = 0; i < 200 && !(await etat(page)).visibles.includes('depart'); ++i) {
    await new Promise((r) => setTimeout(r, 10));
  }
}

function phaseDe(e) {
  const p = parVisibles[cle(e.visibles)];
  exiger(p, `visible controls fit no phase: ${e.visibles.join(' ')}`);
  return p;
}

// The rules of the window the pupil sees, after each gesture.
function verifier(e) {
  exiger(!modele.erreur, `page error ${modele.erreur}`);
  const p = phaseDe(e);
  const enSerie = !['accueil', 'repos'].includes(p);
  if (e.position !== 0) modele.bouge = true;
  if (p === 'placer' || p === 'correctionPlacer') {
    exiger(e.gauchePt === e.position + 62, `point A at ${e.gauchePt} for slider ${e.position}`);
    const attendu = estPrecis(e.position) ? vert : rouge;
    exiger(e.disque === attendu || (!modele.bouge && e.position === 0 && e.disque === rouge),
      `disc ${e.disque} at slider ${e.position}`);
  }
  if (p === 'lire' || p === 'correctionLire') {
    const v = (e.gauchePt - 502) / 20;
    exiger(Number.isInteger(v) && v >= -18 && v <= 22, `point A to read at ${e.gauchePt}`);
    // What the pupil types into the correction afterwards is ignored.
    if (p === 'correctionLire' && modele.dernier && phaseDe(modele.dernier) === 'lire') {
      exiger(e.consigne === textes.correction && e.rep === texteValeur(v), `correction "${e.consigne}" "${e.rep}"`);
    }
  }
  if (p === 'correctionPlacer') {
    const v = (e.gauchePt2 - 502) / 20;
    exiger(Number.isInteger(v) && v >= -18 && v <= 22, `right place marker at ${e.gauchePt2}`);
  }
  if (enSerie) {
    exiger(e.jarre === modele.score, `gauge ${e.jarre}, score ${modele.score}`);
  }
  modele.dernier = e;
}

// Reads the box and dismisses it, checking that its text fits what came before.
async function lireBoite(avant, e) {
  const { texte, titre } = e.boite;
  exiger(titre === 'index' || titre === 'korvelane' || titre.length > 0, `title "${titre}"`);
  const pa = phaseDe(avant);
  if (texte === textes.imprecis) {
    exiger(pa === 'placer' && avant.disque === rouge, 'imprecise message with a green disc');
  } else if (texte === textes.faux) {
    exiger(pa === 'placer' || pa === 'lire', 'a wrong answer outside a question');
    ++modele.reponses;
  } else if (texte.startsWith("C'est terminé")) {
    if (pa === 'placer' || pa === 'lire') {
      ++modele.score;
      ++modele.reponses;
    }
    exiger(modele.reponses === 10, `end of series after ${modele.reponses} answers`);
    exiger(texte === textes.fin(modele.score), `"${texte}" with score ${modele.score}`);
    exiger(e.jarre === modele.score, 'the gauge shows the final score under the message');
    modele.score = 0;
    modele.reponses = 0;
  } else {
    exiger(false, `unknown message "${texte}"`);
  }
  await parmi([
    () => cliquerSur('dialog[open] button'),
    () => page.keyboard.press('Enter'),
    () => page.keyboard.press(' '),
    () => page.keyboard.press('Escape'),
  ])();
}

// A click ends some gestures: what the window showed just before is what a box
// that the click opens is checked against.
async function cliquer(id) {
  modele.avantClic = await etat(page);
  await cliquerSur('#' + id);
}

// A mouse click in the middle of what the selector finds, wherever it is.
async function cliquerSur(selecteur, fois = 1) {
  const r = await page.evaluate((q) => {
    const b = document.querySelector(q).getBoundingClientRect();
    return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
  }, selecteur);
  await page.mouse.click(r.x, r.y, { clickCount: fois });
}

async function faire(e) {
  const p = phaseDe(e);
  const boutons = ['depart', 'valid', 'ok'].filter((b) => e.visibles.includes(b));
  const gestes = [
    [6, 'clic', () => cliquer(parmi(boutons))],
    [1, 'clic au hasard', () => page.mouse.click(entier(985), entier(609))],
    [3, 'touche', () => page.keyboard.press(parmi(['Tab', 'Enter', ' ', 'ArrowLeft', 'ArrowRight', 'ArrowUp',
      'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End', 'a', '5', ',', 'Escape']))],
    [0.02, 'quitter', () => cliquer('quit')],
  ];
  if (p === 'placer' || p === 'correctionPlacer') {
    gestes.push([4, 'glisser', async () => {
      const de = await pointDuPotard(page, e.position);
      const vers = await pointDuPotard(page, entier(901));
      await page.mouse.move(de.x, de.y);
      await page.mouse.down();
      await page.mouse.move(vers.x, vers.y, { steps: 1 + entier(4) });
      await page.mouse.up();
    }]);
    gestes.push([3, 'touches potard', async () => {
      await page.focus('#potard');
      for (let i = entier(4); i >= 0; --i) await page.keyboard.press(parmi(['ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown']));
    }]);
  }
  if (p === 'placer') {
    gestes.push([5, 'viser', async () => {
      // A drag near the value, then arrow keys to it, or a little off it.
      const v = Math.round(parseFloat(e.absc.replace(',', '.')) * 10);
      const cible = positionDe(v) + parmi([0, 0, 1, -1, 5, 20]);
      const de = await pointDuPotard(page, e.position);
      const vers = await pointDuPotard(page, cible);
      await page.mouse.move(de.x, de.y);
      await page.mouse.down();
      await page.mouse.move(vers.x, vers.y);
      await page.mouse.up();
      let x = (await etat(page)).position;
      for (let i = 0; i < 12 && x !== cible; ++i) {
        await page.keyboard.press(cible > x ? 'ArrowRight' : 'ArrowLeft');
        x += cible > x ? 1 : -1;
      }
      await cliquer('valid');
    }]);
  }
  if (p === 'lire' || p === 'correctionLire') {
    gestes.push([8, 'saisir', async () => {
      const v = (e.gauchePt - 502) / 20;
      const texte = parmi([texteValeur(v), texteValeur(v), v > 0 ? '+' + texteValeur(v) : texteValeur(v), texteValeur(v + 1), '', ' ' + texteValeur(v), 'abc']);
      await cliquerSur('#rep', 3);
      await page.keyboard.press('Backspace');
      await page.keyboard.type(texte);
      if (p === 'lire' && hasard() < 0.8) await cliquer('valid');
    }]);
  }
  const total = gestes.reduce((t, g) => t + g[0], 0);
  let tirage = hasard() * total;
  const choisi = gestes.find((g) => (tirage -= g[0]) < 0) ?? gestes[0];
  geste = choisi[1];
  await choisi[2]();
}

const debut = Date.now();
try {
  await ouvrir();
  verifier(await etat(page));
  for (n = 1; n <= gestes; ++n) {
    const avant = modele.dernier;
    modele.avantClic = null;
    await faire(avant);
    let e = await etat(page);
    for (let i = 0; (e.boite || e.occupe) && i < 500; ++i) {
      if (e.boite) {
        await lireBoite(modele.avantClic ?? avant, e);
      }
      e = await etat(page);
    }
    if (e.termine) {
      exiger(e.visibles.length === 0, '"Quitter" left controls');
      await ouvrir();
      e = await etat(page);
    }
    // A right answer shows in the gauge: count it, then check the rest.
    if (phaseDe(avant) !== 'accueil' && e.jarre === modele.score + 1 && ['placer', 'lire'].includes(phaseDe(avant))) {
      ++modele.score;
      ++modele.reponses;
    }
    verifier(e);
  }
  console.log(`pupil: ${gestes} gestures from seed ${graine} in ${((Date.now() - debut) / 1000).toFixed(0)} s, every rule held`);
  await navigateur.close();
} catch (erreur) {
  console.error(`pupil: seed ${graine}, gesture ${n} (${geste}): ${erreur.message}`);
  console.error(`window: ${JSON.stringify(await etat(page).catch(() => null))}`);
  console.error(`replay: node tests/web/pupille.mjs ${index} --graine ${graine} --gestes ${n}`);
  await navigateur.close();
  process.exit(1);
}
