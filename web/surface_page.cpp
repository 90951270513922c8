// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The surface in the page, fitted to the visible area, and the notice of a screen too small.

#include "surface_page.h"

#include "element_controle.h"

#include <algorithm>
#include <cmath>
#include <string>

using emscripten::val;

namespace {

// The element that the page's HTML already holds under that id, or a new one.
val trouverOuCreer(const val& document, const char* id, const char* balise) {
    val e = document.call<val>("getElementById", val(id));
    if (e.isNull()) {
        e = document.call<val>("createElement", val(balise));
        e.set("id", val(id));
    }
    return e;
}

} // namespace

SurfacePage::SurfacePage(val document, val dessins)
    : document_(std::move(document)), surface_(trouverOuCreer(document_, "surface", "div")),
      dessins_(std::move(dessins)), avis_(trouverOuCreer(document_, "avis", "p")) {
    // Shown again by the first fit where the screen is too small.
    avis_.set("className", val("avis"));
    avis_.set("textContent", std::string(avisTropPetit));
    avis_.set("hidden", true);
    surface_["style"].set("display", val(""));
}

void SurfacePage::installer() {
    const val principal = document_.call<val>("querySelector", val("main"));
    const val parent = principal.isNull() ? document_["body"] : principal;
    for (const val* e : {&surface_, &avis_}) {
        if (!(*e)["isConnected"].as<bool>()) {
            parent.call<void>("appendChild", *e);
        }
    }
    surface_["parentNode"].call<void>("insertBefore", dessins_, surface_);
}

void SurfacePage::retirer() {
    for (val* e : {&dessins_, &surface_, &avis_}) {
        e->call<void>("remove");
    }
}

// The area the game may fill, in CSS pixels of the page, and the lowest scale it
// accepts there. The window's own area, so that a pinch zooms into the game rather
// than make it fit the pinched part; but while the pupil types, an on-screen
// keyboard may cover half of a tablet: the game then fits what the keyboard leaves,
// shrinking as far as it must rather than give way to the notice (clavier).
SurfacePage::Aire SurfacePage::aireVisible(bool clavier) const {
    const val racine = document_["documentElement"];
    Aire aire{racine["clientWidth"].as<double>(), racine["clientHeight"].as<double>(), 0, 0,
              jeu::echelleMinimumDeLaPage};
    if (!clavier) {
        return aire;
    }
    aire.plancher = 0;
    const val vue = val::global("visualViewport");
    if (!vue.isUndefined() && !vue.isNull()) {
        aire.largeur = std::min(aire.largeur, vue["width"].as<double>());
        aire.hauteur = std::min(aire.hauteur, vue["height"].as<double>());
        aire.x = vue["offsetLeft"].as<double>();
        aire.y = vue["offsetTop"].as<double>();
    }
    return aire;
}

// The surface at the largest scale that shows it whole in that area, centred on a
// device pixel; the pictures are painted again only when their scale or the
// density changed.
std::optional<Grille> SurfacePage::recadrer(const val& rep) {
    // A wrong answer's box takes the focus from the answer box while the keyboard
    // is still up, and the keyboard goes down behind the box: until the box goes,
    // the game keeps fitting what the keyboard leaves, rather than flash the notice.
    const bool repEnFocus = !rep.isUndefined() && rep.strictlyEquals(document_["activeElement"]);
    const bool boite = val::module_property("boiteOuverte").strictlyEquals(val(true));
    clavier_ = repEnFocus || (clavier_ && boite);
    const Aire aire = aireVisible(clavier_);
    aire_ = {aire.x, aire.y, aire.largeur, aire.hauteur};
    // The surface and the room under it fitted as one, the surface at its top.
    const jeu::Cadrage k =
        jeu::cadrer(aire.largeur, aire.hauteur, aire.plancher,
                    {jeu::tailleDuDessin.largeur, jeu::tailleDuDessin.hauteur + reserve_});
    const double densite = val::global("devicePixelRatio").as<double>();
    const auto surUnPixel = [densite](double x) { return std::round(x * densite) / densite; };
    const double gauche = surUnPixel(k.gauche + aire.x);
    const double haut = surUnPixel(k.haut + aire.y);
    if (k.tropPetit != cadrage_.tropPetit) {
        montrerLAvis(k.tropPetit);
    }
    if (k.tropPetit) {
        cadrage_.tropPetit = true;
        return std::nullopt;
    }
    if (k.echelle != cadrage_.echelle || gauche != cadrage_.gauche || haut != cadrage_.haut) {
        placerLaSurface(k.echelle, gauche, haut);
    }
    cadrage_ = {k.echelle, gauche, haut, false};
    return Grille{k.echelle, densite, static_cast<int>(std::lround(gauche * densite)),
                  static_cast<int>(std::lround(haut * densite))};
}

// The game's state stays as it is behind the notice, focus aside.
// Out of the layout, not merely unseen: a phone's browser widens the page to hold
// a surface that is there, and a swipe or Space would then scroll the notice away.
void SurfacePage::montrerLAvis(bool tropPetit) {
    avis_.set("hidden", !tropPetit);
    for (val* e : {&dessins_, &surface_}) {
        (*e)["style"].set("display", tropPetit ? val("none") : val(""));
    }
}

void SurfacePage::placerLaSurface(double echelle, double gauche, double haut) {
    val style = surface_["style"];
    style.set("left", nombre(gauche) + "px");
    style.set("top", nombre(haut) + "px");
    style.set("transform", "scale(" + nombre(echelle) + ")");
    // The message box and the hints take the same scale.
    document_["documentElement"]["style"].call<void>("setProperty", val("--echelle"),
                                                     nombre(echelle));
}
