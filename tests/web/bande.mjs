// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The band of the number line, device pixel by device pixel, against the pictures'
// rules: the line, its marks and arrow head, the five ticks and point A's cross.
// Each picture's pixels cover the device pixels between their edges, each edge the
// window's coordinate times the factor (the surface's scale times the density),
// rounded to the nearer device pixel; but the edges of a straight stroke (a tenth
// mark, a tick's bar, the line's two rows) give it one width, its design width
// times the factor, rounded, at least one, centred from the device edge of the
// window pixel in which its centre falls or on whose edge it falls; the other
// edges move only as far as keeps them in order, and none leaves its control's box.

// Black in each picture at (c, r): the line with its marks and arrow head, a tick's
// bar, and point A's cross (the rows of the band only).
const fleche = { 4: [885, 888], 5: [885, 891], 6: [888, 894], 7: [891, 897], 10: [892, 899],
  11: [889, 896], 12: [885, 892], 13: [885, 889] };
function droite(c, r) {
  const f = fleche[r];
  return (f && c >= f[0] && c <= f[1]) || ((r === 8 || r === 9) && c >= 1) || (c >= 20 && c <= 880 && c % 20 === 0);
}
const croix = (c, r) => r <= 20 && (Math.abs(c - r) <= 1 || (c + r >= 18 && c + r <= 20));

// Each picture where it stands, its size and its box's, its straight strokes
// across the columns and across the rows, and its ink.
const marques = Array.from({ length: 44 }, (_, k) => [20 * k + 20, 20 * k + 21]);
const images = (L) => [
  { x: 72, y: 344, largeur: 900, hauteur: 20, boite: [905, 25], colonnes: marques, lignes: [[8, 10]], encre: droite },
  ...[110, 310, 510, 711, 910].map((x) => (
    { x, y: 328, largeur: 4, hauteur: 41, boite: [9, 41], colonnes: [[1, 4]], lignes: [], encre: (c) => c >= 1 })),
  { x: L, y: 343, largeur: 20, hauteur: 50, boite: [25, 57], colonnes: [], lignes: [], encre: croix },
];

const bord = (x, facteur) => Math.floor(x * facteur + 0.5);

// The device edges of n pixels from window coordinate debut, in a box of taille.
function bords(debut, n, traits, taille, facteur) {
  const b = Array.from({ length: n + 1 }, (_, k) => bord(debut + k, facteur));
  const place = new Array(n + 1).fill(false);
  let apres = b[0];
  for (const [de, a] of traits) {
    const largeur = Math.max(1, bord(a - de, facteur));
    const deuxCentres = 2 * debut + de + a;
    const pixel = Math.floor(deuxCentres / 2);
    const gauche = Math.max(apres,
      bord(pixel, facteur) + Math.floor((deuxCentres % 2 ? facteur / 2 : 0) - largeur / 2 + 0.5));
    for (let i = 0; i <= a - de; ++i) {
      b[de + i] = gauche + Math.floor((i * largeur) / (a - de));
      place[de + i] = true;
    }
    apres = gauche + largeur;
  }
  for (let k = 1; k <= n; ++k) if (!place[k]) b[k] = Math.max(b[k], b[k - 1]);
  for (let k = n - 1; k >= 0; --k) if (!place[k]) b[k] = Math.min(b[k], b[k + 1]);
  const [premier, dernier] = [bord(debut, facteur), bord(debut + taille, facteur)];
  return b.map((v) => Math.min(Math.max(v, premier), dernier));
}

// For each device pixel from the first edge to the last, the pixel whose edges hold it.
function pixelsDesBords(b) {
  const pixels = new Map();
  for (let k = 0; k + 1 < b.length; ++k) {
    for (let d = b[k]; d < b[k + 1]; ++d) pixels.set(d, k);
  }
  return pixels;
}

// The band's rows, window y 324 to 370, in an image whose device pixel (0, 0) is
// the device pixel (x0, y0) of the window: the pixels that differ from the rules,
// and the first of them.
export function fautesDeLaBande(image, { x0 = 0, y0 = 0, facteur, L }) {
  const dessins = images(L).map((i) => ({
    encre: i.encre,
    colonnes: pixelsDesBords(bords(i.x, i.largeur, i.colonnes, i.boite[0], facteur)),
    lignes: pixelsDesBords(bords(i.y, i.hauteur, i.lignes, i.boite[1], facteur)),
  }));
  const noir = (x, y) => dessins.some((d) => {
    const c = d.colonnes.get(x);
    const r = d.lignes.get(y);
    return c !== undefined && r !== undefined && d.encre(c, r);
  });
  let faux = 0;
  let premier = '';
  const haut = Math.max(0, bord(324, facteur) - y0);
  const bas = Math.min(image.hauteur, bord(371, facteur) - y0);
  const droite = Math.min(image.largeur, bord(985, facteur) - x0);
  for (let dy = haut; dy < bas; ++dy) {
    for (let dx = Math.max(0, -x0); dx < droite; ++dx) {
      const [r, v, b] = image.pixel(dx, dy);
      const vu = r < 100 && v < 100 && b < 100;
      if (vu !== noir(dx + x0, dy + y0)) {
        ++faux;
        premier ||= `device (${dx + x0}, ${dy + y0}) is ${vu ? 'dark' : 'light'}`;
      }
    }
  }
  return { faux, premier };
}

// The runs of dark device pixels along a row of a screenshot, from x = de to
// before a, each its first pixel and the one past its last.
export function plagesSombres(image, y, de = 0, a = image.largeur) {
  const plages = [];
  for (let x = de; x < a; ++x) {
    const [r, v, b] = image.pixel(x, y);
    if (r < 100 && v < 100 && b < 100) {
      if (plages.length && plages.at(-1)[1] === x) ++plages.at(-1)[1];
      else plages.push([x, x + 1]);
    }
  }
  return plages;
}
