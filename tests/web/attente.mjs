// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The impatient second press, in one browser, by real input: a right reading
// validated, or a correction dismissed with "OK", then a second press on the new
// question's "Valider", its box still empty, 300 to 1100 ms after the first, by
// the mouse, and where the driver has them by a finger and a pen. In the second
// after a question is posed a press is none; after it, the press judges the empty
// box wrong. The gap that counts is the one the page measured between the two
// presses (slow machines send late), which decides what the row must show: a
// press within a whisker of the second may go either way. Then "OK" in the second
// after its correction was shown, and Space, which presses at once.
//   node attente.mjs chromium|firefox|webkit build/web-cmake/web/korvelane/index.html
import assert from 'node:assert/strict';
import { lancer, adresse } from './navigateur.mjs';
import { attendre, attendreEtat, etat, textes, texteValeur, vueDuDessin } from './page_jeu.mjs';

const [nom, index] = process.argv.slice(2);
const navigateur = await lancer(nom);
const inattendues = [];
// Read questions only, from a seed.
const lien = '?questions=lire&graine=31';
// The game's wait, and the margin within which a press may go either way: the
// handler that posed the question runs after the first press's click.
const attente = 1000;
const marge = 50;

async function ouvrir() {
  const page = await navigateur.newPage();
  await page.setViewport(vueDuDessin);
  page.on('pageerror', (e) => inattendues.push(String(e)));
  await page.goto(adresse(index, lien));
  await attendreEtat(page, (e) => e.pret && e.visibles.includes('depart'), 'the page to start');
  // Every press and click as the page hears it, first of all.
  await page.evaluate(() => {
    window.pressions = [];
    for (const type of ['pointerdown', 'click']) {
      document.addEventListener(type, (e) => window.pressions.push({
        type, cible: e.target.id, temps: e.timeStamp, genre: e.pointerType ?? '', detail: e.detail,
      }), true);
    }
  });
  return page;
}

const milieu = (page, id) => page.evaluate((i) => {
  const r = document.getElementById(i).getBoundingClientRect();
  return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
}, id);

// The ways of pressing at a point, each as short a trip to the browser as it can be.
const gestes = {
  souris: (page, { x, y }) => page.mouse.click(x, y),
  doigt: (page, { x, y }) => page.touchscreen.tap(x, y),
  // Chromium's protocol alone makes a pen's press.
  stylet: async (page, { x, y }) => {
    page.cdp ??= await page.createCDPSession();
    for (const type of ['mousePressed', 'mouseReleased']) {
      await page.cdp.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1, pointerType: 'pen' });
    }
  },
};
const gestesDe = { chromium: ['souris', 'doigt', 'stylet'], firefox: ['souris', 'doigt'], webkit: ['souris'] };

// A pupil reads before pressing.
const lire = () => attendre(attente + 200);

// The first question answered right, or wrong and its correction dismissed by "OK"
// (the first press); then the second press, ecart ms after it.
async function ligne(avant, geste, ecart) {
  const page = await ouvrir();
  const quoi = `${avant}, ${geste} at ${ecart} ms`;
  await page.click('#depart');
  let e = await attendreEtat(page, (x) => x.consigne === textes.lire, 'the first question');
  await page.click('#rep');
  await page.keyboard.type(avant === 'bonne lecture' ? texteValeur((e.gauchePt - 502) / 20) : '?');
  // "Valider" and "OK" stand at the same place.
  const bouton = await milieu(page, 'valid');
  await lire();
  if (avant === 'bonne lecture') {
    await gestes[geste](page, bouton);
  } else {
    await page.click('#valid');
    await attendreEtat(page, (x) => x.boite?.texte === textes.faux, 'the box "Non, regardez..."');
    await page.click('dialog[open] button');
    await attendreEtat(page, (x) => x.boite === null && !x.occupe && x.visibles.includes('ok'), 'the correction');
    await lire();
    await gestes[geste](page, bouton);
  }
  e = await attendreEtat(page, (x) => x.visibles.includes('valid') && x.rep === '' && x.boite === null, 'the second question');
  const jarre = e.jarre;
  // Aimed from the first press's click as the page heard it.
  const depuis = await page.evaluate(() => performance.now() - window.pressions.filter((p) => p.type === 'click').at(-1).temps);
  await attendre(ecart - depuis);
  await gestes[geste](page, bouton);
  // Time for a judging, if any, to show its box.
  await attendre(400);
  e = await etat(page);
  const pressions = await page.evaluate(() => window.pressions);
  const clics = pressions.filter((p) => p.type === 'click' && (p.cible === 'valid' || p.cible === 'ok'));
  const appuis = pressions.filter((p) => p.type === 'pointerdown');
  assert.ok(clics.length >= 2 && appuis.length >= 2, `${quoi}: the page heard both presses`);
  // From the click that posed the question to the second press's going down.
  const mesure = appuis.at(-1).temps - clics.at(-2).temps;
  assert.ok(clics.at(-1).detail >= 1, `${quoi}: a pointer's press`);
  const juge = e.boite !== null;
  if (mesure < attente) {
    assert.ok(!juge, `${quoi}: a press ${mesure.toFixed(0)} ms after the question was posed judged it`);
    assert.ok(e.visibles.includes('valid') && !e.visibles.includes('ok') && e.jarre === jarre, `${quoi}: the question left as posed`);
    // Once the second is out, the same press answers.
    await attendre(attente);
    await gestes[geste](page, bouton);
    e = await attendreEtat(page, (x) => x.boite !== null, `${quoi}: the later press to judge`);
  } else if (mesure >= attente + marge) {
    assert.ok(juge, `${quoi}: a press ${mesure.toFixed(0)} ms after the question was posed judged nothing`);
  }
  if (e.boite) assert.equal(e.boite.texte, textes.faux, `${quoi}: the empty box judged wrong`);
  await page.close();
  return { quoi, mesure, juge };
}

try {
  for (const avant of ['bonne lecture', 'OK d\'une correction']) {
    for (const geste of gestesDe[nom]) {
      for (const ecart of [300, 500, 700, 900, 1100]) {
        const r = await ligne(avant, geste, ecart);
        console.log(`${nom}: ${r.quoi}: pressed ${r.mesure.toFixed(0)} ms after, ${r.juge ? 'judged' : 'no press'}`);
      }
    }
  }

  // "OK" at once after its correction is no press, nor a double click on it; Space
  // on "Valider" at once after a question is posed is one.
  const page = await ouvrir();
  await page.click('#depart');
  await attendreEtat(page, (x) => x.consigne === textes.lire, 'the first question');
  await lire();
  await page.click('#valid');
  await attendreEtat(page, (x) => x.boite?.texte === textes.faux, 'the box "Non, regardez..."');
  await page.keyboard.press('Enter');
  await attendreEtat(page, (x) => x.boite === null && !x.occupe && x.visibles.includes('ok'), 'the correction');
  await page.click('#ok');
  await page.click('#ok', { count: 2, clickCount: 2 });
  await attendre(200);
  let e = await etat(page);
  assert.ok(e.visibles.includes('ok') && !e.visibles.includes('valid'), '"OK" pressed at once: the correction stays');
  await lire();
  await page.click('#ok');
  e = await attendreEtat(page, (x) => x.visibles.includes('valid') && x.rep === '', 'the second question');
  await page.focus('#valid');
  await page.keyboard.press(' ');
  await attendreEtat(page, (x) => x.boite?.texte === textes.faux, 'Space to judge at once');
  console.log(`${nom}: "OK" held back after its correction, Space on "Valider" pressed at once`);
  assert.deepEqual(inattendues, [], 'errors in the pages');
} catch (erreur) {
  console.error(erreur);
  process.exitCode = 1;
}
await navigateur.close();
