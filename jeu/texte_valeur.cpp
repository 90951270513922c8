// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The one writing of a value, built from whole numbers.
#include "texte_valeur.h"

#include <cstdlib>

namespace jeu {

std::string texteValeur(std::int8_t v) {
    return texteValeur(v, 1);
}

// Built from the whole number so that neither floating point nor the user's
// locale can ever slip a residue or a decimal point into it.
std::string texteValeur(std::int32_t valeur, int decimales) {
    const std::int64_t absolu = std::llabs(valeur);
    std::int64_t unite = 1;
    for (int k = 0; k < decimales; ++k) {
        unite *= 10;
    }
    std::string texte = valeur < 0 ? "-" : "";
    texte += std::to_string(absolu / unite);
    std::string chiffres = std::to_string(absolu % unite + unite).substr(1);
    while (!chiffres.empty() && chiffres.back() == '0') {
        chiffres.pop_back();
    }
    if (!chiffres.empty()) {
        texte += ',' + chiffres;
    }
    return texte;
}

} // namespace jeu
