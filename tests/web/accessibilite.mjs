// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page checked by axe-core, a tool that nobody here wrote, with every rule it
// runs by default (best practices included): at the idle screen, in a question to
// place, in a question to read, with a message box up, and with the recap of a
// series beside the notice of a link's setting not understood.
//   node accessibilite.mjs chromium|firefox build/web-cmake/web/korvelane/index.html
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { adresse, injecter, lancer } from './navigateur.mjs';
import { attendreEtat, lire, textes, vueDuDessin } from './page_jeu.mjs';

const [nom, index] = process.argv.slice(2);
const axe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const navigateur = await lancer(nom);
const page = await navigateur.newPage();
await page.setViewport(vueDuDessin);

async function violations(ou) {
  await injecter(page, axe);
  const v = await page.evaluate(async () => (await window.axe.run(document)).violations
    .map((r) => `${r.id} (${r.impact}): ${r.nodes.map((n) => n.target.join(' ')).join(', ')}`));
  assert.deepEqual(v, [], `${nom}, ${ou}: axe-core's violations`);
  console.log(`${nom}, ${ou}: no violation`);
}

// A page whose first question asks what the predicate wants.
async function question(consigne) {
  for (let graine = 1; ; ++graine) {
    await page.goto(adresse(index, `?graine=${graine}`));
    await attendreEtat(page, (e) => e.pret, 'the page to start');
    await page.click('#depart');
    const e = await attendreEtat(page, (x) => !x.visibles.includes('depart'), 'the first question');
    if (e.consigne === consigne) return;
  }
}

try {
  await page.goto(adresse(index));
  await attendreEtat(page, (e) => e.pret && e.focus === 'depart', 'the page to start');
  await violations('the idle screen');
  await question(textes.lire);
  await violations('a question to read');
  await question(textes.placer);
  await violations('a question to place');
  // Point A left at the line's start is never precise enough.
  await lire();
  await page.click('#valid');
  await attendreEtat(page, (e) => e.boite !== null, 'a box');
  await violations('a message box up');
  // Every answer left empty, each correction passed.
  await page.goto(adresse(index, '?questions=lire&bilan=oui&essai=1'));
  await attendreEtat(page, (e) => e.pret && e.focus === 'depart', 'the page to start');
  await page.keyboard.press('Enter');
  for (let n = 1; n <= 10; ++n) {
    await attendreEtat(page, (e) => e.visibles.includes('valid') && e.boite === null, `question ${n}`);
    await lire();
    await page.click('#valid');
    await attendreEtat(page, (e) => e.boite !== null, 'the correction');
    await page.keyboard.press('Enter');
    await attendreEtat(page, (e) => e.visibles.includes('ok') && !e.occupe, 'the correction');
    await lire();
    await page.click('#ok');
  }
  await attendreEtat(page, (e) => e.boite?.texte === textes.fin(0), 'the score');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#bilan > table');
  await violations('the recap and a notice');
} catch (erreur) {
  console.error(erreur.message);
  process.exitCode = 1;
} finally {
  await navigateur.close();
}
