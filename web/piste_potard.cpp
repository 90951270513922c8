// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "piste_potard.h"

#include "echelle.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int pageSize = 2;

} // namespace

double centreDuPouce(PistePotard piste, int position) {
    const double course = piste.largeur - largeurPouce;
    return piste.gauche + largeurPouce / 2 +
           course * (position - jeu::potardMin) / (jeu::potardMax - jeu::potardMin);
}

std::optional<int> pasDePiste(PistePotard piste, int position, double x) {
    const double ecart = x - centreDuPouce(piste, position);
    if (std::abs(ecart) <= largeurPouce / 2) {
        return std::nullopt;
    }
    const int apres =
        std::clamp(position + (ecart < 0 ? -pageSize : pageSize), jeu::potardMin, jeu::potardMax);
    if (apres == position) {
        return std::nullopt;
    }
    return apres;
}
