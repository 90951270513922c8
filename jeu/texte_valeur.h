// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The one writing of a value, with a decimal comma.
#pragma once

#include <cstdint>
#include <string>

namespace jeu {

// The only writing of v tenths that the game shows and accepts: "-0,5", "0", "2,2".
std::string texteValeur(std::int8_t v);

// The shortest writing of a whole number of tenths, hundredths or thousandths
// (decimales 1, 2 or 3): 127 hundredths are "1,27", 130 are "1,3", 200 are "2".
std::string texteValeur(std::int32_t valeur, int decimales);

} // namespace jeu
