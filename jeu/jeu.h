// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The series controller: the six handlers and the procedures they call.

#pragma once

#include "bilan.h"
#include "fenetre.h"
#include "graine.h"
#include "question.h"
#include "reglages.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace jeu {

// The series controller: the six handlers of the window's events and the
// procedures that pose questions, count the score and show corrections. The phase
// of a series is what the window shows, together with num; nothing else holds it.
class Jeu {
public:
    using Horloge = std::function<std::uint32_t()>;

    // The settings' seed, when they give one, stands in for the clock's.
    explicit Jeu(Fenetre& fm, Horloge horloge = graineDuJour, const Reglages& reglages = {});

    void FormCreate();
    void departClick();
    void potardChange();
    void validClick();
    void okClick();
    void quitClick();

    const Serie& serie() const { return serie_; }
    std::uint8_t num() const { return num_; }
    std::uint8_t score() const { return score_; }
    const Reglages& reglages() const { return reglages_; }
    // The answers of the running series, or of the last one until the next starts.
    const Bilan& bilan() const { return bilan_; }

private:
    void montreGrad(std::uint8_t i, bool visible);
    void montreDroite(bool visible);
    void montreCurseur(bool visible);
    void poseQuestion();
    void premiereQuestion();
    void bonneReponse();
    void mauvaiseReponse();
    void finSerie();
    // Notes the answer in the recap, then goes on as right or wrong.
    void repondre(std::string reponse, bool juste);
    // The next question, or the score and the return to idle after the tenth.
    void continuerSerie();

    const Tquestion& question() const { return serie_[num_]; }
    const Droite& droite() const { return serie_.droite(num_); }
    std::int32_t valeur() const { return serie_.valeur(num_); }

    Fenetre& fm_;
    Horloge horloge_;
    Reglages reglages_;
    Generateur generateur_;
    Serie serie_;
    std::uint8_t num_ = 0;
    std::uint8_t score_ = 0;
    std::array<Controle, 5> grads_{};
    Bilan bilan_;
};

} // namespace jeu
