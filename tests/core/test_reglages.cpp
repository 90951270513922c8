// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the settings' table and of the link's reader.

#include "extrait.h"
#include "lecture_reglages.h"
#include "pourcents.h"
#include "question.h"
#include "reglages.h"
#include "textes_reglages.h"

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
        // It ends the sentence of a notice: "(le jeu pose tous les nombres)".
        EXPECT_TRUE(r.ceQueFaitLeJeu.starts_with("le jeu ")) << r.nom;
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
            // The same in capitals, between blanks, with a "/" pasted after it.
            std::string majuscules =
                "?+" + std::string(r.nom) + "+=%20" + std::string(c.valeur) + "+/";
            std::ranges::transform(majuscules, majuscules.begin(),
                                   [](char x) { return x >= 'a' && x <= 'z' ? x - 'a' + 'A' : x; });
            const jeu::LectureReglages lu2 = jeu::lireReglages(majuscules);
            EXPECT_EQ(lu2.avis, "") << majuscules;
            EXPECT_EQ(lu2.reglages, lu.reglages) << majuscules;
        }
    }
}

// What a setting writes is what a link gives it: each choice and seeds at both ends
// read back the same, and the defaults write nothing.
TEST(TableReglages, chaqueReglageEcritCeQueLeLienLuiDonne) {
    for (const jeu::Reglage& r : jeu::tableReglages) {
        EXPECT_EQ(r.ecrire(Reglages{}), "") << r.nom;
        std::vector<std::string> valeurs{"0", "42", "4294967295"};
        if (!r.choix.empty()) {
            valeurs.clear();
            for (const jeu::Choix& c : r.choix) {
                valeurs.emplace_back(c.valeur);
            }
        }
        for (const std::string& valeur : valeurs) {
            Reglages reglages;
            ASSERT_TRUE(r.retenir(reglages, valeur)) << r.nom << '=' << valeur;
            EXPECT_EQ(r.ecrire(reglages), valeur) << r.nom;
            for (const jeu::Reglage& autre : jeu::tableReglages) {
                EXPECT_EQ(autre.ecrire(reglages), &autre == &r ? valeur : "") << autre.nom;
            }
        }
    }
}

// The line a teacher reads on each tablet: the settings off their default, in the
// form's words and order, nothing for the game as designed.
TEST(LigneDesReglages, lesReglagesDuLienDansLesMotsDuFormulaire) {
    const struct {
        std::string_view lien;
        std::string ligne;
    } cas[] = {
        {"", ""},
        {"?questions=placer&graduation=dixiemes", "Réglages : Placer seulement"},
        {"?bilan=oui&questions=lire&nombres=positifs",
         "Réglages : Lire seulement · Positifs seulement · Bilan en fin de série"},
        {"?graine=0", "Réglages : Graine du tirage : 0"},
        {"?graduation=milliemes&nombres=negatifs&graine=42",
         "Réglages : Millièmes (CM2–6e) · Négatifs seulement · Graine du tirage : 42"},
        // What the link did not understand is the notice's, not this line's.
        {"?nombres=decimaux&graine=-1&bilan=oui", "Réglages : Bilan en fin de série"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(jeu::ligneDesReglages(jeu::lireReglages(c.lien).reglages), c.ligne) << c.lien;
    }
}

// The longest line, every setting off its default and the largest seed, is the
// length the page keeps on one line.
TEST(LigneDesReglages, auPlusLongueDeTantDeCaracteres) {
    std::size_t plusLongue = 0;
    for (const jeu::Choix& q : jeu::tableReglages[0].choix) {
        for (const jeu::Choix& g : jeu::tableReglages[1].choix) {
            for (const jeu::Choix& n : jeu::tableReglages[2].choix) {
                const std::string lien =
                    "?questions=" + std::string(q.valeur) + "&graduation=" + std::string(g.valeur) +
                    "&nombres=" + std::string(n.valeur) + "&graine=4294967295&bilan=oui";
                const std::string ligne = jeu::ligneDesReglages(jeu::lireReglages(lien).reglages);
                EXPECT_EQ(std::ranges::count(ligne, '\n'), 0);
                plusLongue = std::max(plusLongue, caracteres(ligne));
            }
        }
    }
    EXPECT_EQ(plusLongue, jeu::caracteresDeLaLigneDesReglages);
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
const Reglages negatifs{Q::placerEtLire, N::negatifs, {}, false};
const Reglages bilan{Q::placerEtLire, N::tous, {}, true};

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

// What a French teacher types by hand, or pastes with the text around a link.
TEST(LireReglages, comprendLesNomsEtValeursSansEgardALaCasseAuxAccentsNiAuxBlancs) {
    const Reglages centiemes{Q::placerEtLire, N::tous, {}, false, jeu::Graduation::centiemes};
    const Reglages milliemes{Q::placerEtLire, N::tous, {}, false, jeu::Graduation::milliemes};
    const Lien cas[] = {
        // Capitals anywhere.
        {"?Questions=lire", lire, ""},
        {"?questions=LIRE", lire, ""},
        {"?QuEsTiOnS=Lire", lire, ""},
        {"?BILAN=OUI", bilan, ""},
        {"?bilan=Oui", bilan, ""},
        // Accents, as the browser encodes them or raw, small or capital, or as a
        // mark after the letter.
        {"?nombres=n%C3%A9gatifs", negatifs, ""},
        {"?nombres=négatifs", negatifs, ""},
        {"?Nombres=N%C3%A9gatifs", negatifs, ""},
        {"?NOMBRES=N%C3%89GATIFS", negatifs, ""},
        {"?nombres=ne%CC%81gatifs", negatifs, ""},
        {"?graduation=Centi%C3%A8mes", centiemes, ""},
        {"?graduation=MILLIÈMES", milliemes, ""},
        {"?graduation=Dixi%C3%A8mes", parDefaut, ""},
        {"?qu%C3%A9stions=l%C3%AEre", lire, ""},
        // Blanks around a name or a value, as "+" or "%20".
        {"?questions=lire+", lire, ""},
        {"?questions=%20lire", lire, ""},
        {"?+questions+=+lire+", lire, ""},
        {"?%20questions%20=%20%20lire%20&bilan=oui+", {Q::lire, N::tous, {}, true}, ""},
        {"?graine=+12", {Q::placerEtLire, N::tous, 12, false}, ""},
        // A "/" or "." pasted after the link's last value, or after its last "&".
        {"?bilan=oui/", bilan, ""},
        {"?nombres=positifs.", {Q::placerEtLire, N::positifs, {}, false}, ""},
        {"?questions=lire&bilan=oui./", {Q::lire, N::tous, {}, true}, ""},
        {"?bilan=oui+/+", bilan, ""},
        {"?bilan=oui%2F", bilan, ""},
        {"?bilan=oui&/", bilan, ""},
        {"?bilan=oui&.", bilan, ""},
        {"?graine=12.", {Q::placerEtLire, N::tous, 12, false}, ""},
        {"?graine=4294967295/", {Q::placerEtLire, N::tous, 4294967295U, false}, ""},
        {"?Graine=7&Questions=Placer&Nombres=N%C3%A9gatifs&Graduation=Centi%C3%A8mes&Bilan=Oui/",
         {Q::placer, N::negatifs, 7, true, jeu::Graduation::centiemes},
         ""},
    };
    lireChaque(cas);
}

TEST(Replier, lesCapitalesAsciiEtLesLettresAccentueesDuFrancaisSeulement) {
    const std::pair<std::string, std::string> cas[] = {
        {"", ""},
        {"negatifs", "negatifs"},
        {"Négatifs", "negatifs"},
        {"NÉGATIFS", "negatifs"},
        {"AZaz09", "azaz09"},
        {"àâäÀÂÄ", "aaaaaa"},
        {"çÇ", "cc"},
        {"éèêëÉÈÊË", "eeeeeeee"},
        {"îïÎÏ", "iiii"},
        {"ôöÔÖ", "oooo"},
        {"ùûüÙÛÜ", "uuuuuu"},
        // The same accent as a mark after its letter.
        {"ne\u0301gatifs", "negatifs"},
        {"Ce\u0300C\u0327e\u0302i\u0308", "cecei"},
        // Neighbours of those letters, and letters of other languages, stay.
        {"ÁÃÅÆÌÍÐÑÒÓÕ×ØÚÝÞßáãåæìíñòóõ÷øúýÿ", "ÁÃÅÆÌÍÐÑÒÓÕ×ØÚÝÞßáãåæìíñòóõ÷øúýÿ"},
        {"œŒŸ", "œŒŸ"},
        {"@[`{", "@[`{"},
        // Bytes that are no character stay as they are.
        {"\xC3", "\xC3"},
        {"\xC3\xA9\xFF\xC3", "e\xFF\xC3"},
        {"<SCRIPT>", "<script>"},
    };
    for (const auto& [texte, attendu] : cas) {
        EXPECT_EQ(jeu::replier(texte), attendu) << texte;
    }
}

// The escapes of an address, for the link and the folder's name alike.
TEST(DecoderPourcents, chaqueEchappementEntierEtLuiSeul) {
    const std::pair<std::string, std::string> cas[] = {
        {"", ""},
        {"korvelane", "korvelane"},
        {"n%C3%A9gatifs", "n\xC3\xA9gatifs"},
        {"n%c3%a9gatifs", "n\xC3\xA9gatifs"},
        {"CE1%20et%20CE2", "CE1 et CE2"},
        // A "+" is one only in a form's query, which reads it before.
        {"a+b%2B", "a+b+"},
        {"%00", std::string(1, '\0')},
        // A "%" not followed by two hex digits stands for itself.
        {"100%", "100%"},
        {"%4", "%4"},
        {"%G1%1G", "%G1%1G"},
        {"%%41", "%A"},
        {"%2541", "%41"},
    };
    for (const auto& [code, attendu] : cas) {
        EXPECT_EQ(jeu::decoderPourcents(code), attendu) << code;
    }
}

TEST(LireReglages, unReglageMalDitGardeSonDefautEtLeNommeSurUneLigne) {
    const Lien cas[] = {
        {"?nombres=decimaux", parDefaut,
         "Réglage ignoré : nombres=decimaux (le jeu pose tous les nombres)"},
        // The default is the link that says nothing: it has no value of its own.
        {"?bilan=oui&graine=12&nombres=tous",
         {Q::placerEtLire, N::tous, 12, true},
         "Réglage ignoré : nombres=tous (le jeu pose tous les nombres)"},
        {"?couleur=rouge&questions=lire", lire, "Réglage ignoré : couleur=rouge"},
        {"?questions=lire&questions=placer", parDefaut,
         "Réglage ignoré : questions répété (le jeu fait placer et lire)"},
        {"?bilan=oui&questions=lire&bilan=oui&bilan=non", lire,
         "Réglage ignoré : bilan répété (le jeu ne fait pas de bilan)"},
        // Written two ways, it is still one setting named twice.
        {"?Questions=lire&questions=placer", parDefaut,
         "Réglage ignoré : questions répété (le jeu fait placer et lire)"},
        {"?questions=", parDefaut, "Réglage ignoré : questions= (le jeu fait placer et lire)"},
        {"?bilan&questions=lire", lire, "Réglage ignoré : bilan (le jeu ne fait pas de bilan)"},
        {"?Bilan./", parDefaut, "Réglage ignoré : Bilan (le jeu ne fait pas de bilan)"},
        {"?=lire", parDefaut, "Réglage ignoré : =lire"},
        {"?graduation=dixiemes&graduation=centiemes", parDefaut,
         "Réglage ignoré : graduation répété (le jeu gradue en dixièmes)"},
        // Case and accents aside, a word is what the table writes: blanks and "/" or
        // "." only at its ends, no other letter, no other blank.
        {"?nombres=n%C3%A9gatif", parDefaut,
         "Réglage ignoré : nombres=négatif (le jeu pose tous les nombres)"},
        {"?questions=li+re", parDefaut,
         "Réglage ignoré : questions=li re (le jeu fait placer et lire)"},
        {"?ques+tions=lire", parDefaut, "Réglage ignoré : ques tions=lire"},
        {"?nombres=/positifs", parDefaut,
         "Réglage ignoré : nombres=/positifs (le jeu pose tous les nombres)"},
        {"?bilan=o.ui", parDefaut, "Réglage ignoré : bilan=o.ui (le jeu ne fait pas de bilan)"},
        {"?bilan=oui/x", parDefaut, "Réglage ignoré : bilan=oui/x (le jeu ne fait pas de bilan)"},
        {"?bilan/=oui", parDefaut, "Réglage ignoré : bilan/=oui"},
        {"?questions=%09lire", parDefaut,
         "Réglage ignoré : questions=�lire (le jeu fait placer et lire)"},
        {"?questions=%C2%A0lire", parDefaut,
         "Réglage ignoré : questions=\u00A0lire (le jeu fait placer et lire)"},
        {"?nombres=n%C5%93gatifs", parDefaut,
         "Réglage ignoré : nombres=nœgatifs (le jeu pose tous les nombres)"},
        {"?nombres=N%C3%A1gatifs", parDefaut,
         "Réglage ignoré : nombres=Nágatifs (le jeu pose tous les nombres)"},
        // A seed is a whole number from 0 to 4294967295, digits only.
        {"?graine=abc", parDefaut, "Réglage ignoré : graine=abc (le jeu tire au hasard)"},
        {"?graine=99999999999", parDefaut,
         "Réglage ignoré : graine=99999999999 (le jeu tire au hasard)"},
        {"?graine=4294967296", parDefaut,
         "Réglage ignoré : graine=4294967296 (le jeu tire au hasard)"},
        {"?graine=-1", parDefaut, "Réglage ignoré : graine=-1 (le jeu tire au hasard)"},
        {"?graine=%2B5", parDefaut, "Réglage ignoré : graine=+5 (le jeu tire au hasard)"},
        {"?graine=12abc", parDefaut, "Réglage ignoré : graine=12abc (le jeu tire au hasard)"},
        {"?graine=1.5", parDefaut, "Réglage ignoré : graine=1.5 (le jeu tire au hasard)"},
        {"?graine=.5", parDefaut, "Réglage ignoré : graine=.5 (le jeu tire au hasard)"},
        {"?graine=1+2", parDefaut, "Réglage ignoré : graine=1 2 (le jeu tire au hasard)"},
    };
    lireChaque(cas);
}

TEST(LireReglages, unLienHostileNeDonneQueDuTexteSimpleEtCourt) {
    const std::string longue(100'000, 'x');
    const Lien cas[] = {
        {"?questions=%3Cscript%3Ealert(1)%3C/script%3E", parDefaut,
         "Réglage ignoré : questions=<script>alert(1)</scr… (le jeu fait placer et lire)"},
        {"?<script>=1&questions=lire", lire, "Réglage ignoré : <script>=1"},
        // The second does not fit on the line whole: the notice says there is more.
        {"?questions=\"lire\"&nombres=%27positifs%27", parDefaut,
         "Réglages ignorés : questions=\"lire\" (le jeu fait placer et lire), …"},
        {"?questions=\"lire\"&x=%27positifs%27", parDefaut,
         "Réglages ignorés : questions=\"lire\" (le jeu fait placer et lire), x='positifs'"},
        // A byte that is no character, a control and a direction mark are shown as such.
        {"?questions=lire%00", parDefaut,
         "Réglage ignoré : questions=lire� (le jeu fait placer et lire)"},
        {"?questions=%0Alire%0D", parDefaut,
         "Réglage ignoré : questions=�lire� (le jeu fait placer et lire)"},
        {"?x=%FF%C3", parDefaut, "Réglage ignoré : x=��"},
        {"?x=%E2%80%AEabc", parDefaut, "Réglage ignoré : x=�abc"},
        // Trimmed and folded, a hostile word is still no setting's.
        {"?+%3Cb%3E+=+%C3%89/", parDefaut, "Réglage ignoré : <b>=É"},
        {"?questions=%zz&questions%", parDefaut,
         "Réglages ignorés : questions=%zz (le jeu fait placer et lire), questions%"},
        {"?nombres=" + std::string(50, 'y'), parDefaut,
         "Réglage ignoré : nombres=" + std::string(23, 'y') + "… (le jeu pose tous les nombres)"},
        {"?a&b=1&c&d=2&bilan=oui",
         {Q::placerEtLire, N::tous, {}, true},
         "Réglages ignorés : a, b=1, c, …"},
        {"?bilan=oui&" + longue + "&questions=lire",
         {Q::lire, N::tous, {}, true},
         "Réglage ignoré : " + std::string(31, 'x') + "…"},
        {"?questions=" + longue, parDefaut,
         "Réglage ignoré : questions=" + std::string(21, 'x') + "… (le jeu fait placer et lire)"},
    };
    lireChaque(cas);
}

TEST(LireReglages, centMilleCaracteresDeLienDonnentUneLigneCourte) {
    std::string remplaces;
    for (int k = 0; k < 31; ++k) {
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
        {repetes, "Réglage ignoré : bilan répété (le jeu ne fait pas de bilan)"},
        {inconnus, "Réglages ignorés : <b>, <b>, <b>, …"},
        {codes, "Réglage ignoré : " + remplaces + "…"},
        // The first name, cut, and no room for the second whole.
        {"?" + a + "&nombres=" + b + "&" + a + "=" + b + "&" + a,
         "Réglages ignorés : " + a.substr(0, 31) + "…, …"},
        {"?nombres=" + b + "&" + a,
         "Réglages ignorés : nombres=" + b.substr(0, 18) + "… (le jeu pose tous les nombres), …"},
    };
    for (const auto& [lien, avis] : cas) {
        const jeu::LectureReglages lu = jeu::lireReglages(lien);
        EXPECT_EQ(lu.reglages, parDefaut);
        EXPECT_LE(caracteres(lu.avis), jeu::caracteresDeLAvis);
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
