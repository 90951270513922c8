// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The scale by mark: a mark, its slider position, point A's left edge, the precision rule.

#pragma once

#include "couleur.h"

#include <cstdint>

// The one coordinate model of the number line: a mark v, the slider position that
// stands for it, and the left edge of a 20-pixel point picture on it. On the line
// as designed the mark is the value in tenths; droite.h turns the values of any
// line into marks.
namespace jeu {

inline constexpr int potardMin = 0;
inline constexpr int potardMax = 900;

// One tenth is 20 slider steps; position 0 is -2.2.
constexpr int positionDeValeur(std::int8_t v) {
    return 20 * v + 440;
}

// One pixel of point A per slider step.
constexpr int gauchePointA(int position) {
    return position + 62;
}

constexpr int gaucheSurValeur(std::int8_t v) {
    return gauchePointA(positionDeValeur(v));
}

// The tenth nearest to a point picture's left edge, a half rounded up.
constexpr std::int8_t valeurDeGauche(int gauche) {
    const int decale = gauche - gaucheSurValeur(0) + 10;
    const int dixiemes = decale >= 0 ? decale / 20 : -((19 - decale) / 20);
    return static_cast<std::int8_t>(dixiemes);
}

// Within one slider step of a tenth.
constexpr bool estPrecis(int position) {
    const int reste = position % 20;
    return reste == 0 || reste == 1 || reste == 19;
}

constexpr Couleur couleurPrecision(int position) {
    return estPrecis(position) ? vert : rouge;
}

} // namespace jeu
