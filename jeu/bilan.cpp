// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bilan.h"

#include "texte_valeur.h"

#include <algorithm>
#include <utility>

namespace jeu {

void Bilan::noter(std::uint8_t numero, const Tquestion& question, std::string reponse, bool juste) {
    lignes_.push_back({numero, question.aPlacer ? "placer" : "lire", texteValeur(question.dixiemes),
                       std::move(reponse), juste});
}

std::uint8_t Bilan::score() const {
    // Emscripten's standard library has no std::ranges::count yet.
    return static_cast<std::uint8_t>(
        std::count_if(lignes_.begin(), lignes_.end(), [](const LigneBilan& l) { return l.juste; }));
}

} // namespace jeu
