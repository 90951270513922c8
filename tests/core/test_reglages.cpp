// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "extrait.h"
#include "lecture_reglages.h"
#include "question.h"
#include "reglages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using jeu::Nombres;
using jeu::Reglages;
// Settings written in full, in the order of their members.
using Q = jeu::Questions;
using N = jeu::Nombres;

// Characters, not bytes: what a reader counts on the line.
std::size_t caracteres(const std::string& utf8) {
    std::size_t n = 0;
    for (char c : utf8) {
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

TEST(TableReglages, chaqueReglageANomLibelleEtChoixDistinctsEnMinusculesSimples) {
    std::set<std::string_view> noms;
    for (const jeu::Reglage& r : jeu::tableReglages) {
        EXPECT_TRUE(noms.insert(r.nom).second) << r.nom;
        EXPECT_FALSE(r.libelle.empty()) << r.nom;
        EXPECT_FALSE(r.libelleParDefaut.empty()) << r.nom;
        std::set<std::string_view> valeurs;
        std::set<std::string_view> libelles{r.libelleParDefaut};
        for (const jeu::Choix& c : r.choix) {
            EXPECT_TRUE(valeurs.insert(c.valeur).second) << r.nom << '=' << c.valeur;
            EXPECT_TRUE(libelles.insert(c.libelle).second) << r.nom << '=' << c.valeur;
            EXPECT_FALSE(c.valeur.empty()) << r.nom;
            for (char x : c.valeur) {
                EXPECT_TRUE(x >= 'a' && x <= 'z') << r.nom << '=' << c.valeur;
            }
        }
    }
    EXPECT_EQ(noms, (std::set<std::string_view>{"questions", "graduation", "nombres", "graine",
                                                "bilan"}));
}

TEST(TableReglages, chaqueChoixLuSeulDonneSonReglageSansAvis) {
    for (const jeu::Reglage& r : jeu::tableReglages) {
        std::vector<Reglages> obtenus;
        for (const jeu::Choix& c : r.choix) {
            const std::string lien = "?" + std::string(r.nom) + "=" + std::string(c.valeur);
            const jeu::LectureReglages lu = jeu::lireReglages(lien);
            EXPECT_EQ(lu.avis, "") << lien;
            EXPECT_NE(lu.reglages, Reglages{}) << lien;
            EXPECT_EQ(std::ranges::count(obtenus, lu.reglages), 0) << lien;
            obtenus.push_back(lu.reglages);
        }
    }
}

// The labels name no range, since each graduation draws its own: what they say
// of the signs holds on every line.
TEST(TableReglages, lesLibellesDesNombresDisentVraiATouteGraduation) {
    const jeu::Reglage& nombres = jeu::tableReglages[2];
    ASSERT_EQ(nombres.nom, "nombres");
    struct Signes {
        std::string_view libelle;
        std::string lien;
        bool positifs, negatifs;
    };
    const Signes cas[] = {
        {nombres.libelleParDefaut, "", true, true},
        {nombres.choix[0].libelle, "&nombres=" + std::string(nombres.choix[0].valeur), true, false},
        {nombres.choix[1].libelle, "&nombres=" + std::string(nombres.choix[1].valeur), false, true},
    };
    EXPECT_EQ(cas[0].libelle, "Positifs et négatifs");
    EXPECT_EQ(cas[1].libelle, "Positifs seulement");
    EXPECT_EQ(cas[2].libelle, "Négatifs seulement");
    for (const char* graduation : {"dixiemes", "centiemes", "milliemes"}) {
        for (const Signes& c : cas) {
            const std::string lien = "?graduation=" + std::string(graduation) + c.lien;
            const jeu::LectureReglages lu = jeu::lireReglages(lien);
            ASSERT_EQ(lu.avis, "") << lien;
            bool positif = false;
            bool negatif = false;
            jeu::Generateur g;
            g.semer(9);
            for (int n = 0; n < 50; ++n) {
                jeu::Serie s;
                jeu::tirage(s, g, lu.reglages);
                for (std::uint8_t i = 1; i <= 10; ++i) {
                    positif |= s.valeur(i) > 0;
                    negatif |= s.valeur(i) < 0;
                }
            }
            EXPECT_EQ(positif, c.positifs) << lien;
            EXPECT_EQ(negatif, c.negatifs) << lien;
        }
    }
}

struct Lien {
    std::string lien;
    Reglages attendus;
    std::string avis;
};

void lireChaque(std::span<const Lien> cas) {
    for (const Lien& c : cas) {
        const jeu::LectureReglages lu = jeu::lireReglages(c.lien);
        // A link of 100 000 characters is named by its start.
        EXPECT_EQ(lu.reglages, c.attendus) << c.lien.substr(0, 80);
        EXPECT_EQ(lu.avis, c.avis) << c.lien.substr(0, 80);
    }
}

const Reglages parDefaut{};
const Reglages lire{Q::lire, N::tous, {}, false};

TEST(LireReglages, comprendLesBonsLiensEtLaisseLeJeuTelQuelSansReglage) {
    const Lien cas[] = {
        {"", parDefaut, ""},
        {"?", parDefaut, ""},
        {"?questions=placer", {Q::placer, N::tous, {}, false}, ""},
        {"?questions=lire&bilan=oui", {Q::lire, N::tous, {}, true}, ""},
        {"?nombres=positifs", {Q::placerEtLire, N::positifs, {}, false}, ""},
        {"?nombres=negatifs&questions=placer", {Q::placer, N::negatifs, {}, false}, ""},
        {"?graine=0", {Q::placerEtLire, N::tous, 0, false}, ""},
        {"?graine=4294967295", {Q::placerEtLire, N::tous, 4294967295U, false}, ""},
        {"?graine=007", {Q::placerEtLire, N::tous, 7, false}, ""},
        // The browser may give the query with or without its "?", and a form encodes.
        {"questions=lire", lire, ""},
        {"?questions=l%69re", lire, ""},
        {"?%71uestions=lire", lire, ""},
        {"?&&questions=lire&", lire, ""},
    };
    lireChaque(cas);
}

TEST(LireReglages, unReglageMalDitGardeSonDefautEtLeNommeSurUneLigne) {
    const Lien cas[] = {
        {"?nombres=decimaux", parDefaut, "Réglage non compris : nombres=decimaux"},
        // The default is the link that says nothing: it has no value of its own.
        {"?bilan=oui&graine=12&nombres=tous",
         {Q::placerEtLire, N::tous, 12, true},
         "Réglage non compris : nombres=tous"},
        {"?couleur=rouge&questions=lire", lire, "Réglage non compris : couleur=rouge"},
        {"?questions=lire&questions=placer", parDefaut, "Réglage non compris : questions (répété)"},
        {"?bilan=oui&questions=lire&bilan=oui&bilan=non", lire,
         "Réglage non compris : bilan (répété)"},
        {"?questions=", parDefaut, "Réglage non compris : questions="},
        {"?bilan&questions=lire", lire, "Réglage non compris : bilan"},
        {"?=lire", parDefaut, "Réglage non compris : =lire"},
        // Exactly as the table writes them: no other case, no accent.
        {"?Questions=lire", parDefaut, "Réglage non compris : Questions=lire"},
        {"?questions=LIRE", parDefaut, "Réglage non compris : questions=LIRE"},
        {"?BILAN=OUI", parDefaut, "Réglage non compris : BILAN=OUI"},
        {"?nombres=n%C3%A9gatifs", parDefaut, "Réglage non compris : nombres=négatifs"},
        {"?nombres=négatifs", parDefaut, "Réglage non compris : nombres=négatifs"},
        {"?questions=lire+", parDefaut, "Réglage non compris : questions=lire "},
        {"?questions=%20lire", parDefaut, "Réglage non compris : questions= lire"},
        // A seed is a whole number from 0 to 4294967295, digits only.
        {"?graine=abc", parDefaut, "Réglage non compris : graine=abc"},
        {"?graine=99999999999", parDefaut, "Réglage non compris : graine=99999999999"},
        {"?graine=4294967296", parDefaut, "Réglage non compris : graine=4294967296"},
        {"?graine=-1", parDefaut, "Réglage non compris : graine=-1"},
        {"?graine=%2B5", parDefaut, "Réglage non compris : graine=+5"},
        {"?graine=12abc", parDefaut, "Réglage non compris : graine=12abc"},
        {"?graine=+12", parDefaut, "Réglage non compris : graine= 12"},
        {"?graine=1.5", parDefaut, "Réglage non compris : graine=1.5"},
    };
    lireChaque(cas);
}

TEST(LireReglages, unLienHostileNeDonneQueDuTexteSimpleEtCourt) {
    const std::string longue(100'000, 'x');
    const Lien cas[] = {
        {"?questions=%3Cscript%3Ealert(1)%3C/script%3E", parDefaut,
         "Réglage non compris : questions=<script>alert(1)</script>"},
        {"?<script>=1&questions=lire", lire, "Réglage non compris : <script>=1"},
        {"?questions=\"lire\"&nombres=%27positifs%27", parDefaut,
         "Réglages non compris : questions=\"lire\", nombres='positifs'"},
        // A byte that is no character, a control and a direction mark are shown as such.
        {"?questions=lire%00", parDefaut, "Réglage non compris : questions=lire�"},
        {"?questions=%0Alire%0D", parDefaut, "Réglage non compris : questions=�lire�"},
        {"?x=%FF%C3", parDefaut, "Réglage non compris : x=��"},
        {"?x=%E2%80%AEabc", parDefaut, "Réglage non compris : x=�abc"},
        {"?questions=%zz&questions%", parDefaut,
         "Réglages non compris : questions=%zz, questions%"},
        {"?nombres=" + std::string(50, 'y'), parDefaut,
         "Réglage non compris : nombres=" + std::string(31, 'y') + "…"},
        {"?a&b=1&c&d=2&bilan=oui",
         {Q::placerEtLire, N::tous, {}, true},
         "Réglages non compris : a, b=1, c, …"},
        {"?bilan=oui&" + longue + "&questions=lire",
         {Q::lire, N::tous, {}, true},
         "Réglage non compris : " + std::string(39, 'x') + "…"},
        {"?questions=" + longue, parDefaut,
         "Réglage non compris : questions=" + std::string(29, 'x') + "…"},
    };
    lireChaque(cas);
}

TEST(LireReglages, centMilleCaracteresDeLienDonnentUneLigneCourte) {
    std::string remplaces;
    for (int k = 0; k < 39; ++k) {
        remplaces += "�";
    }
    const std::string a(30'000, 'a');
    const std::string b(30'000, 'b');
    std::string repetes = "?";
    std::string inconnus = "?";
    std::string codes = "?";
    while (repetes.size() < 100'000) {
        repetes += "bilan=oui&";
        inconnus += "%3Cb%3E&";
        codes += "%00%FF%E2%80%AE";
    }
    const std::pair<std::string, std::string> cas[] = {
        {repetes, "Réglage non compris : bilan (répété)"},
        {inconnus, "Réglages non compris : <b>, <b>, <b>, …"},
        {codes, "Réglage non compris : " + remplaces + "…"},
        {"?" + a + "&nombres=" + b + "&" + a + "=" + b + "&" + a,
         "Réglages non compris : " + a.substr(0, 39) + "…, nombres=" + b.substr(0, 31) + "…, " +
             a.substr(0, 39) + "…, …"},
    };
    for (const auto& [lien, avis] : cas) {
        const jeu::LectureReglages lu = jeu::lireReglages(lien);
        EXPECT_EQ(lu.reglages, parDefaut);
        EXPECT_LE(caracteres(lu.avis), 160U);
        EXPECT_EQ(lu.avis, avis);
    }
}

TEST(Extrait, garderAuPlusTantDeCaracteresLisiblesSurUneLigne) {
    const std::pair<std::string, std::string> cas[] = {
        {"", ""},
        {"abc", "abc"},
        {"abcde", "abcde"},
        {"abcdef", "abcd…"},
        {"éàçùô", "éàçùô"},
        {"éàçùôê", "éàçù…"},
        {"\xEF\xBF\xBD", "�"},
        {"a\tb\x7F", "a�b�"},
        {"\xC2\x85", "�"},            // a control of the upper half
        {"\xC0\xAF", "��"},           // an overlong "/"
        {"\xED\xA0\x80", "���"},      // a surrogate
        {"\xF4\x90\x80\x80", "����"}, // beyond Unicode
        {"a\xE2\x82", "a��"},         // cut short
        {"\xE2\x80\xA8\xE2\x81\xA6", "��"},
        {"𝄞x", "𝄞x"},
    };
    for (const auto& [octets, attendu] : cas) {
        EXPECT_EQ(jeu::extrait(octets, 5), attendu) << octets;
    }
}

} // namespace
