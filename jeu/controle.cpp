// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls and their names.

#include "controle.h"

namespace jeu {

std::string_view nomControle(Controle c) {
    static constexpr std::array<std::string_view, tousLesControles.size()> noms{
        "dg",     "g01",   "g02",    "g03",      "g04",    "welcome", "depart", "potard",
        "pt",     "valid", "ok",     "consigne", "indic",  "absc",    "l01",    "l02",
        "Label1", "pt2",   "preciz", "jarre",    "Label2", "quit",    "rep",    "g05",
    };
    return noms[indice(c)];
}

} // namespace jeu
