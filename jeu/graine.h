// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock's seed of the draw.

#pragma once

#include <cstdint>

namespace jeu {

// Milliseconds since midnight, local time: the date plays no part in the seed.
std::uint32_t graineDuJour();

} // namespace jeu
