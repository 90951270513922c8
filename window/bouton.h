// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's push button.

#pragma once

#include <QPushButton>

// A push button that Space or Enter presses whenever it has the focus, and that is
// never a default button: Enter elsewhere presses nothing. The second press of a
// double click is no press of its own.
class Bouton : public QPushButton {
    Q_OBJECT
public:
    Bouton(const QString& texte, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
};
