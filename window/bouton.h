// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's push button.

#pragma once

#include <QPushButton>

#include <chrono>
#include <functional>

// A push button that Space or Enter presses whenever it has the focus, and that is
// never a default button: Enter elsewhere presses nothing. The second press of a
// double click is no press of its own, nor a pointer's press in the moment after
// the game brought the button to the pupil (retenir).
class Bouton : public QPushButton {
    Q_OBJECT
public:
    // The time by which every button counts, from any fixed point, never going
    // back. The tests put a clock of their own in its place, for the whole program.
    using Horloge = std::function<std::chrono::milliseconds()>;
    static void remplacerHorloge(Horloge horloge);

    Bouton(const QString& texte, QWidget* parent);

    // The button's question or correction has just been shown: a press by the
    // mouse, a finger or a pen within jeu::attenteAvantPression from now is none.
    void retenir();

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;

private:
    std::chrono::milliseconds retenuDepuis_ = std::chrono::milliseconds::min();
    bool retenu_ = false;
};
