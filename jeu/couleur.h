// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's colours.

#pragma once

#include <cstdint>

namespace jeu {

struct Couleur {
    std::uint8_t rouge = 0;
    std::uint8_t vert = 0;
    std::uint8_t bleu = 0;

    friend constexpr bool operator==(Couleur, Couleur) = default;
};

// As one number, 0xRRGGBB.
constexpr std::uint32_t enRgb(Couleur c) {
    return static_cast<std::uint32_t>(c.rouge) << 16 | static_cast<std::uint32_t>(c.vert) << 8 |
           c.bleu;
}

inline constexpr Couleur vert{0, 255, 0};
inline constexpr Couleur rouge{255, 0, 0};

} // namespace jeu
