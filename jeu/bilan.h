// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The answers of a series, kept for the recap.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jeu {

// One answered question, as a window shows it.
struct LigneBilan {
    std::uint8_t numero = 0;
    std::string_view genre; // "placer" or "lire"
    std::string valeur;     // the value asked, as the game writes it
    // A reading exactly as typed; a placement as the value of the mark that
    // point A stood on.
    std::string reponse;
    bool juste = false;

    bool operator==(const LigneBilan&) const = default;
};

// The answers of one series, kept in memory only, until the next one starts.
class Bilan {
public:
    void vider() { lignes_.clear(); }
    // The value asked as the game writes it on the question's line.
    void noter(std::uint8_t numero, bool aPlacer, std::string valeur, std::string reponse,
               bool juste);

    const std::vector<LigneBilan>& lignes() const { return lignes_; }
    // Right answers, out of the ten questions.
    std::uint8_t score() const;

private:
    std::vector<LigneBilan> lignes_;
};

} // namespace jeu
