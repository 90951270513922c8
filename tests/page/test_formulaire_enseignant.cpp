// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's form, written at build time, against the table of settings: one
// group per row in the table's order, with the row's labels and the values that
// a link carries, and every value it can give one that the game reads back.

#include "formulaire_enseignant.h"
#include "lecture_reglages.h"
#include "reglages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Groupe = std::string;

// What lies between each <fieldset> and its end, in order.
std::vector<Groupe> groupes(const std::string& html) {
    std::vector<Groupe> trouves;
    for (auto debut = html.find("<fieldset>"); debut != std::string::npos;
         debut = html.find("<fieldset>", debut + 1)) {
        const auto fin = html.find("</fieldset>", debut);
        trouves.push_back(html.substr(debut, fin - debut));
    }
    return trouves;
}

// Every opening tag of that element, in order.
std::vector<std::string> balises(const std::string& html, const std::string& element) {
    std::vector<std::string> trouvees;
    for (auto debut = html.find("<" + element + " "); debut != std::string::npos;
         debut = html.find("<" + element + " ", debut + 1)) {
        trouvees.push_back(html.substr(debut, html.find('>', debut) + 1 - debut));
    }
    return trouvees;
}

std::optional<std::string> attribut(const std::string& balise, const std::string& nom) {
    const auto debut = balise.find(" " + nom + "=\"");
    if (debut == std::string::npos) {
        return std::nullopt;
    }
    const auto valeur = debut + nom.size() + 3;
    return balise.substr(valeur, balise.find('"', valeur) - valeur);
}

// The text that follows the tag up to the next one.
std::string texteApres(const std::string& html, const std::string& balise) {
    const auto debut = html.find(balise) + balise.size();
    return html.substr(debut, html.find('<', debut) - debut);
}

TEST(FormulaireEnseignant, holdsOneGroupPerSettingInTheTablesOrderWithItsLabel) {
    const std::string html = formulaireEnseignant();
    EXPECT_EQ(html.rfind("<form id=\"reglages\">", 0), 0u);
    const std::vector<Groupe> trouves = groupes(html);
    ASSERT_EQ(trouves.size(), jeu::tableReglages.size());
    for (std::size_t i = 0; i < trouves.size(); ++i) {
        EXPECT_NE(
            trouves[i].find("<legend>" + std::string(jeu::tableReglages[i].libelle) + "</legend>"),
            std::string::npos)
            << jeu::tableReglages[i].nom;
    }
}

// The game as designed first, checked, by its empty value, then each choice.
TEST(FormulaireEnseignant, givesEachChoiceARadioButtonWithItsValueAndLabel) {
    const std::vector<Groupe> trouves = groupes(formulaireEnseignant());
    ASSERT_EQ(trouves.size(), jeu::tableReglages.size());
    for (std::size_t i = 0; i < trouves.size(); ++i) {
        const jeu::Reglage& r = jeu::tableReglages[i];
        if (r.choix.empty()) {
            continue;
        }
        SCOPED_TRACE(r.nom);
        std::vector<std::pair<std::string, std::string>> attendus{
            {"", std::string(r.libelleParDefaut)}};
        for (const jeu::Choix& c : r.choix) {
            attendus.emplace_back(c.valeur, c.libelle);
        }
        const std::vector<std::string> boutons = balises(trouves[i], "input");
        ASSERT_EQ(boutons.size(), attendus.size());
        for (std::size_t k = 0; k < boutons.size(); ++k) {
            EXPECT_EQ(attribut(boutons[k], "type"), "radio");
            EXPECT_EQ(attribut(boutons[k], "name"), std::string(r.nom));
            EXPECT_EQ(attribut(boutons[k], "value"), attendus[k].first);
            EXPECT_EQ(attribut(boutons[k], "checked").has_value(), k == 0) << attendus[k].first;
            EXPECT_EQ(texteApres(trouves[i], boutons[k]), attendus[k].second);
        }
    }
}

// A whole number from 0 to the largest that the game takes, in digits only,
// empty by default, labelled, described by what it does, and with its error line
// hidden and announced when shown.
TEST(FormulaireEnseignant, givesTheSeedAFieldOfDigitsAsWideAsTheGameReads) {
    const std::string html = formulaireEnseignant();
    const std::vector<Groupe> trouves = groupes(html);
    ASSERT_EQ(trouves.size(), jeu::tableReglages.size());
    int champs = 0;
    for (std::size_t i = 0; i < trouves.size(); ++i) {
        const jeu::Reglage& r = jeu::tableReglages[i];
        if (!r.choix.empty()) {
            continue;
        }
        ++champs;
        SCOPED_TRACE(r.nom);
        const std::vector<std::string> entrees = balises(trouves[i], "input");
        ASSERT_EQ(entrees.size(), 1u);
        const std::string& champ = entrees[0];
        EXPECT_EQ(attribut(champ, "type"), "text");
        EXPECT_EQ(attribut(champ, "name"), std::string(r.nom));
        EXPECT_EQ(attribut(champ, "inputmode"), "numeric");
        EXPECT_EQ(attribut(champ, "pattern"), "[0-9]+");
        EXPECT_EQ(attribut(champ, "data-max"), "4294967295");
        // Kept by the browser for a return from the game.
        EXPECT_FALSE(attribut(champ, "autocomplete").has_value());
        EXPECT_FALSE(attribut(champ, "value").has_value());
        EXPECT_EQ(attribut(champ, "placeholder"), std::string(r.libelleParDefaut));
        const auto id = attribut(champ, "id");
        ASSERT_TRUE(id.has_value());
        EXPECT_NE(
            trouves[i].find("<label for=\"" + *id + "\">Nombre entier de 0 à 4294967295</label>"),
            std::string::npos);
        const auto erreur = attribut(champ, "aria-errormessage");
        ASSERT_TRUE(erreur.has_value());
        const std::vector<std::string> lignes = balises(trouves[i], "p");
        ASSERT_EQ(lignes.size(), 2u);
        EXPECT_EQ(attribut(lignes[0], "id"), attribut(champ, "aria-describedby"));
        EXPECT_FALSE(attribut(lignes[0], "hidden").has_value());
        EXPECT_EQ(texteApres(trouves[i], lignes[0]),
                  "Facultatif : le même nombre donne la même série à toute la classe.");
        EXPECT_EQ(attribut(lignes[1], "id"), erreur);
        EXPECT_EQ(attribut(lignes[1], "role"), "alert");
        EXPECT_TRUE(attribut(lignes[1], "hidden").has_value());
    }
    EXPECT_EQ(champs, 1);
}

// Each value that a radio button gives, alone in a link, changes the game and
// raises no notice; the seed field's ends are read, one past the end is not.
TEST(FormulaireEnseignant, givesOnlyValuesThatTheGameReads) {
    const std::string html = formulaireEnseignant();
    std::size_t choix = 0;
    for (const std::string& bouton : balises(html, "input")) {
        const std::string nom = attribut(bouton, "name").value_or("");
        const std::string valeur = attribut(bouton, "value").value_or("");
        if (attribut(bouton, "type") != "radio" || valeur.empty()) {
            continue;
        }
        const jeu::LectureReglages lu = jeu::lireReglages("?" + nom + "=" + valeur);
        EXPECT_EQ(lu.avis, "") << nom << '=' << valeur;
        EXPECT_NE(lu.reglages, jeu::Reglages{}) << nom << '=' << valeur;
        ++choix;
    }
    std::size_t attendus = 0;
    for (const jeu::Reglage& r : jeu::tableReglages) {
        attendus += r.choix.size();
    }
    EXPECT_EQ(choix, attendus);
    const std::vector<std::string> nombres = balises(html, "input type=\"text\"");
    ASSERT_EQ(nombres.size(), 1u);
    const std::string nom = attribut(nombres[0], "name").value_or("");
    for (const std::string& valeur :
         {std::string("0"), attribut(nombres[0], "data-max").value_or("")}) {
        const jeu::LectureReglages lu = jeu::lireReglages("?" + nom + "=" + valeur);
        EXPECT_EQ(lu.avis, "") << valeur;
        EXPECT_EQ(lu.reglages.graine, std::stoul(valeur)) << valeur;
    }
    EXPECT_NE(jeu::lireReglages("?" + nom + "=4294967296").avis, "");
}

} // namespace
