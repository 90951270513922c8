// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's style: Fusion, its hint timing, boxes' middle button, and slider grown and outlined.

#include "style.h"

#include "conversions.h"
#include "disposition.h"
#include "durees.h"
#include "lisibilite.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

// The scale of the surface that a slider stands on; 1 for any other widget.
double echelleDe(const QWidget* widget) {
    if (widget != nullptr) {
        if (const QVariant echelle = widget->property(proprieteEchelle); echelle.isValid()) {
            return echelle.toDouble();
        }
    }
    return 1;
}

// The game's one slider lies across.
bool estCurseurEnTravers(const QStyleOption* option) {
    const auto* curseur = qstyleoption_cast<const QStyleOptionSlider*>(option);
    return curseur != nullptr && curseur->orientation == Qt::Horizontal;
}

} // namespace

StyleJeu::StyleJeu() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int StyleJeu::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* retour) const {
    if (hint == SH_ToolTip_WakeUpDelay) {
        return jeu::attenteDesBulles;
    }
    // The game's message boxes stand their one button in the middle.
    if (hint == SH_MessageBox_CenterButtons) {
        return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, retour);
}

int StyleJeu::pixelMetric(PixelMetric metrique, const QStyleOption* option,
                          const QWidget* widget) const {
    const int mesure = metrique == PM_SliderControlThickness
                           ? 20
                           : QProxyStyle::pixelMetric(metrique, option, widget);
    // Fusion sizes the slider's thumb and ticks in fixed pixels: on a scaled
    // surface they would stay small beside a track that has grown.
    switch (metrique) {
    case PM_SliderThickness:
    case PM_SliderControlThickness:
    case PM_SliderLength:
    case PM_SliderTickmarkOffset:
        return qRound(mesure * echelleDe(widget));
    default:
        return mesure;
    }
}

QRect StyleJeu::subControlRect(ComplexControl controle, const QStyleOptionComplex* option,
                               SubControl partie, const QWidget* widget) const {
    QRect rect = QProxyStyle::subControlRect(controle, option, partie, widget);
    if (controle != CC_Slider || !estCurseurEnTravers(option)) {
        return rect;
    }
    // Fusion sizes the thumb from its metrics asked without the slider, and the
    // groove's thickness in fixed pixels: both would stay small on a scaled
    // surface. Each keeps its place along the slider and its middle across it.
    const int milieu = rect.top() + rect.height() / 2;
    if (partie == SC_SliderHandle) {
        rect.setWidth(pixelMetric(PM_SliderLength, option, widget));
        rect.setHeight(pixelMetric(PM_SliderThickness, option, widget));
    } else if (partie == SC_SliderGroove) {
        rect.setHeight(qRound(rect.height() * echelleDe(widget)));
    } else {
        return rect;
    }
    rect.moveTop(milieu - rect.height() / 2);
    return rect;
}

QSize StyleJeu::sizeFromContents(ContentsType genre, const QStyleOption* option,
                                 const QSize& taille, const QWidget* widget) const {
    if (genre != CT_Slider || !estCurseurEnTravers(option)) {
        return QProxyStyle::sizeFromContents(genre, option, taille, widget);
    }
    // QSlider asks for its thumb's thickness and a fixed space for its ticks,
    // which grows with the thumb.
    const int epaisseur = pixelMetric(PM_SliderThickness, option, widget);
    const QSize agrandie(taille.width(),
                         epaisseur + qRound((taille.height() - epaisseur) * echelleDe(widget)));
    return QProxyStyle::sizeFromContents(genre, option, agrandie, widget);
}

void StyleJeu::drawComplexControl(ComplexControl controle, const QStyleOptionComplex* option,
                                  QPainter* peintre, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(controle, option, peintre, widget);
    if (controle == CC_Slider && (option->subControls & SC_SliderHandle) != 0 &&
        estCurseurEnTravers(option)) {
        entourerLaPoignee(option, peintre, widget);
    }
}

// Fusion outlines the thumb in a shade of the window: on a light window that is
// the thumb the game was drawn with, on a dark one it is grey on grey. There the
// thumb takes an ink that stands 3:1 from the groove on both its sides: right of
// it the groove is bare, filled from the window's colour a little darker; left
// of it Fusion fills it from the selection's colour, which on a high-contrast
// desktop is as light as the line's white ink. The outline lies where Fusion's
// does, a pixel inside the thumb's box, and thickens with the surface.
void StyleJeu::entourerLaPoignee(const QStyleOptionComplex* option, QPainter* peintre,
                                 const QWidget* widget) const {
    const QPalette& palette = option->palette;
    const QColor fond = palette.color(QPalette::Window);
    const QColor trait = encresSur(fond, palette.color(QPalette::WindowText)).trait;
    if (trait == QColor(Qt::black)) {
        return;
    }
    const QColor encre = encreDuPouce(trait, fond, palette.color(QPalette::Highlight));
    const double echelle = echelleDe(widget);
    const qreal epaisseur = std::max(1, qRound(echelle));
    const QRectF bord =
        QRectF(subControlRect(CC_Slider, option, SC_SliderHandle, widget)).adjusted(1, 1, -1, -1);
    const qreal demi = epaisseur / 2;
    peintre->save();
    peintre->setRenderHint(QPainter::Antialiasing);
    peintre->setPen(QPen(encre, epaisseur));
    peintre->setBrush(Qt::NoBrush);
    peintre->drawRoundedRect(bord.adjusted(demi, demi, -demi, -demi), 2 * echelle, 2 * echelle);
    peintre->restore();
}

QFont aLEchelle(QFont police, double echelle) {
    if (police.pixelSize() > 0) {
        police.setPixelSize(qRound(police.pixelSize() * echelle));
    } else {
        police.setPointSizeF(police.pointSizeF() * echelle);
    }
    return police;
}

QFont policeDuJeu(double echelle) {
    QFont police;
    QStringList familles;
    for (std::string_view famille : jeu::famillesDePolice) {
        familles.append(enQString(famille));
    }
    police.setFamilies(familles);
    police.setPixelSize(qRound(jeu::taillePolicePixels * echelle));
    police.setWeight(QFont::Normal);
    police.setItalic(false);
    police.setUnderline(false);
    return police;
}
