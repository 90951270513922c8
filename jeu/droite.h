// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The graduated line of one question: what a mark is worth and which value stands
// under the designed "0", and everything the windows derive from it.
#pragma once

#include "echelle.h"

#include <array>
#include <cstdint>
#include <string>

namespace jeu {

// The value of one mark: a tenth, a hundredth or a thousandth.
enum class Graduation : std::uint8_t { dixiemes, centiemes, milliemes };

constexpr int decimales(Graduation g) {
    return static_cast<int>(g) + 1;
}

constexpr std::int32_t reperesParUnite(Graduation g) {
    std::int32_t n = 1;
    for (int k = 0; k < decimales(g); ++k) {
        n *= 10;
    }
    return n;
}

// The marks that the slider reaches, counted from the one under the designed "0":
// the slider's ends stand on -22 and 23, the line picture marks -21 to 22, and the
// longer ticks stand on every tenth mark from -20 to 20.
inline constexpr int premierRepere = -22;
inline constexpr int dernierRepere = 23;
// The marks a question may ask, as on the line as designed.
inline constexpr int premierRepereDemande = -18;
inline constexpr int dernierRepereDemande = 22;
// The labelled ticks, l01's and l02's.
inline constexpr std::array<int, 2> reperesEtiquetes{0, 10};

// Values are whole numbers of marks of the line's graduation: 127 stands for
// 1,27 on a hundredths line. The pixels are those of the line as designed, so a
// value's place depends only on its mark.
struct Droite {
    Graduation graduation = Graduation::dixiemes;
    // The value under the mark of "0" on the line as designed: a multiple of ten
    // marks, so that both labels stand on longer ticks.
    std::int32_t origine = 0;

    bool operator==(const Droite&) const = default;

    // The line as designed keeps its labels "0" and "1" where its layout puts them.
    constexpr bool estCelleDuDessin() const { return *this == Droite{}; }

    constexpr int repere(std::int32_t valeur) const { return static_cast<int>(valeur - origine); }
    constexpr std::int32_t valeur(int repere) const { return origine + repere; }

    constexpr int position(std::int32_t valeur) const {
        return positionDeValeur(static_cast<std::int8_t>(repere(valeur)));
    }
    constexpr int gaucheSur(std::int32_t valeur) const {
        return gaucheSurValeur(static_cast<std::int8_t>(repere(valeur)));
    }
    // The value of the mark nearest to a point picture's left edge.
    constexpr std::int32_t valeurDeGauche(int gauche) const {
        return valeur(jeu::valeurDeGauche(gauche));
    }

    // The one writing of a value on this line: "1,27", "1,3", "-0,25", "2".
    std::string ecriture(std::int32_t valeur) const;
    // l01's and l02's texts.
    std::array<std::string, 2> libelles() const;
};

} // namespace jeu
