// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The band of the number line, device pixel by device pixel, against the pictures'
// rules: the line, its marks and arrow head, the five ticks and point A's cross,
// each window pixel covering the device pixels between its edges, each edge the
// window's coordinate times the factor (the surface's scale times the density),
// rounded to the nearer device pixel.

// Black in the window at (x, y), from the pictures' descriptions: the line, its
// marks and arrow head, the five ticks and point A with its left edge at L (cross rows only).
const fleche = { 4: [885, 888], 5: [885, 891], 6: [888, 894], 7: [891, 897], 10: [892, 899],
  11: [889, 896], 12: [885, 892], 13: [885, 889] };
export function noir(x, y, L) {
  const f = fleche[y - 344];
  if (f && x - 72 >= f[0] && x - 72 <= f[1]) return true;
  if (y >= 352 && y <= 353 && x >= 73 && x <= 971) return true;
  if (y >= 344 && y <= 363 && x > 72 && x <= 952 && (x - 72) % 20 === 0) return true;
  for (const g of [110, 310, 510, 711, 910]) {
    if (y >= 328 && y <= 368 && x >= g + 1 && x <= g + 3) return true;
  }
  const c = x - L;
  const r = y - 343;
  return c >= 0 && c < 20 && r >= 0 && r <= 20 && (Math.abs(c - r) <= 1 || (c + r >= 18 && c + r <= 20));
}

// The window pixel whose rounded edges hold this device pixel.
export function versFenetre(d, facteur) {
  let x = Math.floor(d / facteur);
  while (Math.floor((x + 1) * facteur + 0.5) <= d) ++x;
  while (Math.floor(x * facteur + 0.5) > d) --x;
  return x;
}

// The band's rows, window y 324 to 370, in an image whose device pixel (0, 0) is
// the device pixel (x0, y0) of the window: the pixels that differ from the rules,
// and the first of them.
export function fautesDeLaBande(image, { x0 = 0, y0 = 0, facteur, L }) {
  let faux = 0;
  let premier = '';
  const haut = Math.max(0, Math.floor(324 * facteur + 0.5) - y0);
  const bas = Math.min(image.hauteur, Math.floor(371 * facteur + 0.5) - y0);
  const droite = Math.min(image.largeur, Math.floor(985 * facteur + 0.5) - x0);
  for (let dy = haut; dy < bas; ++dy) {
    for (let dx = Math.max(0, -x0); dx < droite; ++dx) {
      const [r, v, b] = image.pixel(dx, dy);
      const vu = r < 100 && v < 100 && b < 100;
      const x = versFenetre(dx + x0, facteur);
      const y = versFenetre(dy + y0, facteur);
      if (vu !== noir(x, y, L)) {
        ++faux;
        premier ||= `device (${dx + x0}, ${dy + y0}) = window (${x}, ${y}) is ${vu ? 'dark' : 'light'}`;
      }
    }
  }
  return { faux, premier };
}
