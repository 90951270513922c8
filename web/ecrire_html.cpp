// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by node at build time: writes one piece of HTML that the build puts in a
// page, made from the game's own tables, to the file named.
//   node ecrire_html.js premier_ecran premier_ecran.html
//   node ecrire_html.js style_premier_ecran premier_ecran.css
//   node ecrire_html.js formulaire_enseignant formulaire_enseignant.html

#include "formulaire_enseignant.h"
#include "premier_ecran.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

struct Morceau {
    std::string_view nom;
    std::string (*ecrire)();
};

constexpr std::array<Morceau, 3> morceaux{{
    {"premier_ecran", premierEcran},
    {"style_premier_ecran", styleDuPremierEcran},
    {"formulaire_enseignant", formulaireEnseignant},
}};

} // namespace

int main(int argc, char** argv) {
    for (const Morceau& m : morceaux) {
        if (argc == 3 && argv[1] == m.nom) {
            std::ofstream sortie(argv[2], std::ios::binary);
            sortie << m.ecrire() << '\n';
            return sortie.good() ? 0 : 1;
        }
    }
    std::fputs("usage: ecrire_html premier_ecran|style_premier_ecran|formulaire_enseignant FILE\n",
               stderr);
    return 2;
}
