// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The thumb's place on the track, and the page step towards a press beside it.

#include "piste_potard.h"

#include "echelle.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int pageSize = 2;

} // namespace

double centreDuPouce(PistePotard piste, int position) {
    const double pouce = largeurPouce * piste.echelle;
    const double course = piste.largeur - pouce;
    return piste.gauche + pouce / 2 +
           course * (position - jeu::potardMin) / (jeu::potardMax - jeu::potardMin);
}

bool surLePouce(PistePotard piste, int position, double x) {
    return std::abs(x - centreDuPouce(piste, position)) <= largeurPouce * piste.echelle / 2;
}

std::optional<int> pasDePiste(PistePotard piste, int position, double x) {
    if (surLePouce(piste, position, x)) {
        return std::nullopt;
    }
    const double ecart = x - centreDuPouce(piste, position);
    const int apres =
        std::clamp(position + (ecart < 0 ? -pageSize : pageSize), jeu::potardMin, jeu::potardMax);
    if (apres == position) {
        return std::nullopt;
    }
    return apres;
}
