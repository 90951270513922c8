// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole series of the game core against the in-memory window: every question
// answered, one in three wrongly with its correction dismissed, and the final
// score message. Prints the median time of one series, in microseconds, over
// several samples of many series each.
#include "echelle.h"
#include "fenetre_memoire.h"
#include "jeu.h"
#include "texte_valeur.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int echantillons = 31;
constexpr int seriesParEchantillon = 2000;

// Plays series after series on one window, as a pupil who stays would.
class Eleve {
public:
    Eleve() {
        fm_.surChangementPotard = [this] { jeu_.potardChange(); };
    }

    void ouvrir() { jeu_.FormCreate(); }

    void jouerSerie() {
        jeu_.departClick();
        for (int i = 1; i <= jeu::questionsParSerie; ++i) {
            const jeu::Tquestion q = jeu_.serie()[jeu_.num()];
            const bool juste = (i + tours_) % 3 != 0;
            if (q.aPlacer) {
                const int position = jeu::positionDeValeur(q.dixiemes);
                fm_.bougerPotard(juste ? position : position + (q.dixiemes < 22 ? 20 : -20));
            } else {
                fm_.taper(juste ? jeu::texteValeur(q.dixiemes) : "?");
            }
            jeu_.validClick();
            if (!juste) {
                jeu_.okClick();
            }
        }
        ++tours_;
    }

    int score() const { return jeu_.score(); }
    std::uint8_t num() const { return jeu_.num(); }

private:
    std::uint32_t tours_ = 0;
    FenetreMemoire fm_;
    jeu::Jeu jeu_{fm_, [this] { return tours_; }};
};

} // namespace

int main() {
    std::vector<double> parSerie;
    for (int e = 0; e < echantillons; ++e) {
        // A fresh window for each sample, so that its record of messages stays short.
        Eleve eleve;
        eleve.ouvrir();
        const auto debut = std::chrono::steady_clock::now();
        for (int s = 0; s < seriesParEchantillon; ++s) {
            eleve.jouerSerie();
        }
        const auto fin = std::chrono::steady_clock::now();
        if (eleve.num() != jeu::questionsParSerie || eleve.score() != 0) {
            std::fprintf(stderr, "serie: a series did not end\n");
            return 1;
        }
        parSerie.push_back(std::chrono::duration<double, std::micro>(fin - debut).count() /
                           seriesParEchantillon);
    }
    std::nth_element(parSerie.begin(), parSerie.begin() + echantillons / 2, parSerie.end());
    std::printf("%.3f\n", parSerie[echantillons / 2]);
    return 0;
}
