// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// WebKit (Safari's engine) for the page's tests: WebKitGTK's MiniBrowser driven by
// WebKitWebDriver through classic W3C WebDriver over HTTP, in a virtual X server
// of its own so that it runs with no screen. The page object answers the part of
// puppeteer's Page that the tests use, with the same signatures, and plays the
// mouse and the keyboard as real input events (WebDriver's actions), which WebKit
// turns into the same events as a person's.
import { spawn } from 'node:child_process';
import { EventEmitter } from 'node:events';
import { closeSync, existsSync, mkdtempSync, openSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { decouperPng, lirePng } from './png.mjs';

const pilote = '/usr/bin/WebKitWebDriver';

function miniBrowser() {
  for (const version of ['4.1', '4.0']) {
    for (const dossier of readdirSync('/usr/lib')) {
      const chemin = join('/usr/lib', dossier, `webkit2gtk-${version}`, 'MiniBrowser');
      if (existsSync(chemin)) return chemin;
    }
  }
  throw new Error('no WebKitGTK MiniBrowser (Debian package libwebkit2gtk-4.1-0)');
}

const attendre = (ms) => new Promise((r) => setTimeout(r, ms));

// WebDriver's codes for the keys that are not characters.
const codes = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Escape: '\uE00C', ' ': '\uE00D', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Delete: '\uE017',
};
function code(touche) {
  if (codes[touche]) return codes[touche];
  if ([...touche].length === 1) return touche;
  throw new Error(`no WebDriver code here for the key "${touche}"`);
}

// X picks a free display itself and says which (-displayfd); the driver's port is
// one that the system has just given free. X writes its own log, read back should
// the browser fail to start. -noreset: by default X resets as its last client
// leaves, and refuses a client that connects meanwhile; here each closed session
// is the last client, and the next session's browser comes right after it.
function lancerX(journal) {
  const fichier = openSync(journal, 'w');
  const x = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '2560x1600x24', '-nolisten', 'tcp', '-noreset'],
    { stdio: ['ignore', 'ignore', fichier, 'pipe'] });
  closeSync(fichier);
  return new Promise((resoudre, rejeter) => {
    let lu = '';
    x.once('error', rejeter);
    x.once('exit', (c) => rejeter(new Error(`Xvfb stopped at start (${c})`)));
    x.stdio[3].on('data', (morceau) => {
      lu += morceau;
      if (lu.includes('\n')) resoudre({ x, affichage: ':' + lu.trim() });
    });
  });
}

function portLibre() {
  return new Promise((resoudre, rejeter) => {
    const serveur = createServer();
    serveur.once('error', rejeter);
    serveur.listen(0, '127.0.0.1', () => {
      const { port } = serveur.address();
      serveur.close(() => resoudre(port));
    });
  });
}

class Pilote {
  constructor(base) {
    this.base = base;
  }

  async demander(methode, chemin, corps) {
    const reponse = await fetch(this.base + chemin, {
      method: methode,
      headers: { 'content-type': 'application/json; charset=utf-8' },
      body: corps === undefined ? undefined : JSON.stringify(corps),
    });
    const { value } = await reponse.json();
    if (value && value.error) {
      const erreur = new Error(`WebDriver ${methode} ${chemin}: ${value.error}: ${value.message}`);
      erreur.code = value.error;
      throw erreur;
    }
    return value;
  }
}

// Errors thrown in the page and promises rejected with no handler, gathered by the
// page itself (WebDriver does not report them) and read back with every script.
const collecteur = `if (!window.__korvelaneErreurs) {
  window.__korvelaneErreurs = [];
  addEventListener('error', (e) => window.__korvelaneErreurs.push(String(e.error ?? e.message)));
  addEventListener('unhandledrejection', (e) => window.__korvelaneErreurs.push(String(e.reason)));
}`;

class Souris {
  constructor(page) {
    this.page = page;
    this.x = 0;
    this.y = 0;
  }

  // WebDriver takes whole pixels of the viewport.
  aller(x, y) {
    this.x = x;
    this.y = y;
    return { type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y), duration: 0 };
  }

  jouer(actions) {
    return this.page.actions({ type: 'pointer', id: 'souris', parameters: { pointerType: 'mouse' }, actions });
  }

  move(x, y, { steps = 1 } = {}) {
    const [x0, y0] = [this.x, this.y];
    return this.jouer(Array.from({ length: steps }, (_, i) =>
      this.aller(x0 + (x - x0) * (i + 1) / steps, y0 + (y - y0) * (i + 1) / steps)));
  }

  down({ button = 'left' } = {}) {
    return this.jouer([{ type: 'pointerDown', button: { left: 0, middle: 1, right: 2 }[button] }]);
  }

  up({ button = 'left' } = {}) {
    return this.jouer([{ type: 'pointerUp', button: { left: 0, middle: 1, right: 2 }[button] }]);
  }

  // Presses follow each other at once, so that WebKit counts them as one
  // double or triple click.
  click(x, y, { count = 1, clickCount = count, button = 'left' } = {}) {
    const b = { left: 0, middle: 1, right: 2 }[button];
    const actions = [this.aller(x, y)];
    for (let i = 0; i < clickCount; ++i) actions.push({ type: 'pointerDown', button: b }, { type: 'pointerUp', button: b });
    return this.jouer(actions);
  }
}

class Clavier {
  constructor(page) {
    this.page = page;
  }

  jouer(actions) {
    return this.page.actions({ type: 'key', id: 'clavier', actions });
  }

  down(touche) {
    return this.jouer([{ type: 'keyDown', value: code(touche) }]);
  }

  up(touche) {
    return this.jouer([{ type: 'keyUp', value: code(touche) }]);
  }

  press(touche) {
    return this.presser([touche]);
  }

  // Each key pressed and released in turn, in one command.
  presser(touches) {
    return this.jouer(touches.flatMap((t) => [{ type: 'keyDown', value: code(t) }, { type: 'keyUp', value: code(t) }]));
  }

  type(texte) {
    return this.presser([...texte]);
  }
}

// One browser window. WebDriver speaks to one window at a time: each command goes
// to this page's window first if another was the last one spoken to.
class Page extends EventEmitter {
  constructor(navigateur, fenetre) {
    super();
    this.navigateur = navigateur;
    this.fenetre = fenetre;
    this.fermee = false;
    this.mouse = new Souris(this);
    this.keyboard = new Clavier(this);
    // 'close' is only known by asking WebDriver for the windows, so it is asked
    // while someone listens.
    this.on('newListener', (evenement) => {
      if (evenement === 'close' && !this.veille) this.veille = this.veiller();
    });
  }

  // Called as the first listener comes, before it is counted.
  async veiller() {
    do {
      await attendre(100);
      let fenetres;
      try {
        fenetres = await this.navigateur.pilote.demander('GET', this.navigateur.chemin('/window/handles'));
      } catch {
        fenetres = [];
      }
      if (!fenetres.includes(this.fenetre)) {
        this.fermee = true;
        this.navigateur.oublier(this);
        this.emit('close');
      }
    } while (!this.fermee && this.listenerCount('close') > 0);
    this.veille = null;
  }

  async commande(methode, chemin, corps) {
    if (this.fermee) throw new Error('the page is closed');
    await this.navigateur.parler(this);
    return this.navigateur.pilote.demander(methode, this.navigateur.chemin(chemin), corps);
  }

  isClosed() {
    return this.fermee;
  }

  actions(source) {
    return this.commande('POST', '/actions', { actions: [source] });
  }

  async goto(url) {
    await this.commande('POST', '/url', { url });
    await this.evaluate(() => true);
  }

  // The function's text and its arguments as JSON; what it gives, awaited, comes
  // back as JSON too.
  async evaluate(fonction, ...args) {
    const source = typeof fonction === 'function' ? fonction.toString() : `() => (${fonction})`;
    const script = `const fini = arguments[arguments.length - 1];
const args = Array.prototype.slice.call(arguments, 0, -1);
${collecteur}
const erreurs = () => window.__korvelaneErreurs.splice(0);
new Promise((r) => r((${source})(...args))).then(
  (valeur) => fini({ valeur: valeur === undefined ? null : valeur, erreurs: erreurs() }),
  (e) => fini({ echec: String(e && e.stack ? e + '\\n' + e.stack : e), erreurs: erreurs() }));`;
    const r = await this.commande('POST', '/execute/async', { script, args });
    for (const e of r.erreurs) this.emit('pageerror', new Error(e));
    if (r.echec !== undefined) throw new Error(`in the page: ${r.echec}`);
    return r.valeur ?? undefined;
  }

  async waitForFunction(fonction, { timeout = 30000, polling = 20 } = {}, ...args) {
    const fin = Date.now() + timeout;
    for (;;) {
      const valeur = await this.evaluate(fonction, ...args);
      if (valeur) return valeur;
      if (timeout && Date.now() > fin) throw new Error(`waited ${timeout} ms in vain for ${fonction}`);
      await attendre(typeof polling === 'number' ? polling : 20);
    }
  }

  waitForSelector(selecteur, options) {
    return this.waitForFunction((s) => !!document.querySelector(s), options, selecteur);
  }


  focus(selecteur) {
    return this.evaluate((s) => {
      const e = document.querySelector(s);
      if (!e) throw new Error(`no element ${s}`);
      e.focus();
    }, selecteur);
  }

  // As puppeteer does: into view, then the mouse on the element's middle.
  async click(selecteur, options) {
    const { x, y } = await this.evaluate((s) => {
      const e = document.querySelector(s);
      if (!e) throw new Error(`no element ${s}`);
      e.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      const r = e.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }, selecteur);
    await this.mouse.click(x, y, options);
  }

  // The window's size is what WebDriver sets; the viewport is that less the
  // browser's own bars, measured and made up for.
  // The window's frame, measured at the first change, is added from then on, so
  // that one change of the viewport is one resize of the window, as a person's.
  async setViewport({ width, height }) {
    this.cadre ??= { width: 0, height: 0 };
    let rect = { width: width + this.cadre.width, height: height + this.cadre.height };
    for (let essai = 0; essai < 4; ++essai) {
      await this.commande('POST', '/window/rect', { x: 0, y: 0, ...rect });
      await attendre(50);
      const vu = await this.evaluate(() => [innerWidth, innerHeight]);
      if (vu[0] === width && vu[1] === height) {
        this.cadre = { width: rect.width - width, height: rect.height - height };
        return;
      }
      rect = { width: rect.width + width - vu[0], height: rect.height + height - vu[1] };
    }
    throw new Error(`the viewport would not take ${width}x${height}`);
  }

  // WebDriver gives the viewport in device pixels; the clip, in the page's pixels,
  // is cut from it here.
  // WebKit's snapshot is of the last frame drawn, which on a busy machine was seen
  // a few slider steps behind the page: two frames go by first, so that the last
  // change is in it, as puppeteer waits for a fresh frame.
  async screenshot({ clip } = {}) {
    const [largeur, densite] = await this.evaluate(() => new Promise((r) => requestAnimationFrame(() =>
      requestAnimationFrame(() => r([innerWidth, devicePixelRatio])))));
    const image = Buffer.from(await this.commande('GET', '/screenshot'), 'base64');
    const { largeur: vue } = lirePng(image);
    if (vue !== Math.round(largeur * densite)) {
      throw new Error(`a screenshot ${vue} pixels wide of a viewport of ${largeur} at density ${densite}`);
    }
    if (!clip) return image;
    const d = (v) => Math.round(v * densite);
    return decouperPng(image, d(clip.x), d(clip.y), d(clip.x + clip.width) - d(clip.x), d(clip.y + clip.height) - d(clip.y));
  }

  async close() {
    if (this.fermee) return;
    await this.navigateur.parler(this);
    this.fermee = true;
    this.navigateur.oublier(this);
    await this.navigateur.fermerFenetre();
  }
}

// One WebKitWebDriver in its X server. WebKitWebDriver holds one session at a
// time: pages are windows of that session, and the session is opened again when
// the last one has closed.
class Navigateur {
  constructor({ x, processus, base, donnees, densite, garde }) {
    Object.assign(this, { x, processus, donnees, densite, garde });
    // What stopped before its time, told with the error of a browser that fails to start.
    this.arrets = [];
    x.once('exit', (code, signal) => this.arrets.push(`Xvfb stopped (${signal ?? code})`));
    processus.once('exit', (code, signal) => this.arrets.push(`WebKitWebDriver stopped (${signal ?? code})`));
    this.pilote = new Pilote(base);
    this.session = null;
    this.pages = new Set();
    this.parlee = null;
  }

  chemin(suite) {
    return `/session/${this.session}${suite}`;
  }

  async ouvrirSession() {
    const { sessionId } = await this.pilote.demander('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] } } },
    }).catch((erreur) => {
      throw new Error(`no WebKit session: ${this.arrets.join(', ') || 'Xvfb and the driver still run'}; `
        + `Xvfb's log: ${readFileSync(join(this.donnees, 'xvfb.log'), 'utf8').trim().split('\n').slice(-5).join(' | ')}`,
        { cause: erreur });
    });
    this.session = sessionId;
    // A lot of the random pupil's gestures is one script, longer than the default 30 s on a slow day.
    await this.pilote.demander('POST', this.chemin('/timeouts'), { script: 600000, pageLoad: 60000, implicit: 0 });
    return this.pilote.demander('GET', this.chemin('/window'));
  }

  async newPage() {
    let fenetre;
    if (this.session === null) {
      fenetre = await this.ouvrirSession();
    } else {
      ({ handle: fenetre } = await this.pilote.demander('POST', this.chemin('/window/new'), { type: 'window' }));
    }
    const page = new Page(this, fenetre);
    this.pages.add(page);
    await this.parler(page);
    const densite = await page.evaluate(() => devicePixelRatio);
    if (densite !== this.densite) throw new Error(`WebKit at density ${densite} for ${this.densite}`);
    return page;
  }

  async parler(page) {
    if (this.parlee !== page.fenetre) {
      await this.pilote.demander('POST', this.chemin('/window'), { handle: page.fenetre });
      this.parlee = page.fenetre;
    }
  }

  oublier(page) {
    this.pages.delete(page);
    if (this.parlee === page.fenetre) this.parlee = null;
  }

  async fermerFenetre() {
    const restantes = await this.pilote.demander('DELETE', this.chemin('/window'));
    this.parlee = null;
    if (restantes.length === 0) this.session = null;
  }

  // The browser's processes (MiniBrowser, its web and network processes) are the
  // driver's descendants; they are waited for, so that none outlives the test.
  async close() {
    const enfants = descendants(this.processus.pid);
    if (this.session !== null) {
      await this.pilote.demander('DELETE', `/session/${this.session}`).catch(() => {});
      this.session = null;
    }
    await arreter(this.processus);
    for (let i = 0; i < 50 && enfants.some(vivant); ++i) await attendre(100);
    for (const pid of enfants.filter(vivant)) {
      try {
        process.kill(pid);
      } catch {
        // Gone meanwhile.
      }
    }
    await arreter(this.x);
    process.off('exit', this.garde);
    // The browser's own processes may still be writing their caches as they go.
    try {
      rmSync(this.donnees, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    } catch (erreur) {
      console.error(`left behind: ${erreur.message}`);
    }
  }
}

function descendants(racine) {
  const parents = new Map();
  for (const pid of readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    try {
      // The parent is the second field after the command's name, which may hold spaces.
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      parents.set(Number(pid), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // Gone meanwhile.
    }
  }
  const trouves = [];
  for (let front = [racine]; front.length;) {
    front = [...parents].filter(([, parent]) => front.includes(parent)).map(([pid]) => pid);
    trouves.push(...front);
  }
  return trouves;
}

const vivant = (pid) => existsSync(`/proc/${pid}`);

function arreter(processus) {
  if (processus.exitCode !== null || processus.signalCode !== null) return Promise.resolve();
  return new Promise((r) => {
    processus.once('exit', r);
    processus.kill();
  });
}

// GTK scales by whole numbers only: density 1 or 2 here.
export async function lancerWebKit({ densite = 1 } = {}) {
  if (!Number.isInteger(densite)) throw new Error(`WebKitGTK takes whole densities only, not ${densite}`);
  const donnees = mkdtempSync(join(tmpdir(), 'korvelane-webkit-'));
  const { x, affichage } = await lancerX(join(donnees, 'xvfb.log'));
  const port = await portLibre();
  const env = {
    ...process.env, DISPLAY: affichage, GDK_BACKEND: 'x11', GDK_SCALE: String(densite), NO_AT_BRIDGE: '1',
    XDG_CACHE_HOME: join(donnees, 'cache'), XDG_DATA_HOME: join(donnees, 'data'), XDG_CONFIG_HOME: join(donnees, 'config'),
  };
  delete env.WAYLAND_DISPLAY;
  const processus = spawn(pilote, [`--port=${port}`], { env, stdio: ['ignore', 'ignore', 'inherit'] });
  // Should node stop without closing the browser, X and the driver go with it.
  const garde = () => { processus.kill(); x.kill(); };
  process.once('exit', garde);
  const base = `http://127.0.0.1:${port}`;
  for (let i = 0; ; ++i) {
    try {
      if ((await (await fetch(base + '/status')).json()).value.ready) break;
    } catch (erreur) {
      if (i > 100 || processus.exitCode !== null) {
        processus.kill();
        x.kill();
        throw new Error(`WebKitWebDriver did not answer on port ${port}: ${erreur.message}`);
      }
    }
    await attendre(100);
  }
  return new Navigateur({ x, processus, base, donnees, densite, garde });
}
