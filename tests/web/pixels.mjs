// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Pixel checks on screenshots at device-pixel ratios 1, 1.25, 1.5 and 2 in
// Chromium or Firefox, 1 and 2 in WebKit: the line, its marks, the ticks and point
// A's cross, every device pixel of the band around the line against what the
// pictures' rules give (bande.mjs). Then at scales that are not whole, a laptop's
// page (× 1.171) and a whiteboard's (× 1.773): the band again, and every tenth
// mark one width and every tick one width, as measured on the screen. On a
// hundredths line, at 1:1 and at × 1.171, each label's ink centred over its tick's.
// Firefox takes its density from a setting of its profile and WebKitGTK from its
// display's scale, a whole number, so they start afresh for each density.
//   node pixels.mjs chromium|firefox|webkit build/web-cmake/web/korvelane/index.html
import assert from 'node:assert/strict';
import { lancer, adresse } from './navigateur.mjs';
import { attendreEtat, etat, grilleDeLaPage, textes, vueDuDessin } from './page_jeu.mjs';
import { lirePng } from './png.mjs';
import { fautesDeLaBande, plagesSombres } from './bande.mjs';

const [nom, index] = process.argv.slice(2);
let navigateur = await lancer(nom);

// A page of that size and density whose first question is to place, so that the
// slider moves point A, the slider focused.
async function questionAPlacer(vue, densite) {
  const page = await navigateur.newPage();
  await page.setViewport({ ...vue, ...(nom === 'chromium' ? { deviceScaleFactor: densite } : {}) });
  assert.equal(await page.evaluate(() => devicePixelRatio), densite);
  let graine = 0;
  let e;
  do {
    await page.goto(adresse(index, `?graine=${++graine}`));
    await attendreEtat(page, (x) => x.pret && x.focus === 'depart', 'the page to start');
    await page.click('#depart');
    e = await attendreEtat(page, (x) => !x.visibles.includes('depart'), 'the first question');
  } while (e.consigne !== textes.placer);
  await page.focus('#potard');
  return page;
}

// Point A at a slider position, and the band checked against the rules.
async function bandeExacte(page, position, quoi) {
  await page.keyboard.press('Home');
  for (let p = 0; p < position; p += 2) await page.keyboard.press(position - p >= 2 ? 'PageDown' : 'ArrowRight');
  const e = await etat(page);
  const L = e.gauchePt;
  assert.equal(L, e.position + 62);
  const g = await grilleDeLaPage(page);
  const image = lirePng(await page.screenshot());
  const { faux, premier } = fautesDeLaBande(image, { x0: -g.x, y0: -g.y, facteur: g.facteur, L });
  assert.equal(faux, 0, `${quoi}, point A at ${L}: ${faux} wrong device pixels, first ${premier}`);
  return { image, g, L };
}

// Every tenth mark outside the ticks' and point A's boxes one width, and the five
// ticks one width, each its design width times the factor, rounded: measured on
// the screenshot through the line picture's third row and above the line.
function traitsEgaux({ image, g, L }, quoi) {
  const f = g.facteur;
  const rangee = (y) => Math.floor((y + 0.5) * f) + g.y;
  const colonne = (x) => Math.floor(x * f + 0.5) + g.x;
  const boites = [110, 310, 510, 711, 910].map((x) => [x, x + 9]).concat([[L, L + 25]])
    .map(([de, a]) => [colonne(de), colonne(a)]);
  const reperes = plagesSombres(image, rangee(346), colonne(72), colonne(957))
    .filter(([de, a]) => boites.every(([bd, ba]) => a <= bd || de >= ba));
  assert.ok(reperes.length >= 36, `${quoi}: ${reperes.length} tenth marks`);
  const largeurs = new Set(reperes.map(([de, a]) => a - de));
  assert.deepEqual([...largeurs], [Math.max(1, Math.floor(f + 0.5))], `${quoi}: tenth marks ${[...largeurs]} px`);
  const graduations = plagesSombres(image, rangee(330), colonne(72), colonne(977));
  assert.equal(graduations.length, 5, `${quoi}: ticks`);
  const largeursDesGraduations = new Set(graduations.map(([de, a]) => a - de));
  assert.deepEqual([...largeursDesGraduations], [Math.floor(3 * f + 0.5)], `${quoi}: ticks ${[...largeursDesGraduations]} px`);
  return `tenth marks ${[...largeurs]} px, ticks ${[...largeursDesGraduations]} px`;
}

// The ink of each label of a hundredths line against its tick's, on the screen:
// the middle of its dark columns over the middle of the tick's, within a design
// pixel and a half (the text lands on a whole device pixel, and a glyph's ink is
// not quite symmetric in its advance).
async function etiquettesCentrees(vue) {
  const page = await navigateur.newPage();
  await page.setViewport(vue);
  const ecarts = [];
  for (const graine of [1, 2, 3, 4]) {
    await page.goto(adresse(index, `?graduation=centiemes&graine=${graine}`));
    await attendreEtat(page, (x) => x.pret && x.focus === 'depart', 'the page to start');
    await page.keyboard.press('Enter');
    await attendreEtat(page, (x) => x.visibles.includes('l01'), 'the first question');
    const textes = await page.evaluate(() => ['l01', 'l02'].map((id) => document.getElementById(id).textContent));
    const g = await grilleDeLaPage(page);
    const image = lirePng(await page.screenshot());
    const f = g.facteur;
    const rangee = (y) => Math.floor((y + 0.5) * f) + g.y;
    const colonne = (x) => Math.floor(x * f + 0.5) + g.x;
    const traits = plagesSombres(image, rangee(330), colonne(72), colonne(977));
    assert.equal(traits.length, 5, `${vue.width} x ${vue.height}: ticks`);
    for (const [k, trait] of [[0, traits[2]], [1, traits[3]]]) {
      const milieu = (trait[0] + trait[1]) / 2;
      // Every pixel darker than the page's grey counts, a thin minus sign's too.
      const encre = [];
      for (let y = rangee(296); y < rangee(319); ++y) {
        for (let x = Math.round(milieu - 60 * f); x < Math.round(milieu + 60 * f); ++x) {
          if (Math.max(...image.pixel(x, y).slice(0, 3)) < 200) encre.push(x, x + 1);
        }
      }
      assert.ok(encre.length > 0, `"${textes[k]}" has ink`);
      const ecart = ((Math.min(...encre) + Math.max(...encre)) / 2 - milieu) / f;
      assert.ok(Math.abs(ecart) <= 1.5, `${vue.width} x ${vue.height}: "${textes[k]}" ${ecart.toFixed(2)} design px off its tick`);
      ecarts.push(Math.abs(ecart));
    }
  }
  await page.close();
  return Math.max(...ecarts).toFixed(2);
}

try {
  for (const vue of [vueDuDessin, { width: 1153, height: 713 }]) {
    const ecart = await etiquettesCentrees(vue);
    console.log(`${nom}, ${vue.width} x ${vue.height}: the labels of hundredths centred over their ticks, ${ecart} design px at most`);
  }
  for (const densite of nom === 'webkit' ? [1, 2] : [1, 1.25, 1.5, 2]) {
    if (nom !== 'chromium') {
      await navigateur.close();
      navigateur = await lancer(nom, { densite });
    }
    const page = await questionAPlacer(vueDuDessin, densite);
    for (const position of [0, 451, 860]) await bandeExacte(page, position, `density ${densite}`);
    console.log(`${nom}, density ${densite}: the line, marks, ticks and point A's cross exact to the device pixel`);
    await page.close();
  }
  if (nom !== 'chromium') {
    await navigateur.close();
    navigateur = await lancer(nom);
  }
  for (const [largeur, hauteur] of [[1280, 713], [1920, 1080]]) {
    const page = await questionAPlacer({ width: largeur, height: hauteur }, 1);
    for (const position of [0, 451, 860]) {
      const quoi = `${largeur} x ${hauteur}`;
      const mesures = traitsEgaux(await bandeExacte(page, position, quoi), quoi);
      if (position === 451) console.log(`${nom}, ${quoi}: the band exact to the device pixel; ${mesures}`);
    }
    await page.close();
  }
  await navigateur.close();
} catch (erreur) {
  console.error(erreur.message);
  await navigateur.close();
  process.exit(1);
}
