// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page kept for offline use, in one browser. From file:// nothing changes: no
// worker, no manifest, no error, and its versioned script loads. Served by a web
// space, the service worker takes the page at its first visit and keeps the
// folder's own files and nothing else, the teacher's page among them; with the
// network cut, the server stopped, hanging or answering with its own error (503),
// the next visit shows the idle screen and a whole question plays, and the
// teacher's page shows its QR code; the teacher's page visited first keeps the
// folder as well; neither page asks for a file the web space does not hold; a
// new build served is the page shown at the
// very next visit, with its own script, the teacher's page fresh from it too, and
// its worker's cache replaces the old one while a series goes on in a tab opened
// before; two copies of the game on one web space keep their caches apart; a file
// that the web space sends elsewhere leaves the worker with nothing kept; a new
// build copied onto the web space file by file never runs one build's page with
// the other's script, and every device has it whole once it is all there.
//   node hors_ligne.mjs chromium|firefox|webkit build/web-cmake/web/korvelane/index.html
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { copyFileSync, cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { adresse, lancer, verifierDansLOrdre } from './navigateur.mjs';
import { attendre, attendreEtat, etat, lire, positionDe, texteValeur, textes } from './page_jeu.mjs';
import { servir } from './serveur.mjs';

const [nom, index] = process.argv.slice(2);
const dossier = dirname(index);
const travailleur = 'hors-ligne.js';
const versionDe = (d) => /const version = '([0-9a-f]+)';/.exec(readFileSync(join(d, travailleur), 'utf8'))[1];
const version = versionDe(dossier);
const navigateur = await lancer(nom);
const racines = [];
const sites = [];
const erreurs = [];

// A web space's folder: the game's folder under each path given, and files that
// are not the game's beside it and at the root.
function racineDeSite(chemins = ['korvelane']) {
  const racine = mkdtempSync(join(tmpdir(), 'korvelane-site-'));
  racines.push(racine);
  writeFileSync(join(racine, 'autre.txt'), 'autre');
  for (const chemin of chemins) {
    cpSync(dossier, join(racine, chemin), { recursive: true });
    writeFileSync(join(racine, chemin, 'autre.txt'), 'autre');
  }
  return racine;
}

// As a plain static web space: a month-old file would pass for fresh in an HTTP cache.
async function site(racine) {
  const s = await servir(racine, { statique: true });
  sites.push(s);
  return s;
}

// The same folder as another build, as the build would write it: another
// version, in the pages and in the worker alike; the scripts that scripts[name]
// rewrites; each page naming its scripts by their new hashes and its policy its
// inline scripts as they now read; the worker naming each file by its new hash.
const integrite = (contenu) => `sha256-${createHash('sha256').update(contenu).digest('base64')}`;
const empreintes = (html) => [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)]
  .map((m) => `'${integrite(Buffer.from(m[1], 'utf8'))}'`);
const pages = ['index.html', 'enseignant.html'];
function autreBuild(jeu, scripts = {}) {
  const ancienne = versionDe(jeu);
  const nouvelle = createHash('sha256').update(ancienne).digest('hex').slice(0, ancienne.length);
  const hashes = new Map();
  const reecrire = (fichier, changer) => {
    const texte = readFileSync(join(jeu, fichier), 'utf8');
    const nouveau = changer(texte);
    hashes.set(integrite(Buffer.from(texte, 'utf8')), integrite(Buffer.from(nouveau, 'utf8')));
    writeFileSync(join(jeu, fichier), nouveau);
  };
  const renommer = (texte) => [...hashes].reduce((t, [a, n]) => t.replaceAll(a, n), texte);
  for (const [fichier, changer] of Object.entries(scripts)) reecrire(fichier, changer);
  for (const fichier of [...pages, travailleur]) {
    reecrire(fichier, (texte) => {
      assert.ok(texte.includes(ancienne), `${fichier} names its version`);
      let nouveau = renommer(texte.replaceAll(ancienne, nouvelle));
      const avant = empreintes(texte);
      empreintes(nouveau).forEach((e, i) => { nouveau = nouveau.replace(avant[i], e); });
      return nouveau;
    });
  }
  return nouvelle;
}

// What the worker must keep: every file of the built folder but the worker itself,
// the scripts by their version.
const versionnes = ['korvelane.js', 'qrcode.js', 'enseignant.js'];
function gardes(base, v = version) {
  return readdirSync(dossier).filter((f) => f !== travailleur)
    .map((f) => base + (versionnes.includes(f) ? `${f}?v=${v}` : f)).sort();
}
const nomDuCache = (base, v = version) => `korvelane ${base} ${v}`;

// preparer(page): what a case asks of a tab before it opens the address.
async function ouvrir(url, preparer = async () => {}) {
  const page = await navigateur.newPage();
  await preparer(page);
  page.on('pageerror', (e) => erreurs.push(`${url}: ${e}`));
  await page.goto(url);
  const e = await attendreEtat(page, (x) => x.pret && x.visibles.includes('depart'), `the idle screen at ${url}`, 20000);
  assert.deepEqual(e.visibles.sort(), ['depart', 'quit', 'welcome']);
  return page;
}

const scriptDuJeu = (page) => page.evaluate(() => [...document.scripts].map((s) => s.src).filter((s) => s).join());

// Once the page's load has passed, which its registration waits for.
function travailleurDeLaPage(page) {
  return page.evaluate(async () => {
    await new Promise((fini) => (document.readyState === 'complete' ? fini() : addEventListener('load', fini)));
    await new Promise((fini) => setTimeout(fini, 200));
    const sw = navigator.serviceWorker;
    return {
      controleur: sw?.controller?.scriptURL ?? null,
      inscriptions: sw ? await sw.getRegistrations().then((r) => r.length, () => 0) : 0,
      liens: [...document.querySelectorAll('link[rel="manifest"], link[rel="apple-touch-icon"]')]
        .map((l) => l.getAttribute('href')).sort(),
    };
  });
}

// The first visit: the page from the network, then its worker, which takes it.
async function premiereVisite(s, chemin = 'korvelane/') {
  const page = await ouvrir(s.adresse(chemin));
  const controle = await page.evaluate(async () => {
    const inscription = await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((fini) => setTimeout(fini, 20));
    return { portee: inscription.scope, script: navigator.serviceWorker.controller.scriptURL };
  });
  assert.deepEqual(controle, { portee: s.adresse(chemin), script: s.adresse(chemin) + travailleur });
  return page;
}

function contenuDesCaches(page) {
  return page.evaluate(async () => {
    const contenu = {};
    for (const n of await caches.keys()) {
      // Opening a cache that the worker has just deleted would make it again, empty.
      if (!(await caches.has(n))) continue;
      contenu[n] = (await (await caches.open(n)).keys()).map((r) => r.url).sort();
    }
    return contenu;
  });
}

async function attendreLesCaches(page, attendu, quoi, delai = 10000) {
  const fin = Date.now() + delai;
  let contenu;
  while (Date.now() < fin) {
    contenu = await contenuDesCaches(page);
    if (Object.keys(contenu).sort().join() === Object.keys(attendu).sort().join()) break;
    await attendre(50);
  }
  assert.deepEqual(contenu, attendu, quoi);
}

// From "Nouvelle série", the first question answered right, by keys and typing.
async function jouerUneQuestion(page) {
  await page.click('#depart');
  const e = await attendreEtat(page, (x) => x.visibles.includes('valid'), 'the first question');
  if (e.consigne === textes.placer) {
    const cible = positionDe(Math.round(parseFloat(e.absc.replace(',', '.')) * 10));
    await page.focus('#potard');
    await page.keyboard.press(cible > 450 ? 'End' : 'Home');
    let p = (await etat(page)).position;
    for (; Math.abs(cible - p) >= 2; p += cible > p ? 2 : -2) {
      await page.keyboard.press(cible > p ? 'PageDown' : 'PageUp');
    }
    if (p !== cible) {
      await page.keyboard.press(cible > p ? 'ArrowDown' : 'ArrowUp');
    }
    assert.equal((await etat(page)).position, cible);
  } else {
    await page.click('#rep');
    await page.keyboard.type(texteValeur((e.gauchePt - 502) / 20));
  }
  await lire();
  await page.click('#valid');
  await attendreEtat(page, (x) => x.jarre === 1 && x.boite === null, 'the answer judged right');
}

// The teacher's page and what it loads, kept with the game.
const pageEnseignant = ['enseignant.html', 'enseignant.js', 'qrcode.js', 'MIT-qrcode-generator.txt'];

// The teacher's page with its link and its QR code, the library that draws it
// loaded.
async function ouvrirEnseignant(base, preparer = async () => {}, appareil = navigateur) {
  const page = await appareil.newPage();
  await preparer(page);
  page.on('pageerror', (e) => erreurs.push(`${base}enseignant.html: ${e}`));
  await page.goto(base + 'enseignant.html');
  await page.waitForFunction(() => document.getElementById('code').naturalWidth > 0, { timeout: 20000 });
  assert.equal(await page.evaluate(() => document.getElementById('lien').value), base + 'index.html');
  return page;
}

// From a USB stick: no worker, no manifest, and no error in the console (a
// manifest asked for from file:// is one in Chromium).
async function depuisUnFichier() {
  const journal = [];
  const page = await navigateur.newPage();
  if (nom !== 'webkit') {
    page.on('console', (m) => { if (m.type() === 'error') journal.push(m.text()); });
  }
  page.on('pageerror', (e) => erreurs.push(`file: ${e}`));
  await page.goto(adresse(index));
  await attendreEtat(page, (x) => x.pret && x.visibles.includes('depart'), 'the idle screen from file://');
  assert.ok((await scriptDuJeu(page)).endsWith(`/korvelane.js?v=${version}`), 'the script by its version');
  assert.deepEqual(await travailleurDeLaPage(page), { controleur: null, inscriptions: 0, liens: [] });
  await jouerUneQuestion(page);
  assert.deepEqual(journal, [], 'errors in the console from file://');
}

// The first visit keeps the folder's files, the links to the manifest and the
// home-screen icon are there; a second visit takes the page from the network and
// the rest from the cache; other files of the same origin, in the worker's scope
// or not, go to the network and are never kept.
async function ceQueGardeLeTravailleur() {
  const s = await site(racineDeSite());
  const base = s.adresse('korvelane/');
  const page = await premiereVisite(s);
  const attendu = { [nomDuCache(base)]: gardes(base) };
  assert.deepEqual(await contenuDesCaches(page), attendu);
  for (const f of pageEnseignant) {
    assert.ok(attendu[nomDuCache(base)].includes(base + (versionnes.includes(f) ? `${f}?v=${version}` : f)), `${f} kept`);
  }
  const { liens } = await travailleurDeLaPage(page);
  assert.deepEqual(liens, ['icone-180.png', 'korvelane.webmanifest']);
  await ouvrirEnseignant(base);
  assert.deepEqual(s.introuvables, [], 'nothing asked for that the web space does not hold');

  let avant = s.demandes.length;
  await ouvrir(base);
  const duJeu = s.demandes.slice(avant).filter((d) => d.startsWith('/korvelane/'));
  assert.ok(duJeu.includes('/korvelane/'), 'the page from the network');
  assert.deepEqual(duJeu.filter((d) => !['/korvelane/', `/korvelane/${travailleur}`].includes(d)), [],
    'the folder\'s other files from the cache');

  for (const autre of ['korvelane/autre.txt', 'autre.txt', 'korvelane/korvelane.js', 'korvelane/icone-192.png?autre']) {
    avant = s.demandes.length;
    await page.goto(s.adresse(autre));
    assert.ok(s.demandes.slice(avant).includes('/' + autre), `${autre} from the network`);
  }
  await page.goto(base);
  assert.deepEqual(await contenuDesCaches(page), attendu, 'nothing more kept');
}

// Each way the network goes, and what of the game's folder may still reach the
// server: the next visit is served by the worker, and plays.
// The pages, the game's and the teacher's, are asked of the network first.
const pagesEtTravailleur = ['/korvelane/', `/korvelane/${travailleur}`, '/korvelane/enseignant.html'];
const coupures = {
  'the server stopped': { couper: (s) => s.fermer(), atteintes: [] },
  // The pages after the worker's wait for a network that does not answer.
  'the server hanging': { couper: (s) => s.suspendre(), atteintes: pagesEtTravailleur },
  // The web space's error page is not the game.
  'the server failing': { couper: (s) => s.tomberEnPanne(), atteintes: pagesEtTravailleur },
};
if (nom === 'chromium') {
  // DevTools' own offline mode, in the page's tab and in its worker.
  coupures['the network cut'] = {
    couper: async () => {
      const cibles = navigateur.targets().filter((t) => ['page', 'service_worker'].includes(t.type()));
      for (const cible of cibles) {
        const session = await cible.createCDPSession();
        await session.send('Network.enable');
        await session.send('Network.emulateNetworkConditions',
          { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
      }
    },
    // And in each tab opened after, as on a device whose network is gone. The
    // worker's own update check, after a page opens, is made by the browser
    // itself, past DevTools' offline mode: on a real device it fails as well.
    preparer: (page) => page.setOfflineMode(true),
    atteintes: [`/korvelane/${travailleur}`],
  };
}

async function horsLigne(coupure, { couper, preparer, atteintes }) {
  const s = await site(racineDeSite());
  const base = s.adresse('korvelane/');
  await premiereVisite(s);
  await couper(s);
  const avant = s.demandes.length;
  const page = await ouvrir(base, preparer);
  assert.ok((await scriptDuJeu(page)).endsWith(`/korvelane.js?v=${version}`), `${coupure}: the kept page and script`);
  await jouerUneQuestion(page);
  await ouvrirEnseignant(base, preparer);
  const servies = s.demandes.slice(avant).filter((d) => d.startsWith('/korvelane/'));
  assert.deepEqual(servies.filter((d) => !atteintes.includes(d)), [], `${coupure}: what reached the server`);
}

// The teacher's page opened first on a device: it takes the worker, which keeps
// the folder, both pages then open with the server stopped, and neither asks the
// web space for a file that it does not hold (a favicon.ico).
async function enseignantDAbord() {
  const s = await site(racineDeSite());
  const base = s.adresse('korvelane/');
  const page = await ouvrirEnseignant(base);
  const controle = await page.evaluate(async () => {
    const inscription = await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((fini) => setTimeout(fini, 20));
    return { portee: inscription.scope, script: navigator.serviceWorker.controller.scriptURL };
  });
  assert.deepEqual(controle, { portee: base, script: base + travailleur });
  await attendreLesCaches(page, { [nomDuCache(base)]: gardes(base) }, 'the folder kept');
  assert.deepEqual(s.introuvables, [], 'nothing asked for that the web space does not hold');
  await s.fermer();
  await ouvrirEnseignant(base);
  await jouerUneQuestion(await ouvrir(base));
}

// A new build served: the page shown at the next visit is the new one, with its
// own script from the network; its worker's cache replaces the old one; a series
// begun in a tab opened before goes on, and no page is loaded again. The old
// build's files are a month old, as on a web space, so that an HTTP cache would
// think them fresh.
async function nouveauBuild() {
  const ancienne = racineDeSite();
  const mois = new Date(Date.now() - 30 * 24 * 3600 * 1000);
  for (const f of readdirSync(join(ancienne, 'korvelane'))) utimesSync(join(ancienne, 'korvelane', f), mois, mois);
  const nouvelle = racineDeSite();
  const v = autreBuild(join(nouvelle, 'korvelane'));
  const s = await site(ancienne);
  const base = s.adresse('korvelane/');
  const premiere = await premiereVisite(s);
  await premiere.click('#depart');
  const enCours = await attendreEtat(premiere, (x) => x.visibles.includes('valid'), 'a series begun');

  s.changerDeDossier(nouvelle);
  const avant = s.demandes.length;
  const page = await ouvrir(base);
  assert.ok((await scriptDuJeu(page)).endsWith(`/korvelane.js?v=${v}`), 'the new page at the next visit');
  assert.ok(s.demandes.slice(avant).includes(`/korvelane/korvelane.js?v=${v}`), 'its script from the network');
  await attendreLesCaches(page, { [nomDuCache(base, v)]: gardes(base, v) }, 'the new cache alone');
  assert.equal(await page.evaluate(() => navigator.serviceWorker.controller.scriptURL), base + travailleur);
  assert.deepEqual(s.demandes.slice(avant).filter((d) => d === '/korvelane/'), ['/korvelane/'], 'no page loaded again');
  const avantEnseignant = s.demandes.length;
  await ouvrirEnseignant(base);
  assert.ok(s.demandes.slice(avantEnseignant).includes('/korvelane/enseignant.html'),
    'the teacher\'s page from the network');
  const apres = await etat(premiere);
  assert.deepEqual([apres.consigne, apres.absc, apres.gauchePt, apres.visibles.sort()],
    [enCours.consigne, enCours.absc, enCours.gauchePt, enCours.visibles.sort()], 'the series goes on');

  await s.fermer();
  const horsLigne = await ouvrir(base);
  assert.ok((await scriptDuJeu(horsLigne)).endsWith(`/korvelane.js?v=${v}`), 'the new build kept');
}

// A new build copied onto the web space file by file. Two builds differ by the
// game's page, its script, the worker and the teacher's page (which names its
// scripts, the same bytes in both, by the new version); every other file is the
// same bytes in both, and copying it changes nothing that a browser can tell.
// The orders are the six of the game's page, its script and the worker, the
// teacher's page last, so that the new worker lacks it until the end (every
// step is a dozen visits, each compiling the game: all 24 orders of the four
// would take some ten minutes), in Chromium; the alphabetical one of FTP
// clients in Firefox; none in WebKit, whose driver cannot watch a page before
// its scripts run. At each step a device that had the old build and, in
// Chromium, one that never came visit the game: each runs the build of the page
// it is given whole, or that page with the other build's script refused and asked
// for again, never the two together (the old device's worker gives it the old
// page's script; a new device has only the web space's); the old device's worker
// keeps one build whole. Once all is copied, both run the new build whole, the
// teacher's page too, the old device's worker keeps it alone, and each tab left
// waiting for its script gets it by itself. The old build's files are a month
// old, as on a web space, so that an HTTP cache would think them fresh.
const differents = [travailleur, 'index.html', 'korvelane.js'];
const ordres = (fichiers) => (fichiers.length <= 1 ? [fichiers]
  : fichiers.flatMap((f, i) => ordres(fichiers.filter((_, j) => j !== i)).map((o) => [f, ...o])));
const marque = (build) => (texte) => `${texte}\n;window.korvelaneBuild = '${build}';\n`;

// The game opened on a device: the build of its page, by the version that it
// asks its script by, and that of the script that runs, null for a script refused.
async function visiter(appareil, url, builds) {
  const page = await appareil.newPage();
  // Firefox tells of a script refused as of an error in the page.
  page.on('pageerror', (e) => { if (!`${e}`.includes(`${url}korvelane.js?v=`)) erreurs.push(`${url}: ${e}`); });
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('error', (e) => { if (e.target.tagName === 'SCRIPT') window.scriptRefuse = true; }, true);
  });
  await page.goto(url);
  await page.waitForFunction(() => window.korvelaneBuild !== undefined || window.scriptRefuse, { timeout: 20000 });
  const { html, script } = await page.evaluate(() => ({
    html: document.documentElement.innerHTML, script: window.korvelaneBuild ?? null }));
  const [build] = Object.entries(builds).find(([, v]) => html.includes(`korvelane.js?v=${v}`)) ?? [];
  return { page, vu: { page: build, script } };
}

// The old device's caches, once a worker that this visit set installing is done:
// the old build's whole, or the new build's whole, or both while the new worker
// waits for the old one's last requests to end before it takes over; never a
// cache of a build half there. A new worker fills its cache as it installs, and
// empties it if a file is missing. The page's own check for a new worker, after
// its load, is made again here and followed to its end: the caches read while
// it installs would only ever show the old build's. And a visit made while a
// new worker ends its install would race with its takeover: Chromium asks the
// old worker to stop at once only if it is running at that moment, and one that
// a request starts again then stops only on its own idle timer, 30 s after its
// last request, which the test's wait for the new build alone then missed.
async function attendreDesBuildsGardes(page, base, versions, quoi) {
  await page.evaluate(async () => {
    const inscription = await navigator.serviceWorker.ready;
    await inscription.update().catch(() => {});
    const limite = Date.now() + 20000;
    while (inscription.installing && Date.now() < limite) await new Promise((fini) => setTimeout(fini, 50));
  });
  const fin = Date.now() + 10000;
  const entier = (nom, fichiers) => Object.values(versions)
    .some((v) => nom === nomDuCache(base, v) && JSON.stringify(fichiers) === JSON.stringify(gardes(base, v)));
  let contenu;
  while (Date.now() < fin) {
    contenu = await contenuDesCaches(page);
    const caches = Object.entries(contenu);
    if (caches.length > 0 && caches.every(([nom, fichiers]) => entier(nom, fichiers))) return;
    await attendre(50);
  }
  assert.fail(`${quoi}: each build kept whole, not ${JSON.stringify(contenu)}`);
}

async function copieFichierParFichier() {
  const builds = mkdtempSync(join(tmpdir(), 'korvelane-builds-'));
  racines.push(builds);
  const [a, b] = ['A', 'B'].map((build) => join(builds, build));
  cpSync(dossier, a, { recursive: true });
  const versions = { A: autreBuild(a, { 'korvelane.js': marque('A') }) };
  cpSync(a, b, { recursive: true });
  versions.B = autreBuild(b, { 'korvelane.js': marque('B') });
  const mois = new Date(Date.now() - 30 * 24 * 3600 * 1000);
  const contextes = nom === 'chromium';
  const enOrdre = contextes ? ordres(differents).map((o) => [...o, 'enseignant.html'])
    : [['enseignant.html', ...differents]];
  for (const ordre of enOrdre) {
    const racine = racineDeSite();
    const jeu = join(racine, 'korvelane');
    cpSync(a, jeu, { recursive: true });
    for (const f of readdirSync(jeu)) utimesSync(join(jeu, f), mois, mois);
    const s = await site(racine);
    const base = s.adresse('korvelane/');
    const ancien = contextes ? await navigateur.createBrowserContext() : navigateur;
    const premiere = await visiter(ancien, base, versions);
    assert.deepEqual(premiere.vu, { page: 'A', script: 'A' }, 'the old build at first');
    await premiere.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      while (!navigator.serviceWorker.controller) await new Promise((fini) => setTimeout(fini, 20));
    });
    await premiere.page.close();
    // The tabs left waiting for their script, and the new devices' own, kept open.
    const enAttente = [];
    const appareils = [];
    for (const [i, fichier] of ordre.entries()) {
      copyFileSync(join(b, fichier), join(jeu, fichier));
      const copies = ordre.slice(0, i + 1);
      const quoi = `${ordre.join(', ')}: ${copies.join(', ')} copied`;
      // The old device's worker holds the old script; a new device has only the web space's.
      const build = copies.includes('index.html') ? 'B' : 'A';
      const attendus = {
        'the old device': { page: build, script: build === 'A' || copies.includes('korvelane.js') ? build : null },
        'a new device': { page: build, script: (build === 'B') === copies.includes('korvelane.js') ? build : null },
      };
      const nouveau = contextes ? await navigateur.createBrowserContext() : null;
      appareils.push(nouveau);
      for (const [qui, appareil] of [['the old device', ancien], ['a new device', nouveau]]) {
        if (!appareil) continue;
        const { page, vu } = await visiter(appareil, base, versions);
        assert.deepEqual(vu, attendus[qui], `${quoi}: ${qui}`);
        if (appareil === ancien) {
          await attendreDesBuildsGardes(page, base, versions, quoi);
        }
        if (vu.script === null) enAttente.push(page);
        else await page.close();
      }
    }
    const nouveau = contextes ? await navigateur.createBrowserContext() : null;
    appareils.push(nouveau, contextes ? ancien : null);
    for (const [qui, appareil] of [['the old device', ancien], ['a new device', nouveau]]) {
      if (!appareil) continue;
      const { page, vu } = await visiter(appareil, base, versions);
      assert.deepEqual(vu, { page: 'B', script: 'B' }, `${ordre.join(', ')} copied: ${qui}`);
      await attendreEtat(page, (x) => x.pret && x.visibles.includes('depart'), `${qui}: the idle screen`);
      if (appareil === ancien) {
        // The new worker takes over once the old one has no request left in
        // flight, which on a loaded machine may take a while.
        await attendreLesCaches(page, { [nomDuCache(base, versions.B)]: gardes(base, versions.B) },
          'the new build alone kept', 30000);
      }
      const enseignant = await ouvrirEnseignant(base, undefined, appareil);
      assert.deepEqual(await enseignant.evaluate(() => [...document.scripts].map((e) => e.src).filter((e) => e)),
        ['qrcode.js', 'enseignant.js'].map((f) => `${base}${f}?v=${versions.B}`), `${qui}: the teacher's page`);
    }
    for (const page of enAttente) {
      await page.waitForFunction(() => window.korvelaneBuild === 'B', { timeout: 10000 });
    }
    await Promise.all(appareils.map((c) => c?.close()));
    await s.fermer();
  }
}

// A web space that sends one of the folder's files elsewhere: the worker keeps
// nothing, takes no page, and the game plays all the same.
async function unFichierAilleurs() {
  const s = await site(racineDeSite());
  s.rediriger('/korvelane/OFL-ComicNeue.txt', '/autre.txt');
  const page = await ouvrir(s.adresse('korvelane/'));
  // The page's own registration fails and is gone at once: the same one, asked for
  // again, is followed to its end, when it is gone or has a worker in charge.
  // Followed by the registration, not by its worker's events: WebKit once left the
  // page waiting for the worker's last change of state, whose event never came.
  const fin = await page.evaluate(async () => {
    await navigator.serviceWorker.register('hors-ligne.js', { updateViaCache: 'none' });
    const limite = Date.now() + 20000;
    let r;
    do {
      await new Promise((fini) => setTimeout(fini, 50));
      r = await navigator.serviceWorker.getRegistration();
    } while (r && !r.active && Date.now() < limite);
    return { inscrit: r !== undefined, controleur: navigator.serviceWorker.controller !== null };
  });
  assert.deepEqual(fin, { inscrit: false, controleur: false });
  assert.deepEqual(await contenuDesCaches(page), {});
  assert.ok(s.demandes.includes('/korvelane/OFL-ComicNeue.txt'), 'the file was asked for');
  await jouerUneQuestion(page);
}

// Two classes' copies of the game on one web space, of two builds: each worker
// keeps its own files and leaves the other's cache alone.
async function deuxCopies() {
  const chemins = ['classe-a/korvelane', 'classe-b/korvelane'];
  const racine = racineDeSite(chemins);
  const v = autreBuild(join(racine, chemins[1]));
  const s = await site(racine);
  const [a, b] = chemins.map((c) => s.adresse(`${c}/`));
  await premiereVisite(s, 'classe-a/korvelane/');
  const page = await premiereVisite(s, 'classe-b/korvelane/');
  assert.deepEqual(await contenuDesCaches(page), { [nomDuCache(a)]: gardes(a), [nomDuCache(b, v)]: gardes(b, v) });
}

const cas = {
  'from file://': depuisUnFichier,
  'what the worker keeps': ceQueGardeLeTravailleur,
  ...Object.fromEntries(Object.entries(coupures).map(([c, coupure]) => [`offline, ${c}`, () => horsLigne(c, coupure)])),
  'offline, the teacher\'s page visited first': enseignantDAbord,
  'a new build served': nouveauBuild,
  'two copies on one web space': deuxCopies,
  'a file sent elsewhere': unFichierAilleurs,
  ...(nom === 'webkit' ? {} : { 'a new build copied file by file': copieFichierParFichier }),
};

await verifierDansLOrdre(nom, cas, erreurs, async () => {
  await navigateur.close();
  await Promise.all(sites.map((s) => s.fermer()));
  racines.forEach((r) => rmSync(r, { recursive: true, force: true }));
});
