// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The slider's input on the page: its keys, a held press on its track, the finger's step buttons.

#pragma once

#include "controles_page.h"
#include "piste_potard.h"
#include "relais_page.h"
#include "surface_page.h"
#include "touches_potard.h"

#include <emscripten/val.h>

#include <functional>
#include <optional>
#include <vector>

// The slider's position as the page last reported or was given it, and what moves
// it beside the browser's own drag: each change reported to changement. Where the
// screen is touched, two buttons step the slider for a finger.
class PotardPage {
public:
    PotardPage(emscripten::val document, Relais& relais, ControlesPage& controles,
               const SurfacePage& surface, std::function<void()> changement);

    int position() const { return potard_; }
    // Where the game puts the slider, within its range, reported if it moved.
    void placer(int position);
    // A key of the slider pressed (potardTouche) or released (potardToucheLevee).
    void touche(EvenementPage e, const ToucheDuPotard& t);
    // The slider's pointer events and timers, and its step buttons'.
    void evenement(EvenementPage e, const emscripten::val& detail);
    void faireLesBoutonsDuDoigt(bool visible);
    // The step buttons shown or hidden with the slider.
    void montrerLesDoigts(bool visible);

private:
    void appuiDuDoigt(const emscripten::val& evenement);
    void pasDuDoigt();
    void suivreLeDoigt(const emscripten::val& evenement);
    void lacherLeDoigt();
    void montrerLaPosition();
    void signalerPotard();
    void appuiSurPotard(const emscripten::val& evenement);
    PistePotard piste() const;
    bool pasDePisteVers(double x);
    void repeterLaPiste(int delai);
    void arreterLaPiste();

    emscripten::val document_;
    Relais& relais_;
    ControlesPage& controles_;
    const SurfacePage& surface_;
    std::function<void()> changement_;
    int potard_ = jeu::potardMin;
    bool glisse_ = false;
    // While the mouse holds the track beside the thumb: where the pointer is, and
    // the timer of the next page step.
    std::optional<double> piste_;
    emscripten::val repetition_ = emscripten::val::undefined();
    // Where the screen is touched: the step buttons, one per line of the layout's
    // table, the step of the one held, and the timer of its next step.
    std::vector<emscripten::val> doigts_;
    int pasTenu_ = 0;
    emscripten::val repetitionDoigt_ = emscripten::val::undefined();
};
