// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// From the design's pixels to the surface's: the rounding rules, and the fit that places controls.

#pragma once

#include "cadrage.h"
#include "disposition.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// A length of the design at the surface's scale: the nearest window pixel, a half
// going right.
int versEcran(int x, double echelle);

// A rectangle of the design on a surface scaled by echelle, whose design's corner stands
// at origine, on a screen of densite device pixels per window pixel. It holds the device
// pixels that its design rectangle covers, so a picture drawn pixel by pixel from its
// unrounded place never loses a row or a column at its edges: its top-left corner goes
// to the last window pixel whose edge falls on the device no later, its bottom-right to
// the first that falls no earlier. On a screen of whole device pixels both are the
// nearest window pixel, a half going right.
QRect versEcran(const jeu::Rectangle& r, double echelle, QPoint origine, double densite);

// Where a label's corner goes on a screen of densite device pixels per window pixel. Qt
// draws a label's text from the corner's unrounded place on a dense screen, but clips it
// from the rounded one: where that edge rounds right, the first glyph would lose its
// first column of ink. The corner goes left or up to the nearest window pixel whose edge
// rounds the other way, which every place of the design already is at the usual ratios.
int coinDEtiquette(int x, double densite);

// The design's corner in the area, rounded as the design's edges are: the two margins
// differ by a pixel at most.
QPoint origineDe(const jeu::Cadrage& cadrage);

// How the surface stands in the window's client area, and every control's place, size
// and what else grows with the surface at that fit.
class Placement {
public:
    explicit Placement(const QWidget* surface) : surface_(surface) {}

    // 1 and the origin unless the window is maximised or full screen on a screen
    // larger than the design.
    double echelle() const { return cadrage_.echelle; }
    QPoint origine() const { return origine_; }

    // Fits the surface to a client area of aire pixels in a window in state etat, after a
    // resize or a change of state; false where the fit, and so every place, is as it was.
    bool recadrer(Qt::WindowStates etat, QSize aire);

    // A rectangle or a length of the design in the surface's pixels.
    QRect versEcran(const jeu::Rectangle& r) const;
    int versEcran(int x) const { return ::versEcran(x, cadrage_.echelle); }

    // Sets a control's place, its left edge at gauche in the design, its size and what
    // else grows with the surface.
    void placer(const jeu::Disposition& d, int gauche, QWidget* w) const;

private:
    const QWidget* surface_;
    jeu::Cadrage cadrage_;
    QPoint origine_;
    // The device-pixel ratio that the controls were last placed for.
    double densite_ = 1;
};
