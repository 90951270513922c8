// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's palette and inks, readable on any desktop.

#include "lisibilite.h"

#include "contraste.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr double contrasteDuTexte = 4.5;
constexpr double contrasteDuTrait = 3.0;

// The colour pas/255 of the way from a to b, channel by channel.
QColor melange(const QColor& a, const QColor& b, int pas) {
    const auto canal = [pas](int de, int vers) { return de + (vers - de) * pas / 255; };
    return {canal(a.red(), b.red()), canal(a.green(), b.green()), canal(a.blue(), b.blue())};
}

// Red turned towards white on a dark window and towards black on a light one,
// only as far as it takes to stand out: it stays red to the eye, so the pupil
// never takes it for point A, which is drawn in the text colour, black or white.
QColor marqueurSur(const QColor& fond) {
    const QColor rouge(255, 0, 0);
    const QColor extreme = extremeLePlusContraste(fond);
    for (int pas = 0; pas < 255; ++pas) {
        const QColor teinte = melange(rouge, extreme, pas);
        if (rapportDeContraste(teinte, fond) >= contrasteDuTrait) {
            return teinte;
        }
    }
    return extreme;
}

} // namespace

QColor texteLisible(const QColor& texte, const QColor& fond) {
    if (rapportDeContraste(texte, fond) >= contrasteDuTexte) {
        return texte;
    }
    return extremeLePlusContraste(fond);
}

Encres encresSur(const QColor& fond, const QColor& texte) {
    const QColor noir(Qt::black);
    const QColor trait =
        rapportDeContraste(noir, fond) >= contrasteDuTrait ? noir : texteLisible(texte, fond);
    return {trait, marqueurSur(fond)};
}

QColor encreDuPouce(const QColor& trait, const QColor& sillon, const QColor& rempli) {
    const auto ecart = [&sillon, &rempli](const QColor& encre) {
        return std::min(rapportDeContraste(encre, sillon), rapportDeContraste(encre, rempli));
    };
    if (ecart(trait) >= contrasteDuTrait) {
        return trait;
    }
    QColor meilleur = trait;
    for (int gris = 0; gris < 256; ++gris) {
        if (const QColor encre(gris, gris, gris); ecart(encre) > ecart(meilleur)) {
            meilleur = encre;
        }
    }
    return meilleur;
}

QPalette paletteDuJeu(const QPalette& bureau) {
    QPalette jeu = bureau;
    jeu.setColor(QPalette::Window, bureau.color(QPalette::Button));
    // Each text on the background it is drawn on: the labels on the window, the
    // captions on the buttons, the answer and its selection in the edit box.
    constexpr std::array<std::pair<QPalette::ColorRole, QPalette::ColorRole>, 4> paires{{
        {QPalette::WindowText, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::Text, QPalette::Base},
        {QPalette::HighlightedText, QPalette::Highlight},
    }};
    // Greyed-out texts are meant to read faintly, and the game greys none out.
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive}) {
        for (const auto& [texte, fond] : paires) {
            jeu.setColor(groupe, texte,
                         texteLisible(jeu.color(groupe, texte), jeu.color(groupe, fond)));
        }
    }
    return jeu;
}
