// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the slider's thumb stands on its track, and a press on the track beside it.

#pragma once

#include <optional>

// The slider's track as the page lays it out, in CSS pixels from the viewport's
// left: the range input's box, inside which its thumb travels.
// The surface's scale enlarges the thumb with the rest.
struct PistePotard {
    double gauche = 0;
    double largeur = 0;
    double echelle = 1;
};

// The browser's range input draws a thumb 16 pixels wide, whose centre goes from
// half a thumb inside one end of the box to half a thumb inside the other.
inline constexpr double largeurPouce = 16;

// Whether x, in the viewport's pixels, lies on the thumb at this position.
bool surLePouce(PistePotard piste, int position, double x);

double centreDuPouce(PistePotard piste, int position);

// One press of the track at x, beside the thumb: the position one page (2) nearer
// the pointer. Nothing when the thumb lies under the pointer, or when the page
// step cannot move it further.
std::optional<int> pasDePiste(PistePotard piste, int position, double x);
