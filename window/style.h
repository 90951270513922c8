// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's style and font.

#pragma once

#include <QFont>
#include <QProxyStyle>

// Fusion everywhere, so the game looks the same on every desktop, with the
// hint timing and the slider's thumb that the game was drawn for.
class StyleJeu : public QProxyStyle {
    Q_OBJECT
public:
    StyleJeu();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* retour) const override;
    int pixelMetric(PixelMetric metrique, const QStyleOption* option,
                    const QWidget* widget) const override;
};

// The property of a slider that gives the scale of its surface, for its thumb.
inline constexpr const char* proprieteEchelle = "echelleDuJeu";

// The window's font, or the one that stands in for it where it is missing, at
// the surface's scale.
QFont policeDuJeu(double echelle = 1);
