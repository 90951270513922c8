// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The rule that fits the game's surface to a screen.

#pragma once

#include "dessins.h"
#include "disposition.h"

// How the window's surface stands in the area that a screen gives it: one scale
// for every control, picture, text and pixel position of the game, and the
// margins that centre it. The game's own arithmetic stays in design pixels.
namespace jeu {

struct Cadrage {
    double echelle = 1;
    // From the area's top-left corner to the surface's, in the area's pixels.
    double gauche = 0;
    double haut = 0;
    // The area is too small for the lowest scale the window accepts: the surface
    // stands at that scale in the top-left corner, and the window decides what
    // to do (scroll, or say so).
    bool tropPetit = false;
};

// Below this the page's texts and marks are too small to read or to touch.
inline constexpr double echelleMinimumDeLaPage = 0.7;

// The largest uniform scale that shows the whole surface in an area of
// largeur × hauteur pixels, centred, never below plancher. A continuous scale:
// a 1920 × 1080 whiteboard gives 1.773.
Cadrage cadrer(double largeur, double hauteur, double plancher, Taille surface = tailleDuDessin);

} // namespace jeu
