// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toile.h"

#include <emscripten/em_js.h>
#include <emscripten/em_macros.h>

#include <cmath>
#include <cstdint>
#include <string>

using emscripten::val;

namespace {

// CSS size of the canvas: a multiple of 8, so that at the usual densities (1.25,
// 1.5, 2 ...) it covers a whole number of device pixels and the browser copies it
// to the screen without resampling. The drawing is clipped to 985 × 609.
constexpr int largeurToile = 1000;
constexpr int hauteurToile = 640;

// clang-format off
// JavaScript, which clang-format would break.

// Fills n rectangles of five numbers each (x, y, width, height, 0xRRGGBB).
EM_JS(void, remplirRectangles, (emscripten::EM_VAL contexte, const int* donnees, int n), {
    const c = Emval.toValue(contexte);
    const d = HEAP32.subarray(donnees >> 2, (donnees >> 2) + 5 * n);
    let couleur = -1;
    for (let i = 0; i < d.length; i += 5) {
        if (d[i + 4] !== couleur) {
            couleur = d[i + 4];
            c.fillStyle = '#' + couleur.toString(16).padStart(6, '0');
        }
        c.fillRect(d[i], d[i + 1], d[i + 2], d[i + 3]);
    }
});

EM_JS(void, effacerRectangle, (emscripten::EM_VAL contexte, int x, int y, int l, int h), {
    Emval.toValue(contexte).clearRect(x, y, l, h);
});
// clang-format on

int rgb(jeu::Couleur c) {
    return (c.rouge << 16) | (c.vert << 8) | c.bleu;
}

} // namespace

Trace tracer(const jeu::Dessin& dessin, jeu::Taille boite) {
    const jeu::Taille taille =
        jeu::tailleAffichee(jeu::Taille{dessin.largeur(), dessin.hauteur()}, boite);
    const jeu::Dessin affiche = jeu::reduire(dessin, taille);
    const jeu::Couleur transparente = dessin.couleurTransparente();
    Trace trace;
    trace.largeur = affiche.largeur();
    trace.hauteur = affiche.hauteur();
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

bool Toile::ajuster(double densite) {
    if (densite == densite_) {
        return false;
    }
    densite_ = densite;
    canvas_.set("width", static_cast<int>(std::lround(largeurToile * densite)));
    canvas_.set("height", static_cast<int>(std::lround(hauteurToile * densite)));
    // Resizing a canvas clears it and resets its context, which is then taken afresh.
    contexte_ = canvas_.call<val>("getContext", val("2d"));
    return true;
}

void Toile::effacer(Rectangle r) {
    const int x = bord(r.gauche);
    const int y = bord(r.haut);
    effacerRectangle(contexte_.as_handle(), x, y, bord(r.droite) - x, bord(r.bas) - y);
}

int Toile::bord(int x) const {
    return static_cast<int>(std::floor(x * densite_ + 0.5));
}

void Toile::peindre(const Trace& trace, int gauche, int haut) {
    rectangles_.clear();
    for (const Trace::Segment& s : trace.segments) {
        const int x = bord(gauche + s.debut);
        const int y = bord(haut + s.ligne);
        rectangles_.insert(rectangles_.end(), {x, y, bord(gauche + s.fin) - x,
                                               bord(haut + s.ligne + 1) - y, rgb(s.couleur)});
    }
    remplirRectangles(contexte_.as_handle(), rectangles_.data(),
                      static_cast<int>(rectangles_.size() / 5));
}
