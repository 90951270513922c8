// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's timings, in milliseconds, the same in both windows.

#pragma once

namespace jeu {

// A hint shows after the pointer has rested this long on its control, and goes
// after this long on screen.
inline constexpr int attenteDesBulles = 500;
inline constexpr int dureeDesBulles = 2500;

// A held step button, or a press held on the slider's track, acts again after
// the first delay, then at each interval, as a held key repeats (and as Qt's
// slider pages by default).
inline constexpr int premiereRepetition = 500;
inline constexpr int intervalleDeRepetition = 50;

} // namespace jeu
