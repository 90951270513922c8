// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A seed found for the kinds of question a test needs.

#pragma once

#include "question.h"

#include <cstdint>
#include <functional>

// The first seed whose first series meets the wish, so that a test can ask for the
// kinds of question it needs without scripting the generator.
inline std::uint32_t graineOu(const std::function<bool(const jeu::Serie&)>& voulue) {
    for (std::uint32_t graine = 0;; ++graine) {
        jeu::Generateur g;
        g.semer(graine);
        jeu::Serie s;
        jeu::tirage(s, g);
        if (voulue(s)) {
            return graine;
        }
    }
}
