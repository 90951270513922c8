// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's page, in one browser, served by a web space of the test's own and
// from file://: the link that the form makes for each set of choices, made by
// clicks and keys, shown whole, given to the button that opens the game and drawn
// as a QR code that zbarimg (a reader nobody here wrote) reads back, or, while the
// seed is not one the game takes, no QR code and a line beside the link saying so;
// the game opened by that button at exactly that link, and every choice, the seed
// included, still there on the way back; the copy button's link pasted back with
// the keyboard, by the clipboard's call and by the older copy command, or else its
// notice; axe-core's rules; the notice beside the QR code from file://, localhost
// and 127.0.0.1, and none from the machine's address on its network; a phone and a
// whiteboard with nothing beyond the screen's width, and two laptops' screens with
// the form, the link and the QR code in view without scrolling.
//   node enseignant.mjs chromium|firefox|webkit build/web-cmake/web/korvelane/index.html
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { networkInterfaces, tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { adresse, lancer, verifierDansLOrdre } from './navigateur.mjs';
import { attendre } from './page_jeu.mjs';
import { decouperPng } from './png.mjs';
import { servir } from './serveur.mjs';

const [nom, index] = process.argv.slice(2);
const dossier = dirname(index);
const enseignant = join(dossier, 'enseignant.html');
const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const brouillon = mkdtempSync(join(tmpdir(), 'korvelane-enseignant-'));
const navigateur = await lancer(nom);
const site = await servir(dossier);
// The machine's address on its network, as a tablet of the class would reach it.
const adresseDuReseau = Object.values(networkInterfaces()).flat()
  .find((i) => i.family === 'IPv4' && !i.internal)?.address;
const erreurs = [];

async function ouvrir(url, vue = { width: 1280, height: 800 }) {
  const page = await navigateur.newPage();
  page.on('pageerror', (e) => erreurs.push(`${url}: ${e}`));
  // A script or a picture that the page's own policy refuses is an error here;
  // the game's page, once the button has opened it, is another test's.
  if (nom !== 'webkit') {
    page.on('console', (m) => {
      if (m.type() === 'error' && page.url() === url) erreurs.push(`${url}: ${m.text()}`);
    });
  }
  await page.setViewport(vue);
  await charger(page, url);
  return page;
}

// A fresh page at the address, its QR code drawn.
async function charger(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById('code').complete
    && document.getElementById('code').naturalWidth > 0);
}

// What the teacher does, as gestures on the form.
const choisir = (reglage, valeur) => (page) => page.click(`input[name="${reglage}"][value="${valeur}"]`);
const taper = (texte) => async (page) => {
  await page.click('input[name="graine"]');
  await page.keyboard.type(texte);
};
const touche = (t) => (page) => page.keyboard.press(t);

// Each with the search that the link must carry: only what differs from the game
// as designed, in the form's order; a seed that the game would not take is left
// out and said to be.
const cas = [
  ['nothing chosen', [], ''],
  ['to place only', [choisir('questions', 'placer')], '?questions=placer'],
  ['to read, negative numbers, a recap',
    [choisir('bilan', 'oui'), choisir('nombres', 'negatifs'), choisir('questions', 'lire')],
    '?questions=lire&nombres=negatifs&bilan=oui'],
  ['positive numbers and a seed', [taper('42'), choisir('nombres', 'positifs')], '?nombres=positifs&graine=42'],
  ['choices made, then the defaults again',
    [choisir('questions', 'lire'), choisir('bilan', 'oui'), choisir('questions', ''), choisir('bilan', '')], ''],
  // Arrows move the choice within a group, Tab to the next group and on to the seed.
  ['by the keyboard',
    [choisir('questions', ''), touche('ArrowDown'), touche('ArrowDown'), touche('Tab'), touche('ArrowDown'),
      touche('Tab'), touche('ArrowDown'), touche('Tab'), (page) => page.keyboard.type('12')],
    '?questions=lire&graduation=centiemes&nombres=positifs&graine=12'],
  ['thousandths for a CM2 class', [choisir('nombres', 'positifs'), choisir('graduation', 'milliemes')],
    '?graduation=milliemes&nombres=positifs'],
  ['the largest seed', [taper('4294967295')], '?graine=4294967295'],
  ['the seed 0', [taper('0')], '?graine=0'],
  ['a seed written with zeros before it', [taper('007')], '?graine=7'],
  ['a seed typed, then rubbed out', [taper('12'), touche('Backspace'), touche('Backspace')], ''],
  ['a seed too large', [taper('4294967296'), choisir('bilan', 'oui')], '?bilan=oui', 'erreur'],
  ['a negative seed', [taper('-1')], '', 'erreur'],
  ['a seed with a decimal part', [taper('5.5')], '', 'erreur'],
  // A number field in Chromium reads it as 125.
  ['a seed with a decimal comma', [taper('12,5')], '', 'erreur'],
  ['a seed with a letter', [taper('4e2'), choisir('questions', 'lire')], '?questions=lire', 'erreur'],
];

function lireCode(image, quoi) {
  const fichier = join(brouillon, 'code.png');
  writeFileSync(fichier, image);
  try {
    return execFileSync('zbarimg', ['--raw', '-q', fichier], { encoding: 'utf8' }).replace(/\n$/, '');
  } catch (e) {
    writeFileSync(join(tmpdir(), `korvelane-code-${nom}.png`), image);
    throw new Error(`${quoi}: zbarimg read no code (${e.message}); the picture is in ${tmpdir()}`);
  }
}

// The QR code as the screen shows it, cut from a screenshot and read back.
async function codeLu(page, quoi) {
  const { x, y, width, height, densite } = await page.evaluate(() => {
    const code = document.getElementById('code');
    code.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const r = code.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height, densite: devicePixelRatio };
  });
  const d = (v) => Math.round(v * densite);
  const image = await page.screenshot();
  return lireCode(decouperPng(image, d(x), d(y), d(x + width) - d(x), d(y + height) - d(y)), quoi);
}

// The error shown in three places or in none: beside the field, beside the link,
// and in place of the QR code.
function ceQueMontreLaPage(page) {
  return page.evaluate(() => {
    const champ = document.querySelector('input[name="graine"]');
    const erreur = document.getElementById(champ.getAttribute('aria-errormessage'));
    const code = document.getElementById('code');
    const montrees = [!erreur.hidden && champ.getAttribute('aria-invalid') === 'true',
      !document.getElementById('lien-sans-graine').hidden,
      code.hidden && getComputedStyle(code).display === 'none' && !code.hasAttribute('src')];
    return {
      lien: document.getElementById('lien').value,
      ouvrir: document.getElementById('ouvrir').getAttribute('href'),
      erreur: montrees.every((m) => m) ? true : (montrees.some((m) => m) ? montrees : false),
    };
  });
}

// Each set of choices from a fresh page: the link whole in its field, relative
// for the button, and in the QR code.
async function lesLiens() {
  const base = site.adresse('enseignant.html');
  const page = await ouvrir(base);
  for (const [quoi, gestes, recherche, erreur] of cas) {
    await charger(page, base);
    for (const geste of gestes) await geste(page);
    const vu = await ceQueMontreLaPage(page);
    const attendu = site.adresse('index.html' + recherche);
    assert.deepEqual(vu, { lien: attendu, ouvrir: 'index.html' + recherche, erreur: erreur === 'erreur' }, quoi);
    if (!vu.erreur) assert.equal(await codeLu(page, quoi), attendu, `${quoi}: the QR code`);
  }
  await page.close();
}

// Where the game's page runs its script, whatever the address, since the page
// behind the button is another document.
async function attendreLeJeu(page) {
  const fin = Date.now() + 20000;
  for (;;) {
    try {
      const vu = await page.evaluate(() => ({ href: location.href, pret: !!(window.Module && window.Module.calledRun) }));
      if (vu.pret) return vu.href;
    } catch {
      // Between the two documents.
    }
    if (Date.now() > fin) throw new Error('waited in vain for the game behind the button');
    await attendre(50);
  }
}

// The button opens the game at the link, with exactly those settings, from a web
// space and from a USB stick.
async function leJeuOuvert(url) {
  const page = await ouvrir(url);
  for (const geste of [choisir('questions', 'placer'), choisir('nombres', 'negatifs'), taper('31'),
    choisir('bilan', 'oui')]) {
    await geste(page);
  }
  const { lien } = await ceQueMontreLaPage(page);
  await page.click('#ouvrir');
  const href = await attendreLeJeu(page);
  assert.equal(href, lien, `${url}: the game's address`);
  const ouvert = new URL(href);
  assert.equal(ouvert.href.split('?')[0], new URL('index.html', url).href);
  assert.deepEqual([...ouvert.searchParams],
    [['questions', 'placer'], ['nombres', 'negatifs'], ['graine', '31'], ['bilan', 'oui']]);

  // Back from the game: every choice as it was, the seed included, and its link.
  await page.evaluate(() => history.back());
  await page.waitForFunction((u) => location.href === u && document.getElementById('code').complete
    && document.getElementById('code').naturalWidth > 0, {}, url);
  const choix = await page.evaluate(() => [...document.getElementById('reglages').elements]
    .filter((c) => c.checked || c.type === 'text').map((c) => `${c.name}=${c.value}`));
  assert.deepEqual(choix, ['questions=placer', 'graduation=', 'nombres=negatifs', 'graine=31', 'bilan=oui'],
    `${url}: the choices back from the game`);
  assert.equal((await ceQueMontreLaPage(page)).lien, lien, `${url}: the link back from the game`);
  assert.equal(await codeLu(page, 'back from the game'), lien);
  await page.close();
}

const textesDeLaCopie = {
  copie: 'Lien copié',
  impossible: 'Copie impossible : le lien est sélectionné, copiez-le.',
};

// The button's link pasted back with the keyboard into a field of the test's
// own, or, where the browser refuses the copy, the notice with the link selected.
async function laCopie(sansLePressePapiers) {
  const quoi = sansLePressePapiers ? 'the copy without the clipboard\'s call' : 'the copy';
  const page = await ouvrir(site.adresse('enseignant.html'));
  await choisir('nombres', 'positifs')(page);
  if (sansLePressePapiers) {
    await page.evaluate(() => {
      Object.defineProperty(navigator, 'clipboard', { value: undefined });
    });
  }
  await page.evaluate(() => {
    const collage = document.createElement('textarea');
    collage.id = 'collage-essai';
    collage.setAttribute('aria-label', 'essai');
    document.body.prepend(collage);
  });
  const { lien } = await ceQueMontreLaPage(page);
  await page.click('#copier');
  await page.waitForFunction(() => document.getElementById('annonce').textContent !== '');
  const annonce = await page.evaluate(() => {
    const a = document.getElementById('annonce');
    return { texte: a.textContent, role: a.getAttribute('role') };
  });
  assert.equal(annonce.role, 'status', `${quoi}: told politely`);
  if (annonce.texte === textesDeLaCopie.impossible) {
    const choisi = await page.evaluate(() => {
      const l = document.getElementById('lien');
      return document.activeElement === l ? l.value.slice(l.selectionStart, l.selectionEnd) : '';
    });
    assert.equal(choisi, lien, `${quoi}: the link selected`);
    console.log(`${nom}: ${quoi} refused, the notice shown`);
  } else {
    assert.equal(annonce.texte, textesDeLaCopie.copie, quoi);
    await page.click('#collage-essai');
    await page.keyboard.down('Control');
    await page.keyboard.press('v');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => document.getElementById('collage-essai').value !== '');
    assert.equal(await page.evaluate(() => document.getElementById('collage-essai').value), lien, `${quoi}: pasted`);
  }
  await page.close();
}

// Run by the driver, which the page's policy does not bind: a script element
// added to the page would be refused, as it should.
async function violations(page, ou) {
  await page.evaluate(`(() => { ${axe}\n})()`);
  const v = await page.evaluate(async () => (await window.axe.run(document)).violations
    .map((r) => `${r.id} (${r.impact}): ${r.nodes.map((n) => n.target.join(' ')).join(', ')}`));
  assert.deepEqual(v, [], `${ou}: axe-core's violations`);
}

// At first, then with the seed's error and the copy's notice shown.
async function accessibilite() {
  const page = await ouvrir(site.adresse('enseignant.html'));
  await violations(page, 'the teacher\'s page');
  await taper('-3')(page);
  await page.click('#copier');
  await page.waitForFunction(() => document.getElementById('annonce').textContent !== '');
  await violations(page, 'the teacher\'s page with an error and a notice');
  await page.close();
}

// WebKitGTK's window is never narrower than 480 pixels: that, for the phone.
const ecrans = [[nom === 'webkit' ? 480 : 390, 844], [1920, 1080]];

function ceQuiDepasse(page) {
  return page.evaluate(() => {
    const largeur = document.documentElement.clientWidth;
    const nomme = (e) => e.id || `${e.tagName} ${e.textContent.trim().slice(0, 30)}`;
    const lien = document.getElementById('lien');
    return {
      defile: document.documentElement.scrollWidth > largeur,
      hors: [...document.body.querySelectorAll('*')].filter((e) => {
        const r = e.getBoundingClientRect();
        return r.width > 0 && (r.left < 0 || r.right > largeur + 0.5);
      }).map(nomme),
      lienCoupe: lien.scrollHeight > lien.clientHeight,
      petits: [...document.querySelectorAll('p, label, legend, button, a, textarea, input')]
        .filter((e) => parseFloat(getComputedStyle(e).fontSize) < 16).map(nomme),
      boutons: [...document.querySelectorAll('.boutons > *')]
        .filter((e) => e.getBoundingClientRect().height < 44).map(nomme),
    };
  });
}

// Every setting off its default, from a USB stick: the longest link, and the
// notice that tablets cannot open it; then the seed's error.
async function lesEcrans() {
  for (const [width, height] of ecrans) {
    const page = await ouvrir(adresse(enseignant), { width, height });
    const ecran = `${width}x${height}`;
    assert.equal(await page.evaluate(() => document.getElementById('hors-site').hidden), false);
    for (const [etat, gestes] of [
      ['every setting chosen', [choisir('questions', 'lire'), choisir('graduation', 'milliemes'),
        choisir('nombres', 'negatifs'), choisir('bilan', 'oui'), taper('4294967295')]],
      ['the seed\'s error', [touche('Backspace'), (page) => page.keyboard.type('9')]],
    ]) {
      for (const geste of gestes) await geste(page);
      assert.deepEqual(await ceQuiDepasse(page), { defile: false, hors: [], lienCoupe: false, petits: [], boutons: [] },
        `${ecran}, ${etat}`);
      const { lien, erreur } = await ceQueMontreLaPage(page);
      if (erreur) {
        assert.equal(erreur, true, `${ecran}, ${etat}: the error in its three places`);
      } else {
        assert.equal(await codeLu(page, ecran), lien, `${ecran}, ${etat}: the QR code`);
      }
    }
    await page.close();
  }
}

const notices = (page) => page.evaluate(() => ['hors-site', 'adresse-locale']
  .filter((id) => !document.getElementById(id).hidden));

// Beside the QR code, the notice that tablets cannot open this computer's own
// addresses; none at the address a tablet reaches.
async function lesAdresses() {
  assert.ok(adresseDuReseau, 'the machine has an address on a network for this test');
  const reseau = await servir(dossier, { hote: adresseDuReseau });
  try {
    const port = new URL(site.adresse()).port;
    for (const [url, attendues] of [
      [adresse(enseignant), ['hors-site']],
      [site.adresse('enseignant.html'), ['adresse-locale']],
      [`http://localhost:${port}/enseignant.html`, ['adresse-locale']],
      [reseau.adresse('enseignant.html'), []],
    ]) {
      const page = await ouvrir(url);
      assert.deepEqual(await notices(page), attendues, url);
      for (const id of attendues) {
        const [code, notice] = await page.evaluate((i) => [document.getElementById('code'), document.getElementById(i)]
          .map((e) => e.getBoundingClientRect().toJSON()), id);
        // On its right where the column has room, else right under it.
        const ecart = Math.max(notice.left - code.right, notice.top - code.bottom);
        assert.ok(ecart >= -0.5 && ecart < 40, `${url}: the notice beside the QR code, ${ecart} px from it`);
      }
      await page.close();
    }
  } finally {
    await reseau.fermer();
  }
}

// A laptop's screen, served from the machine's address and from a USB stick: the
// whole form, the longest link and its QR code in view at once, the page not
// scrolled, and at 1366 × 768 the USB stick's notice too.
async function lesPortables() {
  const reseau = await servir(dossier, { hote: adresseDuReseau });
  try {
    for (const [width, height, url] of [[1366, 768, reseau.adresse('enseignant.html')],
      [1024, 768, reseau.adresse('enseignant.html')], [1366, 768, adresse(enseignant)], [1024, 768, adresse(enseignant)]]) {
      const page = await ouvrir(url, { width, height });
      for (const geste of [choisir('questions', 'lire'), choisir('graduation', 'milliemes'),
        choisir('nombres', 'negatifs'), choisir('bilan', 'oui'), taper('4294967295')]) {
        await geste(page);
      }
      await page.evaluate(() => window.scrollTo(0, 0));
      const horsDeVue = await page.evaluate((notice) => {
        const hauteur = document.documentElement.clientHeight;
        return [...document.querySelectorAll(`#reglages fieldset, #lien, .boutons, #code${notice ? ', .code > p:not([hidden])' : ''}`)]
          .filter((e) => e.getBoundingClientRect().bottom > hauteur || e.getBoundingClientRect().top < 0)
          .map((e) => `${e.id || e.tagName}: ${e.getBoundingClientRect().bottom} of ${hauteur}`);
      }, width === 1366);
      assert.deepEqual(horsDeVue, [], `${width}x${height}, ${url}: out of view`);
      const { lien } = await ceQueMontreLaPage(page);
      assert.equal(await codeLu(page, `${width}x${height}`), lien);
      await page.close();
    }
  } finally {
    await reseau.fermer();
  }
}

const verifications = {
  'the link for each set of choices': lesLiens,
  'the game opened by the button from a web space': () => leJeuOuvert(site.adresse('enseignant.html')),
  'the game opened by the button from file://': () => leJeuOuvert(adresse(enseignant)),
  'the copy': () => laCopie(false),
  'the copy without the clipboard\'s call': () => laCopie(true),
  'no violation of axe-core\'s rules': accessibilite,
  'a phone and a whiteboard': lesEcrans,
  'the notice of this computer\'s addresses beside the QR code': lesAdresses,
  'the form, the link and the QR code in view on a laptop': lesPortables,
};

await verifierDansLOrdre(nom, verifications, erreurs, async () => {
  await navigateur.close();
  await site.fermer();
  rmSync(brouillon, { recursive: true, force: true });
});
