// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texte_valeur.h"

namespace jeu {

// Built from the whole number so that neither floating point nor the user's
// locale can ever slip a residue or a decimal point into it.
std::string texteValeur(std::int8_t v) {
    const int absolu = v < 0 ? -v : v;
    std::string texte = v < 0 ? "-" : "";
    texte += std::to_string(absolu / 10);
    if (absolu % 10 != 0) {
        texte += ',';
        texte += static_cast<char>('0' + absolu % 10);
    }
    return texte;
}

} // namespace jeu
