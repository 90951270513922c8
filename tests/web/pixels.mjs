// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Pixel checks on screenshots at device-pixel ratios 1, 1.25, 1.5 and 2 in
// Chromium or Firefox, 1 and 2 in WebKit: the line, its marks, the ticks and point
// A's cross, every device pixel of the band around the line against what the
// pictures' rules give, each window pixel covering the device pixels between its
// rounded edges.
// Firefox takes its density from a setting of its profile and WebKitGTK from its
// display's scale, a whole number, so they start afresh for each density.
//   node pixels.mjs chromium|firefox|webkit build/web-cmake/web/korvelane/index.html
import assert from 'node:assert/strict';
import { lancer, adresse } from './navigateur.mjs';
import { attendreEtat, etat, grilleDeLaPage, textes, vueDuDessin } from './page_jeu.mjs';
import { lirePng } from './png.mjs';
import { fautesDeLaBande } from './bande.mjs';

const [nom, index] = process.argv.slice(2);
let navigateur = await lancer(nom);

try {
  for (const densite of nom === 'webkit' ? [1, 2] : [1, 1.25, 1.5, 2]) {
    if (nom !== 'chromium') {
      await navigateur.close();
      navigateur = await lancer(nom, { densite });
    }
    const page = await navigateur.newPage();
    await page.setViewport({ ...vueDuDessin, ...(nom === 'chromium' ? { deviceScaleFactor: densite } : {}) });
    assert.equal(await page.evaluate(() => devicePixelRatio), densite);
    // A page whose first question is to place, so that the slider moves point A.
    let graine = 0;
    let e;
    do {
      await page.goto(adresse(index, `?graine=${++graine}`));
      await attendreEtat(page, (x) => x.pret && x.focus === 'depart', 'the page to start');
      await page.click('#depart');
      e = await attendreEtat(page, (x) => !x.visibles.includes('depart'), 'the first question');
    } while (e.consigne !== textes.placer);
    await page.focus('#potard');
    for (const position of [0, 451, 860]) {
      await page.keyboard.press('Home');
      for (let p = 0; p < position; p += 2) await page.keyboard.press(position - p >= 2 ? 'PageDown' : 'ArrowRight');
      e = await etat(page);
      const L = e.gauchePt;
      assert.equal(L, e.position + 62);
      const g = await grilleDeLaPage(page);
      const image = lirePng(await page.screenshot());
      const { faux, premier } = fautesDeLaBande(image, { x0: -g.x, y0: -g.y, facteur: g.facteur, L });
      assert.equal(faux, 0, `density ${densite}, point A at ${L}: ${faux} wrong device pixels, first ${premier}`);
    }
    console.log(`${nom}, density ${densite}: the line, marks, ticks and point A's cross exact to the device pixel`);
    await page.close();
  }
  await navigateur.close();
} catch (erreur) {
  console.error(erreur.message);
  await navigateur.close();
  process.exit(1);
}
