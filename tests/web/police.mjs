// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The font that the page carries, cut down to French, against the whole font:
// every character that a pupil types on a French keyboard, and every one in the
// game's texts that the whole font draws, the page's font draws with the same
// glyph and the same advance, so that no text falls back to another font or
// moves by a pixel.
//   node police.mjs whole.otf page.woff2 folder-of-sources...
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

const [entiere, page, ...dossiers] = process.argv.slice(2);

// A character's glyph and advance in a font, or null where it has none.
function dessinateur(police) {
  const xml = execFileSync('ttx', ['-q', '-t', 'cmap', '-t', 'hmtx', '-o', '-', police],
    { encoding: 'utf8', maxBuffer: 1 << 26 });
  const glyphes = new Map([...xml.matchAll(/<map code="(0x[0-9a-f]+)" name="([^"]+)"/g)]
    .map((m) => [Number(m[1]), m[2]]));
  const avances = new Map([...xml.matchAll(/<mtx name="([^"]+)" width="(\d+)"/g)].map((m) => [m[1], m[2]]));
  return (c) => (glyphes.has(c) ? `${glyphes.get(c)}, advance ${avances.get(glyphes.get(c))}` : null);
}

// The characters between double quotes in the game's C++ sources.
function caracteresDesTextes(dossier) {
  const caracteres = new Set();
  for (const f of readdirSync(dossier).filter((f) => /\.(h|cpp)$/.test(f))) {
    for (const m of readFileSync(join(dossier, f), 'utf8').matchAll(/"((?:[^"\\\n]|\\.)*)"/g)) {
      for (const c of m[1]) caracteres.add(c.codePointAt(0));
    }
  }
  return caracteres;
}

const dansLEntiere = dessinateur(entiere);
const dansLaPage = dessinateur(page);

const clavier = ' !"#$%&\'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`' +
  'abcdefghijklmnopqrstuvwxyz{|}~²éèçàù^¨£$¤µ*%§°âêîôûëïüÿœæÂÊÎÔÛÉÈÇÀÙ€';
const touches = new Set([...clavier].map((c) => c.codePointAt(0)));
for (const c of touches) {
  assert.ok(dansLEntiere(c), `the whole font has no ${String.fromCodePoint(c)}`);
  assert.equal(dansLaPage(c), dansLEntiere(c), `typed on a French keyboard: ${String.fromCodePoint(c)}`);
}
const textes = new Set(dossiers.flatMap((d) => [...caracteresDesTextes(d)]));
const dessines = [...textes].filter((c) => dansLEntiere(c));
for (const c of dessines) {
  assert.equal(dansLaPage(c), dansLEntiere(c), `in the game's texts: ${String.fromCodePoint(c)}`);
}
console.log(`the page's font draws the French keyboard's ${touches.size} characters and the` +
  ` ${dessines.length} of the game's texts as the whole font does`);
