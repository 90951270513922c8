// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the fuzzer's starting corpus into the folder given: for a few values, the
// right writings and the hostile answers that the window tests type.

#include "saisies_hostiles.h"
#include "texte_valeur.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: graines_fuzz FOLDER\n");
        return 2;
    }
    const std::string dossier = argv[1];
    int n = 0;
    auto ecrire = [&](std::int8_t v, std::string_view reponse) {
        std::ofstream fichier(dossier + "/graine" + std::to_string(n++), std::ios::binary);
        fichier.put(static_cast<char>(v));
        fichier.write(reponse.data(), static_cast<std::streamsize>(reponse.size()));
        return static_cast<bool>(fichier);
    };
    bool bon = true;
    for (int v : {-128, -18, -10, -5, -1, 0, 1, 5, 10, 22, 127}) {
        const auto v8 = static_cast<std::int8_t>(v);
        const std::string ecriture = jeu::texteValeur(v8);
        bon = ecrire(v8, ecriture) && ecrire(v8, "+" + ecriture) && bon;
    }
    std::int8_t v = -20;
    for (const SaisieHostile& s : saisiesHostiles) {
        bon = ecrire(v, s.texte) && bon;
        v = static_cast<std::int8_t>(v + 3);
    }
    if (!bon) {
        std::fprintf(stderr, "graines_fuzz: cannot write into %s\n", dossier.c_str());
        return 1;
    }
    return 0;
}
