// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The client area's extent and its keeping of the focus.

#include "surface.h"

#include <QChildEvent>
#include <QFocusEvent>

#include <utility>

Surface::Surface() {
    setAutoFillBackground(true);
}

QSize Surface::minimumSizeHint() const {
    // childrenRect() leaves out the hidden controls.
    const QRect controles = childrenRect();
    return controles.isNull() ? QSize(0, 0) : QSize(controles.right() + 1, controles.bottom() + 1);
}

bool Surface::event(QEvent* evenement) {
    if (evenement->type() == QEvent::ChildAdded) {
        QObject* enfant = static_cast<QChildEvent*>(evenement)->child();
        if (enfant->isWidgetType()) {
            enfant->installEventFilter(this);
        }
    }
    return QWidget::event(evenement);
}

bool Surface::eventFilter(QObject* objet, QEvent* evenement) {
    switch (evenement->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
        suivreLesControles();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objet, evenement);
}

// Tells the scroll area only when the extent has changed: point A moves at every
// step of the slider.
void Surface::suivreLesControles() {
    const QSize etendue = minimumSizeHint();
    if (etendue != etendue_) {
        etendue_ = etendue;
        updateGeometry();
    }
}

void Surface::prendreLeFocus() {
    garderAuRetour_ = !window()->isActiveWindow();
    setFocus();
}

void Surface::focusInEvent(QFocusEvent* evenement) {
    QWidget::focusInEvent(evenement);
    if (evenement->reason() != Qt::ActiveWindowFocusReason ||
        std::exchange(garderAuRetour_, false)) {
        return;
    }
    if (QWidget* arret = premierArret()) {
        arret->setFocus(Qt::ActiveWindowFocusReason);
    }
}

// The focus chain runs in tab order from the surface through its controls.
QWidget* Surface::premierArret() const {
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) != 0) {
            return w;
        }
    }
    return nullptr;
}
