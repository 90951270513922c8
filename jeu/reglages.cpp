// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the settings a link may carry.

#include "reglages.h"

#include <charconv>
#include <type_traits>

namespace jeu {

namespace {

// In the order of the settings' enumerators after their default.
constexpr std::array<Choix, 2> choixQuestions{{
    {"placer", "Placer seulement"},
    {"lire", "Lire seulement"},
}};
constexpr std::array<Choix, 2> choixGraduation{{
    {"centiemes", "Centièmes (CM1–CM2)"},
    {"milliemes", "Millièmes (CM2–6e)"},
}};
// True at every graduation: the tenths line asks from -1,8 to 2,2, the finer
// ones from -2 to 10.
constexpr std::array<Choix, 2> choixNombres{{
    {"positifs", "Positifs seulement"},
    {"negatifs", "Négatifs seulement"},
}};
constexpr std::array<Choix, 1> choixBilan{{
    {"oui", "Oui"},
}};

// The k-th choice is the setting's value k + 1, 0 being the default.
template <auto membre, const auto& choix>
bool retenirChoix(Reglages& reglages, std::string_view valeur) {
    using Valeur = std::remove_reference_t<decltype(reglages.*membre)>;
    for (std::size_t k = 0; k < choix.size(); ++k) {
        if (choix[k].valeur == valeur) {
            reglages.*membre = static_cast<Valeur>(k + 1);
            return true;
        }
    }
    return false;
}

template <auto membre, const auto& choix> std::string ecrireChoix(const Reglages& reglages) {
    const auto k = static_cast<std::size_t>(reglages.*membre);
    return k == 0 ? std::string() : std::string(choix[k - 1].valeur);
}

// Digits only, the whole value: no sign, no blank, nothing after.
bool retenirGraine(Reglages& reglages, std::string_view valeur) {
    std::uint32_t graine = 0;
    const char* fin = valeur.data() + valeur.size();
    const auto [lu, erreur] = std::from_chars(valeur.data(), fin, graine);
    if (erreur != std::errc{} || lu != fin) {
        return false;
    }
    reglages.graine = graine;
    return true;
}

std::string ecrireGraine(const Reglages& reglages) {
    return reglages.graine ? std::to_string(*reglages.graine) : std::string();
}

} // namespace

const std::array<Reglage, 5> tableReglages{{
    {"questions",
     "Questions",
     "Placer et lire",
     "le jeu fait placer et lire",
     {},
     choixQuestions,
     retenirChoix<&Reglages::questions, choixQuestions>,
     ecrireChoix<&Reglages::questions, choixQuestions>},
    {"graduation", "Graduation", "Dixièmes (CM1)", "le jeu gradue en dixièmes", "dixiemes",
     choixGraduation, retenirChoix<&Reglages::graduation, choixGraduation>,
     ecrireChoix<&Reglages::graduation, choixGraduation>},
    {"nombres",
     "Nombres",
     "Positifs et négatifs",
     "le jeu pose tous les nombres",
     {},
     choixNombres,
     retenirChoix<&Reglages::nombres, choixNombres>,
     ecrireChoix<&Reglages::nombres, choixNombres>},
    {"graine",
     "Graine du tirage",
     "Tirée de l'heure",
     "le jeu tire au hasard",
     {},
     {},
     retenirGraine,
     ecrireGraine},
    {"bilan",
     "Bilan en fin de série",
     "Non",
     "le jeu ne fait pas de bilan",
     {},
     choixBilan,
     retenirChoix<&Reglages::bilan, choixBilan>,
     ecrireChoix<&Reglages::bilan, choixBilan>},
}};

} // namespace jeu
