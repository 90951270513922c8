// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The slider's thumb and groove where its style draws them, for the tests that measure them.

#pragma once

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

// The slider's state as QSlider hands it to its style when it paints.
inline QStyleOptionSlider optionDuCurseur(const QSlider& curseur) {
    QStyleOptionSlider option;
    option.initFrom(&curseur);
    option.subControls = QStyle::SC_All;
    option.orientation = curseur.orientation();
    option.minimum = curseur.minimum();
    option.maximum = curseur.maximum();
    option.sliderPosition = curseur.sliderPosition();
    option.sliderValue = curseur.value();
    option.singleStep = curseur.singleStep();
    option.pageStep = curseur.pageStep();
    option.tickPosition = curseur.tickPosition();
    option.tickInterval = curseur.tickInterval();
    option.upsideDown = curseur.invertedAppearance();
    return option;
}

// SC_SliderHandle for the thumb, SC_SliderGroove for the groove, in the slider's pixels.
inline QRect partieDuCurseur(const QSlider& curseur, QStyle::SubControl partie) {
    const QStyleOptionSlider option = optionDuCurseur(curseur);
    return curseur.style()->subControlRect(QStyle::CC_Slider, &option, partie, &curseur);
}
