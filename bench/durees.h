// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A run's durations summed up for the benchmarks' table.

#pragma once

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

// Prints a run's median and mean, in the unit of its durations, for scripts/bench
// to read on one line.
inline void imprimerMedianeEtMoyenne(std::vector<double> durees) {
    const double moyenne =
        std::accumulate(durees.begin(), durees.end(), 0.0) / static_cast<double>(durees.size());
    const auto milieu = durees.begin() + static_cast<long>(durees.size() / 2);
    std::nth_element(durees.begin(), milieu, durees.end());
    std::printf("%.1f %.1f\n", *milieu, moyenne);
}
