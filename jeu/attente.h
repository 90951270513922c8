// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a button just brought to the pupil holds back the presses of a pointer.

#pragma once

#include <chrono>

namespace jeu {

// No pupil reads a new question and answers it in under a second (a reading must
// be typed, a placing needs the slider), nor reads a correction in less: a press
// on "Valider" or "OK" that comes sooner is the tail of the press before it, an
// impatient second tap slower than a double tap, and no answer. Keys are left
// alone: a pupil at the keyboard presses deliberately.
inline constexpr std::chrono::milliseconds attenteAvantPression{1000};

// Whether a press that came `ecart` after its button was brought to the pupil is one.
constexpr bool pressionRetenue(std::chrono::milliseconds ecart) {
    return ecart < attenteAvantPression;
}

} // namespace jeu
