// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The recap's table made from the core's words, each text set as text.

#include "bilan_page.h"

#include "element_controle.h"
#include "places_page.h"
#include "textes_bilan.h"

#include <string>

using emscripten::val;

BilanPage::BilanPage(val document, val surface)
    : document_(std::move(document)), surface_(std::move(surface)), table_(val::undefined()) {}

// Its text as text: an answer typed as "<b>" stays those three characters.
val BilanPage::element(const char* balise, std::string_view texte) const {
    val e = document_.call<val>("createElement", val(balise));
    if (!texte.empty()) {
        e.set("textContent", std::string(texte));
    }
    return e;
}

void BilanPage::montrer(const jeu::Bilan& bilan) {
    cacher();
    val table = element("table");
    table.set("id", val("bilan"));
    table.set("className", val("bilan"));
    val style = table["style"];
    style.set("left", px(placeDuBilan.gauche));
    style.set("top", px(placeDuBilan.haut));
    style.set("width", px(placeDuBilan.largeur));
    table.call<void>("appendChild", element("caption", jeu::titreBilan));

    val entetes = element("tr");
    for (const std::string_view colonne : jeu::colonnesBilan) {
        val th = element("th", colonne);
        th.call<void>("setAttribute", val("scope"), val("col"));
        entetes.call<void>("appendChild", th);
    }
    val thead = element("thead");
    thead.call<void>("appendChild", entetes);
    table.call<void>("appendChild", thead);

    // Each row headed by its question's number.
    val tbody = element("tbody");
    for (const jeu::LigneBilan& ligne : bilan.lignes()) {
        const auto cellules = jeu::cellulesBilan(ligne);
        val numero = element("th", cellules[0]);
        numero.call<void>("setAttribute", val("scope"), val("row"));
        val tr = element("tr");
        tr.call<void>("appendChild", numero);
        for (std::size_t k = 1; k < cellules.size(); ++k) {
            tr.call<void>("appendChild", element("td", cellules[k]));
        }
        tbody.call<void>("appendChild", tr);
    }
    table.call<void>("appendChild", tbody);

    val score = element("td", jeu::ligneScoreBilan(bilan.score()));
    score.set("colSpan", static_cast<int>(jeu::colonnesBilan.size()));
    val pied = element("tr");
    pied.call<void>("appendChild", score);
    val tfoot = element("tfoot");
    tfoot.call<void>("appendChild", pied);
    table.call<void>("appendChild", tfoot);

    surface_.call<void>("appendChild", table);
    table_ = table;
}

void BilanPage::cacher() {
    if (!table_.isUndefined()) {
        table_.call<void>("remove");
        table_ = val::undefined();
    }
}
