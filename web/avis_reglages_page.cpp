// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings' line made as text and kept in its place as the surface is fitted.

#include "avis_reglages_page.h"

#include "element_controle.h"

#include <string>

using emscripten::val;

namespace {

std::string px(double x) {
    return nombre(x) + "px";
}

} // namespace

AvisReglagesPage::AvisReglagesPage(val document)
    : document_(std::move(document)), avis_(val::undefined()) {}

void AvisReglagesPage::montrer(std::string_view avis, std::string_view reglages,
                               const val& surface) {
    const std::string_view texte = avis.empty() ? reglages : avis;
    if (texte.empty()) {
        return;
    }
    auReposSeulement_ = avis.empty();
    avis_ = document_.call<val>("createElement", val("p"));
    avis_.set("id", val("reglages"));
    // What the link said reaches the page as text only, never as markup.
    avis_.set("textContent", std::string(texte));
    // Placed by the next fit.
    avis_.set("hidden", true);
    surface["parentNode"].call<void>("appendChild", avis_);
}

void AvisReglagesPage::placer(const std::optional<PlaceDeLAvis>& place) {
    if (avis_.isUndefined() || place == place_) {
        return;
    }
    place_ = place;
    cacherOuMontrer();
    if (!place) {
        return;
    }
    avis_.set("className", val(place->sousLaSurface ? "reglages sous" : "reglages coin"));
    val style = avis_["style"];
    style.set("left", px(place->zone.gauche));
    style.set("top", px(place->zone.haut));
    style.set("width", px(place->zone.largeur));
    style.set("height", px(place->zone.hauteur));
}

void AvisReglagesPage::auRepos(bool repos) {
    repos_ = repos;
    if (!avis_.isUndefined()) {
        cacherOuMontrer();
    }
}

void AvisReglagesPage::cacherOuMontrer() {
    avis_.set("hidden", !place_ || (auReposSeulement_ && !repos_));
}

void AvisReglagesPage::retirer() {
    if (!avis_.isUndefined()) {
        avis_.call<void>("remove");
    }
}
