// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition's benchmarks, runs side by side: start-up in headless
// Chromium and Firefox (navigation to the idle screen painted with its texts in
// their font, against the welcome text alone in the same font, and to the game
// ready for input) and one slider step (a real key press, from the key's event
// to the end of its handling, canvas painted, against a bare range input) in
// headless Chromium and Firefox and in WebKitGTK under its WebDriver. Prints one
// table; ratios are medians of the ratios of runs made side by side; a run of
// slider steps gives its mean. Also the cost of one refit of the surface to a
// new scale, and a second visit served offline by the worker.
//   node mesure.mjs PAGE FLOOR_PAGE SLIDER_PAGE GZIP_BYTES
import { readFileSync } from 'node:fs';
import { basename, dirname } from 'node:path';
import { lancer, adresse } from '../../tests/web/navigateur.mjs';
import { servir } from '../../tests/web/serveur.mjs';

const [jeu, accueil, potard, taille] = process.argv.slice(2);
const fois = Number(process.env.FOIS || 40);
const paires = 9;
const pairesWebKit = 3;
const navigateur = await lancer('chromium');
// The browser gives times to a tenth of a millisecond, about the length of one
// step: the median of such steps says little, their mean says more. The slowest
// tenth (a garbage collection, a frame painted meanwhile) is left out.
const moyenneTronquee = (l) => { const t = [...l].sort((a, b) => a - b).slice(0, Math.ceil(l.length * 0.9)); return t.reduce((a, b) => a + b, 0) / t.length; };
const mediane = (l) => { const t = [...l].sort((a, b) => a - b); const m = t.length >> 1; return t.length % 2 ? t[m] : (t[m - 1] + t[m]) / 2; };

// From navigation to the first paint of the page's largest text in its font, and
// to the first contentful paint, as the browser reports it: Chromium counts as
// contentful a text still waiting for its web font, painted blank, which the
// floor's text mostly is at that paint, its font ready a few milliseconds later.
// The first is the idle screen painted. For the game also, from the hooks that its
// script's runtime calls, when the game's script has loaded, when its code is
// compiled and ready, and when its start-up has run and it takes input.
async function demarrage(navigateur, fichier, jeu) {
  const page = await navigateur.newPage();
  await page.evaluateOnNewDocument(() => {
    new PerformanceObserver((liste, observateur) => {
      performance.mark('texte', { startTime: liste.getEntries()[0].startTime });
      observateur.disconnect();
    }).observe({ type: 'largest-contentful-paint', buffered: true });
  });
  if (jeu) {
    await page.evaluateOnNewDocument(() => {
      window.Module = {
        preInit: () => performance.mark('script'),
        onRuntimeInitialized: () => performance.mark('code'),
        postRun: [() => performance.mark('pret')],
      };
    });
  }
  await page.goto(adresse(fichier), { waitUntil: 'domcontentloaded' });
  const t = await page.evaluate((attendrePret) => new Promise((r) => {
    const voir = () => {
      const peinture = performance.getEntriesByName('first-contentful-paint')[0];
      const pret = performance.getEntriesByName('pret')[0];
      const texte = performance.getEntriesByName('texte')[0];
      if (!peinture || !texte || (attendrePret && !pret)) {
        setTimeout(voir, 5);
        return;
      }
      const marque = (nom) => performance.getEntriesByName(nom)[0]?.startTime;
      r({ peinture: peinture.startTime, texte: texte.startTime, script: marque('script'), code: marque('code'), pret: marque('pret') });
    };
    voir();
  }), jeu);
  await page.close();
  return t;
}

// One key press on the focused slider: from its keydown's time stamp to the end
// of the page's handling (the game: its handler, which keeps the key from the
// browser, the canvas painted; the bare input: the browser's own step, which
// comes after the key's listeners, and its input event), in the browser given.
// WebDriver's actions (WebKit) take a run of presses in one command, played one
// after the other as puppeteer's are: a command of its own for each press would
// make a run of 200 last a minute.
async function pas(fichier, preparer, nav) {
  const page = await nav.newPage();
  await page.goto(adresse(fichier, '?graine=3'));
  await preparer(page);
  await page.evaluate(() => {
    window.durees = [];
    const p = document.getElementById('potard');
    let debut = 0;
    p.addEventListener('keydown', (e) => { debut = e.timeStamp; }, { capture: true });
    const fin = () => { if (debut) { window.durees.push(performance.now() - debut); debut = 0; } };
    p.addEventListener('input', () => queueMicrotask(fin));
    window.addEventListener('keydown', (e) => { if (e.defaultPrevented) queueMicrotask(fin); });
  });
  await page.focus('#potard');
  const touche = (i) => (i % 2 ? 'ArrowLeft' : 'ArrowRight');
  if (page.keyboard.presser) {
    for (let i = 0; i < 200; i += 20) await page.keyboard.presser(Array.from({ length: 20 }, (_, j) => touche(i + j)));
  } else {
    for (let i = 0; i < 200; ++i) await page.keyboard.press(touche(i));
  }
  const d = await page.evaluate(() => window.durees);
  await page.close();
  return moyenneTronquee(d);
}

// Runs of slider steps in the game, each beside a run on the bare input.
async function pasCoteACote(nav, n = paires) {
  const p = { jeu: [], nu: [], r: [] };
  for (let i = 0; i < n; ++i) {
    const a = await pas(jeu, placer, nav);
    const b = await pas(potard, async () => {}, nav);
    p.jeu.push(a); p.nu.push(b); p.r.push(a / b);
  }
  return p;
}

async function placer(page) {
  for (let g = 3; ; ++g) {
    await page.goto(adresse(jeu, `?graine=${g}`));
    await page.waitForFunction(() => window.Module?.calledRun);
    await page.click('#depart');
    if (await page.evaluate(() => getComputedStyle(document.getElementById('potard')).display !== 'none')) return;
  }
}

// One refit: the window's size changed to another scale, the surface laid out
// again and every picture repainted; from the start of the page's handling of the
// change to its end, median of 40 changes between a whiteboard and a laptop.
async function recadrages() {
  const page = await navigateur.newPage();
  await page.setViewport({ width: 1920, height: 1080 });
  await placer(page);
  await page.evaluate(() => {
    window.durees = [];
    // Emscripten's export replaces itself at its first call: the setter keeps what
    // it puts there behind the stopwatch.
    let vers = Module._korvelaneEvenement;
    const chrono = (fenetre, code, evenement) => {
      const debut = performance.now();
      const r = vers(fenetre, code, evenement);
      if (code === 11) window.durees.push(performance.now() - debut);
      return r;
    };
    Object.defineProperty(Module, '_korvelaneEvenement', { get: () => chrono, set: (f) => { vers = f; } });
  });
  for (let i = 0; i < 40; ++i) {
    await page.setViewport(i % 2 ? { width: 1920, height: 1080 } : { width: 1366, height: 768 });
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  }
  const d = await page.evaluate(() => window.durees);
  await page.close();
  return d;
}

// A second visit with the network gone, in Chromium: the page and its script
// served by the service worker that a first visit over http left, the server
// stopped since; from navigation to the first contentful paint, as the start-up
// from a file. The first run warms up and is left out.
async function secondesVisitesHorsLigne() {
  const site = await servir(dirname(dirname(jeu)));
  const base = site.adresse(`${basename(dirname(jeu))}/`);
  const premiere = await navigateur.newPage();
  await premiere.goto(base);
  await premiere.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 20));
  });
  await site.fermer();
  const durees = [];
  for (let i = 0; i <= fois; ++i) {
    const page = await navigateur.newPage();
    await page.goto(base, { waitUntil: 'domcontentloaded' });
    durees.push(await page.evaluate(() => new Promise((r) => {
      const voir = () => {
        const peinture = performance.getEntriesByName('first-contentful-paint')[0];
        if (peinture) r(peinture.startTime); else setTimeout(voir, 5);
      };
      voir();
    })));
    await page.close();
  }
  await premiere.close();
  return durees.slice(1);
}

// Start-ups side by side, in each browser: the game, then the floor.
const demarrages = {};
for (const nom of ['chromium', 'firefox']) {
  const nav = nom === 'chromium' ? navigateur : await lancer('firefox');
  const d = { jeu: [], accueil: [], r: [], texteJeu: [], texteAccueil: [], rTexte: [], pret: [], rPret: [], script: [], code: [] };
  await demarrage(nav, jeu, true);
  await demarrage(nav, accueil, false);
  for (let i = 0; i < fois; ++i) {
    const a = await demarrage(nav, jeu, true);
    const b = await demarrage(nav, accueil, false);
    d.jeu.push(a.peinture); d.accueil.push(b.peinture); d.r.push(a.peinture / b.peinture);
    d.texteJeu.push(a.texte); d.texteAccueil.push(b.texte); d.rTexte.push(a.texte / b.texte);
    d.pret.push(a.pret); d.rPret.push(a.pret / b.texte); d.script.push(a.script); d.code.push(a.code);
  }
  if (nav !== navigateur) await nav.close();
  demarrages[nom] = d;
}
const p = await pasCoteACote(navigateur);
const refit = await recadrages();
const horsLigne = await secondesVisitesHorsLigne();
await navigateur.close();
// The same steps in Firefox, printed beside, once Chromium is closed: its timers
// made precise to the microsecond, where pages get the millisecond by default.
const firefox = await lancer('firefox', { preferences: { 'privacy.reduceTimerPrecision': false } });
const pf = await pasCoteACote(firefox);
await firefox.close();
// And in WebKit, whose clock gives pages whole milliseconds: a bare step reads
// 0 or 1 ms there, and only the mean of many says, coarsely, how long it takes.
// Fewer runs: opening a page through WebDriver takes several times as long.
const webkit = await lancer('webkit');
const pw = await pasCoteACote(webkit, pairesWebKit);
await webkit.close();

const ligne = (...c) => console.log(c[0].padEnd(52) + c.slice(1).map((x) => String(x).padStart(11)).join(''));
const ms = (x) => x.toFixed(2);
console.log(`KORVELANE browser edition, headless Chromium and Firefox, WebKitGTK under Xvfb; ${fois} start-ups of each, ${paires} x 200 slider steps (${pairesWebKit} x 200 in WebKit).`);
console.log(`load average: ${readFileSync('/proc/loadavg', 'utf8').trim()}`);
ligne('measure', 'page', 'floor', 'ratio', 'target', 'met');
ligne('folder size, gzip -9 (KB)', (taille / 1024).toFixed(1), '-', '-', '<= 135', taille / 1024 <= 135 ? 'yes' : 'NO');
for (const [nom, d] of Object.entries(demarrages)) {
  const r = mediane(d.rTexte);
  ligne(`${nom}: navigation to the texts painted, median (ms)`, ms(mediane(d.texteJeu)), ms(mediane(d.texteAccueil)), r.toFixed(3), '<= 1.10', r <= 1.1 ? 'yes' : 'NO');
  ligne(`${nom}: to the first contentful paint, median (ms)`, ms(mediane(d.jeu)), ms(mediane(d.accueil)), mediane(d.r).toFixed(3), '-', '-');
  ligne(`${nom}: navigation to ready for input, median (ms)`, ms(mediane(d.pret)), ms(mediane(d.texteAccueil)), mediane(d.rPret).toFixed(3), '-', '-');
  console.log(`  (${nom}, where the time to ready goes, medians: game's script loaded and run at ${ms(mediane(d.script))} ms, its code compiled and ready at ${ms(mediane(d.code))} ms, start-up run at ${ms(mediane(d.pret))} ms)`);
}
for (const [nom, d] of [['Chromium', p], ['Firefox', pf]]) {
  const r = mediane(d.r);
  ligne(`one slider step by key, ${nom}, mean (ms)`, ms(mediane(d.jeu)), ms(mediane(d.nu)), r.toFixed(3), '<= 1.2', r <= 1.2 ? 'yes' : 'NO');
}
ligne('one slider step by key, WebKit, mean (ms)', ms(mediane(pw.jeu)), ms(mediane(pw.nu)), mediane(pw.r).toFixed(3), '-', '-');
ligne('one refit to a new scale, all repainted, median (ms)', ms(mediane(refit)), '-', '-', '-', '-');
console.log(`  (${refit.length} refits, ${ms(Math.min(...refit))} to ${ms(Math.max(...refit))} ms)`);
ligne('second visit by the worker, offline, median (ms)', ms(mediane(horsLigne)), '-', '-', '-', '-');
console.log('floor: the welcome text alone in the same font, a web font from a data: address; a bare range input doing nothing.');
console.log("WebKit's clock counts whole milliseconds, about three bare steps: its slider figures are coarse.");
