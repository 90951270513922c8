// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the PNG screenshots that the browsers give (8-bit RGB or RGBA, not
// interlaced) into rows of pixels, and writes a part of one back, with node's own
// zlib.
import { crc32, deflateSync, inflateSync } from 'node:zlib';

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
  return {
    largeur, hauteur, canaux, pixels,
    pixel: (x, y) => [...pixels.subarray(y * ligne + x * canaux, y * ligne + x * canaux + 3)],
  };
}

function bloc(type, corps) {
  const tete = Buffer.alloc(8);
  tete.writeUInt32BE(corps.length, 0);
  tete.write(type, 4, 'ascii');
  const fin = Buffer.alloc(4);
  fin.writeUInt32BE(crc32(Buffer.concat([tete.subarray(4), corps])), 0);
  return Buffer.concat([tete, corps, fin]);
}

// The rectangle (x, y, largeur, hauteur) of a PNG as a PNG of its own, in the
// same channels; the rectangle must lie within the image.
export function decouperPng(tampon, x, y, largeur, hauteur) {
  const image = lirePng(tampon);
  if (x < 0 || y < 0 || largeur <= 0 || hauteur <= 0 || x + largeur > image.largeur || y + hauteur > image.hauteur) {
    throw new Error(`a clip of ${largeur}x${hauteur} at (${x}, ${y}) outside an image of ${image.largeur}x${image.hauteur}`);
  }
  const { canaux } = image;
  const ligne = largeur * canaux;
  const brut = Buffer.alloc(hauteur * (ligne + 1));
  for (let r = 0; r < hauteur; ++r) {
    const debut = ((y + r) * image.largeur + x) * canaux;
    image.pixels.copy(brut, r * (ligne + 1) + 1, debut, debut + ligne);
  }
  const entete = Buffer.alloc(13);
  entete.writeUInt32BE(largeur, 0);
  entete.writeUInt32BE(hauteur, 4);
  entete[8] = 8;
  entete[9] = canaux === 4 ? 6 : 2;
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), bloc('IHDR', entete),
    bloc('IDAT', deflateSync(brut)), bloc('IEND', Buffer.alloc(0))]);
}
