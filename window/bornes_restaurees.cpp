// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's restored bounds, its frame taken off once known.

#include "bornes_restaurees.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

BornesRestaurees::BornesRestaurees(QWidget* fenetre, QRect exterieur)
    : QObject(fenetre), fenetre_(fenetre), exterieur_(exterieur) {
    // A top-level window's position is that of its frame.
    fenetre->move(exterieur.topLeft());
    fenetre->resize(exterieur.size());
    fenetre->installEventFilter(this);
}

// The window manager restores the window, then tells its new state and frame,
// in an order of its own: the client area is shrunk once it is back to the outer
// size with the window restored, whichever comes last.
bool BornesRestaurees::eventFilter(QObject* objet, QEvent* evenement) {
    const bool restauree =
        evenement->type() == QEvent::WindowStateChange || evenement->type() == QEvent::Resize;
    if (objet == fenetre_ && restauree && !cadreOte_ &&
        fenetre_->windowState() == Qt::WindowNoState && fenetre_->size() == exterieur_.size()) {
        oterLeCadre();
    }
    return QObject::eventFilter(objet, evenement);
}

void BornesRestaurees::oterLeCadre() {
    QWindow* fenetre = fenetre_->windowHandle();
    const QMargins cadre = fenetre != nullptr ? fenetre->frameMargins() : QMargins();
    if (cadre.isNull()) {
        return;
    }
    cadreOte_ = true;
    fenetre->resize(exterieur_.size().shrunkBy(cadre));
    fenetre->setFramePosition(exterieur_.topLeft());
}
