// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by node at build time, on a page already written and before its policy is:
// minifies the page's own inline scripts with Debian's terser, which only Debian's
// node finds by itself (NODE_PATH=/usr/share/nodejs for another). Their comments
// stay in the sources; the policy then names each script as the browser gets it.
//   NODE_PATH=/usr/share/nodejs node minifier.mjs page.html
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const { minify } = createRequire(import.meta.url)('terser');
const [fichier] = process.argv.slice(2);
const html = readFileSync(fichier, 'utf8');

// Only the elements written bare are inline: a script with a src is the folder's own.
const morceaux = html.split(/(<script>[\s\S]*?<\/script>)/);
for (let i = 1; i < morceaux.length; i += 2) {
  const code = morceaux[i].slice('<script>'.length, -'</script>'.length);
  const { code: court } = await minify(code, { compress: true, mangle: true });
  morceaux[i] = `<script>${court}</script>`;
}
writeFileSync(fichier, morceaux.join(''));
