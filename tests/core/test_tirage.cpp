// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graine.h"
#include "question.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <vector>

namespace {

// Hands out the numbers it was given, and remembers every range asked of it.
class SourceScriptee : public jeu::SourceAleatoire {
public:
    explicit SourceScriptee(std::deque<unsigned> nombres) : nombres_(std::move(nombres)) {}
    unsigned tirer(unsigned n) override {
        demandes.push_back(n);
        EXPECT_FALSE(nombres_.empty()) << "the draw asked for more numbers than scripted";
        if (nombres_.empty()) {
            return 0;
        }
        const unsigned r = nombres_.front();
        nombres_.pop_front();
        EXPECT_LT(r, n);
        return r;
    }
    std::vector<unsigned> demandes;

private:
    std::deque<unsigned> nombres_;
};

// Value v is drawn as 22 - r.
unsigned pour(int v) {
    return static_cast<unsigned>(22 - v);
}

std::vector<int> valeurs(const jeu::Serie& s) {
    std::vector<int> v;
    for (std::uint8_t i = 1; i <= 10; ++i) {
        v.push_back(s[i].dixiemes);
    }
    return v;
}

TEST(Hasard, decaleLeTirageDeLaBase) {
    SourceScriptee source({0, 40, 1, 3});
    EXPECT_EQ(jeu::hasard(source, 41, 0), 0);
    EXPECT_EQ(jeu::hasard(source, 41, 0), 40);
    EXPECT_EQ(jeu::hasard(source, 2, 0), 1);
    EXPECT_EQ(jeu::hasard(source, 10, 5), 8);
    EXPECT_EQ(source.demandes, (std::vector<unsigned>{41, 41, 2, 10}));
}

TEST(Different, compareLaValeurAuxPrecedentesQuelQueSoitLeGenre) {
    jeu::Serie s;
    s[1] = {true, 5};
    s[2] = {false, -3};
    s[3] = {false, 5};
    EXPECT_TRUE(jeu::different(s, 1, 0));
    EXPECT_TRUE(jeu::different(s, 2, 1));
    EXPECT_FALSE(jeu::different(s, 3, 2));
    EXPECT_TRUE(jeu::different(s, 3, 0));
    s[3].dixiemes = -3;
    EXPECT_FALSE(jeu::different(s, 3, 2));
    EXPECT_TRUE(jeu::different(s, 3, 1));
}

TEST(Tirage, tireGenrePuisValeurEtNeRetireQueLaValeurEnDouble) {
    // Question 2 draws question 1's value twice before -18: only the value is drawn
    // again, its kind stays as first drawn.
    std::deque<unsigned> script{1, pour(22), 0, pour(22), pour(22), pour(-18)};
    const int suite[] = {0, 1, 2, 3, 4, 5, 6, 7};
    for (int v : suite) {
        script.push_back(v % 2);
        script.push_back(pour(v));
    }
    SourceScriptee source(script);
    jeu::Serie s;
    jeu::tirage(s, source);

    EXPECT_EQ(valeurs(s), (std::vector<int>{22, -18, 0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(s[1].aPlacer);
    EXPECT_FALSE(s[2].aPlacer);
    std::vector<unsigned> demandes{2, 41, 2, 41, 41, 41};
    for (int i = 0; i < 8; ++i) {
        demandes.insert(demandes.end(), {2, 41});
    }
    EXPECT_EQ(source.demandes, demandes);
}

TEST(Tirage, uneSerieDUnSeulGenreEstPermise) {
    std::deque<unsigned> script;
    for (int v = 0; v < 10; ++v) {
        script.insert(script.end(), {1, pour(v - 18)});
    }
    SourceScriptee source(script);
    jeu::Serie s;
    jeu::tirage(s, source);
    for (std::uint8_t i = 1; i <= 10; ++i) {
        EXPECT_TRUE(s[i].aPlacer);
    }
}

TEST(Tirage, dixValeursDifferentesDeMoinsDixHuitAVingtDeux) {
    std::set<int> vues;
    std::set<bool> genres;
    for (std::uint32_t graine = 0; graine < 300; ++graine) {
        jeu::Generateur g;
        g.semer(graine);
        jeu::Serie s;
        jeu::tirage(s, g);
        const std::vector<int> v = valeurs(s);
        EXPECT_EQ(std::set<int>(v.begin(), v.end()).size(), 10U) << graine;
        for (std::uint8_t i = 1; i <= 10; ++i) {
            EXPECT_GE(s[i].dixiemes, -18) << graine;
            EXPECT_LE(s[i].dixiemes, 22) << graine;
            genres.insert(s[i].aPlacer);
        }
        vues.insert(v.begin(), v.end());
    }
    EXPECT_EQ(vues.size(), 41U);
    EXPECT_EQ(genres.size(), 2U);
}

TEST(Tirage, uneGraineFixeDonneLesMemesSeriesQuiSeSuiventSurUneSeuleSuite) {
    jeu::Generateur a;
    jeu::Generateur b;
    a.semer(123456);
    b.semer(123456);
    jeu::Serie a1, a2, b1, b2;
    jeu::tirage(a1, a);
    jeu::tirage(a2, a);
    jeu::tirage(b1, b);
    jeu::tirage(b2, b);
    EXPECT_EQ(valeurs(a1), valeurs(b1));
    EXPECT_EQ(valeurs(a2), valeurs(b2));
    // The second series continues the sequence rather than starting it again.
    EXPECT_NE(valeurs(a1), valeurs(a2));
}

TEST(Graine, compteLesMillisecondesDuJourSansLaDate) {
    const std::uint32_t graine = jeu::graineDuJour();
    EXPECT_LT(graine, 24U * 60 * 60 * 1000);
}

} // namespace
