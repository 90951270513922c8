// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The draw of a series on a hundredths or thousandths line.
#include "tirage_fenetres.h"

#include <array>
#include <vector>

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

// The asked marks on a longer tick, and the others.
std::vector<int> reperesDemandes(bool surUnTrait) {
    std::vector<int> reperes;
    for (int r = premierRepereDemande; r <= dernierRepereDemande; ++r) {
        if ((r % 10 == 0) == surUnTrait) {
            reperes.push_back(r);
        }
    }
    return reperes;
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

template <typename T> T parmi(SourceAleatoire& source, const std::vector<T>& choix) {
    return choix[source.tirer(static_cast<unsigned>(choix.size()))];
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
    std::vector<std::int32_t> fenetres;
    std::vector<std::int32_t> fenetresEntieres;
    for (std::int32_t origine = plage.basse; origine <= plage.haute; origine += 10) {
        fenetres.push_back(origine);
        if (contientUnEntier({reglages.graduation, origine})) {
            fenetresEntieres.push_back(origine);
        }
    }
    const std::vector<int> surUnTrait = reperesDemandes(true);
    const std::vector<int> entreDeuxTraits = reperesDemandes(false);
    const auto courtes = questionsChoisies(source, 1 + source.tirer(2));
    const auto entieres = questionsChoisies(source, 2 + source.tirer(2));
    for (std::uint8_t i = 1; i <= questionsParSerie; ++i) {
        serie[i].aPlacer = genreTire(source, reglages.questions);
        const std::int32_t precedente = i > 1 ? serie.droite(i - 1).origine : plage.basse - 10;
        do {
            const std::int32_t origine =
                parmi(source, entieres[i - 1] ? fenetresEntieres : fenetres);
            serie.placerDroite(i, {reglages.graduation, origine});
            serie[i].dixiemes = static_cast<std::int8_t>(
                parmi(source, courtes[i - 1] ? surUnTrait : entreDeuxTraits));
        } while (serie.droite(i).origine == precedente ||
                 !different(serie, i, static_cast<std::uint8_t>(i - 1)));
    }
}

} // namespace jeu
