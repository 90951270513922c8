// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The C++ side of the page's relay (relais.js): the window's DOM listeners and timers.

#pragma once

#include <emscripten/val.h>

#include <vector>

// The DOM events that the window listens to, as the page's relay hands them over.
enum class EvenementPage {
    clicDepart,
    clicValid,
    clicOk,
    clicQuit,
    potardSaisie,
    potardTouche,
    potardToucheLevee,
    potardAppui,
    pointeurBouge,
    pointeurLache,
    repetitionPiste,
    ecran,
    toucheSurLaPage,
    doigtAppui,
    doigtLache,
    repetitionDoigt,
    doigtBouge,
};

// Each listener and timer hands its event to the window whose address it was made
// with, through korvelaneEvenement; the listeners stay until retirer().
class Relais {
public:
    explicit Relais(const void* fenetre);

    void relayer(const emscripten::val& cible, const char* type, EvenementPage e);
    // A game button's clicks, the second press of a double click or tap left out,
    // and a pointer's press while the button is held back.
    void relayerBouton(const emscripten::val& cible, EvenementPage e);
    // For jeu::attenteAvantPression from now, a pointer's press on bouton is none.
    void retenirPressions(const emscripten::val& bouton) const;
    void relayerLesTouches(const emscripten::val& cible, const char* type, EvenementPage e,
                           bool garder);
    // The text selected in the answer box is unselected when the box loses the focus.
    void deselectionnerEnPartant(const emscripten::val& saisie);
    void suivreLEcran();
    // A timer whose end comes as the event e; its number for clearTimeout.
    emscripten::val plusTard(int delai, EvenementPage e) const;
    void retirer();

private:
    double adresse_;
    std::vector<emscripten::val> ecouteurs_;
};
