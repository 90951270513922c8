// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace jeu {

// The only writing of v tenths that the game shows and accepts: "-0,5", "0", "2,2".
std::string texteValeur(std::int8_t v);

} // namespace jeu
