// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Tab where no control has the focus: to the first or the last visible control in tab order.

#pragma once

#include "controles_page.h"

#include <emscripten/val.h>

#include <array>
#include <optional>

// A hidden control gives the focus up to the page, and browsers then Tab on from
// where it stood (from "OK" to "Quitter"). With no control focused, Tab goes to
// the first visible control in tab order and Shift+Tab to the last, as in a window
// where no control has the focus. visibles tells which the game shows.
class TabulationPage {
public:
    TabulationPage(emscripten::val document, const ControlesPage& controles,
                   const std::array<bool, jeu::tousLesControles.size()>& visibles);

    // A key pressed anywhere on the page.
    void tabulationSansFocus(const emscripten::val& evenement);

private:
    std::optional<jeu::Controle> premierArret(bool dernier) const;

    emscripten::val document_;
    const ControlesPage& controles_;
    const std::array<bool, jeu::tousLesControles.size()>& visibles_;
};
