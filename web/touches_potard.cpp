// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a key of the slider sends it.

#include "touches_potard.h"

#include <algorithm>

int positionApresTouche(const ToucheDuPotard& touche, int position) {
    return std::clamp(position + touche.pas, jeu::potardMin, jeu::potardMax);
}
