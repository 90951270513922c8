// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings that a link gives the page, and the recap, through real input events
// in one browser, from file://:
// - "?questions=lire&nombres=positifs&bilan=oui": the settings' line at idle, not in
//   a series; read questions from 0 to 2,2 only, answered right and
//   wrong as typed ("+", blanks, a full stop, nothing); at the end the recap, its
//   day and settings above it, its rows against what was played, where it stands,
//   read as a table, the focus as without it; a first name typed above it, long,
//   as markup or right to left, kept as text and stored nowhere; "Nouvelle série"
//   takes it away, a second series brings its own with an empty first name;
//   Chromium prints it alone on one page, the first name with it; a reload
//   forgets both; the page without settings has no line;
// - "?graduation=centiemes" and "?graduation=milliemes", with the recap: a series
//   placed and read on a window of the line that moves from question to question,
//   read from its labels, each label centred over its tick and clear of every
//   control, at the design's size and at a scale that is not whole; readings with
//   zeros after their last decimal right, the correction in the shortest writing;
//   the recap's rows as written; the settings' line of the longest link clear of
//   every control on six screens (five in WebKit), on one line under the game;
// - a hostile link and one of 100 000 characters: the notice as text and nothing
//   else, the game as without settings (the same series for the same seed), and the
//   notice on one line under the game, clear of every control shown, on five screens
//   (four in WebKit), and gone with the game where the screen is too small.
//   node bilan.mjs chromium|firefox|webkit build/web-cmake/web/korvelane/index.html
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { adresse, lancer } from './navigateur.mjs';
import {
  attendreEtat, etat, lire, placerALaSouris, positionDe, reperesDuTexte, textes, texteDesReperes,
  texteValeur, vueDuDessin,
} from './page_jeu.mjs';

const [nom, index] = process.argv.slice(2);
const navigateur = await lancer(nom);
const inattendues = [];

// The recap's words and the notices' lines, written out again here.
const colonnes = ['N°', 'Question', 'Nombre', 'Réponse', 'Résultat'];
const titreDuBilan = 'Bilan de la série';
const mois = ['janvier', 'février', 'mars', 'avril', 'mai', 'juin', 'juillet', 'août', 'septembre',
  'octobre', 'novembre', 'décembre'];
// The day as the browser has it, which is the test's machine's.
const aujourdhui = () => {
  const d = new Date();
  return `${d.getDate() === 1 ? '1er' : d.getDate()} ${mois[d.getMonth()]} ${d.getFullYear()}`;
};
// The settings' lines of the links played here, in the form's words.
const reglagesDeLaSerie = 'Réglages : Lire seulement · Positifs seulement · Bilan en fin de série';
const reglagesGradues = {
  centiemes: 'Réglages : Centièmes (CM1–CM2) · Graine du tirage : 22 · Bilan en fin de série',
  milliemes: 'Réglages : Millièmes (CM2–6e) · Graine du tirage : 33 · Bilan en fin de série',
};
// The longest link a teacher's form makes, and its line of 126 characters.
const lienLePlusLong = '?questions=placer&graduation=centiemes&nombres=negatifs&graine=4294967295&bilan=oui';
const reglagesLesPlusLongs = 'Réglages : Placer seulement · Centièmes (CM1–CM2) · Négatifs seulement · '
  + 'Graine du tirage : 4294967295 · Bilan en fin de série';
// First names a pupil may type: long, as markup, right to left.
const prenoms = ['Zoé-' + 'x'.repeat(300), '<img src=x onerror=alert(1)><b>Léa</b>', 'مريم אסתר'];
const ligneDuScore = (score) => `Score : ${score} sur 10`;
// The longest notice a link makes, 80 characters: the markup quoted as text, cut
// to what the line leaves, and what the game does instead.
const avisHostile = 'Réglages ignorés : questions=<script>alert(1)</… (le jeu fait placer et lire), …';
const lienHostile = '?questions=<script>alert(1)</script>&nombres=decimaux&x="\'%00';
const lienLong = '?questions=' + 'a'.repeat(100000 - '?questions='.length);
const avisLong = 'Réglage ignoré : questions=' + 'a'.repeat(21) + '… (le jeu fait placer et lire)';
// A reading is right when it is the value's text, or "+" and it for a value above 0.
const lectureJuste = (texte, v) => texte === texteValeur(v) || (v > 0 && texte === '+' + texteValeur(v));

async function ouvrir(recherche, vue = vueDuDessin) {
  const page = await navigateur.newPage();
  await page.setViewport(vue);
  page.on('pageerror', (e) => inattendues.push(String(e)));
  await page.goto(adresse(index, recherche));
  await attendreEtat(page, (e) => e.pret && e.focus === 'depart', 'the page to start');
  return page;
}

async function fermerLaBoite(page, texte) {
  const e = await attendreEtat(page, (x) => x.boite !== null && x.occupe, `the box "${texte}"`);
  assert.equal(e.boite.texte, texte);
  await page.keyboard.press('Enter');
  await attendreEtat(page, (x) => x.boite === null && !x.occupe, 'the box to go');
}

// The question on screen, as the pupil sees it.
function question(e) {
  if (e.consigne === textes.placer) {
    return { placer: true, v: Math.round(parseFloat(e.absc.replace(',', '.')) * 10) };
  }
  assert.equal(e.consigne, textes.lire);
  assert.ok(e.visibles.includes('rep') && !e.visibles.includes('potard'), 'a read question shows the box alone');
  return { placer: false, v: (e.gauchePt - 502) / 20 };
}

// One answer by real input: typed into the box, or, for a place question, point A
// taken to the slider's end, a precise place that no question asks for. Then
// "Valider", and "OK" after a wrong answer. What the recap should show of it.
async function repondre(page, n, ecrire) {
  const e = await attendreEtat(page, (x) => x.visibles.includes('valid') && x.boite === null, `question ${n}`);
  const q = question(e);
  let reponse;
  if (q.placer) {
    await page.focus('#potard');
    await page.keyboard.press('End');
    reponse = '2,3';
  } else {
    reponse = ecrire(texteValeur(q.v));
    await page.click('#rep');
    await page.keyboard.type(reponse);
    assert.equal((await etat(page)).rep, reponse);
  }
  await lire();
  await page.click('#valid');
  const juste = !q.placer && lectureJuste(reponse, q.v);
  if (!juste) {
    await fermerLaBoite(page, textes.faux);
    await attendreEtat(page, (x) => x.visibles.includes('ok'), 'the correction');
    // Read, as a pupil reads it: a press on "OK" in the second after the correction
    // was shown is none.
    await lire();
    await page.click('#ok');
  }
  return { ...q, ligne: [String(n), q.placer ? 'placer' : 'lire', texteValeur(q.v), reponse, juste ? 'Juste' : 'Faux'] };
}

// A whole series, one way of writing the answer for each question, up to the idle
// screen after the score.
async function serie(page, ecritures) {
  await attendreEtat(page, (x) => x.visibles.includes('valid'), 'the first question');
  const jouees = [];
  for (let n = 1; n <= 10; ++n) {
    jouees.push(await repondre(page, n, ecritures[n - 1]));
  }
  const score = jouees.filter((q) => q.ligne[4] === 'Juste').length;
  await fermerLaBoite(page, textes.fin(score));
  await attendreEtat(page, (x) => x.visibles.includes('depart'), 'the idle screen');
  return { jouees, score };
}

// The recap as the DOM holds it, its place against the surface's and the buttons';
// null where there is none (WebDriver gives undefined for it).
async function lireLeBilan(page) {
  return (await page.evaluate(() => {
    const bilan = document.getElementById('bilan');
    const table = document.querySelector('#bilan > table');
    if (!table) return null;
    const texte = (e) => e.textContent;
    const boite = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
    const surface = document.getElementById('surface');
    const prenom = bilan.querySelector('.entete input');
    return {
      legende: texte(table.caption),
      entetes: [...table.tHead.rows[0].cells].map((c) => [c.tagName, c.getAttribute('scope'), texte(c)]),
      lignes: [...table.tBodies[0].rows].map((r) => [...r.cells].map(texte)),
      enTetesDeLigne: [...table.tBodies[0].rows].map((r) => [r.cells[0].tagName, r.cells[0].getAttribute('scope')]),
      pied: [...table.tFoot.rows].map((r) => [...r.cells].map((c) => [texte(c), c.colSpan])),
      // Nothing but text in its cells, nor in its heading but the first name's field.
      elements: table.querySelectorAll('td *, th *, caption *').length,
      enTete: [...bilan.querySelector('.entete').children].map((e) => [e.tagName, e.textContent]),
      dansLEnTete: [...bilan.querySelector('.entete').querySelectorAll('*')].map((e) => e.tagName),
      prenom: { valeur: prenom.value, libelle: prenom.labels[0].textContent, dir: prenom.dir,
        autocomplete: prenom.autocomplete, type: prenom.type },
      police: [getComputedStyle(table).fontFamily, getComputedStyle(table).fontSize],
      policeDeLaSurface: getComputedStyle(surface).fontFamily,
      table: table.getBoundingClientRect().toJSON(),
      bilan: bilan.getBoundingClientRect().toJSON(),
      surface: surface.getBoundingClientRect().toJSON(),
      depart: boite('depart'),
      quit: boite('quit'),
      focus: document.activeElement?.id || document.activeElement?.tagName,
    };
  })) ?? null;
}

const seTouchent = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

function verifierLeBilan(b, jouees, score, quand, reglages, prenom = '') {
  assert.ok(b, `${quand}: a recap`);
  assert.deepEqual(b.enTete, [['P', aujourdhui()], ['LABEL', 'Prénom'], ['P', reglages]], `${quand}: its heading`);
  assert.deepEqual(b.dansLEnTete, ['P', 'LABEL', 'INPUT', 'P'], `${quand}: text and the first name's field`);
  assert.deepEqual(b.prenom, { valeur: prenom, libelle: 'Prénom', dir: 'auto', autocomplete: 'off', type: 'text' });
  assert.equal(b.legende, titreDuBilan);
  assert.deepEqual(b.entetes, colonnes.map((c) => ['TH', 'col', c]));
  assert.deepEqual(b.lignes, jouees.map((q) => q.ligne), `${quand}: the rows of the series played`);
  assert.deepEqual(b.enTetesDeLigne, jouees.map(() => ['TH', 'row']));
  assert.deepEqual(b.pied, [[[ligneDuScore(score), 5]]]);
  assert.equal(b.elements, 0, 'no markup in the cells');
  // In the surface's font, at its scale, from under "Nouvelle série" to above
  // "Quitter", covering neither.
  assert.deepEqual(b.police, [b.policeDeLaSurface, '16px']);
  const echelle = b.surface.width / 985;
  assert.ok(Math.abs(b.table.left - (b.surface.left + 64 * echelle)) < 1, `the recap's left edge ${b.table.left}`);
  assert.ok(Math.abs(b.table.width - 560 * echelle) < 1, `the recap ${b.table.width} wide at scale ${echelle}`);
  assert.ok(b.bilan.top >= b.depart.bottom && b.table.bottom <= b.quit.top, `the recap from ${b.bilan.top} to ${b.table.bottom}`);
  assert.ok(b.bilan.bottom >= b.table.bottom - 1 && b.bilan.top < b.table.top - 20,
    `the heading above the table: the recap ${JSON.stringify(b.bilan)}, its table ${JSON.stringify(b.table)}`);
  assert.ok(!seTouchent(b.bilan, b.depart) && !seTouchent(b.bilan, b.quit));
  assert.ok(b.bilan.right <= b.surface.right && b.bilan.left >= b.surface.left);
}

// Chromium's print of the page, as text: the recap alone, on one page, its heading
// with the first name first.
async function imprimer(page, jouees, score, prenom) {
  const dossier = mkdtempSync(join(tmpdir(), 'korvelane-bilan-'));
  try {
    const pdf = join(dossier, 'bilan.pdf');
    writeFileSync(pdf, await page.pdf({ format: 'A4' }));
    const texte = execFileSync('pdftotext', ['-layout', '-enc', 'UTF-8', pdf, '-'], { encoding: 'utf8' });
    const pages = texte.split('\f').filter((p) => p.trim() !== '');
    assert.equal(pages.length, 1, `the recap printed on ${pages.length} pages`);
    const lignes = pages[0].split('\n').map((l) => l.trim().split(/\s+/).join(' ')).filter((l) => l !== '');
    const attendues = [`${aujourdhui()} Prénom ${prenom}`, reglagesDeLaSerie, titreDuBilan, colonnes.join(' '),
      ...jouees.map((q) => q.ligne.filter((c) => c.trim() !== '').map((c) => c.trim()).join(' ')), ligneDuScore(score)];
    assert.deepEqual(lignes, attendues, 'the printed page');
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
}

async function serieAvecBilan() {
  const sans = await ouvrir('');
  assert.equal(await lireLAvis(sans), null, 'the game as designed has no line under it');
  await sans.close();
  const recherche = '?questions=lire&nombres=positifs&bilan=oui';
  const page = await ouvrir(recherche);
  verifierLaLigne(await lireLAvis(page), reglagesDeLaSerie, 'the settings at idle');
  await page.keyboard.press('Enter');
  await attendreEtat(page, (x) => x.visibles.includes('valid'), 'the first question');
  assert.equal((await lireLAvis(page)).cachee, true, 'the settings hidden in a series');
  const ecritures = [
    (t) => t, (t) => '+' + t, (t) => ' ' + t, (t) => t + '5', (t) => t,
    () => '', (t) => t, (t) => t.replace(',', '.'), (t) => '  ' + t + ' ', (t) => t,
  ];
  const { jouees, score } = await serie(page, ecritures);
  for (const q of jouees) {
    assert.ok(!q.placer && Number.isInteger(q.v) && q.v >= 0 && q.v <= 22, `a read question from 0 to 2,2, not ${JSON.stringify(q)}`);
  }
  let b = await lireLeBilan(page);
  verifierLeBilan(b, jouees, score, 'after the series', reglagesDeLaSerie);
  assert.equal(b.focus, 'BODY', 'no control has the focus after a series, as without the recap');
  verifierLaLigne(await lireLAvis(page), reglagesDeLaSerie, 'the settings back at idle');
  console.log(`${nom}: a series of reading from 0 to 2,2, score ${score}, its recap row by row, the settings' line at idle only`);

  // A first name of any kind, typed: as text, in the field alone, stored nowhere.
  const elementsAvant = await page.evaluate(() => document.querySelectorAll('*').length);
  for (const prenom of [...prenoms, 'Zoé']) {
    await page.click('#bilan input');
    await page.keyboard.down('Control');
    await page.keyboard.press('a');
    await page.keyboard.up('Control');
    await page.keyboard.press('Backspace');
    await page.keyboard.type(prenom);
    verifierLeBilan(await lireLeBilan(page), jouees, score, `the first name ${prenom.slice(0, 20)}`, reglagesDeLaSerie, prenom);
  }
  assert.deepEqual(await page.evaluate(() => [document.querySelectorAll('*').length, localStorage.length,
    sessionStorage.length, document.cookie]), [elementsAvant, 0, 0, ''], 'no element, nothing stored');
  console.log(`${nom}: a first name long, as markup or right to left, kept as text and stored nowhere`);

  if (nom === 'chromium') {
    const arbre = await page.accessibility.snapshot({ interestingOnly: false });
    const tables = [];
    const parcourir = (n) => { if (n.role === 'table') tables.push(n.name); n.children?.forEach(parcourir); };
    parcourir(arbre);
    assert.deepEqual(tables, [titreDuBilan], 'the accessibility tree');
    await imprimer(page, jouees, score, 'Zoé');
    console.log(`${nom}: the recap printed alone on one page, with its day, settings and first name`);
  }

  // A click on it, another screen and back: it stays, at the surface's scale.
  const t = b.table;
  await page.mouse.click(t.left + t.width / 2, t.top + t.height / 2);
  await page.setViewport({ width: 1366, height: 768 });
  await page.waitForFunction(() => document.getElementById('surface').getBoundingClientRect().width > 1100);
  verifierLeBilan(await lireLeBilan(page), jouees, score, 'on a larger screen', reglagesDeLaSerie, 'Zoé');
  await page.setViewport(vueDuDessin);
  await page.waitForFunction(() => document.getElementById('surface').getBoundingClientRect().width === 985);

  // "Nouvelle série" by keyboard, as without the recap: Tab reaches it, Space
  // presses it, the recap goes with it; the next one is the next series's alone.
  await page.keyboard.press('Tab');
  assert.equal((await etat(page)).focus, 'depart');
  await page.keyboard.press(' ');
  await attendreEtat(page, (x) => !x.visibles.includes('depart'), 'the next series');
  assert.equal(await lireLeBilan(page), null, 'the recap gone with "Nouvelle série"');
  const deuxieme = await serie(page, Array(10).fill(() => 'non'));
  verifierLeBilan(await lireLeBilan(page), deuxieme.jouees, 0, 'after a second series', reglagesDeLaSerie);

  // Opened again at its address: nothing of it is left.
  await page.goto(adresse(index, recherche));
  const e = await attendreEtat(page, (x) => x.pret && x.focus === 'depart', 'the page to start again');
  assert.deepEqual(e.visibles.sort(), ['depart', 'quit', 'welcome']);
  assert.equal(await lireLeBilan(page), null, 'a reload forgets the recap');
  assert.deepEqual(await page.evaluate(() => [[...document.querySelectorAll('input')].some((i) => i.value.includes('Zoé')),
    document.body.textContent.includes('Zoé'), localStorage.length, sessionStorage.length]), [false, false, 0, 0],
    'nor the first name');
  await page.close();
  console.log(`${nom}: the recap stays until "Nouvelle série", a second series has its own, a reload forgets it and the first name`);
}

// Every element of the page in document order, by tag and id, but the notice.
// Once the tab's icon, which the page adds a frame after it starts, is there.
async function elements(page) {
  await page.waitForFunction(() => !!document.querySelector('link[rel="icon"][href^="data:"]'));
  return page.evaluate(() => [...document.querySelectorAll('*')]
    .filter((e) => e.id !== 'reglages').map((e) => `${e.tagName}#${e.id}`));
}

// The notice: its text alone, as text, in the page's main landmark, readable.
async function lireLAvis(page) {
  return (await page.evaluate(() => {
    const p = document.getElementById('reglages');
    if (!p) return null;
    const texte = document.createRange();
    texte.selectNodeContents(p);
    return {
      texte: p.textContent,
      cachee: p.hidden,
      noeuds: [...p.childNodes].map((n) => n.nodeType),
      dansMain: p.parentElement === document.querySelector('main'),
      taille: parseFloat(getComputedStyle(p).fontSize),
      boite: p.getBoundingClientRect().toJSON(),
      lignes: texte.getBoundingClientRect().toJSON(),
      vue: [document.documentElement.clientWidth, document.documentElement.clientHeight],
      surface: document.getElementById('surface').getBoundingClientRect().toJSON(),
      // Every control shown, and the step buttons where the screen is touched.
      controles: [...document.querySelectorAll('#surface > *')]
        .filter((c) => c.id && getComputedStyle(c).display !== 'none')
        .map((c) => ({ id: c.id, boite: c.getBoundingClientRect().toJSON() })),
    };
  })) ?? null;
}

// What the notice and the settings' line share: text alone, in the page's main
// part, at the surface's scale, within the window and clear of every control.
// Returns the surface's scale.
function verifierLeTexte(a, texte, quand, nom) {
  assert.ok(a, `${quand}: a ${nom}`);
  assert.equal(a.texte, texte, `${quand}: the ${nom}'s text`);
  assert.equal(a.cachee, false, `${quand}: the ${nom} shown`);
  // One text node (DOM node type 3) and nothing else.
  assert.deepEqual(a.noeuds, [3], `${quand}: one text node`);
  assert.ok(a.dansMain);
  const echelle = a.surface.width / 985;
  assert.ok(Math.abs(a.taille - 16 * echelle) < 0.01 && a.taille >= 11, `${quand}: text of ${a.taille} px`);
  const [largeur, hauteur] = a.vue;
  assert.ok(a.lignes.left >= 0 && a.lignes.right <= largeur && a.lignes.top >= 0 && a.lignes.bottom <= hauteur,
    `${quand}: the ${nom}'s text ${JSON.stringify(a.lignes)} within the window`);
  for (const c of a.controles) {
    assert.ok(!seTouchent(a.boite, c.boite), `${quand}: the ${nom} covers ${c.id}`);
  }
  return echelle;
}

// Under the surface, which the page fits with room for it, on one line of 20 px
// at the surface's scale.
function verifierLAvis(a, texte, quand) {
  const echelle = verifierLeTexte(a, texte, quand, 'notice');
  assert.ok(a.boite.top >= a.surface.bottom, `${quand}: the notice under the surface`);
  assert.ok(a.lignes.height < 30 * echelle, `${quand}: one line, not ${a.lignes.height / (20 * echelle)}`);
}

// The settings' line at idle: the game keeps its scale for it, so it stands on
// one line under the surface where the screen leaves room, else over the corner
// that no control covers, within it.
function verifierLaLigne(a, texte, quand) {
  const echelle = verifierLeTexte(a, texte, quand, 'line');
  if (a.boite.top >= a.surface.bottom) {
    assert.ok(a.lignes.height < 30 * echelle, `${quand}: one line, not ${a.lignes.height / (20 * echelle)}`);
  } else {
    assert.ok(a.boite.left >= a.surface.left + 640 * echelle - 0.5, `${quand}: over the corner`);
    assert.ok(a.lignes.top >= a.boite.top - 0.5 && a.lignes.bottom <= a.boite.bottom + 0.5,
      `${quand}: the line's text within the corner`);
  }
}

// A series with every answer wrong, its questions as seen, each checked first.
async function questionsDeLaSerie(page, verifier) {
  await page.keyboard.press('Enter');
  const vues = [];
  for (let n = 1; n <= 10; ++n) {
    await attendreEtat(page, (x) => x.visibles.includes('valid') && x.boite === null, `question ${n}`);
    await verifier(`question ${n}`);
    vues.push((await repondre(page, n, () => '')).ligne.slice(1, 3).join(' '));
  }
  await fermerLaBoite(page, textes.fin(0));
  await attendreEtat(page, (x) => x.visibles.includes('depart'), 'the idle screen');
  return vues;
}

// An upright tablet, a laptop of 1366 × 768 under its browser's bars, a whiteboard,
// and where WebKitGTK's window takes it, the smallest the game plays in.
const autresEcrans = [
  { width: 768, height: 1024 }, { width: 1366, height: 657 }, { width: 1920, height: 1200 },
  ...(nom === 'webkit' ? [] : [{ width: 690, height: 446 }]),
];

// With a notice, the surface is fitted with the room for its line below it; with
// the settings' line alone, as without it.
async function changerDEcran(page, vue, reserve = 28) {
  await page.setViewport(vue);
  await page.waitForFunction((l, r) => Math.abs(document.getElementById('surface').getBoundingClientRect().width
    - Math.min(l.width / 985, l.height / (609 + r)) * 985) < 0.01, {}, vue, reserve);
}

async function liensHostiles() {
  const temoin = await ouvrir('?graine=77');
  const attendus = await elements(temoin);
  const serieTemoin = await questionsDeLaSerie(temoin, async () => {});
  await temoin.close();

  const hostile = await ouvrir(lienHostile);
  verifierLAvis(await lireLAvis(hostile), avisHostile, 'a hostile link');
  assert.deepEqual(await elements(hostile), attendus, 'no element from the link');
  await hostile.close();

  // With a seed beside it: the game as without the rest, the notice over no control
  // in any question, nor at idle or in a question on other screens.
  const graine = await ouvrir(lienHostile + '&graine=77');
  const verifier = async (quand) => verifierLAvis(await lireLAvis(graine), avisHostile, quand);
  await verifier('at start');
  assert.deepEqual(await questionsDeLaSerie(graine, verifier), serieTemoin, 'the series of the same seed');
  const surLesAutresEcrans = async (phase) => {
    for (const vue of autresEcrans) {
      await changerDEcran(graine, vue);
      await verifier(`${phase} on ${vue.width}x${vue.height}`);
    }
  };
  await surLesAutresEcrans('idle');
  await graine.click('#depart');
  await attendreEtat(graine, (x) => x.visibles.includes('valid'), 'a question');
  await surLesAutresEcrans('a question');
  await graine.close();
  console.log(`${nom}: a hostile link named as text, the game as without it, the notice on one line clear of the controls on ${autresEcrans.length + 1} screens`);

  // The longest settings' line, at idle, clear of the controls on every screen, on
  // one line where it stands under the game, and the game at its scale.
  const reglee = await ouvrir(lienLePlusLong);
  verifierLaLigne(await lireLAvis(reglee), reglagesLesPlusLongs, 'the longest settings');
  const sous = [];
  for (const vue of [...autresEcrans, { width: 985, height: 800 }]) {
    await changerDEcran(reglee, vue, 0);
    const a = await lireLAvis(reglee);
    verifierLaLigne(a, reglagesLesPlusLongs, `the longest settings on ${vue.width}x${vue.height}`);
    if (a.boite.top >= a.surface.bottom) sous.push(`${vue.width}x${vue.height}`);
  }
  // At the design's width, the narrowest that shows the game whole at 1:1.
  assert.ok(sous.includes('985x800'), `the longest line under the game at 985 pixels, on ${sous}`);
  await reglee.close();
  console.log(`${nom}: the longest settings' line clear of the controls on ${autresEcrans.length + 2} screens, on one line under the game on ${sous.join(', ')}`);

  const long = await ouvrir(lienLong);
  assert.equal(await long.evaluate(() => location.search.length), 100000);
  verifierLAvis(await lireLAvis(long), avisLong, 'a link of 100 000 characters');
  // In a window too small for the game (WebKitGTK's takes no phone's size) the page
  // says only so; the notice comes back with the game.
  const telephone = { width: 600, height: 420 };
  const cachee = () => long.evaluate(() => [document.getElementById('avis').hidden, document.getElementById('reglages').hidden]);
  await long.setViewport(telephone);
  await long.waitForFunction(() => !document.getElementById('avis').hidden);
  assert.deepEqual(await cachee(), [false, true], 'on a phone');
  // The surface kept its scale behind the notice: the game is back when the notice goes.
  await changerDEcran(long, vueDuDessin);
  await long.waitForFunction(() => document.getElementById('avis').hidden);
  assert.deepEqual(await cachee(), [true, false], 'back on a screen large enough');
  verifierLAvis(await lireLAvis(long), avisLong, 'back on a screen large enough');
  await long.click('#depart');
  const e = await attendreEtat(long, (x) => x.visibles.includes('valid'), 'the first question');
  assert.ok([textes.placer, textes.lire].includes(e.consigne));
  await long.close();
  console.log(`${nom}: a link of 100 000 characters named in one short line`);
}

// The two labels as the pupil sees them, with their middles against their ticks'
// ink (the tick's picture draws its ink in its columns 1 to 3), and every control
// shown that either label meets.
function lireLesEtiquettes(page) {
  return page.evaluate(() => {
    const e = (id) => document.getElementById(id);
    const surface = e('surface').getBoundingClientRect();
    const echelle = surface.width / 985;
    const etiquette = (id, trait) => {
      const b = e(id).getBoundingClientRect();
      const t = e(trait).getBoundingClientRect();
      const couvertes = [...document.querySelectorAll('#surface > *')]
        .filter((c) => c.id && c.id !== id && !c.classList.contains('image') && getComputedStyle(c).display !== 'none')
        .filter((c) => { const r = c.getBoundingClientRect(); return r.left < b.right && b.left < r.right && r.top < b.bottom && b.top < r.bottom; })
        .map((c) => c.id);
      return { texte: e(id).textContent, ecart: (b.left + b.right) / 2 - (t.left + 2.5 * echelle), couvertes, haut: b.top - surface.top };
    };
    return [etiquette('l01', 'g03'), etiquette('l02', 'g04')];
  });
}

// A series on a finer line, odd questions right and even ones wrong, by real input.
async function serieGraduee(graduation, decimales, vue) {
  const page = await ouvrir(`?graduation=${graduation}&bilan=oui&graine=${decimales * 11}`, vue);
  verifierLaLigne(await lireLAvis(page), reglagesGradues[graduation], `graduation=${graduation} understood and named`);
  await page.keyboard.press('Enter');
  const jouees = [];
  const fenetres = new Set();
  for (let n = 1; n <= 10; ++n) {
    const e = await attendreEtat(page, (x) => x.visibles.includes('valid') && x.boite === null, `question ${n}`);
    const [l01, l02] = await lireLesEtiquettes(page);
    const origine = reperesDuTexte(l01.texte, decimales);
    assert.equal(l01.texte, texteDesReperes(origine, decimales), `question ${n}: the label "${l01.texte}" in its shortest writing`);
    assert.equal(l02.texte, texteDesReperes(origine + 10, decimales), `question ${n}: the second label ten marks on`);
    for (const l of [l01, l02]) {
      assert.ok(Math.abs(l.ecart) < 0.6, `question ${n}: "${l.texte}" ${l.ecart} px off its tick's middle`);
      assert.deepEqual(l.couvertes, [], `question ${n}: "${l.texte}" covers no control`);
    }
    fenetres.add(origine);
    const juste = n % 2 === 1;
    let v;
    let reponse;
    if (e.consigne === textes.placer) {
      v = reperesDuTexte(e.absc, decimales);
      assert.equal(e.absc, texteDesReperes(v, decimales));
      const repere = v - origine + (juste ? 0 : 1);
      await placerALaSouris(page, positionDe(repere));
      reponse = texteDesReperes(origine + repere, decimales);
    } else {
      v = origine + (e.gauchePt - 502) / 20;
      const ecriture = texteDesReperes(v, decimales);
      // Right with every decimal of the line written, zeros included.
      const zeros = decimales - (ecriture.split(',')[1]?.length ?? 0);
      reponse = juste ? (ecriture.includes(',') ? ecriture : ecriture + ',') + '0'.repeat(zeros) : ecriture + '5';
      await page.click('#rep');
      await page.keyboard.type(reponse);
    }
    await lire();
    await page.click('#valid');
    if (!juste) {
      await fermerLaBoite(page, textes.faux);
      const c = await attendreEtat(page, (x) => x.visibles.includes('ok'), 'the correction');
      if (c.consigne === textes.correction) {
        assert.equal(c.rep, texteDesReperes(v, decimales), 'the correction in the shortest writing');
      } else {
        assert.equal(c.gauchePt2, 20 * (v - origine) + 502, 'the right place marker');
      }
      await lire();
      await page.click('#ok');
    }
    jouees.push({ ligne: [String(n), e.consigne === textes.placer ? 'placer' : 'lire', texteDesReperes(v, decimales), reponse, juste ? 'Juste' : 'Faux'] });
  }
  await fermerLaBoite(page, textes.fin(5));
  await attendreEtat(page, (x) => x.visibles.includes('depart'), 'the idle screen');
  verifierLeBilan(await lireLeBilan(page), jouees, 5, `the recap of a series of ${graduation}`, reglagesGradues[graduation]);
  assert.ok(fenetres.size >= 5, `${fenetres.size} windows in ten questions`);
  await page.close();
  console.log(`${nom}: a series of ${graduation} on ${fenetres.size} windows at ${vue.width}x${vue.height}, labels centred, its recap as written`);
}

try {
  await serieGraduee('centiemes', 2, vueDuDessin);
  await serieGraduee('milliemes', 3, { width: 1366, height: 768 });
  await serieAvecBilan();
  await liensHostiles();
  assert.deepEqual(inattendues, []);
  await navigateur.close();
} catch (erreur) {
  console.error(erreur);
  await navigateur.close();
  process.exit(1);
}
