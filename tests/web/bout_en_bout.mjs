// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game through real input events in one browser, from file://: a series by
// mouse with right, wrong and imprecise answers, the corrections, the gauge and the
// score; each box heard as an alert described by its text, its title from the page's
// file or folder name; a series by keyboard alone; presses on the slider's track; a
// touch drag on the slider; and "Quitter".
//   node bout_en_bout.mjs chromium|firefox|webkit build/web-cmake/web/korvelane/index.html [1920x1080]
import assert from 'node:assert/strict';
import { lancer, adresse } from './navigateur.mjs';
import {
  attendre, attendreEtat, copierPage, vueDuDessin, etat, gaucheSurValeur, lire, placerALaSouris, pointDuPotard,
  positionDe, rouge, textes, texteValeur, vert,
} from './page_jeu.mjs';

const [nom, index, ecran] = process.argv.slice(2);
// The design's own size, or a screen given as WIDTHxHEIGHT (a whiteboard: 1920x1080).
const vue = ecran ? Object.fromEntries(ecran.split('x').map((n, i) => [['width', 'height'][i], Number(n)])) : vueDuDessin;
const navigateur = await lancer(nom);
const inattendues = [];
const ouvertes = [];

// What the page fetched beyond file: and data:, from its own resource timing:
// WebDriver, unlike puppeteer, does not show the page's requests.
async function requetesAuLoin(page) {
  const noms = await page.evaluate(() => performance.getEntriesByType('resource').map((r) => r.name));
  return noms.filter((n) => !/^(file|data):/.test(n)).map((n) => 'request ' + n);
}

async function ouvrir(fichier, recherche = '?graine=4242') {
  const page = await navigateur.newPage();
  await page.setViewport(vue);
  page.on('pageerror', (e) => inattendues.push(String(e)));
  page.on('request', (r) => { if (!/^(file|data):/.test(r.url())) inattendues.push('request ' + r.url()); });
  ouvertes.push(page);
  await page.goto(adresse(fichier, recherche));
  await attendreEtat(page, (e) => e.pret && e.visibles.includes('depart'), 'the page to start');
  return page;
}

// The question on screen: to place (its value read from absc) or to read (from pt's place).
function question(e) {
  if (e.consigne === textes.placer) {
    return { placer: true, v: Math.round((parseFloat(e.absc.replace(',', '.')) * 10)) };
  }
  return { placer: false, v: (e.gauchePt - 502) / 20 };
}

async function boite(page, texte, titre, fermer) {
  const e = await attendreEtat(page, (x) => x.boite !== null, `the box "${texte}"`);
  assert.equal(e.boite.texte, texte);
  assert.equal(e.boite.titre, titre);
  // Heard as it opens: an alert dialog described by its text, named by its title.
  assert.equal(e.boite.role, 'alertdialog');
  assert.equal(e.boite.description, texte);
  if (nom === 'chromium') {
    const dialogues = [];
    const parcourir = (n) => { if (n.role === 'alertdialog') dialogues.push(n); n.children?.forEach(parcourir); };
    parcourir(await page.accessibility.snapshot());
    assert.deepEqual(dialogues.map((d) => [d.name, d.description]), [[titre, texte]], 'the accessibility tree');
  }
  await fermer();
  await attendreEtat(page, (x) => x.boite === null && !x.occupe, 'the box to go');
}

// The address of a page whose first question asks as consigne says.
async function pageQuiCommencePar(consigne) {
  for (let graine = 1; ; ++graine) {
    const page = await ouvrir(index, `?graine=${graine}`);
    await page.click('#depart');
    const e = await attendreEtat(page, (x) => !x.visibles.includes('depart'), 'the first question');
    if (e.consigne === consigne) return `?graine=${graine}`;
  }
}

const fermetures = {
  clic: (page) => page.click('dialog[open] button'),
  entree: (page) => page.keyboard.press('Enter'),
  espace: (page) => page.keyboard.press(' '),
  echap: (page) => page.keyboard.press('Escape'),
};

// One series by mouse. The answers cycle: right, wrong, imprecise then right.
async function serieALaSouris(page, titre) {
  let score = 0;
  const styles = Object.keys(fermetures);
  for (let n = 1; n <= 10; ++n) {
    const e = await etat(page);
    const q = question(e);
    const maniere = n % 3;
    const fermer = () => fermetures[styles[n % styles.length]](page);
    if (q.placer) {
      assert.ok(e.visibles.includes('potard') && e.visibles.includes('preciz'));
      if (maniere === 2) {
        await placerALaSouris(page, positionDe(q.v) + 7);
        await lire();
        await page.click('#valid');
        await boite(page, textes.imprecis, titre, fermer);
        assert.equal((await etat(page)).jarre, score, 'an imprecise answer is not judged');
      }
      const juste = maniere !== 1;
      await placerALaSouris(page, positionDe(juste ? q.v : q.v > 0 ? q.v - 1 : q.v + 1));
    } else {
      assert.ok(e.visibles.includes('rep') && !e.visibles.includes('potard'));
      await page.click('#rep');
      await page.keyboard.type(maniere === 1 ? texteValeur(q.v) + '5' : texteValeur(q.v));
    }
    // Read, as a pupil reads it: a press on "Valider" or "OK" in the second after
    // the game brought it is none.
    await lire();
    await page.click('#valid');
    if (maniere === 1) {
      await boite(page, textes.faux, titre, fermer);
      const c = await attendreEtat(page, (x) => x.visibles.includes('ok'), 'the correction');
      assert.ok(!c.visibles.includes('valid'));
      if (q.placer) {
        assert.ok(c.visibles.includes('pt2'));
        assert.equal(c.gauchePt2, gaucheSurValeur(q.v));
      } else {
        assert.equal(c.consigne, textes.correction);
        assert.equal(c.rep, texteValeur(q.v));
      }
      await lire();
      await page.click('#ok');
    } else {
      ++score;
    }
    if (n < 10) {
      const apres = await attendreEtat(page, (x) => x.boite === null && x.jarre === score, 'the gauge');
      assert.ok(!apres.visibles.includes('pt2'));
    }
  }
  await boite(page, textes.fin(score), titre, () => page.click('dialog[open] button'));
  const repos = await attendreEtat(page, (x) => x.visibles.length === 2, 'the idle window');
  assert.deepEqual(repos.visibles.sort(), ['depart', 'quit']);
  return score;
}

// Tab or Shift+Tab until the control has the focus, staying within the page: past
// its last control the focus would go to the browser's own bar.
async function tabulerVers(page, cible) {
  for (let i = 0; i < 8; ++i) {
    const { ordre, focus } = await page.evaluate(() => ({
      ordre: [...document.querySelectorAll('#surface button, #surface input')]
        .filter((e) => getComputedStyle(e).display !== 'none').map((e) => e.id),
      focus: document.activeElement ? document.activeElement.id : '',
    }));
    if (focus === cible) {
      return;
    }
    const enArriere = ordre.includes(focus) && ordre.indexOf(cible) < ordre.indexOf(focus);
    if (enArriere) {
      await page.keyboard.down('Shift');
    }
    await page.keyboard.press('Tab');
    if (enArriere) {
      await page.keyboard.up('Shift');
    }
  }
  assert.equal((await etat(page)).focus, cible);
}

// One series with the keyboard alone: Tab to the controls, keys on the slider,
// typing in the box, Space and Enter on the buttons.
async function serieAuClavier(page, titre) {
  const clavier = page.keyboard;
  let score = 0;
  for (let n = 1; n <= 10; ++n) {
    const e = await etat(page);
    const q = question(e);
    if (q.placer) {
      await tabulerVers(page, 'potard');
      const cible = positionDe(q.v);
      await clavier.press(cible > 450 ? 'End' : 'Home');
      let p = (await etat(page)).position;
      while (Math.abs(cible - p) >= 2) {
        await clavier.press(cible > p ? 'PageDown' : 'PageUp');
        p += cible > p ? 2 : -2;
      }
      if (p !== cible) {
        await clavier.press(cible > p ? 'ArrowDown' : 'ArrowUp');
      }
      assert.equal((await etat(page)).position, cible);
    } else {
      await tabulerVers(page, 'rep');
      await clavier.type(texteValeur(q.v));
      await clavier.press('Enter');
      assert.equal((await etat(page)).boite, null, 'Enter in the answer box validates nothing');
    }
    await tabulerVers(page, 'valid');
    await clavier.press(n % 2 ? 'Enter' : ' ');
    ++score;
    if (n < 10) {
      await attendreEtat(page, (x) => x.jarre === score, 'the gauge');
    }
  }
  await boite(page, textes.fin(10), titre, () => clavier.press('Enter'));
  return score;
}

try {
  // The title from the file's name, the series by mouse, then by keyboard.
  const page = await ouvrir(copierPage(index, 'NOMBRES.V2.html'));
  let e = await etat(page);
  assert.deepEqual(e.visibles.sort(), ['depart', 'quit', 'welcome']);
  assert.equal(e.focus, 'depart');
  await page.click('#depart');
  e = await attendreEtat(page, (x) => !x.visibles.includes('depart'), 'the first question');
  assert.ok(!e.visibles.includes('welcome'));
  if (e.consigne === textes.placer) {
    assert.equal(e.disque, rouge, 'the first place question starts red');
  }
  // The window's icon becomes the page's, once the first screen is up, after the
  // folder's own, which the markup declares.
  await page.waitForSelector('link[rel="icon"][href^="data:"]');
  const icone = await page.evaluate(async () => {
    const image = new Image();
    image.src = document.querySelector('link[rel="icon"][href^="data:"]').href;
    await image.decode();
    const toile = document.createElement('canvas');
    toile.width = image.width;
    toile.height = image.height;
    const c = toile.getContext('2d');
    c.drawImage(image, 0, 0);
    const d = c.getImageData(0, 0, image.width, image.height).data;
    const couleurs = new Set();
    for (let i = 0; i < d.length; i += 4) couleurs.add(d.slice(i, i + 4).join());
    return { url: image.src.slice(0, 22), largeur: image.width, hauteur: image.height, couleurs: couleurs.size };
  });
  assert.deepEqual([icone.url, icone.largeur, icone.hauteur], ['data:image/png;base64,', 32, 32]);
  assert.ok(icone.couleurs >= 4, `an icon of ${icone.couleurs} colours`);

  const score = await serieALaSouris(page, 'Nombres');
  console.log(`${nom}: a series by mouse, score ${score}`);

  // After the series no control has the focus; Tab reaches "Nouvelle série".
  await tabulerVers(page, 'depart');
  await page.keyboard.press(' ');
  await attendreEtat(page, (x) => x.jarre === 0 && !x.visibles.includes('depart'), 'a new series');
  console.log(`${nom}: a series by keyboard, score ${await serieAuClavier(page, 'Nombres')}`);

  // The folder's name, when the page is its index.html.
  const dossier = await ouvrir(copierPage(index, 'korvelane', 'index.html'));
  await dossier.click('#depart');
  await attendreEtat(dossier, (x) => !x.visibles.includes('depart'), 'the first question');
  await lire();
  await dossier.click('#valid');
  e = await attendreEtat(dossier, (x) => x.boite !== null, 'a box');
  assert.equal(e.boite.titre, 'korvelane');
  await dossier.keyboard.press('Escape');

  // A double press on "Valider" after a right answer, or on the correction's "OK",
  // is one press: the next question is posed and left for the pupil. A second
  // press once the new question has been up a second is a press, and judges the
  // question nobody answered (attente.mjs has the presses in between).
  const lienLire = await pageQuiCommencePar(textes.lire);
  const double = { count: 2, clickCount: 2 };
  const doubles = [
    ['a double click on "Valider"', false, (p) => p.click('#valid', double)],
    ['a double click on "OK"', true, (p) => p.click('#ok', double)],
    ['two slow presses on "Valider"', false, async (p) => {
      await p.click('#valid');
      await lire();
      await p.click('#valid');
    }],
  ];
  if (nom !== 'webkit') {
    doubles.push(['a double tap on "Valider"', false, async (p) => {
      const { x, y } = await p.evaluate(() => {
        const r = document.getElementById('valid').getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
      });
      await p.touchscreen.tap(x, y);
      await p.touchscreen.tap(x, y);
    }]);
  }
  for (const [quoi, corriger, presser] of doubles) {
    const p = await ouvrir(index, lienLire);
    await p.click('#depart');
    e = await attendreEtat(p, (x) => x.consigne === textes.lire, 'the first question');
    await p.click('#rep');
    await p.keyboard.type(corriger ? '?' : texteValeur(question(e).v));
    await lire();
    if (corriger) {
      await p.click('#valid');
      await boite(p, textes.faux, 'korvelane', () => p.click('dialog[open] button'));
      await attendreEtat(p, (x) => x.visibles.includes('ok'), 'the correction');
      await lire();
    }
    await presser(p);
    const lente = quoi.includes('slow');
    // Time for a second judging, if any, to show its box.
    await attendre(300);
    e = await etat(p);
    assert.equal(e.jarre, corriger ? 0 : 1, `${quoi}: the gauge`);
    assert.equal(e.boite !== null, lente, `${quoi}: ${lente ? 'a' : 'no'} box for the second question`);
    if (!lente) {
      assert.ok(e.visibles.includes('valid') && !e.visibles.includes('ok'), `${quoi}: "Valider" shown`);
      if (e.consigne === textes.lire) assert.equal(e.rep, '', `${quoi}: the answer box cleared for the next question`);
    }
  }
  console.log(`${nom}: ${doubles.map((d) => d[0]).join(', ')}: each one press`);

  // A finger drags the slider, on a page that waits for a place question.
  let essai = 0;
  let tactile;
  do {
    tactile = await ouvrir(index, `?graine=${++essai}`);
    await tactile.click('#depart');
    e = await attendreEtat(tactile, (x) => !x.visibles.includes('depart'), 'the first question');
  } while (e.consigne !== textes.placer);
  // The mouse on the track beside the thumb pages towards the pointer: once for a
  // click, again and again while held, never past the pointer.
  await tactile.focus('#quit');
  const loin = await pointDuPotard(tactile, 300);
  await tactile.mouse.click(loin.x, loin.y);
  e = await etat(tactile);
  assert.equal(e.position, 2, 'a click on the track moves the thumb by one page');
  assert.equal(e.focus, 'potard', 'a click on the track gives the slider the focus');
  assert.equal(e.gauchePt, 2 + 62);
  await tactile.mouse.down();
  await attendre(1000);
  await tactile.mouse.up();
  const tenu = (await etat(tactile)).position;
  await attendre(200);
  e = await etat(tactile);
  assert.ok(tenu > 6 && tenu < 300 && tenu % 2 === 0, `held on the track, the thumb pages on: at ${tenu}`);
  assert.equal(e.position, tenu, 'the pages stop at the release');
  assert.equal(e.gauchePt, tenu + 62);
  const pres = await pointDuPotard(tactile, tenu + 40);
  await tactile.mouse.move(pres.x, pres.y);
  await tactile.mouse.down();
  // The pages go at the machine's pace: the press is held until they have stopped.
  for (let avant = null, fin = Date.now() + 15000; Date.now() < fin;) {
    const maintenant = (await etat(tactile)).position;
    if (maintenant === avant) break;
    avant = maintenant;
    await attendre(1000);
  }
  await tactile.mouse.up();
  e = await etat(tactile);
  assert.ok(Math.abs(e.position - (tenu + 40)) <= 10, `the pages stop under the pointer, at ${e.position} for ${tenu + 40}`);
  console.log(`${nom}: the track paged to ${tenu} in a second held, then stopped at ${e.position} under the pointer`);

  // Touch needs Chromium's or Firefox's emulation through puppeteer; WebKitGTK's
  // WebDriver takes a "touch" pointer but plays it as the mouse (pointerType
  // "mouse", no touch events), which the drags above already do.
  let glisse = null;
  if (nom !== 'webkit') {
    const de = await pointDuPotard(tactile, e.position);
    const vers = await pointDuPotard(tactile, 600);
    await tactile.touchscreen.touchStart(de.x, de.y);
    await tactile.touchscreen.touchMove((de.x + vers.x) / 2, de.y);
    await tactile.touchscreen.touchMove(vers.x, vers.y);
    await tactile.touchscreen.touchEnd();
    e = await attendreEtat(tactile, (x) => Math.abs(x.position - 600) < 15, 'the touch drag');
    assert.equal(e.gauchePt, e.position + 62);
    assert.equal(e.disque, [0, 1, 19].includes(e.position % 20) ? vert : rouge);
    glisse = e.position;
  }

  // "Quitter": the tab closes, or the game ends in place.
  const fermee = new Promise((r) => tactile.once('close', () => r(true)));
  await tactile.click('#quit');
  const issue = await Promise.race([fermee, attendre(1000).then(() => false)]);
  if (!issue) {
    e = await etat(tactile);
    assert.ok(e.termine && e.visibles.length === 0, 'the game ends in place');
  }
  const doigt = glisse === null ? 'no touch drag' : `touch drag to ${glisse}`;
  console.log(`${nom}: ${doigt}; "Quitter" ${issue ? 'closed the tab' : 'ended the game in place'}`);
  for (const ouverte of ouvertes.filter((o) => !o.isClosed())) inattendues.push(...await requetesAuLoin(ouverte));
  assert.deepEqual(inattendues, []);
  await navigateur.close();
} catch (erreur) {
  console.error(erreur);
  await navigateur.close();
  process.exit(1);
}
