// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's style: Fusion with its hint timing, centred box button and scaled slider.

#include "style.h"

#include "conversions.h"
#include "disposition.h"

#include <QStyleFactory>
#include <QVariant>
#include <QWidget>

StyleJeu::StyleJeu() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int StyleJeu::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* retour) const {
    if (hint == SH_ToolTip_WakeUpDelay) {
        return 500;
    }
    // The game's message boxes stand their one button in the middle.
    if (hint == SH_MessageBox_CenterButtons) {
        return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, retour);
}

int StyleJeu::pixelMetric(PixelMetric metrique, const QStyleOption* option,
                          const QWidget* widget) const {
    const int mesure = metrique == PM_SliderControlThickness
                           ? 20
                           : QProxyStyle::pixelMetric(metrique, option, widget);
    // Fusion sizes the slider's thumb and ticks in fixed pixels: on a scaled
    // surface they would stay small beside a track that has grown.
    switch (metrique) {
    case PM_SliderThickness:
    case PM_SliderControlThickness:
    case PM_SliderLength:
    case PM_SliderTickmarkOffset:
        if (widget != nullptr) {
            if (const QVariant echelle = widget->property(proprieteEchelle); echelle.isValid()) {
                return qRound(mesure * echelle.toDouble());
            }
        }
        break;
    default:
        break;
    }
    return mesure;
}

QFont policeDuJeu(double echelle) {
    QFont police;
    QStringList familles;
    for (std::string_view famille : jeu::famillesDePolice) {
        familles.append(enQString(famille));
    }
    police.setFamilies(familles);
    police.setPixelSize(qRound(jeu::taillePolicePixels * echelle));
    police.setWeight(QFont::Normal);
    police.setItalic(false);
    police.setUnderline(false);
    return police;
}
