// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by node at build time: the hash of each file named, as a browser checks a
// file fetched against it (sha256-, then the digest in base64), one a line.
//   node integrite.mjs file...
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';

for (const fichier of process.argv.slice(2)) {
  console.log(`sha256-${createHash('sha256').update(readFileSync(fichier)).digest('base64')}`);
}
