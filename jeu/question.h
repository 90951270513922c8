// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The series of ten questions and its draw.

#pragma once

#include "droite.h"
#include "reglages.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <random>

namespace jeu {

struct Tquestion {
    bool aPlacer = false; // true: place point A; false: read its abscissa
    // The mark of the abscissa on the question's line, counted from the one under
    // the designed "0": on the line as designed, the abscissa in tenths.
    std::int8_t dixiemes = 0;
};
static_assert(sizeof(Tquestion) == 2 && offsetof(Tquestion, dixiemes) == 1);

inline constexpr std::uint8_t questionsParSerie = 10;

// Ten questions numbered 1..10, as the pupil counts them, each on its line.
class Serie {
public:
    Tquestion& operator[](std::uint8_t i) {
        assert(i >= 1 && i <= questionsParSerie);
        return questions_[i - 1];
    }
    const Tquestion& operator[](std::uint8_t i) const {
        assert(i >= 1 && i <= questionsParSerie);
        return questions_[i - 1];
    }

    const Droite& droite(std::uint8_t i) const {
        assert(i >= 1 && i <= questionsParSerie);
        return droites_[i - 1];
    }
    void placerDroite(std::uint8_t i, const Droite& droite) {
        assert(i >= 1 && i <= questionsParSerie);
        droites_[i - 1] = droite;
    }
    // Question i's abscissa, in marks of its line's graduation.
    std::int32_t valeur(std::uint8_t i) const { return droite(i).valeur((*this)[i].dixiemes); }

private:
    std::array<Tquestion, questionsParSerie> questions_{};
    std::array<Droite, questionsParSerie> droites_{};
};

// Uniform whole numbers below n, from one sequence that a seed fixes.
class SourceAleatoire {
public:
    virtual ~SourceAleatoire() = default;
    virtual unsigned tirer(unsigned n) = 0;
};

class Generateur final : public SourceAleatoire {
public:
    void semer(std::uint32_t graine) { moteur_.seed(graine); }
    unsigned tirer(unsigned n) override {
        return std::uniform_int_distribution<unsigned>(0, n - 1)(moteur_);
    }

private:
    std::mt19937 moteur_;
};

// A random whole number from base to base + n - 1.
std::uint8_t hasard(SourceAleatoire& source, std::uint16_t n, std::uint8_t base);

// Whether the value of question i differs from those of questions 1..j.
bool different(const Serie& serie, std::uint8_t i, std::uint8_t j);

// Ten questions on ten different values, of the kinds and within the values that
// the settings allow; by default of random kinds, from -18 to 22 tenths on the
// line as designed. On a hundredths or thousandths line each question has a
// window of its own.
void tirage(Serie& serie, SourceAleatoire& source, const Reglages& reglages = {});

// Whether the settings leave a question's kind to the draw, which then takes one
// number from the source.
bool genreTire(SourceAleatoire& source, Questions questions);

} // namespace jeu
