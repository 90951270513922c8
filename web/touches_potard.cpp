// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "touches_potard.h"

#include "echelle.h"

#include <algorithm>
#include <array>
#include <utility>

std::optional<int> positionApresTouche(std::string_view touche, int position) {
    // The browser's own range input sends Up and Page Up towards the maximum, and
    // a page key a tenth of the range; the game's slider does not.
    static constexpr std::array<std::pair<std::string_view, int>, 6> pas{{
        {"ArrowLeft", -1},
        {"ArrowUp", -1},
        {"ArrowRight", 1},
        {"ArrowDown", 1},
        {"PageUp", -2},
        {"PageDown", 2},
    }};
    if (touche == "Home") {
        return jeu::potardMin;
    }
    if (touche == "End") {
        return jeu::potardMax;
    }
    for (const auto& [nom, decalage] : pas) {
        if (touche == nom) {
            return std::clamp(position + decalage, jeu::potardMin, jeu::potardMax);
        }
    }
    return std::nullopt;
}
