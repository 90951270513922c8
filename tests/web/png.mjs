// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the PNG screenshots that the browsers give (8-bit RGB or RGBA, not
// interlaced) into rows of pixels, with node's own zlib.
import { inflateSync } from 'node:zlib';

export function lirePng(tampon) {
  let i = 8;
  let largeur = 0;
  let hauteur = 0;
  let canaux = 4;
  const donnees = [];
  while (i < tampon.length) {
    const longueur = tampon.readUInt32BE(i);
    const type = tampon.toString('ascii', i + 4, i + 8);
    const corps = tampon.subarray(i + 8, i + 8 + longueur);
    if (type === 'IHDR') {
      largeur = corps.readUInt32BE(0);
      hauteur = corps.readUInt32BE(4);
      canaux = { 2: 3, 6: 4 }[corps[9]];
      if (corps[8] !== 8 || !canaux || corps[12] !== 0) {
        throw new Error('PNG form not read here');
      }
    } else if (type === 'IDAT') {
      donnees.push(corps);
    }
    i += 12 + longueur;
  }
  const brut = inflateSync(Buffer.concat(donnees));
  const ligne = largeur * canaux;
  const pixels = Buffer.alloc(hauteur * ligne);
  for (let y = 0; y < hauteur; ++y) {
    const filtre = brut[y * (ligne + 1)];
    for (let x = 0; x < ligne; ++x) {
      const brutXY = brut[y * (ligne + 1) + 1 + x];
      const a = x >= canaux ? pixels[y * ligne + x - canaux] : 0;
      const b = y > 0 ? pixels[(y - 1) * ligne + x] : 0;
      const c = x >= canaux && y > 0 ? pixels[(y - 1) * ligne + x - canaux] : 0;
      let p = 0;
      if (filtre === 1) p = a;
      else if (filtre === 2) p = b;
      else if (filtre === 3) p = (a + b) >> 1;
      else if (filtre === 4) {
        const e = a + b - c;
        const pa = Math.abs(e - a);
        const pb = Math.abs(e - b);
        const pc = Math.abs(e - c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * ligne + x] = (brutXY + p) & 0xff;
    }
  }
  return { largeur, hauteur, pixel: (x, y) => [...pixels.subarray(y * ligne + x * canaux, y * ligne + x * canaux + 3)] };
}
