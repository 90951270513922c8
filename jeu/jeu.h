// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fenetre.h"
#include "graine.h"
#include "question.h"

#include <array>
#include <cstdint>
#include <functional>

namespace jeu {

// The series controller: the six handlers of the window's events and the
// procedures that pose questions, count the score and show corrections. The phase
// of a series is what the window shows, together with num; nothing else holds it.
class Jeu {
public:
    using Horloge = std::function<std::uint32_t()>;

    explicit Jeu(Fenetre& fm, Horloge horloge = graineDuJour);

    void FormCreate();
    void departClick();
    void potardChange();
    void validClick();
    void okClick();
    void quitClick();

    const Serie& serie() const { return serie_; }
    std::uint8_t num() const { return num_; }
    std::uint8_t score() const { return score_; }

private:
    void montreGrad(std::uint8_t i, bool visible);
    void montreDroite(bool visible);
    void montreCurseur(bool visible);
    void poseQuestion();
    void premiereQuestion();
    void bonneReponse();
    void mauvaiseReponse();
    void finSerie();
    // The next question, or the score and the return to idle after the tenth.
    void continuerSerie();

    const Tquestion& question() const { return serie_[num_]; }

    Fenetre& fm_;
    Horloge horloge_;
    Generateur generateur_;
    Serie serie_;
    std::uint8_t num_ = 0;
    std::uint8_t score_ = 0;
    std::array<Controle, 5> grads_{};
};

} // namespace jeu
