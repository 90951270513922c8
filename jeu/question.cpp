// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question.h"

namespace jeu {

std::uint8_t hasard(SourceAleatoire& source, std::uint16_t n, std::uint8_t base) {
    return static_cast<std::uint8_t>(source.tirer(n) + base);
}

bool different(const Serie& serie, std::uint8_t i, std::uint8_t j) {
    if (j == 0) {
        return true;
    }
    if (serie[i].dixiemes == serie[j].dixiemes) {
        return false;
    }
    return different(serie, i, static_cast<std::uint8_t>(j - 1));
}

void tirage(Serie& serie, SourceAleatoire& source) {
    for (std::uint8_t i = 1; i <= questionsParSerie; ++i) {
        serie[i].aPlacer = hasard(source, 2, 0) != 0;
        do {
            // The range is -18..22 on purpose: 2.1 and 2.2 lie right of the last tick.
            serie[i].dixiemes = static_cast<std::int8_t>(22 - hasard(source, 41, 0));
        } while (!different(serie, i, static_cast<std::uint8_t>(i - 1)));
    }
}

} // namespace jeu
