// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser tests read of the page and do to it, shared by the end-to-end
// run, the pixel checks, the random pupil and the benchmarks. The game's rules are
// written out again here rather than taken from the code under test.
import assert from 'node:assert/strict';
import { copyFileSync, mkdirSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';

export const controles = ['dg', 'g01', 'g02', 'g03', 'g04', 'welcome', 'depart', 'potard', 'pt', 'valid',
  'ok', 'consigne', 'indic', 'absc', 'l01', 'l02', 'Label1', 'pt2', 'preciz', 'jarre', 'Label2', 'quit',
  'rep', 'g05'];

export const textes = {
  placer: 'Placez le point A de façon à ce que son abscisse soit :',
  lire: "Quelle est l'abscisse du point A ?",
  correction: "L'abscisse de A est :",
  imprecis: "Le placement n'est pas assez précis. Décalez le point A.",
  faux: 'Non, regardez...',
  fin: (score) => `C'est terminé, votre score est ${score} sur 10`,
};

// A viewport of the design's own size, where the surface stands at scale 1.
export const vueDuDessin = { width: 985, height: 609 };

// The canvases' width in device pixels for the surface's scale, the density and
// the surface's left edge: a multiple of 8 CSS pixels from the page's left edge
// past the scaled surface.
export const largeurDesToiles = (echelle, densite, gauche = 0) =>
  Math.round(8 * Math.ceil((gauche + 985 * echelle) / 8) * densite);

export const positionDe = (v) => 20 * v + 440;
export const gaucheSurValeur = (v) => 20 * v + 502;
export const estPrecis = (p) => [0, 1, 19].includes(p % 20);
export function texteValeur(v) {
  const a = Math.abs(v);
  return (v < 0 ? '-' : '') + Math.floor(a / 10) + (a % 10 ? ',' + (a % 10) : '');
}
// The same on a line of hundredths (decimales 2) or thousandths (3): v counts its
// marks, 127 is "1,27", 130 is "1,3".
export function texteDesReperes(v, decimales) {
  const unite = 10 ** decimales;
  const a = Math.abs(v);
  const chiffres = String(a % unite).padStart(decimales, '0').replace(/0+$/, '');
  return (v < 0 ? '-' : '') + Math.floor(a / unite) + (chiffres ? ',' + chiffres : '');
}
export function reperesDuTexte(texte, decimales) {
  const [entier, fraction = ''] = texte.replace('-', '').split(',');
  const v = Number(entier) * 10 ** decimales + Number(fraction.padEnd(decimales, '0'));
  return texte.startsWith('-') ? -v : v;
}

// Copies the built page under another name, to see the title the box takes from it.
export function copierPage(index, ...chemin) {
  const racine = mkdtempSync(join(tmpdir(), 'korvelane-page-'));
  const cible = join(racine, ...chemin);
  mkdirSync(dirname(cible), { recursive: true });
  copyFileSync(index, cible);
  copyFileSync(join(dirname(index), 'korvelane.js'), join(dirname(cible), 'korvelane.js'));
  return cible;
}

// Everything the pupil can see, in one trip to the page.
export function etat(page) {
  return page.evaluate((noms) => {
    const e = (id) => document.getElementById(id);
    const visibles = noms.filter((n) => e(n) && getComputedStyle(e(n)).display !== 'none');
    const boite = document.querySelector('dialog[open]');
    return {
      visibles,
      termine: !!document.querySelector('#surface .fin'),
      consigne: e('consigne')?.textContent,
      absc: e('absc')?.textContent,
      rep: e('rep')?.value,
      position: e('potard') ? Number(e('potard').value) : 0,
      gauchePt: e('pt') ? parseInt(e('pt').style.left, 10) : 0,
      gauchePt2: e('pt2') ? parseInt(e('pt2').style.left, 10) : 0,
      // A control never made yet reads as the game starts it: the disc is red.
      disque: e('preciz') ? getComputedStyle(e('preciz')).backgroundColor : 'rgb(255, 0, 0)',
      jarre: e('jarre') ? Number(e('jarre').getAttribute('aria-valuenow')) : 0,
      focus: document.activeElement ? document.activeElement.id : '',
      // The game's script has run: the first screen, painted before it, is now the game's.
      pret: !!(window.Module && window.Module.calledRun),
      // Until the handler that showed a box has gone on past it.
      occupe: !!(window.Module && window.Module.boiteOuverte),
      // Its role, and the text that describes it to a screen reader, as the DOM names them.
      boite: boite ? {
        titre: boite.querySelector('.titre').textContent,
        texte: boite.querySelector('p').textContent,
        role: boite.getAttribute('role'),
        description: document.getElementById(boite.getAttribute('aria-describedby'))?.textContent ?? null,
      } : null,
    };
  }, controles);
}

// Counts the rectangles filled on the page's canvases from now on, in
// window.remplissages: a repaint of the pictures fills the same number each time.
export function compterLesRemplissages(page) {
  return page.evaluate(() => {
    const remplir = CanvasRenderingContext2D.prototype.fillRect;
    window.remplissages = 0;
    CanvasRenderingContext2D.prototype.fillRect = function (...a) {
      ++window.remplissages;
      return remplir.apply(this, a);
    };
  });
}

export const vert = 'rgb(0, 255, 0)';
export const rouge = 'rgb(255, 0, 0)';

export function attendre(ms) {
  return new Promise((r) => setTimeout(r, ms));
}

// A pupil reads the question, or the correction, before pressing: a pointer's
// press on "Valider" or "OK" in the second after the game brought it is none.
export const lire = () => attendre(1200);

// Waits until the page shows what the predicate wants, or fails after a while.
// A page that reloads may drop the look taken while it goes: look again.
export async function attendreEtat(page, predicat, quoi, delai = 5000) {
  const fin = Date.now() + delai;
  for (;;) {
    let e = null;
    try {
      e = await etat(page);
    } catch (erreur) {
      if (!/context was destroyed|navigat/i.test(erreur.message) || Date.now() > fin) throw erreur;
    }
    if (e && predicat(e)) {
      return e;
    }
    if (Date.now() > fin) {
      throw new Error(`waited in vain for ${quoi}: ${JSON.stringify(e)}`);
    }
    await attendre(10);
  }
}

// Where the window's pixels fall on the screen, worked out as the page does: the
// fit rule on the window's area (Firefox may make a 985-pixel viewport 984.8 wide at
// a density of 1.25), the surface's top-left device pixel, the density.
export function grilleDeLaPage(page) {
  return page.evaluate(() => {
    const r = document.getElementById('surface').getBoundingClientRect();
    const vue = document.documentElement;
    const echelle = Math.min(vue.clientWidth / 985, vue.clientHeight / 609);
    return { echelle, densite: devicePixelRatio, facteur: echelle * devicePixelRatio,
      x: Math.round(r.left * devicePixelRatio), y: Math.round(r.top * devicePixelRatio) };
  });
}

// Where the slider's thumb stands for a position, in the page's pixels.
export async function pointDuPotard(page, position) {
  return page.evaluate((p) => {
    const r = document.getElementById('potard').getBoundingClientRect();
    // The browsers' 16-pixel thumb, scaled with the surface.
    const pouce = 16 * Number(/scale\((.*)\)/.exec(document.getElementById('surface').style.transform)?.[1] ?? 1);
    return { x: r.left + pouce / 2 + (r.width - pouce) * p / 900, y: r.top + r.height / 2 };
  }, position);
}

// Mouse: drag the thumb near the position, then arrow keys to it exactly.
export async function placerALaSouris(page, position) {
  const depart = await etat(page);
  const de = await pointDuPotard(page, depart.position);
  const vers = await pointDuPotard(page, position);
  await page.mouse.move(de.x, de.y);
  await page.mouse.down();
  await page.mouse.move(vers.x, vers.y, { steps: 5 });
  await page.mouse.up();
  let e = await etat(page);
  assert.equal(e.focus, 'potard', 'a click gives the slider the focus');
  assert.ok(Math.abs(e.position - position) < 40, `the thumb dragged towards ${position} stands at ${e.position}`);
  for (let i = 0; i < 40 && e.position !== position; ++i) {
    await page.keyboard.press(e.position < position ? 'ArrowRight' : 'ArrowLeft');
    e = await etat(page);
  }
  assert.equal(e.position, position);
  assert.equal(e.gauchePt, position + 62, 'point A follows the slider');
  assert.equal(e.disque, [0, 1, 19].includes(position % 20) ? vert : rouge);
}
