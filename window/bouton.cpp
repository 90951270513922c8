// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's push button and its keys.

#include "bouton.h"

#include <QKeyEvent>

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
