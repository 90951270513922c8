// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by node at build time: writes the idle screen's HTML to the file named.
//   node ecrire_premier_ecran.js premier_ecran.html

#include "premier_ecran.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: ecrire_premier_ecran FILE\n", stderr);
        return 2;
    }
    std::ofstream sortie(argv[1], std::ios::binary);
    sortie << premierEcran() << '\n';
    return sortie.good() ? 0 : 1;
}
