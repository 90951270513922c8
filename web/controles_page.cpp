// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Each control made, from the layout table, the first time the game uses it.

#include "controles_page.h"

#include <algorithm>
#include <string>

using emscripten::val;
using jeu::Controle;
using jeu::indice;

ControlesPage::ControlesPage(val document, val surface, Relais& relais, ImagesPage& images,
                             std::function<EtatDesControles(Controle)> etat)
    : document_(std::move(document)), surface_(std::move(surface)), relais_(relais),
      images_(images), etat_(std::move(etat)),
      elements_(jeu::tousLesControles.size(), val::undefined()),
      styles_(jeu::tousLesControles.size(), val::undefined()) {}

const val& ControlesPage::controle(Controle c) {
    if (elements_[indice(c)].isUndefined()) {
        creer(jeu::dispositionDe(c));
    }
    return elements_[indice(c)];
}

const val& ControlesPage::dejaFait(Controle c) const {
    return elements_[indice(c)];
}

val& ControlesPage::style(Controle c) {
    return styles_[indice(c)];
}

// Made as it would have been at start-up: the game's state so far, its place in
// the drawing and tab orders, its listeners. A control of the first screen is
// taken as the page's HTML holds it, already in its place.
void ControlesPage::creer(const jeu::Disposition& d) {
    const std::string id(jeu::nomControle(d.controle));
    val e = surface_.call<val>("querySelector", val("#" + id));
    const bool deLaPage = !e.isNull();
    if (!deLaPage) {
        e = fabriquer(elementDe(d, etat_(d.controle)));
    }
    if (d.genre == jeu::Genre::image) {
        images_.tracerLImage(d);
    }
    elements_[indice(d.controle)] = e;
    styles_[indice(d.controle)] = e["style"];
    // After terminer() the surface holds only its last words.
    if (!termines_ && !deLaPage) {
        ranger(d.controle);
    }
    ecouter(d.controle);
}

val ControlesPage::fabriquer(const ElementDeControle& m) const {
    val e = document_.call<val>("createElement", val(m.balise));
    for (const auto& [nom, valeur] : m.attributs) {
        e.call<void>("setAttribute", nom, valeur);
    }
    val style = e["style"];
    for (const auto& [nom, valeur] : m.styles) {
        style.call<void>("setProperty", nom, valeur);
    }
    if (!m.texte.empty()) {
        e.set("textContent", m.texte);
    }
    if (m.remplissage >= 0) {
        val remplissage = document_.call<val>("createElement", val("div"));
        remplissage["style"].set("height", std::to_string(m.remplissage) + "%");
        e.call<void>("appendChild", remplissage);
    }
    return e;
}

// Before the next control of the surface's order already made, as if every
// control had been there from the start.
void ControlesPage::ranger(Controle c) {
    static const auto ordre = ordreDansLaSurface();
    const auto suivants = std::find(ordre.begin(), ordre.end(), c) + 1;
    const auto suivant = std::find_if(suivants, ordre.end(), [this](Controle autre) {
        return !elements_[indice(autre)].isUndefined();
    });
    if (suivant == ordre.end()) {
        surface_.call<void>("appendChild", elements_[indice(c)]);
    } else {
        surface_.call<void>("insertBefore", elements_[indice(c)], elements_[indice(*suivant)]);
    }
}

void ControlesPage::ecouter(Controle c) {
    const val e = controle(c);
    switch (c) {
    case Controle::depart:
        relais_.relayerBouton(e, EvenementPage::clicDepart);
        break;
    case Controle::valid:
        relais_.relayerBouton(e, EvenementPage::clicValid);
        break;
    case Controle::ok:
        relais_.relayerBouton(e, EvenementPage::clicOk);
        break;
    case Controle::quit:
        relais_.relayerBouton(e, EvenementPage::clicQuit);
        break;
    case Controle::potard:
        relais_.relayer(e, "input", EvenementPage::potardSaisie);
        relais_.relayerLesTouches(e, "keydown", EvenementPage::potardTouche, true);
        relais_.relayerLesTouches(e, "keyup", EvenementPage::potardToucheLevee, false);
        relais_.relayer(e, "pointerdown", EvenementPage::potardAppui);
        relais_.relayer(e, "pointermove", EvenementPage::pointeurBouge);
        relais_.relayer(document_, "pointerup", EvenementPage::pointeurLache);
        relais_.relayer(document_, "pointercancel", EvenementPage::pointeurLache);
        break;
    case Controle::rep:
        relais_.deselectionnerEnPartant(e);
        break;
    default:
        break;
    }
}

void ControlesPage::terminer(const val& fin) {
    termines_ = true;
    surface_.call<void>("replaceChildren", fin);
}
