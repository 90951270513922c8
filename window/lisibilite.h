// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's colours, kept readable on any desktop.

#pragma once

#include <QColor>
#include <QPalette>

// The game's colours, taken from the desktop's and kept readable on any of them:
// a light desktop gets exactly what the game was drawn with, a dark or
// high-contrast one gets the pictures and texts in colours that stand out.

// The palette's text colour where it stands 4.5:1 from its background; where it
// does not, black or white, whichever stands further.
QColor texteLisible(const QColor& texte, const QColor& fond);

// The colours in which the pictures draw their black and their red.
struct Encres {
    // The line, its marks, the ticks, point A and the disc's outline: black where
    // black stands 3:1 from the window, otherwise the window's text colour.
    QColor trait;
    // The right position after a wrong placement: pure red where it stands 3:1
    // from the window, otherwise the red nearest to it that does.
    QColor marqueur;
};

// The inks on a window of colour fond whose texts are drawn in texte.
Encres encresSur(const QColor& fond, const QColor& texte);

// The outline of the slider's thumb, which the groove meets on either side: bare
// on one, in a shade of the window, and filled on the other, in a shade of the
// selection. The line's ink trait where it stands 3:1 from both; otherwise the
// grey that stands furthest from both, as a middle grey is all that stands out
// from black and from yellow at once.
QColor encreDuPouce(const QColor& trait, const QColor& sillon, const QColor& rempli);

// The window takes the desktop's colour for the face of buttons and dialogs;
// the texts of its labels, buttons and edit box stay readable on their own
// backgrounds.
QPalette paletteDuJeu(const QPalette& bureau);
