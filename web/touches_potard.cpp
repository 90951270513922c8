// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "touches_potard.h"

#include <algorithm>

std::optional<int> positionApresTouche(std::string_view touche, int position) {
    const auto t = std::find_if(touchesDuPotard.begin(), touchesDuPotard.end(),
                                [touche](const ToucheDuPotard& k) { return k.nom == touche; });
    if (t == touchesDuPotard.end()) {
        return std::nullopt;
    }
    return std::clamp(position + t->pas, jeu::potardMin, jeu::potardMax);
}
