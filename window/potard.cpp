// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The slider's keys, steps and end-of-gesture reports.

#include "potard.h"

#include "echelle.h"

#include <QKeyEvent>

Potard::Potard(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setRange(0, jeu::potardMax);
    setValue(0);
    setSingleStep(1);
    setPageStep(2);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setFocusPolicy(Qt::StrongFocus);
}

// Press and release both look keys up here, so a key that moves the slider is also one whose
// release ends the gesture; nullopt leaves the key to QSlider.
std::optional<QAbstractSlider::SliderAction> Potard::actionDeTouche(int touche) {
    // Qt sends Up and Page Up towards the maximum; the game sends them to the minimum.
    switch (touche) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return SliderSingleStepSub;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return SliderSingleStepAdd;
    case Qt::Key_PageUp:
        return SliderPageStepSub;
    case Qt::Key_PageDown:
        return SliderPageStepAdd;
    case Qt::Key_Home:
        return SliderToMinimum;
    case Qt::Key_End:
        return SliderToMaximum;
    default:
        return std::nullopt;
    }
}

// triggerAction keeps the value in range, so comparing before and after finds a blocked step: Left
// at 0 stays at 0 and emits pasSurPlace, while Page Up from 1 reaches 0 and only valueChanged
// tells of it.
void Potard::agir(SliderAction action) {
    const int avant = value();
    triggerAction(action);
    if (value() == avant) {
        emit pasSurPlace();
    }
}

void Potard::pas(int sens) {
    // A sens of 0 steps right.
    agir(sens < 0 ? SliderSingleStepSub : SliderSingleStepAdd);
}

void Potard::terminer() {
    emit actionTerminee();
}

void Potard::keyPressEvent(QKeyEvent* evenement) {
    if (const auto action = actionDeTouche(evenement->key())) {
        agir(*action);
        evenement->accept();
        // Going on to QSlider would move the slider a second time.
        return;
    }
    QSlider::keyPressEvent(evenement);
}

void Potard::keyReleaseEvent(QKeyEvent* evenement) {
    // A held key sends auto-repeat releases too; skipping them leaves one report, at the real
    // release.
    if (!evenement->isAutoRepeat() && actionDeTouche(evenement->key())) {
        emit actionTerminee();
    }
    QSlider::keyReleaseEvent(evenement);
}

void Potard::mouseReleaseEvent(QMouseEvent* evenement) {
    // QSlider first ends the drag or the repeated paging, so the report finds the slider released.
    QSlider::mouseReleaseEvent(evenement);
    emit actionTerminee();
}
