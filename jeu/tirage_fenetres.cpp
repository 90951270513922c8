// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The draw of a series on a hundredths or thousandths line.
#include "tirage_fenetres.h"

#include <array>

namespace jeu {

namespace {

// The nearest multiple of ten at or above n, and at or below it.
constexpr std::int32_t dizaineAuDessus(std::int32_t n) {
    const std::int32_t reste = ((n % 10) + 10) % 10;
    return reste == 0 ? n : n + 10 - reste;
}
constexpr std::int32_t dizaineAuDessous(std::int32_t n) {
    return n - ((n % 10) + 10) % 10;
}

// A mark that a question may ask, on a longer tick or between two: drawn among
// the marks of that kind, counted from the first.
int repereDemande(SourceAleatoire& source, bool surUnTrait) {
    if (surUnTrait) {
        // -10, 0, 10 and 20.
        return -10 + 10 * static_cast<int>(source.tirer(4));
    }
    // -18, -17, ..., 22 without those four: 37 marks.
    int r = premierRepereDemande + static_cast<int>(source.tirer(37));
    for (int trait = -10; trait <= 20 && r >= trait; trait += 10) {
        ++r;
    }
    return r;
}

// k different questions among the ten, each equally likely.
std::array<bool, questionsParSerie> questionsChoisies(SourceAleatoire& source, unsigned k) {
    std::array<bool, questionsParSerie> choisies{};
    for (unsigned n = 0; n < k;) {
        const unsigned i = source.tirer(questionsParSerie);
        if (!choisies[i]) {
            choisies[i] = true;
            ++n;
        }
    }
    return choisies;
}

// A window of the span, any or one that holds a whole number on a longer tick,
// drawn again until it is of the kind asked.
std::int32_t fenetre(SourceAleatoire& source, const PlageFenetres& plage, Graduation graduation,
                     bool entiere) {
    const auto nombre = static_cast<unsigned>((plage.haute - plage.basse) / 10 + 1);
    for (;;) {
        const std::int32_t origine =
            plage.basse + 10 * static_cast<std::int32_t>(source.tirer(nombre));
        if (!entiere || contientUnEntier({graduation, origine})) {
            return origine;
        }
    }
}

} // namespace

PlageFenetres plageDesFenetres(Graduation graduation, Nombres nombres) {
    const std::int32_t unite = reperesParUnite(graduation);
    switch (nombres) {
    case Nombres::positifs:
        return {dizaineAuDessus(-(premierRepere + 1)),
                dizaineAuDessous(10 * unite - 1 - dernierRepereDemande)};
    case Nombres::negatifs:
        return {dizaineAuDessus(-2 * unite - premierRepere),
                dizaineAuDessous(-1 - dernierRepereDemande)};
    case Nombres::tous:
        break;
    }
    return {dizaineAuDessus(-2 * unite - premierRepere),
            dizaineAuDessous(2 * unite - dernierRepere)};
}

bool contientUnEntier(const Droite& droite) {
    const std::int32_t unite = reperesParUnite(droite.graduation);
    for (int r = -20; r <= 20; r += 10) {
        if (droite.valeur(r) % unite == 0) {
            return true;
        }
    }
    return false;
}

void tirageFenetres(Serie& serie, SourceAleatoire& source, const Reglages& reglages) {
    const PlageFenetres plage = plageDesFenetres(reglages.graduation, reglages.nombres);
    const auto courtes = questionsChoisies(source, 1 + source.tirer(2));
    const auto entieres = questionsChoisies(source, 2 + source.tirer(2));
    for (std::uint8_t i = 1; i <= questionsParSerie; ++i) {
        serie[i].aPlacer = genreTire(source, reglages.questions);
        const std::int32_t precedente = i > 1 ? serie.droite(i - 1).origine : plage.basse - 10;
        do {
            serie.placerDroite(i, {reglages.graduation,
                                   fenetre(source, plage, reglages.graduation, entieres[i - 1])});
            serie[i].dixiemes = static_cast<std::int8_t>(repereDemande(source, courtes[i - 1]));
        } while (serie.droite(i).origine == precedente ||
                 !different(serie, i, static_cast<std::uint8_t>(i - 1)));
    }
}

} // namespace jeu
