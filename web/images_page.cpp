// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures painted on the canvases beneath the surface, and a moved one repainted.

#include "images_page.h"

#include <algorithm>
#include <span>

using emscripten::val;
using jeu::Controle;
using jeu::indice;

namespace {

// The pictures of the upper canvas: the two that the game moves, and the tick of
// 2, which the window draws over them.
constexpr bool auDessus(Controle c) {
    return c == Controle::pt || c == Controle::pt2 || c == Controle::g05;
}

// A picture, and the row of the window where its top stands.
struct Image {
    Controle controle;
    int haut;
};

constexpr std::size_t nombreDImages(bool dessus) {
    return static_cast<std::size_t>(std::count_if(
        jeu::disposition.begin(), jeu::disposition.end(), [dessus](const jeu::Disposition& d) {
            return d.genre == jeu::Genre::image && auDessus(d.controle) == dessus;
        }));
}

// Each canvas's pictures in drawing order. A repaint runs at every key step, while
// the browser still runs the game's WebAssembly as first compiled, unoptimised:
// there, searching the layout's table control by control took as long as the
// browser's painting.
template <bool dessus>
constexpr std::array<Image, nombreDImages(dessus)> imagesDeLaToile = [] {
    std::array<Image, nombreDImages(dessus)> images{};
    std::size_t n = 0;
    for (const jeu::Disposition& d : jeu::disposition) {
        if (d.genre == jeu::Genre::image && auDessus(d.controle) == dessus) {
            images[n++] = {d.controle, d.place.haut};
        }
    }
    return images;
}();

std::span<const Image> imagesDe(bool dessus) {
    if (dessus) {
        return imagesDeLaToile<true>;
    }
    return imagesDeLaToile<false>;
}

// The rows of the window that the pictures may cover.
struct Lignes {
    int haut;
    int bas;
};

constexpr Lignes lignesDesImages() {
    Lignes l{jeu::tailleDuDessin.hauteur, 0};
    for (const jeu::Disposition& d : jeu::disposition) {
        if (d.genre == jeu::Genre::image) {
            l.haut = std::min(l.haut, d.place.haut);
            l.bas = std::max(l.bas, d.place.haut + d.place.hauteur);
        }
    }
    return l;
}

} // namespace

ImagesPage::ImagesPage(const val& document,
                       const std::array<bool, jeu::tousLesControles.size()>& visibles,
                       const std::array<int, jeu::tousLesControles.size()>& gauches)
    : dessins_(document.call<val>("createElement", val("div"))),
      fond_(document.call<val>("createElement", val("canvas")), lignesDesImages().haut,
            lignesDesImages().bas),
      dessus_(document.call<val>("createElement", val("canvas")), lignesDesImages().haut,
              lignesDesImages().bas),
      visibles_(visibles), gauches_(gauches) {
    // The canvases beneath everything, outside the scaled surface: the browser
    // would resample them with it, where they are painted on the device's pixels.
    dessins_.set("className", val("dessins"));
    dessins_.call<void>("setAttribute", val("aria-hidden"), val("true"));
    for (const Toile* toile : {&fond_, &dessus_}) {
        dessins_.call<void>("appendChild", toile->canvas());
    }
}

void ImagesPage::tracerLImage(const jeu::Disposition& d) {
    traces_[indice(d.controle)] =
        tracer(jeu::dessinDe(d.motif), jeu::Taille{d.place.largeur, d.place.hauteur});
}

void ImagesPage::ajuster(const Grille& grille) {
    const bool fond = fond_.ajuster(grille);
    const bool dessus = dessus_.ajuster(grille);
    if (fond || dessus) {
        peindreLesImages();
    }
}

void ImagesPage::peindreLesImages() {
    for (const bool dessus : {false, true}) {
        Toile& toile = dessus ? dessus_ : fond_;
        for (const Image& i : imagesDe(dessus)) {
            if (visibles_[indice(i.controle)]) {
                toile.peindre(traces_[indice(i.controle)], gauches_[indice(i.controle)], i.haut);
            }
        }
        toile.envoyer();
    }
}

// Where the picture of an image control covers the window.
jeu::Rectangle ImagesPage::rectangle(Controle c) const {
    return rectangle(c, jeu::dispositionDe(c).place.haut);
}

jeu::Rectangle ImagesPage::rectangle(Controle c, int haut) const {
    const Trace& t = traces_[indice(c)];
    return {gauches_[indice(c)], haut, t.largeur, t.hauteur};
}

// After a picture was shown, hidden or moved from where it covered avant: its
// canvas cleared there and where it is now, and every picture of that canvas that
// reaches either painted again in drawing order, with each picture that reaches
// one of those, so that what lies above stays above.
void ImagesPage::repeindre(Controle c, jeu::Rectangle avant) {
    Toile& toile = auDessus(c) ? dessus_ : fond_;
    const jeu::Rectangle apres = rectangle(c);
    // A slider step moves point A by one pixel along its rows: the two places,
    // which meet, are one rectangle to clear.
    zones_.clear();
    if (avant.haut == apres.haut && avant.hauteur == apres.hauteur &&
        avant.gauche <= apres.droite() && apres.gauche <= avant.droite()) {
        const int gauche = std::min(avant.gauche, apres.gauche);
        zones_.push_back(
            {gauche, avant.haut, std::max(avant.droite(), apres.droite()) - gauche, avant.hauteur});
    } else {
        zones_.insert(zones_.end(), {avant, apres});
    }
    for (const jeu::Rectangle& z : zones_) {
        toile.effacer(z);
    }
    for (const Image& i : imagesDe(auDessus(c))) {
        if (!visibles_[indice(i.controle)]) {
            continue;
        }
        const jeu::Rectangle r = rectangle(i.controle, i.haut);
        if (std::any_of(zones_.begin(), zones_.end(),
                        [&](const jeu::Rectangle& z) { return z.touche(r); })) {
            toile.peindre(traces_[indice(i.controle)], r.gauche, r.haut);
            zones_.push_back(r);
        }
    }
    toile.envoyer();
}
