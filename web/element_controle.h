// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page makes of each control, as plain data shared by the window and the first screen.

#pragma once

#include "couleur.h"
#include "disposition.h"
#include "echelle.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the page makes of a control, as plain data: the game makes it in the DOM
// when it first needs it, and the build writes the first screen's controls in the
// page's HTML, so that both stand, look and read alike.
struct ElementDeControle {
    using Paires = std::vector<std::pair<std::string, std::string>>;
    std::string balise;
    // Attributes in the order written, id first.
    Paires attributs;
    // Its own style, by CSS property name.
    Paires styles;
    std::string texte;
    // The gauge's filling, in percent of its height; absent elsewhere.
    int remplissage = -1;
};

// The state a control shows when it is made: where the game has moved it, and
// what the slider, the disc and the gauge hold.
struct EtatDesControles {
    int gauche = 0;
    bool visible = false;
    int potard = 0;
    jeu::Couleur disque{};
    int jarre = 0;
};

// The controls in the surface's order: pictures and labels in drawing order, then
// the windowed controls, above them, in tab order so that Tab follows it.
std::array<jeu::Controle, jeu::tousLesControles.size()> ordreDansLaSurface();

ElementDeControle elementDe(const jeu::Disposition& d, const EtatDesControles& etat);

// Whether a label may lie over one of the pictures, which the page draws beneath
// the controls. A label's fill of the window's colour shows only there, so only
// such a label is given one: Chromium takes longer over its first frame with
// text over a box of the page's own colour. Pictures move only sideways and a
// label grows only sideways with its text, so a label can cover a picture only
// if their rows meet.
bool peutCouvrirUneImage(const jeu::Disposition& etiquette,
                         std::span<const jeu::Disposition> controles);

// The control's HTML, its texts and attributes escaped. Its style is not there: a
// page whose policy forbids style attributes takes it from enCss, in its style sheet.
std::string enHtml(const ElementDeControle& e);
// The control's style as rules of a style sheet, by its id, which is a control's
// name: no character of it needs escaping in a selector.
std::string enCss(const ElementDeControle& e);

// Appends the text as HTML, the characters that would end a text or an
// attribute's value escaped.
void echapper(std::string& sortie, std::string_view texte);

// The native range input draws its thumb and track in about 20 pixels; at the
// designed 9 its thumb would be cut. It still stops short of "Précision " (y = 428).
inline constexpr int hauteurPotard = 24;

// The control with the focus at start-up: Enter or Space starts a series.
inline constexpr jeu::Controle focusAuDepart = jeu::Controle::depart;

// What the page shows in place of the game where the screen is too small.
inline constexpr std::string_view avisTropPetit =
    "L'écran est trop petit pour jouer : tournez l'appareil ou agrandissez la fenêtre.";

std::string px(int n);
// As many digits as the number needs to be read back the same: to_string's six
// decimals would shift a scale of 1.3908629 by a device pixel across the surface.
std::string nombre(double x);
std::string couleurCss(jeu::Couleur c);
