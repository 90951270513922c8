// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's push button, its keys and the presses it holds back.

#include "bouton.h"

#include "attente.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace {

std::chrono::milliseconds horlogeDuSysteme() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

Bouton::Horloge& horloge() {
    static Bouton::Horloge h = horlogeDuSysteme;
    return h;
}

} // namespace

void Bouton::remplacerHorloge(Horloge h) {
    horloge() = h ? std::move(h) : Horloge(horlogeDuSysteme);
}

Bouton::Bouton(const QString& texte, QWidget* parent) : QPushButton(texte, parent) {
    setAutoDefault(false);
    setDefault(false);
}

void Bouton::retenir() {
    retenuDepuis_ = horloge()();
    retenu_ = true;
}

void Bouton::keyPressEvent(QKeyEvent* evenement) {
    // Qt lets Enter press only default buttons; here Enter presses the focused one.
    if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(evenement);
}

void Bouton::mousePressEvent(QMouseEvent* evenement) {
    // A finger's or a pen's press comes here too, as the mouse's that Qt makes of it.
    // Held back, the button never goes down, so its release clicks nothing.
    if (retenu_ && evenement->button() == Qt::LeftButton &&
        jeu::pressionRetenue(horloge()() - retenuDepuis_)) {
        evenement->accept();
        return;
    }
    retenu_ = false;
    QPushButton::mousePressEvent(evenement);
}

void Bouton::mouseDoubleClickEvent(QMouseEvent* evenement) {
    // Qt makes the second press of a double click a press of its own, which would
    // judge the question that the first press has just posted, before the pupil has
    // seen it ("Valider" and "OK" stand at the same place). Its release then finds
    // the button up and clicks nothing; a slower second press is a press as ever.
    setDown(false);
    evenement->accept();
}
