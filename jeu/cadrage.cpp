// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The rule that fits the game's surface to a screen.

#include "cadrage.h"

#include <algorithm>

namespace jeu {
namespace {

constexpr bool boutonsDuDoigtAssezGrands() {
    for (const BoutonDuDoigt& b : boutonsDuDoigt) {
        if (b.place.largeur * echelleMinimumDeLaPage < cibleTactileMinimale ||
            b.place.hauteur * echelleMinimumDeLaPage < cibleTactileMinimale) {
            return false;
        }
    }
    return true;
}
static_assert(boutonsDuDoigtAssezGrands(), "a finger's target at the page's lowest scale");

} // namespace

Cadrage cadrer(double largeur, double hauteur, double plancher, Taille surface) {
    const double enLargeur = largeur / surface.largeur;
    const double enHauteur = hauteur / surface.hauteur;
    // Also where the area is empty or not a number: a window that has not yet
    // been given its size shows the surface at the floor, never at a scale of 0.
    if (!(enLargeur >= plancher) || !(enHauteur >= plancher)) {
        return {plancher, 0, 0, true};
    }
    const double echelle = std::min(enLargeur, enHauteur);
    return {echelle, (largeur - echelle * surface.largeur) / 2,
            (hauteur - echelle * surface.hauteur) / 2, false};
}

} // namespace jeu
