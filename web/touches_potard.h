// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys that move the slider, and how far.

#pragma once

#include "echelle.h"

#include <array>
#include <string_view>

// A key that moves the slider, by the name the browser gives it
// (KeyboardEvent.key), and by how many positions, towards 900 or, negative,
// towards 0.
struct ToucheDuPotard {
    std::string_view nom;
    int pas;
};

// Left and Up one step towards 0, Right and Down one step towards 900, Page Up and
// Page Down two steps, Home and End the whole range, which stops at either end.
// The browser's own range input sends Up and Page Up towards the maximum, and a
// page key a tenth of the range; the game's slider does not.
inline constexpr std::array<ToucheDuPotard, 8> touchesDuPotard{{
    {"ArrowLeft", -1},
    {"ArrowUp", -1},
    {"ArrowRight", 1},
    {"ArrowDown", 1},
    {"PageUp", -2},
    {"PageDown", 2},
    {"Home", jeu::potardMin - jeu::potardMax},
    {"End", jeu::potardMax - jeu::potardMin},
}};

// Where the key sends the slider. Any other key the slider leaves to the browser.
int positionApresTouche(const ToucheDuPotard& touche, int position);
