// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The series of ten questions and its draw.

#include "question.h"

#include "tirage_fenetres.h"

namespace jeu {

std::uint8_t hasard(SourceAleatoire& source, std::uint16_t n, std::uint8_t base) {
    return static_cast<std::uint8_t>(source.tirer(n) + base);
}

bool different(const Serie& serie, std::uint8_t i, std::uint8_t j) {
    if (j == 0) {
        return true;
    }
    if (serie.valeur(i) == serie.valeur(j)) {
        return false;
    }
    return different(serie, i, static_cast<std::uint8_t>(j - 1));
}

// Only a choice between both kinds takes a number from the source.
bool genreTire(SourceAleatoire& source, Questions questions) {
    switch (questions) {
    case Questions::placer:
        return true;
    case Questions::lire:
        return false;
    case Questions::placerEtLire:
        break;
    }
    return hasard(source, 2, 0) != 0;
}

void tirage(Serie& serie, SourceAleatoire& source, const Reglages& reglages) {
    if (reglages.graduation != Graduation::dixiemes) {
        tirageFenetres(serie, source, reglages);
        return;
    }
    for (std::uint8_t i = 1; i <= questionsParSerie; ++i) {
        serie.placerDroite(i, Droite{});
    }
    const Plage plage = plageDesValeurs(reglages.nombres);
    const auto valeurs = static_cast<std::uint16_t>(plage.haut - plage.bas + 1);
    for (std::uint8_t i = 1; i <= questionsParSerie; ++i) {
        serie[i].aPlacer = genreTire(source, reglages.questions);
        do {
            // Counted down from the highest value: by default 22 - hasard(41, 0).
            serie[i].dixiemes = static_cast<std::int8_t>(plage.haut - hasard(source, valeurs, 0));
        } while (!different(serie, i, static_cast<std::uint8_t>(i - 1)));
    }
}

} // namespace jeu
