// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the system's Chromium or Firefox ESR, headless, with a fresh profile of
// its own, through puppeteer-core, or WebKitGTK through WebDriver (webdriver.mjs):
// nothing is downloaded.
import assert from 'node:assert/strict';
import puppeteer from 'puppeteer-core';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { lancerWebKit } from './webdriver.mjs';

const executables = { chromium: '/usr/bin/chromium', firefox: '/usr/bin/firefox-esr' };

// preferences: Firefox's own, beside the density's.
export async function lancer(nom = 'chromium', { densite = 1, preferences = {} } = {}) {
  if (nom === 'webkit') {
    return lancerWebKit({ densite });
  }
  if (!executables[nom]) {
    throw new Error(`no browser "${nom}": chromium, firefox or webkit`);
  }
  const profil = mkdtempSync(join(tmpdir(), `korvelane-${nom}-`));
  const options = { executablePath: executables[nom], headless: true, userDataDir: profil };
  if (nom === 'chromium') {
    options.args = ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', `--force-device-scale-factor=${densite}`];
  } else {
    options.browser = 'firefox';
    options.extraPrefsFirefox = { 'layout.css.devPixelsPerPx': String(densite), ...preferences };
  }
  const navigateur = await puppeteer.launch(options);
  const fermer = navigateur.close.bind(navigateur);
  navigateur.close = async () => {
    await fermer();
    rmSync(profil, { recursive: true, force: true });
  };
  return navigateur;
}

// A script of the tests' own, run in the page as a whole: the page's policy
// refuses any script element that is not its own, but not what the browser's
// protocol runs.
export function injecter(page, chemin) {
  return page.evaluate(`(() => {\n${readFileSync(chemin, 'utf8')}\n})()`);
}

export function adresse(fichier, recherche = '') {
  return pathToFileURL(fichier).href + recherche;
}

// Fails the test with a message, closing the browser first.
export async function echouer(navigateur, message) {
  console.error(message);
  await navigateur.close();
  process.exit(1);
}

// Each check in turn, named once it has passed, then no error gathered from the
// pages; the first failure ends the run. fermer comes last in any case.
export async function verifierDansLOrdre(nom, verifications, erreurs, fermer) {
  try {
    for (const [quoi, verifier] of Object.entries(verifications)) {
      await verifier();
      console.log(`${nom}: ${quoi}`);
    }
    assert.deepEqual(erreurs, [], 'errors in the pages');
  } catch (e) {
    console.error(e);
    process.exitCode = 1;
  } finally {
    await fermer();
  }
}
