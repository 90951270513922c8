// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings' notice placed under the surface, or over the corner that no control covers.

#include "places_page.h"

namespace {

// A little air between the surface's last row and the notice, in design pixels.
constexpr double ecart = 4;

} // namespace

PlaceDeLAvis placeDeLAvis(const Zone& aire, double echelle, double gauche, double haut) {
    const double bas = haut + jeu::tailleDuDessin.hauteur * echelle;
    const double dessous = aire.haut + aire.hauteur - bas;
    if (dessous >= (interligneDeLAvis + ecart) * echelle) {
        return {{gauche, bas + ecart * echelle, jeu::tailleDuDessin.largeur * echelle,
                 dessous - ecart * echelle},
                true};
    }
    const jeu::Rectangle& coin = coinSansControle;
    const double gaucheDuCoin = gauche + coin.gauche * echelle;
    return {{gaucheDuCoin, haut + coin.haut * echelle,
             aire.gauche + aire.largeur - ecart * echelle - gaucheDuCoin, coin.hauteur * echelle},
            false};
}
