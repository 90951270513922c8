// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A canvas of the page's pictures and its repaint.

#include "toile.h"

#include "disposition.h"

#include <emscripten/em_js.h>
#include <emscripten/em_macros.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using emscripten::val;

namespace {

// clang-format off
// JavaScript, which clang-format would break.

// Clears or fills, in order, n rectangles of five numbers each (x, y, width,
// height, then 0xRRGGBB, or -1 to clear).
EM_JS(void, dessinerRectangles, (emscripten::EM_VAL contexte, const int* donnees, int n), {
    const c = Emval.toValue(contexte);
    let couleur = -1;
    for (let i = donnees >> 2, fin = i + 5 * n; i < fin; i += 5) {
        if (HEAP32[i + 4] < 0) {
            c.clearRect(HEAP32[i], HEAP32[i + 1], HEAP32[i + 2], HEAP32[i + 3]);
            continue;
        }
        if (HEAP32[i + 4] !== couleur) {
            couleur = HEAP32[i + 4];
            c.fillStyle = '#' + couleur.toString(16).padStart(6, '0');
        }
        c.fillRect(HEAP32[i], HEAP32[i + 1], HEAP32[i + 2], HEAP32[i + 3]);
    }
});
// clang-format on

constexpr int effacement = -1;

} // namespace

Trace tracer(const jeu::Dessin& dessin, jeu::Taille boite) {
    return {jeu::planDe(dessin, boite), boite.largeur, boite.hauteur};
}

Toile::Toile(val canvas, int haut, int bas)
    : canvas_(std::move(canvas)), contexte_(val::null()), haut_(haut), bas_(bas) {}

namespace {

// A side of the canvas's box in CSS pixels, from debut to past fin: a multiple of
// 8, so that at the usual densities (1.25, 1.5, 2 ...) it covers a whole number of
// device pixels and the browser copies it to the screen without resampling.
int couvrir(double debut, double fin) {
    return 8 * static_cast<int>(std::ceil((fin - debut) / 8));
}

// The lowest whole CSS pixel at or above y that is also a whole device pixel: 4 by
// 4 at a density of 1.25, 11 by 11 at Firefox's 110 %; the page's top at worst.
int surLesDeuxGrilles(double y, double densite) {
    int t = static_cast<int>(std::floor(std::max(0.0, y)));
    while (t > 0 && std::abs(t * densite - std::round(t * densite)) > 1e-6) {
        --t;
    }
    return t;
}

} // namespace

bool Toile::ajuster(const Grille& grille) {
    if (grille == grille_) {
        return false;
    }
    grille_ = grille;
    const double gauche = grille.x / grille.densite;
    const double haut = grille.y / grille.densite;
    const int dessus = surLesDeuxGrilles(haut + haut_ * grille.echelle, grille.densite);
    origineY_ = static_cast<int>(std::lround(dessus * grille.densite));
    const int largeur = couvrir(0, gauche + jeu::tailleDuDessin.largeur * grille.echelle);
    const int hauteur = couvrir(dessus, haut + bas_ * grille.echelle);
    canvas_.set("width", static_cast<int>(std::lround(largeur * grille.densite)));
    canvas_.set("height", static_cast<int>(std::lround(hauteur * grille.densite)));
    val style = canvas_["style"];
    style.set("top", std::to_string(dessus) + "px");
    style.set("width", std::to_string(largeur) + "px");
    style.set("height", std::to_string(hauteur) + "px");
    // Resizing a canvas clears it and resets its context, which is then taken afresh.
    contexte_ = canvas_.call<val>("getContext", val("2d"));
    return true;
}

void Toile::effacer(jeu::Rectangle r) {
    const std::size_t debut = rectangles_.size();
    rectangles_.resize(debut + 5);
    ecrire(rectangles_.data() + debut, jeu::bordAppareil(ax(), r.gauche),
           jeu::bordAppareil(ay(), r.haut), jeu::bordAppareil(ax(), r.droite()),
           jeu::bordAppareil(ay(), r.bas()), effacement);
}

jeu::Axe Toile::ax() const {
    return {static_cast<double>(grille_.x), grille_.echelle * grille_.densite};
}

jeu::Axe Toile::ay() const {
    return {static_cast<double>(grille_.y - origineY_), grille_.echelle * grille_.densite};
}

// Written in place rather than appended: this runs at every key step, while the
// browser still runs the game's WebAssembly unoptimised, where each append is a
// call of its own.
void Toile::peindre(const Trace& trace, int gauche, int haut) {
    paves_.clear();
    jeu::paver(trace.plan, gauche, haut, {trace.largeur, trace.hauteur}, ax(), ay(), paves_);
    const std::size_t debut = rectangles_.size();
    rectangles_.resize(debut + 5 * paves_.size());
    int* r = rectangles_.data() + debut;
    for (const jeu::Pave& p : paves_) {
        ecrire(r, p.gauche, p.haut, p.droite, p.bas, static_cast<int>(p.couleur));
        r += 5;
    }
}

void Toile::ecrire(int* r, int gauche, int haut, int droite, int bas, int couleur) {
    r[0] = gauche;
    r[1] = haut;
    r[2] = droite - gauche;
    r[3] = bas - haut;
    r[4] = couleur;
}

void Toile::envoyer() {
    dessinerRectangles(contexte_.as_handle(), rectangles_.data(),
                       static_cast<int>(rectangles_.size() / 5));
    rectangles_.clear();
}
