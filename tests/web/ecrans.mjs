// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page on the screens of a classroom: the surface fitted to a whiteboard, a
// laptop, the design's size and a tablet in portrait, its band exact to the device
// pixel at each scale and density; a phone's notice, and the game back in the same
// state on a larger screen; a read question with the screen's lower part taken by
// a keyboard, and a wrong answer's box while the keyboard goes down; twenty changes
// of size and density, one repaint each; and, where the screen is touched, a place
// question answered with the finger alone, and a step button that the finger slides
// off (in Firefox too).
//   node ecrans.mjs chromium|firefox|webkit build/web-cmake/web/korvelane/index.html
import assert from 'node:assert/strict';
import { lancer, adresse } from './navigateur.mjs';
import {
  attendre, attendreEtat, compterLesRemplissages, controles, etat, grilleDeLaPage, largeurDesToiles, lire, positionDe, textes,
  texteValeur, vueDuDessin,
} from './page_jeu.mjs';
import { lirePng } from './png.mjs';
import { fautesDeLaBande } from './bande.mjs';

const [nom, index] = process.argv.slice(2);
const navigateur = await lancer(nom);
// Only Chromium's and Firefox's protocols change a running page's density.
const densites = nom === 'webkit' ? [1] : [1, 2];

// The scale the fit rule gives: the largest that shows the whole 985 × 609 surface.
const echelleAttendue = (l, h) => Math.min(l / 985, h / 609);

// Where the surface stands and how large, as the page laid it out.
function cadre(page) {
  return page.evaluate(() => {
    const s = document.getElementById('surface');
    const r = s.getBoundingClientRect();
    return {
      echelle: Number(/scale\((.*)\)/.exec(s.style.transform)?.[1] ?? 1),
      gauche: r.left, haut: r.top, droite: r.right, bas: r.bottom,
      visible: getComputedStyle(s).display !== 'none',
      avis: document.querySelector('.avis')?.hidden === false ? document.querySelector('.avis').textContent : null,
      toiles: [...document.querySelectorAll('.dessins canvas')].map((c) => c.width),
      densite: devicePixelRatio,
    };
  });
}

// Chromium's emulated density reaches the page only with a change of size, as a
// real zoom brings; the page hears of either at the next frame.
async function taille(page, largeur, hauteur, densite = 1, options = {}) {
  await page.setViewport({ width: largeur, height: hauteur, ...options,
    ...(nom === 'webkit' ? {} : { deviceScaleFactor: densite }) });
  const attendue = echelleAttendue(largeur, hauteur);
  const fin = Date.now() + 3000;
  let c;
  do {
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    c = await cadre(page);
    const pret = attendue >= 0.7
      ? Math.abs(c.echelle - attendue) < 1e-5 && c.visible && c.toiles[0] === largeurDesToiles(attendue, c.densite, c.gauche)
      : c.avis !== null;
    if (pret) break;
  } while (Date.now() < fin);
  return c;
}

async function ouvrir(recherche, options = {}, ouvrirDans = navigateur) {
  const page = await ouvrirDans.newPage();
  await page.setViewport({ ...vueDuDessin, ...options });
  await page.goto(adresse(index, recherche));
  await attendreEtat(page, (e) => e.pret && e.focus === 'depart', 'the page to start');
  return page;
}

// A page whose first question is of the kind asked for.
async function premiereQuestion(placer, options, ouvrirDans = navigateur) {
  for (let graine = 1; ; ++graine) {
    const page = await ouvrir(`?graine=${graine}`, options, ouvrirDans);
    await page.keyboard.press('Enter');
    const e = await attendreEtat(page, (x) => !x.visibles.includes('depart'), 'the first question');
    if ((e.consigne === textes.placer) === placer) return page;
    await page.close();
  }
}

// Home or End, then Left: the slider's position by the keyboard.
async function placer(page, position) {
  await page.focus('#potard');
  await page.keyboard.press(position > 450 ? 'End' : 'Home');
  for (let p = position > 450 ? 900 : 0; p !== position; p += position > p ? 1 : -1) {
    await page.keyboard.press(position > p ? 'ArrowRight' : 'ArrowLeft');
  }
  assert.equal((await etat(page)).position, position);
}

// The line's row on the screen: its first and last dark device pixels.
function etendueDeLaLigne(image, y) {
  let premier = -1;
  let dernier = -1;
  for (let x = 0; x < image.largeur; ++x) {
    const [r, v, b] = image.pixel(x, y);
    if (r < 100 && v < 100 && b < 100) {
      if (premier < 0) premier = x;
      dernier = x;
    }
  }
  return dernier - premier + 1;
}

async function echellesEtPixels() {
  const page = await premiereQuestion(true);
  const ecrans = [
    ['whiteboard', 1920, 1080], ['laptop', 1370, 850], ['design', 985, 609], ['tablet, portrait', 768, 1024],
  ];
  for (const densite of densites) {
    for (const [quoi, largeur, hauteur] of ecrans) {
      const c = await taille(page, largeur, hauteur, densite);
      const s = echelleAttendue(largeur, hauteur);
      assert.ok(Math.abs(c.echelle - s) < 1e-5, `${quoi}: scale ${c.echelle}, not ${s}`);
      // Centred, whole, on a device pixel.
      assert.ok(c.gauche >= 0 && c.haut >= 0 && c.droite <= largeur + 0.01 && c.bas <= hauteur + 0.01, `${quoi}: ${JSON.stringify(c)}`);
      assert.ok(Math.abs(c.gauche + c.droite - largeur) <= 1 && Math.abs(c.haut + c.bas - hauteur) <= 1, `${quoi} not centred`);
      const ox = Math.round(c.gauche * densite);
      const oy = Math.round(c.haut * densite);
      assert.ok(Math.abs(c.gauche * densite - ox) < 0.01 && Math.abs(c.haut * densite - oy) < 0.01, `${quoi}: off the device grid`);
      assert.deepEqual(c.toiles, [1, 2].map(() => largeurDesToiles(s, densite, c.gauche)));
      for (const position of [0, 859]) {
        await placer(page, position);
        const image = lirePng(await page.screenshot());
        assert.equal(image.largeur, Math.round(largeur * densite), 'a screenshot of device pixels');
        const facteur = s * densite;
        const { faux, premier } = fautesDeLaBande(image, { x0: -ox, y0: -oy, facteur, L: position + 62 });
        assert.equal(faux, 0, `${quoi} (scale ${s.toFixed(3)}), density ${densite}, point A at ${position + 62}: ${faux} wrong device pixels, first ${premier}`);
        if (position === 0) {
          const ligne = etendueDeLaLigne(image, oy + Math.floor(352 * facteur + 0.5));
          console.log(`${nom}: ${quoi} ${largeur} x ${hauteur}, density ${densite}: scale ${s.toFixed(3)}, the line spans ${(100 * ligne / image.largeur).toFixed(1)} % of the width`);
          if (quoi === 'whiteboard') assert.ok(ligne > 0.8 * image.largeur);
        }
      }
    }
  }
  await page.close();
}

// Firefox's zoom steps give densities that no decimal writes exactly: each one
// followed at once, and drawn sharp.
async function zoomsDeFirefox() {
  const page = await premiereQuestion(true);
  await placer(page, 451);
  for (const [pourcent, densite] of [[110, 60 / 55], [133, 60 / 45], [160, 60 / 38], [120, 60 / 50]]) {
    await taille(page, 985 + (pourcent % 2), 609, densite);
    const g = await grilleDeLaPage(page);
    const image = lirePng(await page.screenshot());
    const { faux, premier } = fautesDeLaBande(image, { x0: -g.x, y0: -g.y, facteur: g.facteur, L: 451 + 62 });
    assert.equal(faux, 0, `zoom ${pourcent} %: ${faux} wrong device pixels, first ${premier}`);
  }
  await page.close();
  console.log(`${nom}: zooms of 110, 133, 160 and 120 % each redrawn to the device pixel`);
}

// A phone, or a small window, shows the notice in place of the game, which comes
// back as it was.
async function telephone() {
  const page = await premiereQuestion(true);
  await placer(page, 451);
  const avant = await etat(page);
  // WebKitGTK's window takes no phone's size.
  for (const [largeur, hauteur] of nom === 'webkit' ? [[600, 420]] : [[390, 844], [844, 390], [600, 420]]) {
    const c = await taille(page, largeur, hauteur);
    assert.ok(!c.visible, `${largeur} x ${hauteur}: the game still shows`);
    assert.match(c.avis ?? '', /tournez l'appareil ou agrandissez la fenêtre/);
  }
  const c = await taille(page, 1024, 768);
  assert.ok(c.visible && c.avis === null, 'the game comes back');
  const apres = await etat(page);
  for (const k of ['consigne', 'absc', 'position', 'gauchePt', 'disque', 'jarre']) {
    assert.deepEqual(apres[k], avant[k], k);
  }
  await page.close();
  console.log(`${nom}: a phone shows the notice both ways, and the game comes back as it was`);
}

// A phone held upright, touched: the notice is all the page holds, so that neither
// a swipe nor Space scrolls it away, whether the game was on screen before or the
// page opened on the phone.
async function noticeSurUnTelephone() {
  const telephone = { width: 390, height: 844, isMobile: true, hasTouch: true };
  const ouvertures = [
    async () => {
      const page = await premiereQuestion(true, { hasTouch: true });
      await page.setViewport(telephone);
      return page;
    },
    async () => {
      const page = await navigateur.newPage();
      await page.setViewport(telephone);
      await page.goto(adresse(index, '?graine=1'));
      return page;
    },
  ];
  // One at a time: a tab behind another takes no touch.
  for (const ouvrirSurLeTelephone of ouvertures) {
    const page = await ouvrirSurLeTelephone();
    await attendreEtat(page, (e) => e.pret, 'the page to start');
    await page.waitForFunction(() => !document.getElementById('avis').hidden);
    await page.touchscreen.touchStart(300, 700);
    await page.touchscreen.touchMove(200, 400);
    await page.touchscreen.touchMove(60, 100);
    await page.touchscreen.touchEnd();
    await page.keyboard.press(' ');
    await attendre(300);
    const vue = await page.evaluate(() => {
      const r = document.getElementById('avis').getBoundingClientRect();
      const v = window.visualViewport;
      return {
        largeur: document.documentElement.scrollWidth, hauteur: document.documentElement.scrollHeight,
        fenetre: [innerWidth, innerHeight], defile: [scrollX, scrollY, v.pageLeft, v.pageTop],
        avis: [r.left, r.top, r.right, r.bottom],
      };
    });
    assert.deepEqual(vue.fenetre, [390, 844], `the page widened to ${vue.fenetre}`);
    assert.ok(vue.largeur <= 390 && vue.hauteur <= 844, `a page of ${vue.largeur} x ${vue.hauteur} to scroll in`);
    assert.deepEqual(vue.defile, [0, 0, 0, 0], 'the page scrolled');
    assert.ok(vue.avis[0] >= 0 && vue.avis[1] >= 0 && vue.avis[2] <= 390 && vue.avis[3] <= 844, `the notice at ${vue.avis}`);
    await page.close();
  }
  console.log(`${nom}: on a phone the notice stays in view after a swipe and Space`);
}

// The answer box focused, the lower part of the screen taken as a keyboard takes
// it: the instruction, the box, point A and "Valider" still on the screen.
async function clavierALEcran() {
  const page = await premiereQuestion(false);
  await taille(page, 1024, 768);
  await page.click('#rep');
  const c = await taille(page, 1024, 418);
  assert.ok(c.visible && c.avis === null, 'the notice in place of the answer box');
  const rects = await page.evaluate(() => Object.fromEntries(['consigne', 'rep', 'pt', 'valid', 'dg'].map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [id, [r.left, r.top, r.right, r.bottom]];
  })));
  for (const [id, [g, h, d, b]] of Object.entries(rects)) {
    assert.ok(g >= 0 && h >= 0 && d <= 1024.01 && b <= 418.01, `${id} off the screen: ${[g, h, d, b]}`);
  }
  const e = await etat(page);
  assert.equal(e.focus, 'rep');
  await page.keyboard.type(texteValeur((e.gauchePt - 502) / 20));
  // The press takes the focus from the answer box: a few frames go by before the
  // release, as under a pupil's slow press, and the button must still be there.
  const valid = await page.evaluate(() => {
    const r = document.getElementById('valid').getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  });
  await lire();
  await page.mouse.move(...valid);
  await page.mouse.down();
  await attendre(100);
  await page.mouse.up();
  await attendreEtat(page, (x) => x.jarre === 1, 'the answer judged right');
  await page.close();
  console.log(`${nom}: a read question answered with the keyboard over the lower half of the screen`);
}

// A wrong answer typed over the keyboard: its box takes the focus from the answer
// box while the keyboard is up, and the keyboard goes down behind the box; the
// notice never shows meanwhile. With no box, the same small screen still gives it.
async function clavierSousUneBoite() {
  const page = await premiereQuestion(false);
  await taille(page, 1024, 768);
  await page.click('#rep');
  await taille(page, 1024, 418);
  await page.keyboard.type('?');
  await page.evaluate(() => {
    const avis = document.getElementById('avis');
    window.avisMontres = 0;
    new MutationObserver(() => { if (!avis.hidden) ++window.avisMontres; }).observe(avis, { attributes: true });
  });
  await lire();
  await page.click('#valid');
  await attendreEtat(page, (x) => x.boite?.texte === textes.faux, 'the box "Non, regardez..."');
  for (const hauteur of [418, 520, 768]) {
    await page.setViewport({ width: 1024, height: hauteur });
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const c = await cadre(page);
    assert.ok(c.visible && c.avis === null, `the notice behind the box at a height of ${hauteur}`);
  }
  await page.keyboard.press('Enter');
  await attendreEtat(page, (x) => x.boite === null && !x.occupe && x.visibles.includes('ok'), 'the correction');
  const c = await taille(page, 1024, 768);
  assert.ok(Math.abs(c.echelle - echelleAttendue(1024, 768)) < 1e-5, `the game at ${c.echelle} once the box has gone`);
  assert.equal(await page.evaluate(() => window.avisMontres), 0, 'the notice shown for a moment');
  const petit = await taille(page, 1024, 418);
  assert.ok(petit.avis !== null, 'no notice on a screen too small, with no box and no keyboard');
  await page.close();
  console.log(`${nom}: a wrong answer's box over the keyboard going down, and no notice`);
}

// A step button held by a finger that slides off it: it stops stepping, and steps
// again when the finger comes back, as a held button does on the desktop.
async function doigtQuiSort(ouvrirDans = navigateur) {
  const page = await premiereQuestion(true, { hasTouch: true }, ouvrirDans);
  await taille(page, 1024, 768, 1, { hasTouch: true });
  const b = await page.evaluate(() => {
    const r = document.querySelector('.doigt[data-pas="1"]').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2, hauteur: r.height };
  });
  const position = async () => (await etat(page)).position;
  const doigt = page.touchscreen;
  await doigt.touchStart(b.x, b.y);
  await attendre(1000);
  const tenu = await position();
  assert.ok(tenu > 2, `held a second, the button stepped to ${tenu}`);
  await doigt.touchMove(b.x, b.y - 2 * b.hauteur);
  const dehors = await position();
  await attendre(600);
  assert.equal(await position(), dehors, 'the button steps on with the finger off it');
  await doigt.touchMove(b.x, b.y);
  await attendre(500);
  const revenu = await position();
  assert.ok(revenu > dehors, 'the finger back on the button, it steps no more');
  await doigt.touchEnd();
  const lache = await position();
  await attendre(300);
  assert.equal(await position(), lache, 'the button steps on after the finger left the screen');
  await page.close();
  console.log(`${nom}: a held step button stops when the finger slides off it, at ${dehors}, and goes on when it comes back`);
}

// Twenty changes of size or density in a row: one repaint each.
async function vingtChangements() {
  const page = await premiereQuestion(true);
  await compterLesRemplissages(page);
  // A change of size or of density, one at a time: Firefox's protocol would make a
  // change of both two changes, a frame apart. Chromium's emulated density reaches
  // the page only with a change of size, as a real zoom brings: a pixel more; and
  // WebKit's stays 1, so a change of size that moves the surface is the change.
  const decale = { chromium: 1, firefox: 0, webkit: 40 }[nom];
  const suite = [[1920, 1080, 1], [1366, 768, 1], [1366 + decale, 768, 2], [768, 1024, 2], [768 + decale, 1024, 1]];
  const parChangement = [];
  for (let i = 0; i < 20; ++i) {
    const [l, h, d] = suite[i % suite.length];
    const avant = await page.evaluate(() => window.remplissages);
    await taille(page, l, h, densites.includes(d) ? d : 1);
    await attendre(30);
    parChangement.push((await page.evaluate(() => window.remplissages)) - avant);
  }
  assert.ok(parChangement[0] > 0);
  assert.deepEqual(parChangement, parChangement.map(() => parChangement[0]), 'one repaint for each change');
  await page.close();
  console.log(`${nom}: 20 changes of size${densites.length > 1 ? ' and density' : ''}, one repaint each (${parChangement[0]} rectangles)`);
}

// Where the screen is touched, the finger alone: the thumb dragged near, then the
// step buttons to the very position, then "Valider".
async function auDoigt() {
  const page = await premiereQuestion(true, { hasTouch: true });
  const mesurer = () => page.evaluate((noms) => {
    const rect = (e) => e.getBoundingClientRect();
    const couvre = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    const montres = noms.map((n) => document.getElementById(n)).filter((e) => e && getComputedStyle(e).display !== 'none');
    return [...document.querySelectorAll('.doigt')].map((b) => {
      const r = rect(b);
      return { nom: b.getAttribute('aria-label'), largeur: r.width, hauteur: r.height, x: r.left + r.width / 2,
        y: r.top + r.height / 2, tab: b.tabIndex, couverts: montres.filter((e) => couvre(r, rect(e))).map((e) => e.id) };
    });
  }, controles);
  // Large enough for a finger at every scale the page accepts: an upright tablet,
  // the lowest scale, then the scale the finger plays at below.
  let boutons;
  for (const [l, h] of [[768, 1024], [690, 427], [1024, 768]]) {
    await taille(page, l, h, 1, { hasTouch: true });
    boutons = await mesurer();
    assert.deepEqual(boutons.map((b) => b.nom), ["Reculer le point A d'un cran", "Avancer le point A d'un cran"]);
    for (const b of boutons) {
      assert.ok(b.largeur >= 44 - 0.01 && b.hauteur >= 44 - 0.01 && b.tab === -1, `${l} x ${h}: ${JSON.stringify(b)}`);
      assert.deepEqual(b.couverts, [], `${l} x ${h}: ${b.nom} covers a control`);
    }
    console.log(`${nom}: at ${l} x ${h} the step buttons are ${boutons[0].largeur.toFixed(1)} x ${boutons[0].hauteur.toFixed(1)} CSS px`);
  }
  const s = echelleAttendue(1024, 768);
  const e = await etat(page);
  const cible = positionDe(Math.round(parseFloat(e.absc.replace(',', '.')) * 10));
  const { x: x0, y } = await page.evaluate(() => {
    const r = document.getElementById('potard').getBoundingClientRect();
    return { x: r.left + 8, y: r.top + r.height / 2 };
  });
  const vers = x0 + (cible + 7) * (await page.evaluate(() => document.getElementById('potard').getBoundingClientRect().width) - 16 * s) / 900;
  await page.touchscreen.touchStart(x0, y);
  await page.touchscreen.touchMove((x0 + vers) / 2, y);
  await page.touchscreen.touchMove(vers, y);
  await page.touchscreen.touchEnd();
  let p = (await etat(page)).position;
  assert.ok(p > 0, 'the thumb follows the finger');
  const apresGlisse = p;
  for (let i = 0; i < 60 && p !== cible; ++i) {
    const b = boutons[p > cible ? 0 : 1];
    await page.touchscreen.tap(b.x, b.y);
    const apres = (await etat(page)).position;
    assert.equal(apres, p + (p > cible ? -1 : 1), 'one tap, one step');
    p = apres;
  }
  assert.equal((await etat(page)).disque, 'rgb(0, 255, 0)');
  const valider = await page.evaluate(() => {
    const r = document.getElementById('valid').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  await lire();
  await page.touchscreen.tap(valider.x, valider.y);
  await attendreEtat(page, (x) => x.jarre === 1, 'the answer judged right');
  await page.close();

  const souris = await ouvrir('?graine=1');
  assert.equal(await souris.evaluate(() => document.querySelectorAll('.doigt').length), 0, 'step buttons with a mouse alone');
  await souris.close();
  console.log(`${nom}: a place question answered right with the finger alone: dragged to ${apresGlisse}, then ${Math.abs(apresGlisse - cible)} taps to ${cible}`);
}

try {
  await echellesEtPixels();
  if (nom === 'firefox') await zoomsDeFirefox();
  await telephone();
  await clavierALEcran();
  await clavierSousUneBoite();
  await vingtChangements();
  // Chromium's protocol emulates a touch screen page by page.
  if (nom === 'chromium') {
    await auDoigt();
    await doigtQuiSort();
    await noticeSurUnTelephone();
  }
  // Firefox's protocol plays a finger's touches, but names the pointer coarse, as a
  // touch screen's, only by its own preferences: a browser of its own for the finger.
  if (nom === 'firefox') {
    const tactile = await lancer(nom, { preferences: { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 7 } });
    try {
      await doigtQuiSort(tactile);
    } finally {
      await tactile.close();
    }
  }
  await navigateur.close();
} catch (erreur) {
  console.error(erreur);
  await navigateur.close();
  process.exit(1);
}
