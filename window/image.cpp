// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture control, drawn from the core's pictures.

#include "image.h"

#include <QPainter>
#include <QResizeEvent>

#include <utility>
#include <vector>

namespace {

// Each run of the picture becomes the device pixels between the edges that the
// pictures' rules give its first and last pixels, in one flat colour: sharp
// blocks at a whole factor, no blending at any other, and every stroke of one
// width one width on the device. The edges are counted from the picture's place
// in the window, not in this control, so the line, its ticks and point A round
// alike wherever they stand and the cross keeps its mark at any factor. Qt's own
// scaling of a picture rounds its own way: at 1.1 it put the end of the line, at
// 4/3 a tick's edge, one device pixel away from where the controls' rectangles
// fall. On a scaled surface a picture pixel is echelle window pixels wide,
// counted in design pixels from the design's corner: origine is that corner in
// the window, boite the picture's control in the design.
void peindreAuPixelPres(QPainter& peintre, const jeu::Plan& plan, const QTransform& versAppareil,
                        qreal echelle, QPoint origine, QRect boite) {
    const qreal sx = versAppareil.m11();
    const qreal sy = versAppareil.m22();
    std::vector<jeu::Pave> paves;
    jeu::paver(plan, boite.x(), boite.y(), {boite.width(), boite.height()},
               {origine.x() * sx, echelle * sx}, {origine.y() * sy, echelle * sy}, paves);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    for (const jeu::Pave& p : paves) {
        // Back in this control's coordinates for the painter.
        const QPointF coin((p.gauche - versAppareil.dx()) / sx, (p.haut - versAppareil.dy()) / sy);
        const QPointF fin((p.droite - versAppareil.dx()) / sx, (p.bas - versAppareil.dy()) / sy);
        peintre.fillRect(QRectF(coin, fin), QColor::fromRgb(p.couleur));
    }
}

} // namespace

Image::Image(jeu::Dessin dessin, QWidget* parent) : QWidget(parent), dessin_(std::move(dessin)) {
    setFocusPolicy(Qt::NoFocus);
}

void Image::recolorer(const std::map<QRgb, QRgb>& couleurs) {
    couleurs_ = couleurs;
    afficher();
    update();
}

void Image::cadrer(qreal echelle, QRect place, QPoint origine) {
    if (echelle == echelle_ && place == place_ && origine == origine_) {
        return;
    }
    const QSize avant = boiteDuDessin();
    echelle_ = echelle;
    place_ = place;
    origine_ = origine;
    if (boiteDuDessin() != avant) {
        afficher();
    }
    update();
}

QSize Image::boiteDuDessin() const {
    return place_.isValid() ? place_.size() : size();
}

void Image::afficher() {
    const QSize boite = boiteDuDessin();
    plan_ = jeu::planDe(dessin_, {boite.width(), boite.height()});
    for (jeu::Plan::Segment& s : plan_.segments) {
        if (const auto nouvelle =
                couleurs_.find(qRgb(qRed(s.couleur), qGreen(s.couleur), qBlue(s.couleur)));
            nouvelle != couleurs_.end()) {
            s.couleur = nouvelle->second & RGB_MASK;
        }
    }
}

// The layout sizes the box once, so the picture is planned once, not at every paint.
void Image::resizeEvent(QResizeEvent*) {
    if (!place_.isValid()) {
        afficher();
    }
}

// Painted by its runs at every scale and density, its own included, where they
// give the picture's pixels as they are.
void Image::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    const QTransform versAppareil = peintre.deviceTransform();
    // Where the parent's origin falls in the window that is painted.
    const QPoint parent(qRound(versAppareil.dx() / versAppareil.m11()) - x(),
                        qRound(versAppareil.dy() / versAppareil.m22()) - y());
    peindreAuPixelPres(peintre, plan_, versAppareil, echelle_, parent + origine_,
                       QRect(place_.isValid() ? place_.topLeft() : pos(), boiteDuDessin()));
}
