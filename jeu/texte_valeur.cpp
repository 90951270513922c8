// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The one writing of a value, built from whole numbers.
#include "texte_valeur.h"

namespace jeu {

std::string texteValeur(std::int8_t v) {
    return texteValeur(v, 1);
}

// Built from the whole number so that neither floating point nor the user's
// locale can ever slip a residue or a decimal point into it.
std::string texteValeur(std::int32_t valeur, int decimales) {
    // Unsigned, so that the lowest value has a magnitude too.
    const std::uint32_t absolu =
        valeur < 0 ? 0U - static_cast<std::uint32_t>(valeur) : static_cast<std::uint32_t>(valeur);
    std::uint32_t unite = 1;
    for (int k = 0; k < decimales; ++k) {
        unite *= 10;
    }
    std::string texte = valeur < 0 ? "-" : "";
    texte += std::to_string(absolu / unite);
    std::uint32_t reste = absolu % unite;
    if (reste != 0) {
        texte += ',';
        for (std::uint32_t chiffre = unite / 10; reste != 0; chiffre /= 10) {
            texte += static_cast<char>('0' + reste / chiffre);
            reste %= chiffre;
        }
    }
    return texte;
}

} // namespace jeu
