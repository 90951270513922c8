// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's form as HTML, written at build time from the settings' table.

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

// Digits only: a text field, since a number field takes "5.5", "1e3" or "-1", and
// in some browsers reads "12,5" as 125; the script also holds it to the largest
// seed. It keeps what was typed when the teacher comes back from the game.
std::string champDeNombre(const jeu::Reglage& r) {
    const std::string champ = "champ-" + std::string(r.nom);
    const std::string aide = "aide-" + std::string(r.nom);
    const std::string erreur = "erreur-" + std::string(r.nom);
    const std::string plage = "de 0 à " + grainePlusGrande;
    return element("label", {{"for", champ}}, "Nombre entier " + plage) +
           ouvrante("input", {{"type", "text"},
                              {"id", champ},
                              {"name", std::string(r.nom)},
                              {"inputmode", "numeric"},
                              {"pattern", "[0-9]+"},
                              {"data-max", grainePlusGrande},
                              {"spellcheck", "false"},
                              {"placeholder", std::string(r.libelleParDefaut)},
                              {"aria-describedby", aide},
                              {"aria-errormessage", erreur}}) +
           "\n" +
           element("p", {{"id", aide}, {"class", "aide"}},
                   "Facultatif : le même nombre donne la même série à toute la classe.") +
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
