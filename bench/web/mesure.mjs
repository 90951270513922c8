// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition's benchmarks in headless Chromium, runs side by side:
// start-up (navigation to the first frame painted after the idle screen is up,
// against the welcome text alone in the same font) and one slider step (a real
// key press, from the key's event to the end of its handling, canvas painted,
// against a bare range input). Prints one table; ratios are medians of the
// ratios of runs made side by side; a run of slider steps gives its mean. Also
// the cost of one refit of the surface to a new scale.
//   node mesure.mjs PAGE FLOOR_PAGE SLIDER_PAGE GZIP_BYTES
import { lancer, adresse } from '../../tests/web/navigateur.mjs';

const [jeu, accueil, potard, taille] = process.argv.slice(2);
const fois = Number(process.env.FOIS || 15);
const navigateur = await lancer('chromium');
// The browser gives times to a tenth of a millisecond, about the length of one
// step: the median of such steps says little, their mean says more. The slowest
// tenth (a garbage collection, a frame painted meanwhile) is left out.
const moyenneTronquee = (l) => { const t = [...l].sort((a, b) => a - b).slice(0, Math.ceil(l.length * 0.9)); return t.reduce((a, b) => a + b, 0) / t.length; };
const mediane = (l) => { const t = [...l].sort((a, b) => a - b); const m = t.length >> 1; return t.length % 2 ? t[m] : (t[m - 1] + t[m]) / 2; };

// From navigation to the first frame painted with the idle screen and its font.
async function demarrage(fichier, selecteur) {
  const page = await navigateur.newPage();
  await page.goto(adresse(fichier));
  const ms = await page.evaluate((q) => new Promise((r) => {
    const voir = () => (document.querySelector(q) ? document.fonts.ready.then(() => requestAnimationFrame(() => r(performance.now()))) : requestAnimationFrame(voir));
    voir();
  }), selecteur);
  await page.close();
  return ms;
}

// One key press on the focused slider: from its keydown's time stamp to the end
// of the page's handling (the game: its handler, the canvas painted; the bare
// input: the browser's own step and its input event), in Chromium or in the
// browser given.
async function pas(fichier, preparer, nav = navigateur) {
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
    window.addEventListener('keydown', () => queueMicrotask(fin));
  });
  await page.focus('#potard');
  for (let i = 0; i < 200; ++i) await page.keyboard.press(i % 2 ? 'ArrowLeft' : 'ArrowRight');
  const d = await page.evaluate(() => window.durees);
  await page.close();
  return moyenneTronquee(d);
}

async function placer(page) {
  for (let g = 3; ; ++g) {
    await page.goto(adresse(jeu, `?graine=${g}`));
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

const d = { jeu: [], accueil: [], r: [] };
await demarrage(jeu, '#depart');
await demarrage(accueil, '#welcome');
for (let i = 0; i < fois; ++i) {
  const a = await demarrage(jeu, '#depart');
  const b = await demarrage(accueil, '#welcome');
  d.jeu.push(a); d.accueil.push(b); d.r.push(a / b);
}
const p = { jeu: [], nu: [], r: [] };
for (let i = 0; i < 5; ++i) {
  const a = await pas(jeu, placer);
  const b = await pas(potard, async () => {});
  p.jeu.push(a); p.nu.push(b); p.r.push(a / b);
}
const refit = await recadrages();
await navigateur.close();
// The same steps in Firefox, printed beside, once Chromium is closed: its timers
// made precise to the microsecond, where pages get the millisecond by default.
const firefox = await lancer('firefox', { preferences: { 'privacy.reduceTimerPrecision': false } });
const pf = { jeu: [], nu: [], r: [] };
for (let i = 0; i < 5; ++i) {
  const a = await pas(jeu, placer, firefox);
  const b = await pas(potard, async () => {}, firefox);
  pf.jeu.push(a); pf.nu.push(b); pf.r.push(a / b);
}
await firefox.close();

const ligne = (...c) => console.log(c[0].padEnd(52) + c.slice(1).map((x) => String(x).padStart(11)).join(''));
const ms = (x) => x.toFixed(2);
console.log(`KORVELANE browser edition, headless Chromium; ${fois} start-ups of each, 5 x 200 slider steps.`);
ligne('measure', 'page', 'floor', 'ratio', 'target', 'met');
ligne('folder size, gzip -9 (KB)', (taille / 1024).toFixed(1), '-', '-', '<= 300', taille / 1024 <= 300 ? 'yes' : 'NO');
const rd = mediane(d.r);
ligne('start-up to first idle frame, median (ms)', ms(mediane(d.jeu)), ms(mediane(d.accueil)), rd.toFixed(3), '<= 1.5', rd <= 1.5 ? 'yes' : 'NO');
const rp = mediane(p.r);
ligne('one slider step by key, mean (ms)', ms(mediane(p.jeu)), ms(mediane(p.nu)), rp.toFixed(3), '<= 1.5', rp <= 1.5 ? 'yes' : 'NO');
ligne('one slider step by key, Firefox, mean (ms)', ms(mediane(pf.jeu)), ms(mediane(pf.nu)), mediane(pf.r).toFixed(3), '-', '-');
ligne('one refit to a new scale, all repainted, median (ms)', ms(mediane(refit)), '-', '-', '-', '-');
console.log(`  (${refit.length} refits, ${ms(Math.min(...refit))} to ${ms(Math.max(...refit))} ms)`);
console.log('floor: the welcome text alone in the same font; a bare range input doing nothing.');
