#include "surface.h"

#include <QChildEvent>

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
