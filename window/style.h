// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's style and font.

#pragma once

#include <QFont>
#include <QProxyStyle>

// Fusion everywhere, so the game looks the same on every desktop, with the
// hint timing and the slider's thumb that the game was drawn for. On a scaled
// surface the slider's thumb, groove and ticks grow with it; on a dark desktop
// the thumb stands out from its groove.
class StyleJeu : public QProxyStyle {
    Q_OBJECT
public:
    StyleJeu();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* retour) const override;
    int pixelMetric(PixelMetric metrique, const QStyleOption* option,
                    const QWidget* widget) const override;
    QRect subControlRect(ComplexControl controle, const QStyleOptionComplex* option,
                         SubControl partie, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType genre, const QStyleOption* option, const QSize& taille,
                           const QWidget* widget) const override;
    void drawComplexControl(ComplexControl controle, const QStyleOptionComplex* option,
                            QPainter* peintre, const QWidget* widget) const override;

private:
    void entourerLaPoignee(const QStyleOptionComplex* option, QPainter* peintre,
                           const QWidget* widget) const;
};

// The property of a slider that gives the scale of its surface, for its thumb.
inline constexpr const char* proprieteEchelle = "echelleDuJeu";

// A font grown by echelle, in the unit that it is given in.
QFont aLEchelle(QFont police, double echelle);

// The window's font, or the one that stands in for it where it is missing, at
// the surface's scale.
QFont policeDuJeu(double echelle = 1);
