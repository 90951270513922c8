// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formulaire_enseignant.h"

#include "element_controle.h"
#include "reglages.h"

#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Attributs = std::vector<std::pair<std::string_view, std::string>>;

// The largest seed that a link may carry: the game keeps it in this type.
const std::string grainePlusGrande =
    std::to_string(std::numeric_limits<decltype(jeu::Reglages::graine)::value_type>::max());

std::string ouvrante(std::string_view balise, const Attributs& attributs) {
    std::string html = "<" + std::string(balise);
    for (const auto& [nom, valeur] : attributs) {
        html += " " + std::string(nom) + "=\"";
        echapper(html, valeur);
        html += '"';
    }
    return html + ">";
}

std::string element(std::string_view balise, const Attributs& attributs, std::string_view texte) {
    std::string html = ouvrante(balise, attributs);
    echapper(html, texte);
    return html + "</" + std::string(balise) + ">\n";
}

std::string boutonRadio(const jeu::Reglage& r, std::string_view valeur, std::string_view libelle) {
    Attributs attributs{
        {"type", "radio"}, {"name", std::string(r.nom)}, {"value", std::string(valeur)}};
    if (valeur.empty()) {
        attributs.emplace_back("checked", "");
    }
    std::string html = "<label class=\"choix\">" + ouvrante("input", attributs);
    echapper(html, libelle);
    return html + "</label>\n";
}

std::string boutonsRadio(const jeu::Reglage& r) {
    std::string html = boutonRadio(r, "", r.libelleParDefaut);
    for (const jeu::Choix& c : r.choix) {
        html += boutonRadio(r, c.valeur, c.libelle);
    }
    return html;
}

std::string champDeNombre(const jeu::Reglage& r) {
    const std::string champ = "champ-" + std::string(r.nom);
    const std::string erreur = "erreur-" + std::string(r.nom);
    const std::string plage = "de 0 à " + grainePlusGrande;
    return element("label", {{"for", champ}}, "Nombre entier " + plage) +
           ouvrante("input", {{"type", "number"},
                              {"id", champ},
                              {"name", std::string(r.nom)},
                              {"min", "0"},
                              {"max", grainePlusGrande},
                              {"step", "1"},
                              {"inputmode", "numeric"},
                              {"autocomplete", "off"},
                              {"placeholder", std::string(r.libelleParDefaut)},
                              {"aria-errormessage", erreur}}) +
           "\n" +
           element("p", {{"id", erreur}, {"class", "erreur"}, {"role", "alert"}, {"hidden", ""}},
                   "Ce n'est pas un nombre entier " + plage + " : le lien ne le donne pas.");
}

} // namespace

std::string formulaireEnseignant() {
    std::string html = "<form id=\"reglages\">\n";
    for (const jeu::Reglage& r : jeu::tableReglages) {
        html += "<fieldset>\n" + element("legend", {}, r.libelle) +
                (r.choix.empty() ? champDeNombre(r) : boutonsRadio(r)) + "</fieldset>\n";
    }
    return html + "</form>";
}
