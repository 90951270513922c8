// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by node at build time: the page's one script, its WebAssembly inside it
// (a web page opened from file:// may fetch nothing beside it), then the code
// that Emscripten wrote to run it. The bytes are written as a string of the
// characters of the same codes, not in base64: each byte stays one character,
// so the code's repeats stay repeats, and it gzips to a quarter less than its
// base64. The file is UTF-8, as the pages that load it are, and opens with a
// byte-order mark: a web space that declares another encoding for scripts would
// otherwise have the browser read those characters wrong, and the mark wins over
// any declared encoding. Emscripten takes the bytes as they are, fetching nothing.
//   node embarquer.mjs x.wasm x.js sortie.js
import { readFileSync, writeFileSync } from 'node:fs';

const [wasm, colle, sortie] = process.argv.slice(2);
const octets = readFileSync(wasm);
// The characters that a string between single quotes cannot hold as they are;
// a NUL before a digit would read as an octal escape.
const echappes = { 0x0a: '\\n', 0x0d: '\\r', 0x27: "\\'", 0x5c: '\\\\' };
let texte = '';
for (let i = 0; i < octets.length; ++i) {
  const octet = octets[i];
  if (octet === 0) {
    const suivant = octets[i + 1];
    texte += suivant >= 0x30 && suivant <= 0x39 ? '\\x00' : '\\0';
  } else {
    texte += echappes[octet] ?? String.fromCharCode(octet);
  }
}
// Into the Module that a page may have set before, as Emscripten's code takes it.
const lecture =
  "var Module = typeof Module != 'undefined' ? Module : {};\n" +
  "Module['wasmBinary'] = (function (s) {\n" +
  '  var octets = new Uint8Array(s.length);\n' +
  '  for (var i = 0; i < s.length; ++i) octets[i] = s.charCodeAt(i);\n' +
  '  return octets;\n' +
  `})('${texte}');\n`;
writeFileSync(sortie, '\uFEFF' + lecture + readFileSync(colle, 'utf8'));
