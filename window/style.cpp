// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "style.h"

#include "conversions.h"
#include "disposition.h"

#include <QStyleFactory>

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
    if (metrique == PM_SliderControlThickness) {
        return 20;
    }
    return QProxyStyle::pixelMetric(metrique, option, widget);
}

QFont policeDuJeu() {
    QFont police;
    QStringList familles;
    for (std::string_view famille : jeu::famillesDePolice) {
        familles.append(enQString(famille));
    }
    police.setFamilies(familles);
    police.setPixelSize(jeu::taillePolicePixels);
    police.setWeight(QFont::Normal);
    police.setItalic(false);
    police.setUnderline(false);
    return police;
}
