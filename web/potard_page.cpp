// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The slider stepped by its keys, by a held press on its track, and by the finger's step buttons.

#include "potard_page.h"

#include "disposition.h"
#include "durees.h"
#include "echelle.h"
#include "element_controle.h"

#include <emscripten/em_js.h>
#include <emscripten/em_macros.h>

#include <algorithm>
#include <string>

using emscripten::val;
using jeu::Controle;

namespace {

// clang-format off
// JavaScript, which clang-format would break. A slider step by key sets the
// thumb through this, one trip out of C++: through embind, a property's name is
// made a JavaScript string afresh and its value a handle of its own, four or five
// trips each as long as the browser's own work for the step.

EM_JS(void, poserValeur, (emscripten::EM_VAL element, int valeur), {
    Emval.toValue(element).value = valeur;
});
// clang-format on

} // namespace

PotardPage::PotardPage(val document, Relais& relais, ControlesPage& controles,
                       const SurfacePage& surface, std::function<void()> changement)
    : document_(std::move(document)), relais_(relais), controles_(controles), surface_(surface),
      changement_(std::move(changement)) {}

void PotardPage::placer(int position) {
    position = std::clamp(position, jeu::potardMin, jeu::potardMax);
    if (position == potard_) {
        return;
    }
    potard_ = position;
    montrerLaPosition();
    signalerPotard();
}

void PotardPage::evenement(EvenementPage e, const val& detail) {
    switch (e) {
    case EvenementPage::potardSaisie:
        // The pointer moved the thumb: the page's own value is the position now.
        potard_ = controles_.controle(Controle::potard)["valueAsNumber"].as<int>();
        signalerPotard();
        break;
    case EvenementPage::potardTouche:
    case EvenementPage::potardToucheLevee:
        // These come through touche(), by the key's rank.
        break;
    case EvenementPage::potardAppui:
        appuiSurPotard(detail);
        break;
    case EvenementPage::pointeurBouge:
        if (piste_) {
            piste_ = detail["clientX"].as<double>();
        }
        break;
    case EvenementPage::repetitionPiste:
        // Until the thumb reaches the pointer; the press itself goes on.
        repetition_ = val::undefined();
        if (piste_ && pasDePisteVers(*piste_)) {
            repeterLaPiste(jeu::intervalleDeRepetition);
        }
        break;
    case EvenementPage::pointeurLache:
        arreterLaPiste();
        if (glisse_) {
            glisse_ = false;
            signalerPotard();
        }
        break;
    case EvenementPage::doigtAppui:
        appuiDuDoigt(detail);
        break;
    case EvenementPage::doigtLache:
        lacherLeDoigt();
        break;
    case EvenementPage::repetitionDoigt:
        repetitionDoigt_ = val::undefined();
        pasDuDoigt();
        repetitionDoigt_ =
            relais_.plusTard(jeu::intervalleDeRepetition, EvenementPage::repetitionDoigt);
        break;
    case EvenementPage::doigtBouge:
        suivreLeDoigt(detail);
        break;
    default:
        break;
    }
}

void PotardPage::touche(EvenementPage e, const ToucheDuPotard& t) {
    if (e == EvenementPage::potardTouche) {
        potard_ = positionApresTouche(t, potard_);
        montrerLaPosition();
    }
    // Every key press reports, even one that cannot move the slider (Left at 0),
    // and its release once more, at the position reached.
    signalerPotard();
}

// A press on the thumb, or a finger anywhere on the slider, is the browser's own
// drag. The mouse on the track beside the thumb pages towards the pointer, where
// the browser's range input would jump to it; held, it pages again at the game's
// pace of repetition, as Qt's slider does, until the thumb reaches the pointer.
// The release is listened for on the whole document, since the pointer may leave
// the slider before it; capturing the pointer instead would stop WebKit's own
// drag of the thumb, so only the track's press, which is ours, captures it.
void PotardPage::appuiSurPotard(const val& evenement) {
    const val potard = controles_.controle(Controle::potard);
    glisse_ = true;
    if (evenement["pointerType"].as<std::string>() != "mouse" ||
        evenement["button"].as<int>() != 0) {
        return;
    }
    const double x = evenement["clientX"].as<double>();
    if (surLePouce(piste(), potard_, x)) {
        return;
    }
    evenement.call<void>("preventDefault");
    val::module_property("capturer")(potard, evenement["pointerId"]);
    potard.call<void>("focus");
    piste_ = x;
    if (pasDePisteVers(x)) {
        repeterLaPiste(jeu::premiereRepetition);
    }
}

PistePotard PotardPage::piste() const {
    const val boite = controles_.dejaFait(Controle::potard).call<val>("getBoundingClientRect");
    return {boite["left"].as<double>(), boite["width"].as<double>(), surface_.echelle()};
}

void PotardPage::repeterLaPiste(int delai) {
    repetition_ = relais_.plusTard(delai, EvenementPage::repetitionPiste);
}

// Made only where the screen can be touched: with a mouse alone the window stays
// as designed. Pressed, a button steps the slider as an arrow key does; held, it
// steps again at the game's pace of repetition, as a press on the track pages,
// while the finger stays on it.
void PotardPage::faireLesBoutonsDuDoigt(bool visible) {
    if (!val::global("matchMedia")(val("(any-pointer: coarse)"))["matches"].as<bool>()) {
        return;
    }
    for (const jeu::BoutonDuDoigt& b : jeu::boutonsDuDoigt) {
        val e = document_.call<val>("createElement", val("button"));
        e.set("type", val("button"));
        e.set("id", std::string(b.nom));
        e.set("className", val("doigt"));
        e.set("tabIndex", -1);
        e.set("textContent", std::string(b.texte));
        e.call<void>("setAttribute", val("aria-label"), std::string(b.nomAccessible));
        e.call<void>("setAttribute", val("data-pas"), b.pas);
        val s = e["style"];
        s.set("left", px(b.place.gauche));
        s.set("top", px(b.place.haut));
        s.set("width", px(b.place.largeur));
        s.set("height", px(b.place.hauteur));
        s.set("display", visible ? val("") : val("none"));
        surface_.element().call<void>("appendChild", e);
        relais_.relayer(e, "pointerdown", EvenementPage::doigtAppui);
        relais_.relayer(e, "pointermove", EvenementPage::doigtBouge);
        for (const char* fin : {"pointerup", "pointercancel", "lostpointercapture"}) {
            relais_.relayer(e, fin, EvenementPage::doigtLache);
        }
        doigts_.push_back(e);
    }
}

void PotardPage::montrerLesDoigts(bool visible) {
    for (val& doigt : doigts_) {
        doigt["style"].set("display", visible ? val("") : val("none"));
    }
}

void PotardPage::appuiDuDoigt(const val& evenement) {
    if (evenement["button"].as<int>() != 0) {
        return;
    }
    // No focus, no text selection, no mouse events made up from the touch.
    evenement.call<void>("preventDefault");
    const val bouton = evenement["currentTarget"];
    val::module_property("capturer")(bouton, evenement["pointerId"]);
    lacherLeDoigt();
    pasTenu_ = std::stoi(bouton.call<std::string>("getAttribute", val("data-pas")));
    pasDuDoigt();
    repetitionDoigt_ = relais_.plusTard(jeu::premiereRepetition, EvenementPage::repetitionDoigt);
}

// Off its button, as on the desktop, a held finger steps no more; back on it, it
// steps again at the pace of a held button. The button keeps the finger's moves
// (capturer), wherever it goes.
void PotardPage::suivreLeDoigt(const val& evenement) {
    if (pasTenu_ == 0) {
        return;
    }
    const val r = evenement["currentTarget"].call<val>("getBoundingClientRect");
    const double x = evenement["clientX"].as<double>();
    const double y = evenement["clientY"].as<double>();
    const bool dessus = x >= r["left"].as<double>() && x < r["right"].as<double>() &&
                        y >= r["top"].as<double>() && y < r["bottom"].as<double>();
    const bool repete = !repetitionDoigt_.isUndefined();
    if (dessus && !repete) {
        repetitionDoigt_ =
            relais_.plusTard(jeu::intervalleDeRepetition, EvenementPage::repetitionDoigt);
    } else if (!dessus && repete) {
        val::global("clearTimeout")(repetitionDoigt_);
        repetitionDoigt_ = val::undefined();
    }
}

// As an arrow key: one step, reported even at an end.
void PotardPage::pasDuDoigt() {
    potard_ = std::clamp(potard_ + pasTenu_, jeu::potardMin, jeu::potardMax);
    montrerLaPosition();
    signalerPotard();
}

// And, as at a key's release, once more at the position reached.
void PotardPage::lacherLeDoigt() {
    if (!repetitionDoigt_.isUndefined()) {
        val::global("clearTimeout")(repetitionDoigt_);
        repetitionDoigt_ = val::undefined();
    }
    if (pasTenu_ != 0) {
        pasTenu_ = 0;
        signalerPotard();
    }
}

bool PotardPage::pasDePisteVers(double x) {
    const auto apres = pasDePiste(piste(), potard_, x);
    if (!apres) {
        return false;
    }
    potard_ = *apres;
    montrerLaPosition();
    signalerPotard();
    return true;
}

void PotardPage::arreterLaPiste() {
    if (!repetition_.isUndefined()) {
        val::global("clearTimeout")(repetition_);
        repetition_ = val::undefined();
    }
    piste_.reset();
}

// The slider's thumb at potard_.
void PotardPage::montrerLaPosition() {
    poserValeur(controles_.controle(Controle::potard).as_handle(), potard_);
}

void PotardPage::signalerPotard() {
    if (changement_) {
        changement_();
    }
}
