#pragma once

#include <cstdint>

namespace jeu {

// Milliseconds since midnight, local time: the date plays no part in the seed.
std::uint32_t graineDuJour();

} // namespace jeu
