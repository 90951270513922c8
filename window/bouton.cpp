// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's push button and its keys.

#include "bouton.h"

#include <QKeyEvent>
#include <QMouseEvent>

Bouton::Bouton(const QString& texte, QWidget* parent) : QPushButton(texte, parent) {
    setAutoDefault(false);
    setDefault(false);
}

void Bouton::keyPressEvent(QKeyEvent* evenement) {
    // Qt lets Enter press only default buttons; here Enter presses the focused one.
    if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(evenement);
}

void Bouton::mouseDoubleClickEvent(QMouseEvent* evenement) {
    // Qt makes the second press of a double click a press of its own, which would
    // judge the question that the first press has just posted, before the pupil has
    // seen it ("Valider" and "OK" stand at the same place). Its release then finds
    // the button up and clicks nothing; a slower second press is a press as ever.
    setDown(false);
    evenement->accept();
}
