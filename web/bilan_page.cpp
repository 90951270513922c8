// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The recap's heading and table made from the core's words, each text set as text.

#include "bilan_page.h"

#include "element_controle.h"
#include "places_page.h"
#include "textes_bilan.h"

#include <string>

using emscripten::val;

BilanPage::BilanPage(val document, val surface)
    : document_(std::move(document)), surface_(std::move(surface)), bilan_(val::undefined()) {}

// Its text as text: an answer typed as "<b>" stays those three characters.
val BilanPage::element(const char* balise, std::string_view texte) const {
    val e = document_.call<val>("createElement", val(balise));
    if (!texte.empty()) {
        e.set("textContent", std::string(texte));
    }
    return e;
}

// The day as the pupil's device has it; the first name as typed, which no
// form holds, no storage keeps and the browser offers nowhere again.
val BilanPage::entete() const {
    val entete = element("div");
    entete.set("className", val("entete"));
    const val maintenant = val::global("Date").new_();
    val date = element("p", jeu::dateDuBilan(maintenant.call<int>("getFullYear"),
                                             maintenant.call<int>("getMonth") + 1,
                                             maintenant.call<int>("getDate")));
    date.set("className", val("date"));
    entete.call<void>("appendChild", date);
    val champ = element("input");
    champ.set("type", val("text"));
    champ.set("autocomplete", val("off"));
    champ.set("spellcheck", false);
    // A name written right to left stays so.
    champ.set("dir", val("auto"));
    val prenom = element("label", jeu::libellePrenom);
    prenom.call<void>("appendChild", champ);
    entete.call<void>("appendChild", prenom);
    if (!reglages_.empty()) {
        val mots = element("p", reglages_);
        mots.set("className", val("mots"));
        entete.call<void>("appendChild", mots);
    }
    return entete;
}

val BilanPage::table(const jeu::Bilan& bilan) const {
    val table = element("table");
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
    return table;
}

void BilanPage::montrer(const jeu::Bilan& bilan) {
    cacher();
    bilan_ = element("div");
    bilan_.set("id", val("bilan"));
    bilan_.set("className", val("bilan"));
    val style = bilan_["style"];
    style.set("left", px(placeDuBilan.gauche));
    style.set("top", px(placeDuBilan.haut));
    style.set("width", px(placeDuBilan.largeur));
    bilan_.call<void>("appendChild", entete());
    bilan_.call<void>("appendChild", table(bilan));
    surface_.call<void>("appendChild", bilan_);
}

void BilanPage::cacher() {
    if (!bilan_.isUndefined()) {
        bilan_.call<void>("remove");
        bilan_ = val::undefined();
    }
}
