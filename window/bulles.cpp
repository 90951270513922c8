// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// When a control's hint shows and goes, and where it stands.

#include "bulles.h"

#include "style.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTimerEvent>
#include <QToolTip>
#include <QWindow>

#include <algorithm>

namespace {

// The box that Qt draws its tooltips in: the style's tooltip panel, colours
// and font.
class BoiteBulle : public QLabel {
public:
    explicit BoiteBulle(QWidget* fenetre) : QLabel(fenetre, Qt::ToolTip) {
        setTextFormat(Qt::PlainText);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
        setIndent(1);
        setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) /
                         255.0);
    }

protected:
    void paintEvent(QPaintEvent* evenement) override {
        QStylePainter peintre(this);
        QStyleOptionFrame option;
        option.initFrom(this);
        peintre.drawPrimitive(QStyle::PE_PanelTipLabel, option);
        peintre.end();
        QLabel::paintEvent(evenement);
    }
};

} // namespace

Bulles::Bulles(QWidget* fenetre)
    : QObject(fenetre), fenetre_(fenetre), boite_(new BoiteBulle(fenetre)) {
    qApp->installEventFilter(this);
}

bool Bulles::eventFilter(QObject* objet, QEvent* evenement) {
    switch (evenement->type()) {
    case QEvent::ToolTip:
        // Qt's own tooltip would show as well.
        return objet->isWidgetType() && static_cast<QWidget*>(objet)->window() == fenetre_;
    case QEvent::MouseMove:
        // Seen once per move, on its way to the window.
        if (objet == fenetre_->windowHandle()) {
            const auto* souris = static_cast<QMouseEvent*>(evenement);
            if (souris->buttons() == Qt::NoButton) {
                pointeurBouge(souris->position().toPoint(), souris->globalPosition().toPoint());
            } else {
                oublier();
            }
        }
        break;
    case QEvent::Leave:
        if (objet == fenetre_->windowHandle()) {
            oublier();
        }
        break;
    case QEvent::WindowDeactivate:
        if (objet == fenetre_) {
            oublier();
        }
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        oublier();
        break;
    default:
        break;
    }
    return false;
}

void Bulles::timerEvent(QTimerEvent* evenement) {
    if (evenement->timerId() == pause_.timerId()) {
        pause_.stop();
        if (vise_ != nullptr && vise_->isVisible() && fenetre_->isActiveWindow()) {
            montrer(vise_);
        }
    } else if (evenement->timerId() == duree_.timerId()) {
        cacher();
    }
}

void Bulles::pointeurBouge(QPoint dansLaFenetre, QPoint global) {
    pointeur_ = global;
    QWidget* controle = controleAvecBulle(dansLaFenetre);
    vise_ = controle;
    if (boite_->isVisible()) {
        if (controle == montre_) {
            return;
        }
        if (controle != nullptr) {
            montrer(controle);
            return;
        }
        cacher();
    }
    if (controle != nullptr) {
        pause_.start(
            controle->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, controle),
            Qt::PreciseTimer, this);
    } else {
        pause_.stop();
    }
}

QWidget* Bulles::controleAvecBulle(QPoint dansLaFenetre) const {
    for (QWidget* w = fenetre_->childAt(dansLaFenetre); w != nullptr && w != fenetre_;
         w = w->parentWidget()) {
        if (!w->toolTip().isEmpty()) {
            return w;
        }
    }
    return nullptr;
}

void Bulles::cadrer(qreal echelle) {
    boite_->setFont(aLEchelle(QToolTip::font(), echelle));
}

void Bulles::montrer(QWidget* controle) {
    boite_->setText(controle->toolTip());
    boite_->setWordWrap(false);
    // Not adjustSize(), which cuts a window at two thirds of the screen's width:
    // a hint wider than the screen, grown with the surface or on a narrow screen,
    // wraps at word boundaries within it rather than losing its end.
    QSize taille = boite_->sizeHint();
    const int largeur = ecranDuPointeur()->availableGeometry().width();
    if (taille.width() > largeur) {
        boite_->setWordWrap(true);
        taille = QSize(largeur, boite_->heightForWidth(largeur));
    }
    boite_->resize(taille);
    boite_->move(coinDeLaBoite());
    boite_->show();
    montre_ = controle;
    // Precise, as the pause before it, not Qt's coarse default, which may end a
    // hint's 2.5 s up to 5 % early.
    if (controle->toolTipDuration() > 0) {
        duree_.start(controle->toolTipDuration(), Qt::PreciseTimer, this);
    }
}

const QScreen* Bulles::ecranDuPointeur() const {
    const QScreen* ecran = QGuiApplication::screenAt(pointeur_);
    return ecran != nullptr ? ecran : fenetre_->screen();
}

// Just below the pointer, where Qt puts its tooltips, and within the screen.
QPoint Bulles::coinDeLaBoite() const {
    const QRect place = ecranDuPointeur()->availableGeometry();
    QPoint coin = pointeur_ + QPoint(2, 16);
    coin.setX(std::clamp(coin.x(), place.left(),
                         std::max(place.left(), place.right() + 1 - boite_->width())));
    if (coin.y() + boite_->height() > place.bottom() + 1) {
        coin.setY(pointeur_.y() - 4 - boite_->height());
    }
    return coin;
}

void Bulles::cacher() {
    boite_->hide();
    montre_ = nullptr;
    duree_.stop();
}

// After a key, a click or leaving the window, only a fresh rest shows a hint.
void Bulles::oublier() {
    cacher();
    pause_.stop();
}
