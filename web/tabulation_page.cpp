// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The first Tab or Shift+Tab while no control has the focus.

#include "tabulation_page.h"

#include "disposition.h"

#include <string>

using emscripten::val;
using jeu::Controle;
using jeu::indice;

// Gives the focus to one end of the tab order when Tab is pressed and no control holds it,
// choosing among the controls shown at that moment. Both controles and visibles are kept by
// reference, so they must outlive this object.
TabulationPage::TabulationPage(val document, const ControlesPage& controles,
                               const std::array<bool, jeu::tousLesControles.size()>& visibles)
    : document_(std::move(document)), controles_(controles), visibles_(visibles) {}

void TabulationPage::tabulationSansFocus(const val& evenement) {
    if (evenement["key"].as<std::string>() != "Tab" || evenement["ctrlKey"].as<bool>() ||
        evenement["altKey"].as<bool>() || evenement["metaKey"].as<bool>()) {
        return;
    }
    const val actif = document_["activeElement"];
    // With nothing focused, browsers report the body, the root element or null.
    if (!actif.isNull() && !actif.strictlyEquals(document_["body"]) &&
        !actif.strictlyEquals(document_["documentElement"])) {
        return;
    }
    const auto arret = premierArret(evenement["shiftKey"].as<bool>());
    if (!arret) {
        return;
    }
    // Without this, the browser's own Tab would then move on from the control just focused.
    evenement.call<void>("preventDefault");
    controles_.dejaFait(*arret).call<void>("focus");
}

std::optional<Controle> TabulationPage::premierArret(bool dernier) const {
    std::optional<Controle> arret;
    for (const jeu::Disposition& d : jeu::disposition) {
        const bool candidat = d.ordreTab >= 0 && visibles_[indice(d.controle)] &&
                              !controles_.dejaFait(d.controle).isUndefined();
        // The != reverses the comparison for Shift+Tab: with orders 1, 3, 2, Tab keeps 1, while
        // Shift+Tab takes 1, then 3, and passes over 2.
        if (candidat && (!arret || (d.ordreTab < jeu::dispositionDe(*arret).ordreTab) != dernier)) {
            arret = d.controle;
        }
    }
    return arret;
}
