// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The idle screen written as HTML at build time.

#pragma once

#include <string>

// The idle screen as the page's HTML, written at build time from the layout
// table so that the browser paints it before any script runs: the main landmark
// with the game's name as its hidden heading, the surface holding the controls
// shown at start-up as the game would make them, and the notice for a screen too
// small. The surface's size and the lowest scale travel as data attributes of
// the landmark, for the inline script that fits it to the window.
std::string premierEcran();
// The places and sizes of those controls, as rules for the page's style sheet: the
// page's policy allows no style attribute.
std::string styleDuPremierEcran();
