// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toile.h"

#include <cmath>
#include <string>

using emscripten::val;

namespace {

// CSS size of the canvas: a multiple of 8, so that at the usual densities (1.25,
// 1.5, 2 ...) it covers a whole number of device pixels and the browser copies it
// to the screen without resampling. The drawing is clipped to 985 × 609.
constexpr int largeurToile = 1000;
constexpr int hauteurToile = 640;

std::string styleDe(jeu::Couleur c) {
    return "rgb(" + std::to_string(c.rouge) + "," + std::to_string(c.vert) + "," +
           std::to_string(c.bleu) + ")";
}

} // namespace

Trace tracer(const jeu::Dessin& dessin, jeu::Taille boite) {
    const jeu::Taille taille =
        jeu::tailleAffichee(jeu::Taille{dessin.largeur(), dessin.hauteur()}, boite);
    const jeu::Dessin affiche = jeu::reduire(dessin, taille);
    const jeu::Couleur transparente = dessin.couleurTransparente();
    Trace trace;
    for (int ligne = 0; ligne < affiche.hauteur(); ++ligne) {
        int colonne = 0;
        while (colonne < affiche.largeur()) {
            const jeu::Couleur couleur = affiche.couleur(colonne, ligne);
            int fin = colonne + 1;
            while (fin < affiche.largeur() && affiche.couleur(fin, ligne) == couleur) {
                ++fin;
            }
            if (couleur != transparente) {
                trace.segments.push_back({ligne, colonne, fin, couleur});
            }
            colonne = fin;
        }
    }
    return trace;
}

Toile::Toile(val canvas) : canvas_(std::move(canvas)), contexte_(val::null()) {
    val style = canvas_["style"];
    style.set("width", std::to_string(largeurToile) + "px");
    style.set("height", std::to_string(hauteurToile) + "px");
}

void Toile::ajuster(double densite) {
    if (densite == densite_) {
        return;
    }
    densite_ = densite;
    canvas_.set("width", static_cast<int>(std::lround(largeurToile * densite)));
    canvas_.set("height", static_cast<int>(std::lround(hauteurToile * densite)));
    // Resizing a canvas resets its context, which is then taken afresh.
    contexte_ = canvas_.call<val>("getContext", val("2d"));
}

void Toile::effacer() {
    contexte_.call<void>("clearRect", 0, 0, canvas_["width"], canvas_["height"]);
}

int Toile::bord(int x) const {
    return static_cast<int>(std::floor(x * densite_ + 0.5));
}

void Toile::peindre(const Trace& trace, int gauche, int haut) {
    jeu::Couleur derniere{};
    bool premiere = true;
    for (const Trace::Segment& s : trace.segments) {
        if (premiere || !(s.couleur == derniere)) {
            contexte_.set("fillStyle", styleDe(s.couleur));
            derniere = s.couleur;
            premiere = false;
        }
        const int x = bord(gauche + s.debut);
        const int y = bord(haut + s.ligne);
        contexte_.call<void>("fillRect", x, y, bord(gauche + s.fin) - x,
                             bord(haut + s.ligne + 1) - y);
    }
}
