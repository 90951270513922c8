// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings in the teacher's form's words, on one line.

#include "textes_reglages.h"

#include <algorithm>

namespace jeu {

namespace {

std::string motsDuReglage(const Reglage& r, const std::string& valeur) {
    if (r.choix.empty()) {
        return std::string(r.libelle) + " : " + valeur;
    }
    if (r.choix.size() == 1) {
        return std::string(r.libelle);
    }
    // Emscripten's library has no std::ranges::find_if.
    const auto c = std::find_if(r.choix.begin(), r.choix.end(),
                                [&valeur](const Choix& x) { return x.valeur == valeur; });
    return std::string(c->libelle);
}

} // namespace

std::string ligneDesReglages(const Reglages& reglages) {
    std::string ligne;
    for (const Reglage& r : tableReglages) {
        const std::string valeur = r.ecrire(reglages);
        if (!valeur.empty()) {
            ligne += (ligne.empty() ? "Réglages : " : " · ") + motsDuReglage(r, valeur);
        }
    }
    return ligne;
}

} // namespace jeu
