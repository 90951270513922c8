// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures on the device at any scale, whole or not: every tenth mark one
// width, every tick one width, the line one thickness, the marks evenly spaced to
// a device pixel, and point A's cross where the design puts it on its mark.
// Measured on the device rectangles that the windows paint, as a pupil would see
// them.

#include "dessins.h"
#include "disposition.h"
#include "echelle.h"
#include "traits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using jeu::Axe;
using jeu::Controle;
using jeu::Etendue;
using jeu::Pave;

// How design pixels reach the device: the surface's scale times the device-pixel
// ratio, and where the design's corner falls, which need not be a device pixel
// on a desktop whose ratio is not whole.
struct Echelle {
    double facteur;
    double origineX = 0;
    double origineY = 0;

    Axe ax() const { return {origineX, facteur}; }
    Axe ay() const { return {origineY, facteur}; }
};

void PrintTo(const Echelle& e, std::ostream* os) {
    *os << "× " << e.facteur << ", the design's corner at " << e.origineX << ", " << e.origineY;
}

std::vector<Pave> paves(Controle c, const Echelle& e, int gauche) {
    const jeu::Disposition& d = jeu::dispositionDe(c);
    const jeu::Taille boite{d.place.largeur, d.place.hauteur};
    std::vector<Pave> p;
    jeu::paver(jeu::planDe(jeu::dessinDe(d.motif), boite), gauche, d.place.haut, boite, e.ax(),
               e.ay(), p);
    return p;
}

std::vector<Pave> paves(Controle c, const Echelle& e) {
    return paves(c, e, jeu::dispositionDe(c).place.gauche);
}

// The inked runs along one device row or column, each run its first pixel and
// the one past its last.
std::vector<Etendue> encre(const std::vector<Pave>& paves, int y, bool enLigne) {
    std::vector<Etendue> morceaux;
    for (const Pave& p : paves) {
        if (enLigne && p.haut <= y && y < p.bas) {
            morceaux.push_back({p.gauche, p.droite});
        } else if (!enLigne && p.gauche <= y && y < p.droite) {
            morceaux.push_back({p.haut, p.bas});
        }
    }
    std::sort(morceaux.begin(), morceaux.end(),
              [](Etendue a, Etendue b) { return a.debut < b.debut; });
    std::vector<Etendue> runs;
    for (const Etendue& m : morceaux) {
        if (!runs.empty() && m.debut <= runs.back().fin) {
            runs.back().fin = std::max(runs.back().fin, m.fin);
        } else {
            runs.push_back(m);
        }
    }
    return runs;
}

std::vector<Etendue> encreSurLaRangee(const std::vector<Pave>& paves, int y) {
    return encre(paves, y, true);
}

std::vector<Etendue> encreSurLaColonne(const std::vector<Pave>& paves, int x) {
    return encre(paves, x, false);
}

int largeur(Etendue e) {
    return e.fin - e.debut;
}

double centre(Etendue e) {
    return (e.debut + e.fin) / 2.0;
}

// The first device row of a window row, on a picture whose rows keep the edge rule there.
int rangee(const Echelle& e, int y) {
    return jeu::bordAppareil(e.ay(), y);
}

// From the smallest scales of the page, on a tablet, to a whiteboard's at a high
// density, each factor with the design's corner on a device pixel, as in the
// page, and off it, as on a desktop at a ratio that is not whole.
constexpr Echelle echelles[] = {
    {0.7},   {0.7, 15, 37.3},   {0.78}, {0.78, 15, 37.3}, {1},     {1, 15, 37.3},
    {1.17},  {1.17, 15, 37.3},  {1.23}, {1.23, 15, 37.3}, {1.28},  {1.28, 15, 37.3},
    {1.39},  {1.39, 15, 37.3},  {1.5},  {1.5, 15, 37.3},  {1.742}, {1.742, 15, 37.3},
    {1.773}, {1.773, 15, 37.3}, {2},    {2, 15, 37.3},    {2.33},  {2.33, 15, 37.3},
    {2.5},   {2.5, 15, 37.3},   {3.55}, {3.55, 15, 37.3},
};

// The line, its ticks and the points at one scale, with the tenth marks measured
// on the line alone through its third row, above the line and the arrow head.
class TraitsALEchelle : public testing::TestWithParam<Echelle> {
protected:
    void SetUp() override {
        reperes = encreSurLaRangee(paves(Controle::dg, e), rangee(e, 346));
        ASSERT_EQ(reperes.size(), 44U);
    }

    const Echelle& e = GetParam();
    std::vector<Etendue> reperes;
};

TEST(Traits, lesDeuxRegles) {
    EXPECT_EQ(jeu::bordAppareil(2.5), 3);
    EXPECT_EQ(jeu::bordAppareil(2.49), 2);
    EXPECT_EQ(jeu::bordAppareil(-0.5), 0);
    EXPECT_EQ(jeu::bordAppareil(Axe{0.3, 1.25}, 3), 4);

    struct Cas {
        int largeur;
        double facteur;
        int attendue;
    };
    for (const Cas& c :
         {Cas{1, 1, 1}, Cas{1, 1.17, 1}, Cas{1, 1.5, 2}, Cas{2, 1.17, 2}, Cas{3, 1.17, 4},
          Cas{3, 1.5, 5}, Cas{1, 0.4, 1}, Cas{3, 0.7, 2}, Cas{1, 3.55, 4}}) {
        EXPECT_EQ(jeu::epaisseur(c.largeur, c.facteur), c.attendue)
            << c.largeur << " × " << c.facteur;
    }

    // At the design's scale, a stroke keeps its pixels; at a whole factor, n times them.
    EXPECT_EQ(jeu::trait({0, 1}, 5, 8), (Etendue{5, 8}));
    EXPECT_EQ(jeu::trait({4, 1}, 5, 7), (Etendue{9, 11}));
    EXPECT_EQ(jeu::trait({0, 2}, 5, 8), (Etendue{10, 16}));
    EXPECT_EQ(jeu::trait({0, 3}, 6, 8), (Etendue{18, 24}));
    // A one-pixel stroke starts where the edge rule starts its pixel: 9.36 → 9.
    EXPECT_EQ(jeu::trait({0, 1.17}, 8, 9), (Etendue{9, 10}));
    // Three pixels at 1.17 are 3.51 → 4 wide, centred on 11.115 counted from the
    // edge of pixel 9, 10.53 → 11: 11 + 0.585 − 2 rounds to 10.
    EXPECT_EQ(jeu::trait({0, 1.17}, 8, 11), (Etendue{10, 14}));
}

// Upright strokes across the columns, lying ones across the rows; a diagonal, a
// letter or an arrow head is no straight stroke.
TEST(Traits, lesTraitsDesDessins) {
    std::vector<Etendue> marques;
    for (int c = 20; c <= 880; c += 20) {
        marques.push_back({c, c + 1});
    }
    const jeu::Plan droite = jeu::planDe(jeu::dessins::droite(), {905, 25});
    EXPECT_EQ(droite.colonnesDesTraits, marques);
    EXPECT_EQ(droite.lignesDesTraits, (std::vector<Etendue>{{8, 10}}));

    const jeu::Plan trait = jeu::planDe(jeu::dessins::trait(), {9, 41});
    EXPECT_EQ(trait.colonnesDesTraits, (std::vector<Etendue>{{1, 4}}));
    EXPECT_TRUE(trait.lignesDesTraits.empty());

    for (const jeu::Dessin& point : {jeu::dessins::pointA(), jeu::dessins::pointJuste()}) {
        const jeu::Plan plan = jeu::planDe(point, {25, 57});
        EXPECT_TRUE(plan.colonnesDesTraits.empty());
        EXPECT_TRUE(plan.lignesDesTraits.empty());
    }
}

// Of two strokes that touch, the first is kept; one seen twice counts once.
TEST(Traits, desTraitsQuiSeTouchent) {
    // Columns 0 and 1 inked on all 7 rows, column 3 on rows 0 to 2 and 4 to 6.
    std::vector<std::uint32_t> pixels(4 * 7, 0);
    for (int r = 0; r < 7; ++r) {
        pixels[static_cast<std::size_t>(4 * r)] = 1;
        pixels[static_cast<std::size_t>(4 * r + 1)] = 2;
        pixels[static_cast<std::size_t>(4 * r + 3)] = r == 3 ? 0 : 1;
    }
    const jeu::Plan plan = jeu::planDe(jeu::Pixels{4, 7, pixels, 0});
    EXPECT_EQ(plan.colonnesDesTraits, (std::vector<Etendue>{{0, 1}, {3, 4}}));
    EXPECT_TRUE(plan.lignesDesTraits.empty());
}

// At a whole factor with the design's corner on a device pixel, each design pixel
// is an n × n block of its own colour, each device pixel painted once, and at
// factor 1 the rectangles are the design's runs, each as tall as its rows repeat it.
TEST(Traits, aUnFacteurEntierLesPixelsDuDessin) {
    for (const jeu::Disposition& d : jeu::disposition) {
        if (d.genre != jeu::Genre::image) {
            continue;
        }
        const jeu::Taille boite{d.place.largeur, d.place.hauteur};
        const jeu::Dessin dessin = jeu::dessinDe(d.motif);
        const jeu::Dessin affiche =
            jeu::reduire(dessin, jeu::tailleAffichee(dessin.taille(), boite));
        const jeu::Plan plan = jeu::planDe(dessin, boite);
        for (const int n : {1, 2, 3}) {
            for (const int origine : {0, 7}) {
                SCOPED_TRACE(std::string(jeu::nomControle(d.controle)) + " × " + std::to_string(n) +
                             " from " + std::to_string(origine));
                std::vector<Pave> p;
                const Axe axe{static_cast<double>(origine), static_cast<double>(n)};
                jeu::paver(plan, d.place.gauche, d.place.haut, boite, axe, axe, p);
                const int x0 = origine + n * d.place.gauche;
                const int y0 = origine + n * d.place.haut;
                std::vector<std::uint32_t> vu(
                    static_cast<std::size_t>(n * affiche.largeur() * n * affiche.hauteur()), 0);
                int deuxFois = 0;
                int dehors = 0;
                for (const Pave& q : p) {
                    for (int y = q.haut; y < q.bas; ++y) {
                        for (int x = q.gauche; x < q.droite; ++x) {
                            const int dx = x - x0;
                            const int dy = y - y0;
                            if (dx < 0 || dy < 0 || dx >= n * affiche.largeur() ||
                                dy >= n * affiche.hauteur()) {
                                ++dehors;
                                continue;
                            }
                            auto& v = vu[static_cast<std::size_t>(dy * n * affiche.largeur() + dx)];
                            deuxFois += v != 0;
                            v = q.couleur | 0xff000000u;
                        }
                    }
                }
                EXPECT_EQ(dehors, 0);
                EXPECT_EQ(deuxFois, 0);
                int fautes = 0;
                for (int dy = 0; dy < n * affiche.hauteur(); ++dy) {
                    for (int dx = 0; dx < n * affiche.largeur(); ++dx) {
                        const jeu::Couleur c = affiche.couleur(dx / n, dy / n);
                        const std::uint32_t attendue =
                            c == dessin.couleurTransparente() ? 0 : jeu::enRgb(c) | 0xff000000u;
                        fautes += vu[static_cast<std::size_t>(dy * n * affiche.largeur() + dx)] !=
                                  attendue;
                    }
                }
                EXPECT_EQ(fautes, 0);
                if (n == 1) {
                    EXPECT_EQ(p.size(), plan.segments.size());
                }
            }
        }
    }
    const jeu::Disposition& g = jeu::dispositionDe(Controle::g01);
    EXPECT_EQ(
        jeu::planDe(jeu::dessinDe(g.motif), {g.place.largeur, g.place.hauteur}).segments.size(),
        1U);
}

TEST_P(TraitsALEchelle, chaqueRepereUneLargeurEtUnEcartRegulier) {
    std::set<int> largeurs;
    std::set<int> ecarts;
    for (std::size_t i = 0; i < reperes.size(); ++i) {
        largeurs.insert(largeur(reperes[i]));
        if (i > 0) {
            ecarts.insert(reperes[i].debut - reperes[i - 1].debut);
        }
    }
    EXPECT_EQ(largeurs, std::set<int>{jeu::epaisseur(1, e.facteur)});
    EXPECT_LE(*ecarts.rbegin() - *ecarts.begin(), 1);
    EXPECT_LT(std::abs(*ecarts.begin() - 20 * e.facteur), 1);
    EXPECT_LT(std::abs(*ecarts.rbegin() - 20 * e.facteur), 1);
}

// Everywhere between the first mark and the arrow head, outside the marks, the
// line is the same device rows.
TEST_P(TraitsALEchelle, laDroiteUneEpaisseur) {
    const std::vector<Pave> droite = paves(Controle::dg, e);
    std::set<std::pair<int, int>> lignes;
    for (std::size_t i = 0; i + 1 < reperes.size(); ++i) {
        for (int x = reperes[i].fin; x < reperes[i + 1].debut; ++x) {
            const std::vector<Etendue> colonne = encreSurLaColonne(droite, x);
            ASSERT_EQ(colonne.size(), 1U) << x;
            lignes.insert({colonne[0].debut, colonne[0].fin});
        }
    }
    ASSERT_EQ(lignes.size(), 1U);
    EXPECT_EQ(lignes.begin()->second - lignes.begin()->first, jeu::epaisseur(2, e.facteur));
}

// The five ticks one width; the four that stand on their marks, centred on them
// as nearly as the two widths allow, and alike.
TEST_P(TraitsALEchelle, chaqueGraduationUneLargeurSurSonRepere) {
    std::set<int> largeurs;
    std::set<double> decalages;
    for (Controle g : {Controle::g01, Controle::g02, Controle::g03, Controle::g04, Controle::g05}) {
        const std::vector<Etendue> barre =
            encreSurLaRangee(paves(g, e), rangee(e, jeu::dispositionDe(g).place.haut + 2));
        ASSERT_EQ(barre.size(), 1U) << jeu::nomControle(g);
        largeurs.insert(largeur(barre[0]));
        // The tick of 1 stands a design pixel right of its mark.
        if (g != Controle::g04) {
            const Etendue repere = reperes[static_cast<std::size_t>(
                (jeu::dispositionDe(g).place.gauche + 2 - 72 - 20) / 20)];
            decalages.insert(centre(barre[0]) - centre(repere));
        }
    }
    EXPECT_EQ(largeurs, std::set<int>{jeu::epaisseur(3, e.facteur)});
    ASSERT_EQ(decalages.size(), 1U);
    EXPECT_LE(std::abs(*decalages.begin()), 0.5);
}

// The design centres point A's cross on the left edge of its tenth's mark (rows 9
// and 10 of the cross are columns 8 to 11, the mark column 10): at every tenth the
// cross's centre column edge, where the letter's second row starts, is the mark's
// first device column, and the cross's middle rows are centred on it within half
// a device pixel. The right position's marker alike.
TEST_P(TraitsALEchelle, laCroixSurSonRepereAChaqueDixieme) {
    for (Controle point : {Controle::pt, Controle::pt2}) {
        for (int v = -21; v <= 22; ++v) {
            SCOPED_TRACE(std::string(jeu::nomControle(point)) + " on " + std::to_string(v));
            const Etendue repere = reperes[static_cast<std::size_t>(v + 21)];
            const std::vector<Pave> croix = paves(point, e, jeu::gaucheSurValeur(v));
            const int haut = jeu::dispositionDe(point).place.haut;
            const std::vector<Etendue> lettre = encreSurLaRangee(croix, rangee(e, haut + 32));
            ASSERT_EQ(lettre.size(), 1U);
            EXPECT_EQ(lettre[0].debut, repere.debut);
            for (int ligne : {9, 10}) {
                const std::vector<Etendue> milieu =
                    encreSurLaRangee(croix, rangee(e, haut + ligne));
                ASSERT_EQ(milieu.size(), 1U);
                EXPECT_LE(std::abs(centre(milieu[0]) - repere.debut), 0.5);
            }
        }
    }
}

// Nothing of a picture leaves its control's box.
TEST_P(TraitsALEchelle, dansLaBoite) {
    for (const jeu::Disposition& d : jeu::disposition) {
        if (d.genre != jeu::Genre::image) {
            continue;
        }
        const int gauche = jeu::bordAppareil(e.ax(), d.place.gauche);
        const int droite = jeu::bordAppareil(e.ax(), d.place.gauche + d.place.largeur);
        const int haut = jeu::bordAppareil(e.ay(), d.place.haut);
        const int bas = jeu::bordAppareil(e.ay(), d.place.haut + d.place.hauteur);
        for (const Pave& p : paves(d.controle, e)) {
            EXPECT_TRUE(p.gauche >= gauche && p.droite <= droite && p.haut >= haut && p.bas <= bas)
                << jeu::nomControle(d.controle);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Echelles, TraitsALEchelle, testing::ValuesIn(echelles),
                         [](const testing::TestParamInfo<Echelle>& info) {
                             std::string n = std::to_string(info.param.facteur);
                             n.erase(n.find_last_not_of("0.") + 1);
                             std::replace(n.begin(), n.end(), '.', '_');
                             return "fois_" + n + (info.param.origineX != 0 ? "_decale" : "");
                         });

} // namespace
