// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the GoogleTest page (the window contract suite and the page's own rules) in
// headless Chromium from file://, prints its output and exits with its verdict.
//   node contrat.mjs build/web-cmake/tests/web/contrat/contrat.html
import { lancer, adresse } from './navigateur.mjs';

const navigateur = await lancer('chromium');
const page = await navigateur.newPage();
const fin = new Promise((resoudre) => {
  page.on('console', (message) => {
    const texte = message.text();
    console.log(texte);
    const verdict = /^KORVELANE-FIN (\d+)/.exec(texte);
    if (verdict) {
      resoudre(Number(verdict[1]));
    }
  });
  page.on('pageerror', (erreur) => { console.error(String(erreur)); resoudre(1); });
});
await page.goto(adresse(process.argv[2]));
const delai = new Promise((resoudre) => setTimeout(() => { console.error('no verdict after 300 s'); resoudre(1); }, 300000));
const code = await Promise.race([fin, delai]);
await navigateur.close();
process.exit(code);
