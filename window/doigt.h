// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The step buttons beside the disc, made with the slider where the computer has a touch screen.

#pragma once

#include "disposition.h"

#include <array>

class Placement;
class Potard;
class QPushButton;
class QWidget;

// On a touch screen, ◀ and ▶ step the slider as the arrow keys do; without one
// there are none, and each of these does nothing.
class BoutonsDuDoigt {
public:
    // Makes them on the surface, hidden, stepping curseur, where the computer has a
    // touch screen.
    void creer(Potard* curseur, QWidget* surface, const Placement& placement);
    void placer(const Placement& placement);
    // They show and hide with the slider.
    void montrer(bool visible);

private:
    // Empty without a touch screen, or until the slider is made.
    std::array<QPushButton*, jeu::boutonsDuDoigt.size()> boutons_{};
};
