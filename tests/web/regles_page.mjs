// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's faults found when it was tried as a pupil would, each played again
// through the browser's own input:
// - the first Tab after every hide of the focused control (the start of a series,
//   "Valider" at a correction, "OK" at the next question, the end of a series);
// - density changes, one repaint each however many, at any value, and one made
//   while a box is up redrawn when it closes;
// - the farewell line after "Quitter", read back as written, where the welcome stood,
//   and with no browser controls to reload with, its button that starts afresh;
// - a drag across point A or a double click on a label selects no text, and the
//   answer box's selection goes when a press on nothing takes its focus;
// - a message box keeps its "OK" focused whatever is clicked while it is up.
//   node regles_page.mjs chromium|firefox|webkit build/web-cmake/web/korvelane/index.html
import assert from 'node:assert/strict';
import { lancer, adresse } from './navigateur.mjs';
import {
  attendre, attendreEtat, compterLesRemplissages, etat, gaucheSurValeur, largeurDesToiles, lire, textes, vueDuDessin,
} from './page_jeu.mjs';

const [nom, index] = process.argv.slice(2);
const navigateur = await lancer(nom);
// The order in which Tab visits the controls that take the focus.
const ordreTab = ['depart', 'potard', 'valid', 'ok', 'quit', 'rep'];

async function ouvrir(recherche) {
  const page = await navigateur.newPage();
  await page.setViewport(vueDuDessin);
  await page.goto(adresse(index, recherche));
  await attendreEtat(page, (e) => e.pret && e.focus === 'depart', 'the page to start');
  return page;
}

async function touche(page, nomTouche) {
  await page.keyboard.press(nomTouche);
}

// After a hide, the first Tab reaches the first visible control in tab order,
// Shift+Tab the last, wherever the hidden control stood.
async function premierTab(page, quand, arriere = false) {
  const avant = await attendreEtat(page, (e) => e.boite === null && !e.occupe, 'no box');
  assert.ok(!ordreTab.includes(avant.focus), `${quand}: no control has the focus, not ${avant.focus}`);
  const visibles = ordreTab.filter((c) => avant.visibles.includes(c));
  if (arriere) {
    await page.keyboard.down('Shift');
    await touche(page, 'Tab');
    await page.keyboard.up('Shift');
  } else {
    await touche(page, 'Tab');
  }
  const attendu = arriere ? visibles[visibles.length - 1] : visibles[0];
  assert.equal((await etat(page)).focus, attendu, `${quand}: ${arriere ? 'Shift+' : ''}Tab`);
  return attendu;
}

// Tab or Shift+Tab from the focused control to a visible one, never past the page's
// last or first control, beyond which the focus would leave for the browser's bar.
async function tabVers(page, cible) {
  for (let i = 0; i < 6; ++i) {
    const { focus } = await etat(page);
    if (focus === cible) break;
    const arriere = ordreTab.indexOf(cible) < ordreTab.indexOf(focus);
    if (arriere) await page.keyboard.down('Shift');
    await touche(page, 'Tab');
    if (arriere) await page.keyboard.up('Shift');
  }
  assert.equal((await etat(page)).focus, cible);
}

// A whole series by keyboard, every answer wrong: each hide of the focused control
// is followed by the first Tab.
async function serieDesTabulations() {
  const page = await ouvrir('?graine=4242');
  await touche(page, 'Enter');
  for (let n = 1; n <= 10; ++n) {
    const e = await attendreEtat(page, (x) => !x.visibles.includes('depart') && x.boite === null, 'a question');
    const placer = e.consigne === textes.placer;
    await premierTab(page, `question ${n}, after ${n === 1 ? '"Nouvelle série"' : '"OK"'} went`, n === 2);
    if (placer) {
      // Home stands on a precise place that no question asks for.
      await tabVers(page, 'potard');
      await touche(page, 'Home');
    }
    await tabVers(page, 'valid');
    await touche(page, 'Enter');
    const faux = await attendreEtat(page, (x) => x.boite !== null, 'the box');
    assert.equal(faux.boite.texte, textes.faux);
    await touche(page, 'Enter');
    const correction = await attendreEtat(page, (x) => x.visibles.includes('ok') && !x.occupe, 'the correction');
    if (placer) {
      assert.ok(correction.visibles.includes('pt2'));
    }
    await premierTab(page, `question ${n}, after "Valider" went`);
    await tabVers(page, 'ok');
    await touche(page, 'Enter');
  }
  const fin = await attendreEtat(page, (x) => x.boite !== null, 'the score');
  assert.equal(fin.boite.texte, textes.fin(0));
  await touche(page, 'Enter');
  await attendreEtat(page, (x) => x.visibles.includes('depart'), 'the idle window');
  assert.equal(await premierTab(page, 'after the series'), 'depart');
  await page.close();
}

const largeursVues = (page) =>
  page.evaluate(() => [...document.querySelectorAll('.dessins canvas')].map((c) => c.width));

// Chromium's emulated density reaches the page's media queries only with a change of
// the viewport's size, as a real zoom brings: the width moves by a pixel each time.
// Firefox's protocol would make a change of both two changes, a frame apart: there
// the density changes alone.
let largeurVue = 985;
async function changerDeDensite(page, densite) {
  if (nom === 'chromium') {
    largeurVue = largeurVue === 985 ? 986 : 985;
  }
  await page.setViewport({ width: largeurVue, height: 609, deviceScaleFactor: densite });
  // The browser keeps it in single precision.
  const vraie = await page.evaluate(() => devicePixelRatio);
  assert.ok(Math.abs(vraie - densite) < 1e-6, `density ${vraie} for ${densite}`);
  return vraie;
}

// Twenty changes in a row repaint once each, whatever the density's value
// (Firefox's 110 % zoom is 60/55), and the canvases follow each one.
async function densites() {
  const page = await ouvrir('?graine=7');
  await touche(page, 'Enter');
  await attendreEtat(page, (x) => x.visibles.includes('pt') || x.visibles.includes('potard'), 'a question');
  await compterLesRemplissages(page);
  const suite = [60 / 55, 1.2, 4 / 3, 1.6, 2, 1, 1.25, 60 / 55, 1.5, 1];
  const parChangement = [];
  for (const densite of [...suite, ...suite]) {
    const avant = await page.evaluate(() => window.remplissages);
    const largeur = largeurDesToiles(1, await changerDeDensite(page, densite));
    await page.waitForFunction((l) => [...document.querySelectorAll('.dessins canvas')].every((c) => c.width === l),
      { timeout: 2000 }, largeur).catch(() => {});
    assert.deepEqual(await largeursVues(page), [largeur, largeur], `the canvases at density ${densite}`);
    await attendre(50);
    parChangement.push((await page.evaluate(() => window.remplissages)) - avant);
  }
  assert.ok(parChangement[0] > 0);
  assert.deepEqual(parChangement, parChangement.map(() => parChangement[0]), 'one repaint for each change');

  // Changed while a box is up: the canvases follow when it closes.
  await page.click('#valid');
  await attendreEtat(page, (x) => x.boite !== null, 'a box');
  await changerDeDensite(page, 2);
  await attendre(100);
  await touche(page, 'Enter');
  await attendreEtat(page, (x) => x.boite === null && !x.occupe, 'the box to go');
  assert.deepEqual(await largeursVues(page), [1984, 1984], 'a change made behind a box');
  await page.close();
  console.log(`${nom}: 20 density changes, ${parChangement[0]} rectangles filled for each`);
}

async function adieux() {
  const page = await navigateur.newPage();
  await page.setViewport(vueDuDessin);
  // A tab with a history of its own, which no browser lets a page close.
  await page.goto('about:blank');
  await page.goto(adresse(index));
  await attendreEtat(page, (e) => e.pret && e.focus === 'depart', 'the page to start');
  await page.click('#quit');
  const fin = await page.evaluate(() => {
    const p = document.querySelector('#surface .fin');
    const r = p.getBoundingClientRect();
    const s = document.getElementById('surface').getBoundingClientRect();
    return { texte: p.textContent, gauche: r.left - s.left, haut: r.top - s.top };
  });
  assert.deepEqual(fin, { texte: 'La partie est terminée. Pour rejouer, rechargez la page.', gauche: 64, haut: 8 });
  await page.close();
}

// Full screen, as from a home screen, with no browser controls to reload with (the
// page asked for it, which only Chromium and Firefox let a test do): the farewell
// line carries a button, focused, that starts a new game, by a click or by Enter.
async function adieuxSansNavigateur() {
  for (const [maniere, appuyer] of [['a click', (p) => p.click('.fin button')], ['Enter', (p) => touche(p, 'Enter')]]) {
    const page = await navigateur.newPage();
    await page.setViewport(vueDuDessin);
    await page.goto('about:blank');
    await page.goto(adresse(index));
    await attendreEtat(page, (e) => e.pret && e.focus === 'depart', 'the page to start');
    const plein = await page.evaluate(async () => {
      await document.documentElement.requestFullscreen();
      return matchMedia('(display-mode: fullscreen)').matches;
    });
    assert.ok(plein, 'the page full screen');
    await page.click('#quit');
    const fin = await page.evaluate(() => {
      const p = document.querySelector('#surface .fin');
      const b = p.querySelector('button');
      return { texte: p.textContent, bouton: b?.textContent, focus: document.activeElement === b };
    });
    assert.deepEqual(fin, { texte: 'La partie est terminée. Rejouer', bouton: 'Rejouer', focus: true }, maniere);
    await appuyer(page);
    const e = await attendreEtat(page, (x) => x.pret && !x.termine && x.visibles.includes('depart'), `${maniere}: a new game`);
    assert.deepEqual(e.visibles.sort(), ['depart', 'quit', 'welcome'], maniere);
    await page.close();
  }
}

// Dragging across point A, or a double click on the value to place, leaves the
// page with no selected text; the answer box's own text stays selectable.
async function selection() {
  let graine = 0;
  let page;
  let e;
  do {
    if (page) await page.close();
    page = await ouvrir(`?graine=${++graine}`);
    await touche(page, 'Enter');
    e = await attendreEtat(page, (x) => !x.visibles.includes('depart'), 'a question');
  } while (e.consigne !== textes.placer);
  const selectionne = () => page.evaluate(() => String(getSelection()));
  const y = 343 + 10;
  await page.mouse.move(gaucheSurValeur(-22) - 40, y - 80);
  await page.mouse.down();
  await page.mouse.move(gaucheSurValeur(5), y + 10, { steps: 8 });
  await page.mouse.up();
  assert.equal(await selectionne(), '', 'a drag across point A');
  const absc = await page.evaluate(() => {
    const r = document.getElementById('absc').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  await page.mouse.click(absc.x, absc.y, { clickCount: 2 });
  assert.equal(await selectionne(), '', 'a double click on the value');
  // On a tablet held upright, from the surface into the margin beneath it.
  await page.setViewport({ width: 768, height: 1024 });
  await page.waitForFunction(() => document.getElementById('surface').getBoundingClientRect().width < 985);
  await page.mouse.move(700, 500);
  await page.mouse.down();
  await page.mouse.move(10, 1000, { steps: 4 });
  await page.mouse.up();
  assert.equal(await selectionne(), '', 'a sweep out of the surface');
  await page.close();
}

// A double click on "Valider" for a wrong answer: its first press opens the box,
// its second lands beside the box, where "Valider" stands. Neither that press nor
// a click on the box's title, on its text, or beside it, nor a double click there,
// takes the focus from "OK" or selects text, nor does Ctrl+A; then Enter
// dismisses the box.
async function focusDeLaBoite() {
  const page = await ouvrir('?questions=lire&graine=31');
  await touche(page, 'Enter');
  await attendreEtat(page, (x) => x.consigne === textes.lire && x.boite === null, 'the first question');
  const milieu = (selecteur) => page.evaluate((s) => {
    const r = document.querySelector(s).getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, selecteur);
  const valider = await milieu('#valid');
  await lire();
  const gestes = [
    ['a double click on "Valider"', () => page.mouse.click(valider.x, valider.y, { count: 2, clickCount: 2 })],
    ["a click on the box's title", async () => {
      const { x, y } = await milieu('dialog[open] .titre');
      await page.mouse.click(x, y);
    }],
    ["a click on the box's text", async () => {
      const { x, y } = await milieu('dialog[open] p');
      await page.mouse.click(x, y);
    }],
    ['a click beside the box, where "Valider" stands', () => page.mouse.click(valider.x, valider.y)],
    ['a double click there', () => page.mouse.click(valider.x, valider.y, { count: 2, clickCount: 2 })],
    ['Ctrl+A', async () => {
      await page.keyboard.down('Control');
      await touche(page, 'a');
      await page.keyboard.up('Control');
    }],
  ];
  for (const [quoi, geste] of gestes) {
    await geste();
    await attendre(100);
    const vu = await page.evaluate((v) => {
      const boite = document.querySelector('dialog[open]');
      const r = boite?.getBoundingClientRect();
      return {
        texte: boite?.querySelector('p').textContent,
        ok: !!boite && document.activeElement === boite.querySelector('button'),
        // Firefox's Ctrl+A spans the whole page, whose unselectable text reads as a blank.
        selection: String(getSelection()).trim(),
        dehors: !!r && (v.x < r.left || v.x > r.right || v.y < r.top || v.y > r.bottom),
      };
    }, valider);
    assert.deepEqual(vu, { texte: textes.faux, ok: true, selection: '', dehors: true }, quoi);
  }
  await touche(page, 'Enter');
  await attendreEtat(page, (x) => x.boite === null && !x.occupe && x.visibles.includes('ok'), 'Enter to dismiss the box');
  return page;
}

// At the correction, a double click on the answer box selects a word of the right
// answer; a press on nothing then takes the focus from the box, and the word must
// not stay selected with no box focused, as no desktop's answer box shows.
async function selectionQuiteLaReponse(page) {
  const r = await page.evaluate(() => JSON.parse(JSON.stringify(document.getElementById('rep').getBoundingClientRect())));
  await page.mouse.click(r.x + r.width / 2, r.y + r.height / 2, { count: 2, clickCount: 2 });
  const vu = () => page.evaluate(() => ({ focus: document.activeElement?.id ?? '', selection: String(getSelection()) }));
  assert.equal((await vu()).focus, 'rep', 'a double click on the answer box focuses it');
  // Nothing stands at the surface's top left.
  await page.mouse.click(116, 11);
  assert.deepEqual(await vu(), { focus: '', selection: '' }, 'a press on nothing after a word of the answer box was selected');
  await page.close();
}

try {
  const corrigee = await focusDeLaBoite();
  console.log(`${nom}: the box keeps "OK" focused after clicks on it and beside it, and Enter dismisses it`);
  await selectionQuiteLaReponse(corrigee);
  console.log(`${nom}: the answer box's selected word goes with its focus`);
  await serieDesTabulations();
  console.log(`${nom}: the first Tab after every hide reaches the first visible control`);
  if (nom !== 'webkit') {
    // WebDriver classic cannot change the density of a running page.
    await densites();
  }
  await adieux();
  console.log(`${nom}: the farewell line as written, where the welcome stood`);
  if (nom !== 'webkit') {
    await adieuxSansNavigateur();
    console.log(`${nom}: with no browser controls, the farewell line's button starts a new game`);
  }
  await selection();
  console.log(`${nom}: no text selected by a drag or a double click`);
  await navigateur.close();
} catch (erreur) {
  console.error(erreur);
  await navigateur.close();
  process.exit(1);
}
