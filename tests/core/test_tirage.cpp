// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the draw of a series.

#include "graine.h"
#include "lecture_reglages.h"
#include "question.h"
#include "tirage_fenetres.h"

#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Hands out the numbers it was given, and remembers every range asked of it.
class SourceScriptee : public jeu::SourceAleatoire {
public:
    // The script is consumed from the front, in the order the draw asks for numbers, so a test
    // must list kinds and values exactly as they will be requested.
    explicit SourceScriptee(std::deque<unsigned> nombres) : nombres_(std::move(nombres)) {}
    unsigned tirer(unsigned n) override {
        demandes.push_back(n);
        // These are EXPECT checks because an ASSERT returns without a value, which a function
        // returning unsigned cannot do. The return of 0 below keeps front() from being called on
        // an empty deque, which is undefined.
        EXPECT_FALSE(nombres_.empty()) << "the draw asked for more numbers than scripted";
        if (nombres_.empty()) {
            return 0;
        }
        const unsigned r = nombres_.front();
        nombres_.pop_front();
        // A scripted number must lie in 0 to n - 1. This also catches a script out of step with
        // the draw: 40, meant for a value, fails if it is handed out when a kind is asked with n =
        // 2.
        EXPECT_LT(r, n);
        return r;
    }
    // Ranges in call order, recorded even when the script has run out. Comparing the whole list
    // pins both how many numbers a draw uses and what each one was for.
    std::vector<unsigned> demandes;

private:
    std::deque<unsigned> nombres_;
};

// Value v is drawn as 22 - r.
unsigned pour(int v) {
    // The highest value comes from the lowest number: 22 gives 0, 0 gives 22 and -18 gives 40, the
    // last number of a range of 41. A v above 22 would wrap to a huge unsigned number and fail the
    // range check in tirer.
    return static_cast<unsigned>(22 - v);
}

// Questions are numbered from 1 and the vector from 0, so question 1 ends up at v[0]. Order and
// duplicates are kept; tests that look for duplicates put the result in a set and compare sizes.
std::vector<int> valeurs(const jeu::Serie& s) {
    std::vector<int> v;
    for (std::uint8_t i = 1; i <= 10; ++i) {
        v.push_back(s[i].dixiemes);
    }
    return v;
}

TEST(Hasard, decaleLeTirageDeLaBase) {
    // 0 and 40 are the two ends of a range of 41, so both limits are seen to be reachable.
    SourceScriptee source({0, 40, 1, 3});
    EXPECT_EQ(jeu::hasard(source, 41, 0), 0);
    EXPECT_EQ(jeu::hasard(source, 41, 0), 40);
    EXPECT_EQ(jeu::hasard(source, 2, 0), 1);
    // The base is added to the number drawn, 3 + 5 = 8, and the range asked of the source stays 10
    // rather than 15.
    EXPECT_EQ(jeu::hasard(source, 10, 5), 8);
    EXPECT_EQ(source.demandes, (std::vector<unsigned>{41, 41, 2, 10}));
}

TEST(Different, compareLaValeurAuxPrecedentesQuelQueSoitLeGenre) {
    jeu::Serie s;
    s[1] = {true, 5};
    s[2] = {false, -3};
    s[3] = {false, 5};
    // The last argument is how many questions, counted from the first, are compared against. With
    // 0 there is nothing to compare with, so the answer is true.
    EXPECT_TRUE(jeu::different(s, 1, 0));
    EXPECT_TRUE(jeu::different(s, 2, 1));
    // Question 3 has the same 5 as question 1 but the other kind, and still counts as a duplicate.
    // The next line looks at no earlier question, so the same 5 passes.
    EXPECT_FALSE(jeu::different(s, 3, 2));
    EXPECT_TRUE(jeu::different(s, 3, 0));
    s[3].dixiemes = -3;
    // The value now matches question 2 instead. It is refused when two questions are compared and
    // accepted when only question 1 is, which shows that the search stops at the given count.
    EXPECT_FALSE(jeu::different(s, 3, 2));
    EXPECT_TRUE(jeu::different(s, 3, 1));
}

TEST(Tirage, tireGenrePuisValeurEtNeRetireQueLaValeurEnDouble) {
    // Question 2 draws question 1's value twice before -18: only the value is drawn
    // again, its kind stays as first drawn.
    std::deque<unsigned> script{1, pour(22), 0, pour(22), pour(22), pour(-18)};
    // Eight values that meet neither 22 nor -18 nor each other, so no further redraw disturbs the
    // expected list of ranges. Odd ones get kind 1 and even ones kind 0.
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
    // A 2 is a kind asked and a 41 a value asked. Question 2 shows as 2, 41, 41, 41: two refused
    // values and no second 2. In all, 10 kinds and 12 values make 22 numbers.
    std::vector<unsigned> demandes{2, 41, 2, 41, 41, 41};
    for (int i = 0; i < 8; ++i) {
        demandes.insert(demandes.end(), {2, 41});
    }
    EXPECT_EQ(source.demandes, demandes);
}

TEST(Tirage, uneSerieDUnSeulGenreEstPermise) {
    std::deque<unsigned> script;
    for (int v = 0; v < 10; ++v) {
        // Kind 1 each time, with the values -18 to -9, scripted as 40 down to 31. They are all
        // different, so two numbers per question are enough, and nothing forces a question of the
        // other kind into the series.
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
    // Fixed seeds make the test repeatable, and the seed printed with a failure is enough to
    // replay that series.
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
    // From -18 to 22 inclusive there are 22 + 18 + 1 = 41 values. With the bounds checked above,
    // reaching that count means that no value is left out over the 3000 questions.
    EXPECT_EQ(vues.size(), 41U);
    EXPECT_EQ(genres.size(), 2U);
}

TEST(Tirage, uneGraineFixeDonneLesMemesSeriesQuiSeSuiventSurUneSeuleSuite) {
    jeu::Generateur a;
    jeu::Generateur b;
    a.semer(123456);
    b.semer(123456);
    jeu::Serie a1, a2, b1, b2;
    // Both series of a are drawn before the first of b. If the generators shared their state, b1
    // would carry on after a2 instead of repeating a1.
    jeu::tirage(a1, a);
    jeu::tirage(a2, a);
    jeu::tirage(b1, b);
    jeu::tirage(b2, b);
    EXPECT_EQ(valeurs(a1), valeurs(b1));
    EXPECT_EQ(valeurs(a2), valeurs(b2));
    // The second series continues the sequence rather than starting it again.
    EXPECT_NE(valeurs(a1), valeurs(a2));
}

// A series written as its kinds and tenths: "P-2" places -0,2, "L10" reads 1.
std::string ecriture(const jeu::Serie& s) {
    // One string for the whole series, so that a failed comparison prints all ten questions at
    // once.
    std::string texte;
    for (std::uint8_t i = 1; i <= 10; ++i) {
        texte += (i > 1 ? " " : "") + std::string(s[i].aPlacer ? "P" : "L") +
                 std::to_string(s[i].dixiemes);
    }
    return texte;
}

TEST(Tirage, sansReglageUneGraineDonneToujoursLesMemesSeries) {
    // The first two series of each seed, as drawn before the game had settings.
    const std::pair<std::uint32_t, std::string> attendues[] = {
        {0U, "P-2 P-12 P-13 P5 P-4 L10 P20 P11 L3 P-11"},
        {0U, "P3 P6 P-12 L9 L-4 L7 P-17 P17 P-13 P-10"},
        {1U, "L-18 P-16 L17 L16 L19 L15 L8 P6 P0 P5"},
        {1U, "L-6 P14 L-14 L21 P-5 P5 L0 L17 P-9 P-7"},
        {42U, "L-10 P15 P-9 P-2 L4 L18 L-13 L17 P-4 L20"},
        {42U, "P-7 P-16 L22 L-18 L-3 L1 L5 L11 P6 L21"},
        {123456U, "L1 P-14 L-6 P-9 L-16 L-3 L9 P14 L18 P19"},
        {123456U, "L7 L-17 L-16 P8 P15 L16 L-9 L-2 L17 P-12"},
        {86399999U, "L-10 L14 L-2 L-9 P1 P22 P-6 P2 L3 P-14"},
        {86399999U, "P0 L-7 L19 L-18 P20 P-16 L21 P3 P-3 P7"},
        {4294967295U, "L18 P-1 P1 P-9 L11 P2 P-6 L-15 L0 P-18"},
        {4294967295U, "P6 P9 L15 L-16 L-11 L-14 P2 L14 P-18 P12"},
    };
    // Entries go in pairs: k is the first series of a seed and k + 1 the one that follows it, so
    // both rows of a pair must carry the same seed and stay together.
    for (std::size_t k = 0; k < std::size(attendues); k += 2) {
        const std::uint32_t graine = attendues[k].first;
        jeu::Generateur g;
        g.semer(graine);
        jeu::Serie s;
        // Default settings are given explicitly here and left out in the next call. Both forms
        // must give the recorded series, and the generator is not seeded again in between, because
        // the second row is the continuation.
        jeu::tirage(s, g, jeu::Reglages{});
        EXPECT_EQ(ecriture(s), attendues[k].second) << graine;
        jeu::tirage(s, g);
        EXPECT_EQ(ecriture(s), attendues[k + 1].second) << graine;
    }
}

// One link of settings and what may be drawn under it. genres holds the expected values of
// aPlacer, and bas and haut are both included. nom becomes part of the test's name, where
// GoogleTest accepts only letters, digits and underscores.
struct Restriction {
    const char* nom;
    std::string lien;
    std::set<bool> genres;
    int bas, haut;
};

// The test's name and value as ctest shows them.
void PrintTo(const Restriction& r, std::ostream* os) {
    *os << '"' << r.lien << '"';
}

class TirageRegle : public testing::TestWithParam<Restriction> {};

TEST_P(TirageRegle, neTireQueLesGenresEtLesValeursPermisDixFoisDifferentes) {
    const Restriction& r = GetParam();
    const jeu::LectureReglages lu = jeu::lireReglages(r.lien);
    // An ASSERT, so that a link whose reading raises a notice ends the case here instead of having
    // its series judged.
    ASSERT_EQ(lu.avis, "");
    // Both sets gather over all seeds and are compared after the loops: a single series of ten can
    // show neither the whole range of values nor, reliably, both kinds.
    std::set<int> vues;
    std::set<bool> genres;
    jeu::Generateur g;
    for (std::uint32_t graine = 0; graine < 300; ++graine) {
        g.semer(graine);
        jeu::Serie s;
        // Two series of one sequence: the second starts where the first left off.
        for (int serie = 0; serie < 2; ++serie) {
            // The second pass draws into a series that still holds the first one, so the result
            // must not depend on starting from an empty Serie.
            jeu::tirage(s, g, lu.reglages);
            const std::vector<int> v = valeurs(s);
            EXPECT_EQ(std::set<int>(v.begin(), v.end()).size(), 10U) << graine;
            for (std::uint8_t i = 1; i <= 10; ++i) {
                EXPECT_GE(s[i].dixiemes, r.bas) << graine;
                EXPECT_LE(s[i].dixiemes, r.haut) << graine;
                genres.insert(s[i].aPlacer);
            }
            vues.insert(v.begin(), v.end());
        }
    }
    // Equality of sets fails both for a kind that should not appear and for a permitted one that
    // never does.
    EXPECT_EQ(genres, r.genres);
    // The count includes both ends: 0 to 22 gives 23 values and -18 to -1 gives 18.
    EXPECT_EQ(vues.size(), static_cast<std::size_t>(r.haut - r.bas + 1));
}

// Zero belongs to the positive numbers, so the two halves, 23 and 18 values, share nothing and add
// up to the full 41. The combined links name their two settings in either order, which must make
// no difference.
INSTANTIATE_TEST_SUITE_P(
    Reglages, TirageRegle,
    testing::Values(
        Restriction{"defaut", "", {false, true}, -18, 22},
        Restriction{"placer", "?questions=placer", {true}, -18, 22},
        Restriction{"lire", "?questions=lire", {false}, -18, 22},
        Restriction{"positifs", "?nombres=positifs", {false, true}, 0, 22},
        Restriction{"placerPositifs", "?questions=placer&nombres=positifs", {true}, 0, 22},
        Restriction{"lirePositifs", "?nombres=positifs&questions=lire", {false}, 0, 22},
        Restriction{"negatifs", "?nombres=negatifs", {false, true}, -18, -1},
        Restriction{"placerNegatifs", "?questions=placer&nombres=negatifs", {true}, -18, -1},
        Restriction{"lireNegatifs", "?questions=lire&nombres=negatifs", {false}, -18, -1}),
    [](const testing::TestParamInfo<Restriction>& info) { return std::string(info.param.nom); });

using jeu::Nombres;
using jeu::Questions;

TEST(Tirage, unSeulGenrePermisNeTireQueLesValeurs) {
    // -0,1 drawn twice: the second is drawn again, as in every draw.
    std::deque<unsigned> script{0, 0, 17};
    // Here a value is -1 - r: 0 gives -1, the repeated 0 is refused, 17 gives -18, and 1 to 8 give
    // -2 to -9.
    for (unsigned r = 1; r <= 8; ++r) {
        script.push_back(r);
    }
    SourceScriptee source(script);
    jeu::Serie s;
    jeu::tirage(s, source, {Questions::lire, Nombres::negatifs, {}, false});
    EXPECT_EQ(valeurs(s), (std::vector<int>{-1, -18, -2, -3, -4, -5, -6, -7, -8, -9}));
    // Ten values and one redraw, all asked in a range of 18. No 2 appears, since a single
    // permitted kind uses up no number. The parentheses matter: braces would make a vector of the
    // two numbers 11 and 18.
    EXPECT_EQ(source.demandes, std::vector<unsigned>(11, 18));
    for (std::uint8_t i = 1; i <= 10; ++i) {
        EXPECT_FALSE(s[i].aPlacer);
    }
}

TEST(Tirage, lesPositifsSeComptentDepuisDeuxVirguleDeux) {
    std::deque<unsigned> script;
    // The value is still 22 - r, now in a range of 23: 13 gives 9 and 22, the last number allowed,
    // gives 0. The kind is the parity of r, so question 1 is placed and question 2 is read.
    for (unsigned r = 13; r <= 22; ++r) {
        script.insert(script.end(), {r % 2, r});
    }
    SourceScriptee source(script);
    jeu::Serie s;
    jeu::tirage(s, source, {Questions::placerEtLire, Nombres::positifs, {}, false});
    EXPECT_EQ(valeurs(s), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_TRUE(s[1].aPlacer);
    EXPECT_FALSE(s[2].aPlacer);
    std::vector<unsigned> demandes;
    for (int i = 0; i < 10; ++i) {
        demandes.insert(demandes.end(), {2, 23});
    }
    EXPECT_EQ(source.demandes, demandes);
}

// Limits for the windows drawn under one link, counted in units of its graduation: 1000 is 10 in
// hundredths, and 10000 is 10 in thousandths.
struct Fenetres {
    const char* nom;
    std::string lien;
    // Every mark of every window, the slider's ends included, lies within these.
    std::int32_t plusBasRepere, plusHautRepere;
    // And every value asked within these.
    std::int32_t plusBasseValeur, plusHauteValeur;
};

void PrintTo(const Fenetres& f, std::ostream* os) {
    *os << '"' << f.lien << '"';
}

class TirageFenetres : public testing::TestWithParam<Fenetres> {};

TEST_P(TirageFenetres, dixValeursSurDixFenetresQuiBougent) {
    const Fenetres& f = GetParam();
    const jeu::LectureReglages lu = jeu::lireReglages(f.lien);
    ASSERT_EQ(lu.avis, "");
    std::set<std::int32_t> origines;
    std::set<bool> genres;
    int seriesSansEntier = 0;
    for (std::uint32_t graine = 0; graine < 300; ++graine) {
        jeu::Generateur g;
        g.semer(graine);
        jeu::Serie s;
        jeu::tirage(s, g, lu.reglages);
        std::set<std::int32_t> valeursVues;
        int courtes = 0;
        int fenetresEntieres = 0;
        for (std::uint8_t i = 1; i <= 10; ++i) {
            const jeu::Droite& d = s.droite(i);
            const std::int32_t v = s.valeur(i);
            ASSERT_EQ(d.graduation, lu.reglages.graduation);
            // Origins move in steps of ten units, so a window starts on a whole tenth when
            // counting hundredths and on a whole hundredth when counting thousandths.
            EXPECT_EQ(d.origine % 10, 0) << graine;
            EXPECT_GE(d.valeur(jeu::premierRepere), f.plusBasRepere) << graine;
            EXPECT_LE(d.valeur(jeu::dernierRepere), f.plusHautRepere) << graine;
            EXPECT_GE(v, f.plusBasseValeur) << graine;
            EXPECT_LE(v, f.plusHauteValeur) << graine;
            // Never on an end of the line: the marks asked are those of the tenths line.
            EXPECT_GE(s[i].dixiemes, -18) << graine;
            EXPECT_LE(s[i].dixiemes, 22) << graine;
            valeursVues.insert(v);
            // A value that ends in 0 can be written with one decimal fewer: 120 hundredths is 1,2.
            // The remainder of a negative multiple of ten is 0 as well, so the test holds on both
            // sides of zero.
            courtes += v % 10 == 0;
            fenetresEntieres += jeu::contientUnEntier(d);
            if (i > 1) {
                // Only neighbouring questions are compared, so an origin may come back later in
                // the series. The cast prints the question as a number, where a std::uint8_t would
                // usually be streamed as a character.
                EXPECT_NE(d.origine, s.droite(i - 1).origine) << graine << " question " << int(i);
            }
            origines.insert(d.origine);
            genres.insert(s[i].aPlacer);
        }
        EXPECT_EQ(valeursVues.size(), 10U) << graine;
        // One or two values a pupil who counts marks gets wrong, the rest with all
        // the graduation's decimals.
        EXPECT_GE(courtes, 1) << graine;
        EXPECT_LE(courtes, 2) << graine;
        EXPECT_GE(fenetresEntieres, 2) << graine;
        seriesSansEntier += fenetresEntieres == 0;
    }
    EXPECT_EQ(seriesSansEntier, 0);
    // The windows range over the whole span the setting allows.
    EXPECT_GT(origines.size(), 10U);
    // The set is sorted, so its ends are the extreme origins. Each must bring its outermost mark
    // within two steps of ten of the limit: for hundredths without restriction, the lowest mark
    // seen must be at most -180 and the highest at least 180.
    EXPECT_LE(*origines.begin() + jeu::premierRepere, f.plusBasRepere + 2 * 10);
    EXPECT_GE(*origines.rbegin() + jeu::dernierRepere, f.plusHautRepere - 2 * 10);
    EXPECT_EQ(genres.size(), lu.reglages.questions == jeu::Questions::placerEtLire ? 2U : 1U);
}

// Marks and values have separate limits because a window may show a number that is never asked.
// Negative windows can end on 0 while their values stop at -1, and positive ones can show 1000
// while the values stop at 999.
INSTANTIATE_TEST_SUITE_P(
    Reglages, TirageFenetres,
    testing::Values(
        Fenetres{"centiemes", "?graduation=centiemes", -200, 200, -200, 200},
        Fenetres{"centiemesPositifs", "?graduation=centiemes&nombres=positifs", 0, 1000, 0, 999},
        Fenetres{"centiemesNegatifs", "?graduation=centiemes&nombres=negatifs", -200, 0, -200, -1},
        Fenetres{"milliemes", "?graduation=milliemes", -2000, 2000, -2000, 2000},
        Fenetres{"milliemesPositifs", "?graduation=milliemes&nombres=positifs", 0, 10000, 0, 9999},
        Fenetres{"milliemesNegatifs", "?graduation=milliemes&nombres=negatifs", -2000, 0, -2000,
                 -1},
        Fenetres{"milliemesLire", "?graduation=milliemes&questions=lire", -2000, 2000, -2000,
                 2000}),
    [](const testing::TestParamInfo<Fenetres>& info) { return std::string(info.param.nom); });

TEST(TirageFenetres, uneGraineDonneLaMemeSerieEtLesDixiemesRestentCeuxDuDessin) {
    for (const char* lien : {"?graduation=centiemes", "?graduation=milliemes&nombres=positifs"}) {
        const jeu::Reglages reglages = jeu::lireReglages(lien).reglages;
        jeu::Generateur a;
        jeu::Generateur b;
        a.semer(77);
        b.semer(77);
        jeu::Serie sa;
        jeu::Serie sb;
        jeu::tirage(sa, a, reglages);
        jeu::tirage(sb, b, reglages);
        for (std::uint8_t i = 1; i <= 10; ++i) {
            // Window, value and kind are each compared, as two series could agree on the values
            // and still differ in the lines shown or in what is asked of the pupil.
            EXPECT_EQ(sa.droite(i), sb.droite(i)) << lien;
            EXPECT_EQ(sa.valeur(i), sb.valeur(i)) << lien;
            EXPECT_EQ(sa[i].aPlacer, sb[i].aPlacer) << lien;
        }
    }
    // Whatever the numbers asked, a tenths line is the line as designed.
    for (const char* lien : {"?graduation=dixiemes", "?nombres=positifs"}) {
        const jeu::LectureReglages lu = jeu::lireReglages(lien);
        EXPECT_EQ(lu.avis, "") << lien;
        jeu::Generateur g;
        g.semer(5);
        jeu::Serie s;
        jeu::tirage(s, g, lu.reglages);
        for (std::uint8_t i = 1; i <= 10; ++i) {
            EXPECT_TRUE(s.droite(i).estCelleDuDessin()) << lien;
        }
    }
}

TEST(Graine, compteLesMillisecondesDuJourSansLaDate) {
    const std::uint32_t graine = jeu::graineDuJour();
    // The seed depends on the clock, so only its bound can be checked. A day has 86400000
    // milliseconds, which makes 86399999 the largest seed, one of those whose series are recorded
    // above.
    EXPECT_LT(graine, 24U * 60 * 60 * 1000);
}

} // namespace
