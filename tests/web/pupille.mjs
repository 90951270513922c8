// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil who plays the page at random in headless Chromium, Firefox or WebKit,
// drawn from a seeded generator, with the game's rules checked after every gesture
// and in every message box. Most gestures are DOM events dispatched from inside the page
// (pupille_page.js), in batches; one in every REELS is played by real input
// events through the browser (mouse, keyboard, Tab, the box dismissed by Enter,
// Space, Escape or a click), checked by the same rules. A failure prints the seed
// and the command that replays it. The gestures are shared between FLUX pupils, each
// from a seed of its own (the seed, the seed + 1, ...) in a browser of its own, so
// that they play side by side on a machine of several cores. Each pupil's link
// carries settings drawn from its seed, a few or none, which its rules follow,
// written as a teacher may type them.
//   node pupille.mjs build/web-cmake/web/korvelane/index.html [--graine N] [--gestes N] [--flux N] [--tactile]
//                    [--navigateur chromium|firefox|webkit]
import { dirname, basename, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { lancer, adresse, injecter } from './navigateur.mjs';

const args = process.argv.slice(2);
const option = (nom, defaut) => (args.includes(nom) ? Number(args[args.indexOf(nom) + 1]) : defaut);
const index = args[0];
const graine = option('--graine', Date.now() % 1000000);
const gestes = option('--gestes', 20000);
const flux = option('--flux', 2);
const nomNavigateur = args.includes('--navigateur') ? args[args.indexOf('--navigateur') + 1] : 'chromium';
// A touch screen, where the page makes its step buttons (Chromium's emulation).
const tactile = args.includes('--tactile');
const lot = 400;
const reels = 200;
const script = join(dirname(fileURLToPath(import.meta.url)), 'pupille_page.js');

// The box's title from the page's folder, by the application title's rule.
const nomDuDossier = basename(dirname(index)).split('.')[0];
const titre = nomDuDossier[0] + nomDuDossier.slice(1).toLowerCase();

// A subset of the settings that a link may carry, drawn from the seed: each of the
// kinds, the values and the recap left out one time in three. The graduation
// changes each time the pupil opens the page again after "Quitter", from one the
// seed draws, so that one pupil plays every line. The same seed gives the same
// settings, for a replay.
function reglagesDe(graine, ouverture = 0) {
  let x = graine >>> 0;
  for (let k = 0; k < 2; ++k) x = Math.imul(x ^ (x >>> 16), 0x45d9f3b) >>> 0;
  x = (x ^ (x >>> 16)) >>> 0;
  const choix = { questions: ['placer', 'lire'], nombres: ['positifs', 'negatifs'], bilan: ['oui', 'oui'] };
  const reglages = {};
  for (const [nom, valeurs] of Object.entries(choix)) {
    const k = x % 3;
    x = Math.floor(x / 3);
    if (k) reglages[nom] = valeurs[k - 1];
  }
  const graduation = [null, 'centiemes', 'milliemes'][(x + ouverture) % 3];
  if (graduation) reglages.graduation = graduation;
  return reglages;
}
// The link written as a teacher may type it, one way for each seed: as the table
// writes it, capitalised with its accents, in capitals, or with blanks around its
// words and a "/" pasted after it. The pupil's rules follow the settings it means.
const accents = { negatifs: 'négatifs', centiemes: 'centièmes', milliemes: 'millièmes' };
const capitale = (mot) => mot[0].toUpperCase() + mot.slice(1);
const ecritures = [
  (mot) => mot,
  (mot) => capitale(accents[mot] ?? mot),
  (mot) => (accents[mot] ?? mot).toUpperCase(),
  (mot) => `+${mot}%20`,
];
const lien = (graine, reglages) => {
  const ecrire = ecritures[(graine >>> 0) % ecritures.length];
  return `?graine=${graine}` + Object.entries(reglages).map(([nom, valeur]) => `&${ecrire(nom)}=${ecrire(valeur)}`).join('')
    + ((graine >>> 0) % ecritures.length === 3 ? '/' : '');
};

class Echec extends Error {
  constructor(rapport) {
    super(rapport.echec);
    this.rapport = rapport;
  }
}
const verifie = (r) => { if (r.echec) throw new Echec(r); return r; };

class Pupille {
  constructor(graine, gestes) {
    this.graine = graine;
    this.gestes = gestes;
    this.ouvertures = 0;
    this.reglages = reglagesDe(graine);
    this.graduations = new Set();
    this.reprise = { s: graine >>> 0, n: 0, titre, reglages: this.reglages };
    this.reels = 0;
    this.dernierReel = null;
    this.vue = null;
  }

  async ouvrir() {
    if (this.page) await this.page.close();
    this.reglages = reglagesDe(this.graine, this.ouvertures++);
    this.graduations.add(this.reglages.graduation ?? 'dixiemes');
    this.reprise = { ...this.reprise, reglages: this.reglages };
    const page = (this.page = await this.navigateur.newPage());
    this.vue = { width: 985, height: 609, deviceScaleFactor: 1, ...(tactile ? { hasTouch: true } : {}) };
    await page.setViewport(this.vue);
    // A tab with a history, which no browser lets the page close: "Quitter" then
    // ends the game in place, where its rules can be checked.
    await page.goto('about:blank');
    await page.goto(adresse(index, lien(this.graine, this.reglages)));
    await page.waitForFunction(() => window.Module?.calledRun && document.activeElement?.id === 'depart');
    await injecter(page, script);
    verifie(await page.evaluate((r) => pupille.demarrer(r), this.reprise));
  }

  // Where the thumb stands for a position is worked out in the page; the mouse
  // goes there, presses, moves in steps and lets go.
  async jouerReel(plan) {
    const page = this.page;
    const souris = page.mouse;
    if (plan.focus) await page.focus('#' + plan.focus);
    if (plan.clic) await souris.click(...plan.clic);
    if (plan.double) await this.doubler(plan.double);
    if (plan.glisser) {
      const [de, vers, pas] = plan.glisser;
      await souris.move(...de);
      await souris.down();
      await souris.move(...vers, { steps: pas });
      await souris.up();
    }
    if (plan.triple) {
      await souris.click(...plan.triple, { count: 3 });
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
    if (plan.densite) await this.changerDEcran({ densite: plan.densite });
    if (plan.ecran) await this.changerDEcran({ largeur: plan.ecran[0], hauteur: plan.ecran[1] });
    if (plan.tape) await page.touchscreen.tap(...plan.tape);
    if (plan.clicApres) {
      verifie(await page.evaluate(() => pupille.avantClic()));
      await (plan.doubleApres ? this.doubler(plan.clicApres) : souris.click(...plan.clicApres));
    }
  }

  // Two presses at one place inside the double-click time, by mouse or finger.
  async doubler(point) {
    if (tactile) {
      await this.page.touchscreen.tap(...point);
      await this.page.touchscreen.tap(...point);
    } else {
      await this.page.mouse.click(...point, { count: 2 });
    }
  }

  // Another screen, or another density on the same one: Chromium's and Firefox's
  // protocols set a running page's density, Chromium's reaching its media
  // queries only with a change of the viewport's size, as a real zoom brings: the
  // width moves by a pixel. WebDriver classic changes only the size.
  async changerDEcran({ largeur = this.vue.width, hauteur = this.vue.height, densite = this.vue.deviceScaleFactor }) {
    if (nomNavigateur === 'webkit') densite = 1;
    if (nomNavigateur === 'chromium' && densite !== this.vue.deviceScaleFactor && largeur === this.vue.width) {
      largeur += largeur % 2 ? -1 : 1;
    }
    this.vue = { ...this.vue, width: largeur, height: hauteur, deviceScaleFactor: densite };
    await this.page.setViewport(this.vue);
    // The page hears of it at the next frame.
    await this.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  }

  async congedier(conge) {
    if (conge === 'clic') {
      await this.page.click('dialog[open] button');
    } else {
      await this.page.keyboard.press(conge);
    }
  }

  // One real gesture, then every box it brings, each dismissed by real input.
  async gesteReel() {
    const plan = verifie(await this.page.evaluate(() => pupille.tirerReel()));
    this.dernierReel = plan.geste;
    ++this.reels;
    await this.jouerReel(plan);
    for (let i = 0; i < 20; ++i) {
      const r = verifie(await this.page.evaluate(() => pupille.regarder()));
      if (r.fini) return r;
      await this.congedier(r.conge);
    }
    throw new Error('a box that does not go away');
  }

  async jouer() {
    this.navigateur = await lancer(nomNavigateur);
    try {
      await this.ouvrir();
      while (this.reprise.n < this.gestes) {
        // Each lot: its gestures in the page, then one in every `reels` by real input.
        const restants = Math.min(lot, this.gestes - this.reprise.n);
        const parReel = Math.floor(restants / reels);
        let { termine } = verifie(await this.page.evaluate((k) => pupille.jouer(k), restants - parReel));
        for (let k = 0; k < parReel && !termine; ++k) {
          termine = (await this.gesteReel()).termine;
        }
        this.reprise = await this.page.evaluate(() => pupille.etatReprise());
        if (termine) await this.ouvrir();
      }
    } catch (erreur) {
      this.erreur = erreur;
    }
    await this.navigateur.close();
  }

  rapporter() {
    const erreur = this.erreur;
    const r = erreur.rapport;
    const n = r?.geste ?? this.reprise.n + lot;
    const reel = this.dernierReel ? `, last real gesture ${this.dernierReel}` : '';
    console.error(`pupil in ${nomNavigateur}: seed ${this.graine} (${lien(this.graine, this.reglages)}), gesture ${n}${reel}: ${erreur.message}`);
    if (r) {
      console.error('last steps:\n  ' + r.journal.join('\n  '));
      console.error(`window: ${JSON.stringify(r.etat)}`);
    } else {
      console.error(erreur.stack);
    }
    const ailleurs = (nomNavigateur === 'chromium' ? '' : ` --navigateur ${nomNavigateur}`) + (tactile ? ' --tactile' : '');
    console.error(`replay: node tests/web/pupille.mjs ${index} --graine ${this.graine} --gestes ${n} --flux 1${ailleurs}`);
  }
}

const debut = Date.now();
const pupilles = Array.from({ length: flux }, (_, k) =>
  new Pupille(graine + k, Math.floor(gestes / flux) + (k < gestes % flux ? 1 : 0)));
await Promise.all(pupilles.map((p) => p.jouer()));
const echecs = pupilles.filter((p) => p.erreur);
echecs.forEach((p) => p.rapporter());
if (echecs.length) process.exit(1);
const joues = pupilles.reduce((t, p) => t + p.reprise.n, 0);
const reelsJoues = pupilles.reduce((t, p) => t + p.reels, 0);
const secondes = (Date.now() - debut) / 1000;
const liens = pupilles.map((p) => lien(p.graine, p.reglages)).join(' ');
const lignes = [...new Set(pupilles.flatMap((p) => [...p.graduations]))].join(', ');
console.log(`pupil in ${nomNavigateur}: ${joues} gestures from ${liens} (${reelsJoues} by real input) on the lines ${lignes} in ${secondes.toFixed(0)} s, every rule held`);
