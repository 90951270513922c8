// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The two canvases beneath the surface on which the pictures are painted, and their repaint.

#pragma once

#include "disposition.h"
#include "toile.h"

#include <emscripten/val.h>

#include <array>
#include <vector>

// The line and its ticks are painted once on the lower canvas, and above them the
// pictures that the game moves, with the tick of 2 that lies over them, on the
// upper one, repainted alone when one of them moves. A picture stands where the
// game shows it, as visibles and gauches tell.
class ImagesPage {
public:
    ImagesPage(const emscripten::val& document,
               const std::array<bool, jeu::tousLesControles.size()>& visibles,
               const std::array<int, jeu::tousLesControles.size()>& gauches);

    // The element that holds both canvases.
    const emscripten::val& dessins() const { return dessins_; }
    // The picture of an image control, traced once its control is made.
    void tracerLImage(const jeu::Disposition& d);
    // The canvases on the grid; every picture painted again if that changed it.
    void ajuster(const Grille& grille);
    jeu::Rectangle rectangle(jeu::Controle c) const;
    void repeindre(jeu::Controle c, jeu::Rectangle avant);

private:
    jeu::Rectangle rectangle(jeu::Controle c, int haut) const;
    void peindreLesImages();

    emscripten::val dessins_;
    Toile fond_;
    Toile dessus_;
    const std::array<bool, jeu::tousLesControles.size()>& visibles_;
    const std::array<int, jeu::tousLesControles.size()>& gauches_;
    std::array<Trace, jeu::tousLesControles.size()> traces_;
    // The places that a repaint clears and paints again, kept from one to the next.
    std::vector<jeu::Rectangle> zones_;
};
