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
import { attendreEtat, etat, textes } from './page_jeu.mjs';
import { lirePng } from './png.mjs';

const [nom, index] = process.argv.slice(2);
let navigateur = await lancer(nom);

// Black in the window at (x, y), from the pictures' descriptions: the line, its
// marks and arrow head, the five ticks and point A with its left edge at L (cross rows only).
const fleche = { 4: [885, 888], 5: [885, 891], 6: [888, 894], 7: [891, 897], 10: [892, 899],
  11: [889, 896], 12: [885, 892], 13: [885, 889] };
function noir(x, y, L) {
  const f = fleche[y - 344];
  if (f && x - 72 >= f[0] && x - 72 <= f[1]) return true;
  if (y >= 352 && y <= 353 && x >= 73 && x <= 971) return true;
  if (y >= 344 && y <= 363 && x > 72 && x <= 952 && (x - 72) % 20 === 0) return true;
  for (const g of [110, 310, 510, 711, 910]) {
    if (y >= 328 && y <= 368 && x >= g + 1 && x <= g + 3) return true;
  }
  const c = x - L;
  const r = y - 343;
  return c >= 0 && c < 20 && r >= 0 && r <= 20 && (Math.abs(c - r) <= 1 || (c + r >= 18 && c + r <= 20));
}

// The window pixel whose rounded edges hold this device pixel.
function versFenetre(d, densite) {
  let x = Math.floor(d / densite);
  while (Math.floor((x + 1) * densite + 0.5) <= d) ++x;
  while (Math.floor(x * densite + 0.5) > d) --x;
  return x;
}

try {
  for (const densite of nom === 'webkit' ? [1, 2] : [1, 1.25, 1.5, 2]) {
    if (nom !== 'chromium') {
      await navigateur.close();
      navigateur = await lancer(nom, { densite });
    }
    const page = await navigateur.newPage();
    await page.setViewport({ width: 1000, height: 640, ...(nom === 'chromium' ? { deviceScaleFactor: densite } : {}) });
    assert.equal(await page.evaluate(() => devicePixelRatio), densite);
    // A page whose first question is to place, so that the slider moves point A.
    let graine = 0;
    let e;
    do {
      await page.goto(adresse(index, `?graine=${++graine}`));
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
      // The band from y = 324, a whole number of device pixels down at every density here.
      const image = lirePng(await page.screenshot({ clip: { x: 0, y: 324, width: 985, height: 46 } }));
      let faux = 0;
      let premier = '';
      for (let dy = 0; dy < image.hauteur; ++dy) {
        for (let dx = 0; dx < image.largeur; ++dx) {
          const [r, v, b] = image.pixel(dx, dy);
          const vu = r < 100 && v < 100 && b < 100;
          const x = versFenetre(dx, densite);
          const y = versFenetre(dy + Math.round(324 * densite), densite);
          if (vu !== noir(x, y, L)) {
            ++faux;
            premier ||= `device (${dx}, ${dy}) = window (${x}, ${y}) is ${vu ? 'dark' : 'light'}`;
          }
        }
      }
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
