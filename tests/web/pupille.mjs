// A pupil who plays the page at random in headless Chromium, drawn from a seeded
// generator, with the game's rules checked after every gesture and in every
// message box. Most gestures are DOM events dispatched from inside the page
// (pupille_page.js), in batches; one in every REELS is played by real input
// events through the browser (mouse, keyboard, Tab, the box dismissed by Enter,
// Space, Escape or a click), checked by the same rules. A failure prints the seed
// and the command that replays it.
//   node pupille.mjs build/web-cmake/web/korvelane/index.html [--graine N] [--gestes N]
import { dirname, basename, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { lancer, adresse } from './navigateur.mjs';
import { attendre } from './page_jeu.mjs';

const args = process.argv.slice(2);
const option = (nom, defaut) => (args.includes(nom) ? Number(args[args.indexOf(nom) + 1]) : defaut);
const index = args[0];
const graine = option('--graine', Date.now() % 1000000);
const gestes = option('--gestes', 20000);
const lot = 200;
const reels = 100;
const script = join(dirname(fileURLToPath(import.meta.url)), 'pupille_page.js');

// The box's title from the page's folder, by the application title's rule.
const nomDuDossier = basename(dirname(index)).split('.')[0];
const titre = nomDuDossier[0] + nomDuDossier.slice(1).toLowerCase();

class Echec extends Error {
  constructor(rapport) {
    super(rapport.echec);
    this.rapport = rapport;
  }
}
const verifie = (r) => { if (r.echec) throw new Echec(r); return r; };

const navigateur = await lancer('chromium');
let page;
let reprise = { s: graine >>> 0, n: 0, titre };
let dernierReel = null;

async function ouvrir() {
  if (page) await page.close();
  page = await navigateur.newPage();
  await page.setViewport({ width: 1000, height: 640 });
  await page.goto(adresse(index, `?graine=${graine}`));
  await page.waitForFunction(() => document.activeElement?.id === 'depart');
  await page.addScriptTag({ path: script });
  verifie(await page.evaluate((r) => pupille.demarrer(r), reprise));
}

// Where the thumb stands for a position is worked out in the page; the mouse goes
// there, presses, moves in steps and lets go.
async function jouerReel(plan) {
  const souris = page.mouse;
  if (plan.focus) await page.focus('#' + plan.focus);
  if (plan.clic) await souris.click(...plan.clic);
  if (plan.glisser) {
    const [de, vers, pas] = plan.glisser;
    await souris.move(...de);
    await souris.down();
    await souris.move(...vers, { steps: pas });
    await souris.up();
  }
  if (plan.triple) {
    await souris.click(...plan.triple, { clickCount: 3 });
    await page.keyboard.press('Backspace');
    await page.keyboard.type(plan.texte);
  }
  for (const touche of plan.touches ?? []) {
    if (touche === 'Shift+Tab') {
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
    } else {
      await page.keyboard.press(touche);
    }
  }
  if (plan.clicApres) {
    verifie(await page.evaluate(() => pupille.avantClic()));
    await souris.click(...plan.clicApres);
  }
}

async function congedier(conge) {
  if (conge === 'clic') {
    const b = await page.$('dialog[open] button');
    await b.click();
  } else {
    await page.keyboard.press(conge);
  }
}

// One real gesture, then every box it brings, each dismissed by real input.
async function gesteReel() {
  const plan = verifie(await page.evaluate(() => pupille.tirerReel()));
  dernierReel = plan.geste;
  await jouerReel(plan);
  for (let i = 0; i < 20; ++i) {
    const r = verifie(await page.evaluate(() => pupille.regarder()));
    if (r.fini) return r;
    await congedier(r.conge);
  }
  throw new Error('a box that does not go away');
}

const debut = Date.now();
let nReels = 0;
try {
  await ouvrir();
  while (reprise.n < gestes) {
    // Each lot: its gestures in the page, then one in every `reels` by real input.
    const restants = Math.min(lot, gestes - reprise.n);
    const parReel = Math.floor(restants / reels);
    let { termine } = verifie(await page.evaluate((k) => pupille.jouer(k), restants - parReel));
    for (let k = 0; k < parReel && !termine; ++k) {
      termine = (await gesteReel()).termine;
      ++nReels;
    }
    reprise = await page.evaluate(() => pupille.etatReprise());
    if (termine) await ouvrir();
  }
  const secondes = (Date.now() - debut) / 1000;
  console.log(`pupil: ${reprise.n} gestures from seed ${graine} (${nReels} by real input) in ${secondes.toFixed(0)} s, every rule held`);
  await navigateur.close();
} catch (erreur) {
  const r = erreur.rapport;
  console.error(`pupil: seed ${graine}, gesture ${r?.geste ?? reprise.n}${dernierReel ? `, last real gesture ${dernierReel}` : ''}: ${erreur.message}`);
  if (r) {
    console.error('last steps:\n  ' + r.journal.join('\n  '));
    console.error(`window: ${JSON.stringify(r.etat)}`);
  } else {
    console.error(erreur.stack);
  }
  console.error(`replay: node tests/web/pupille.mjs ${index} --graine ${graine} --gestes ${r?.geste ?? reprise.n + lot}`);
  await attendre(0);
  await navigateur.close();
  process.exit(1);
}
