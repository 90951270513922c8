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

// A label's box, in window pixels, for its text drawn from coin and taking texte
// window pixels (its advance rounded, and its lines' height), on a screen of
// densite device pixels per window pixel, where the text's unrounded advance is
// avance. On a dense screen Qt draws the text unhinted from its unrounded place,
// with its unrounded advance, while it clips the label at its rounded edges: the
// first glyph's ink starts in the device pixel that holds the corner, which may
// round right past it, and the last one's may reach into the device pixel that
// holds the end of the advance, half a window pixel past the rounded advance.
// The box goes left and up to the last window pixel whose edge falls in or
// before the corner's device pixel, and right to the first whose edge falls
// after the advance's end; the text keeps its place inside it. At one device
// pixel per window pixel the rounded advance holds the text, and the box is the
// text's.
QRect boiteDEtiquette(QPoint coin, QSize texte, double avance, double densite);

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
