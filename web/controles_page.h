// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls made from the layout table when first used, put in the surface's order, listened to.

#pragma once

#include "disposition.h"
#include "element_controle.h"
#include "images_page.h"
#include "relais_page.h"

#include <emscripten/val.h>

#include <functional>
#include <vector>

// The 24 controls as elements at their design places on the surface, each made
// when the game first uses it. The buttons, the slider, the gauge and the edit box
// come after the pictures and labels, so they lie above them, and in tab order, so
// that Tab follows it.
class ControlesPage {
public:
    // etat tells what the game has set so far, for a control made later to show it.
    ControlesPage(emscripten::val document, emscripten::val surface, Relais& relais,
                  ImagesPage& images, std::function<EtatDesControles(jeu::Controle)> etat);

    // The control's element, made the first time it is asked for.
    const emscripten::val& controle(jeu::Controle c);
    // The control's element if the game has used it already, undefined otherwise.
    const emscripten::val& dejaFait(jeu::Controle c) const;
    // Its style, taken once: the slider's steps set two of them.
    emscripten::val& style(jeu::Controle c);
    // The surface's controls replaced by fin for good: one made later stays out of it.
    void terminer(const emscripten::val& fin);
    bool termines() const { return termines_; }

private:
    void creer(const jeu::Disposition& d);
    emscripten::val fabriquer(const ElementDeControle& m) const;
    void ranger(jeu::Controle c);
    void ecouter(jeu::Controle c);

    emscripten::val document_;
    emscripten::val surface_;
    Relais& relais_;
    ImagesPage& images_;
    std::function<EtatDesControles(jeu::Controle)> etat_;
    std::vector<emscripten::val> elements_;
    std::vector<emscripten::val> styles_;
    bool termines_ = false;
};
