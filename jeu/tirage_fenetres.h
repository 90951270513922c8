// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The draw of a series on a hundredths or thousandths line, each question on a
// window of its own.
#pragma once

#include "question.h"
#include "reglages.h"

#include <cstdint>

namespace jeu {

// The windows a series may show, as the lowest and highest origin, both multiples
// of ten marks.
struct PlageFenetres {
    std::int32_t basse;
    std::int32_t haute;
};

// Without a setting, every mark within -2 and 2; positive numbers: no mark of
// the line below 0 and every value asked below 10; negative numbers: every value
// asked below 0, no mark below -2.
PlageFenetres plageDesFenetres(Graduation graduation, Nombres nombres);

// Whether a whole number stands on one of the window's longer ticks.
bool contientUnEntier(const Droite& droite);

// Ten different values on ten windows, each different from the one before so that
// the pupil reads the labels every time. One or two values stand on a longer
// tick, where their writing is shorter than the graduation's (1,3 on a hundredths
// line): that is where a pupil who counts marks goes wrong; the others have the
// graduation's full count of decimals. Two or three windows at least hold a whole
// number on a longer tick.
void tirageFenetres(Serie& serie, SourceAleatoire& source, const Reglages& reglages);

} // namespace jeu
