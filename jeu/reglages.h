// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the settings a link may carry.

#pragma once

#include "droite.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace jeu {

// Each setting's first choice is the game as designed; a link that says nothing
// of a setting leaves it there.
enum class Questions : std::uint8_t { placerEtLire, placer, lire };
enum class Nombres : std::uint8_t { tous, positifs, negatifs };

struct Reglages {
    Questions questions = Questions::placerEtLire;
    Nombres nombres = Nombres::tous;
    std::optional<std::uint32_t> graine; // none: the clock's
    bool bilan = false;
    Graduation graduation = Graduation::dixiemes;

    bool operator==(const Reglages&) const = default;
};

// The tenths a series may ask on the line as designed, both ends included.
struct Plage {
    std::int8_t bas;
    std::int8_t haut;
};

constexpr Plage plageDesValeurs(Nombres nombres) {
    switch (nombres) {
    case Nombres::positifs:
        return {0, 22};
    case Nombres::negatifs:
        return {-18, -1};
    case Nombres::tous:
        break;
    }
    // 2.1 and 2.2 lie right of the last tick; -1.9 and -2 are never asked.
    return {-18, 22};
}

// One value that a link may give a setting, with its words for a teacher's form.
struct Choix {
    std::string_view valeur;
    std::string_view libelle;
};

struct Reglage {
    std::string_view nom;
    std::string_view libelle;
    // What the game does when the link leaves the setting out.
    std::string_view libelleParDefaut;
    // The same, as the end of a sentence that tells a teacher what the game does
    // instead of a value it did not understand: "le jeu pose tous les nombres".
    std::string_view ceQueFaitLeJeu;
    // The default's own name, which a link may also give; empty where it has none.
    std::string_view valeurParDefaut;
    // None for the seed, which takes any whole number from 0 to 4294967295.
    std::span<const Choix> choix;
    // Keeps the value when it is one of this setting's, and says whether it was.
    bool (*retenir)(Reglages& reglages, std::string_view valeur);
    // The value a link gives it for these settings, as retenir takes it; empty for
    // the default.
    std::string (*ecrire)(const Reglages& reglages);
};

// Every setting that a link may carry, in the order a form shows them.
extern const std::array<Reglage, 5> tableReglages;

} // namespace jeu
