// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock's seed of the draw.

#include "graine.h"

#include <chrono>
#include <ctime>

namespace jeu {

std::uint32_t graineDuJour() {
    using namespace std::chrono;
    const auto maintenant = system_clock::now();
    const std::time_t secondes = system_clock::to_time_t(maintenant);
    std::tm heure{};
    localtime_r(&secondes, &heure);
    const auto millisecondes =
        duration_cast<milliseconds>(maintenant.time_since_epoch()).count() % 1000;
    return static_cast<std::uint32_t>(
        ((heure.tm_hour * 60 + heure.tm_min) * 60 + heure.tm_sec) * 1000 + millisecondes);
}

} // namespace jeu
