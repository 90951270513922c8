// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The answers of a series, kept for the recap.

#include "bilan.h"

#include <algorithm>
#include <utility>

namespace jeu {

void Bilan::noter(std::uint8_t numero, bool aPlacer, std::string valeur, std::string reponse,
                  bool juste) {
    lignes_.push_back(
        {numero, aPlacer ? "placer" : "lire", std::move(valeur), std::move(reponse), juste});
}

std::uint8_t Bilan::score() const {
    // Emscripten's library has no std::ranges::count.
    return static_cast<std::uint8_t>(
        std::count_if(lignes_.begin(), lignes_.end(), [](const LigneBilan& l) { return l.juste; }));
}

} // namespace jeu
