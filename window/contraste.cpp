// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Relative luminance and contrast ratios of colours.

#include "contraste.h"

#include <algorithm>
#include <cmath>

namespace {

double lumiereLineaire(int canal) {
    const double c = canal / 255.0;
    // Near black the curve is a straight line: channel 10 (0.039) is divided, 11 (0.043) goes
    // through the power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double luminanceRelative(const QColor& couleur) {
    const QColor rvb = couleur.toRgb();
    // The weights add up to 1, which keeps the sum within 0 to 1; alpha plays no part.
    return 0.2126 * lumiereLineaire(rvb.red()) + 0.7152 * lumiereLineaire(rvb.green()) +
           0.0722 * lumiereLineaire(rvb.blue());
}

double rapportDeContraste(const QColor& a, const QColor& b) {
    const double la = luminanceRelative(a);
    const double lb = luminanceRelative(b);
    // The 0.05 keeps the divisor above zero when the darker colour is black: 1.05 / 0.05 = 21 for
    // white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor extremeLePlusContraste(const QColor& fond) {
    const QColor noir(Qt::black);
    const QColor blanc(Qt::white);
    // A tie goes to black. Mid-grey 128 gets black too, at about 5.3 against 3.9 for white.
    return rapportDeContraste(noir, fond) >= rapportDeContraste(blanc, fond) ? noir : blanc;
}
