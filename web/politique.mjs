// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by node at build time, on a page already written: puts the hashes of the
// page's own inline scripts and style sheets in its Content-Security-Policy, in
// place of %EMPREINTES_SCRIPTS% and %EMPREINTES_STYLES%, so that the browser runs
// and applies those and nothing else that finds its way into the page.
//   node politique.mjs page.html
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

const [fichier] = process.argv.slice(2);
let html = readFileSync(fichier, 'utf8');

// Only the elements written bare are inline: a script with a src is the folder's own.
function empreintes(balise) {
  const trouves = [...html.matchAll(new RegExp(`<${balise}>([\\s\\S]*?)</${balise}>`, 'g'))];
  const sources = trouves.map((m) => `'sha256-${createHash('sha256').update(m[1], 'utf8').digest('base64')}'`);
  return sources.length ? sources.join(' ') : "'none'";
}

const scripts = empreintes('script');
const styles = empreintes('style');
for (const marque of [' %EMPREINTES_SCRIPTS%', '%EMPREINTES_STYLES%']) {
  if (!html.includes(marque)) {
    console.error(`${fichier}: no ${marque} in its policy`);
    process.exit(1);
  }
}
// A page without inline scripts keeps 'self' alone for its scripts.
html = html.replace(' %EMPREINTES_SCRIPTS%', scripts === "'none'" ? '' : ` ${scripts}`)
  .replace('%EMPREINTES_STYLES%', styles);
writeFileSync(fichier, html);
