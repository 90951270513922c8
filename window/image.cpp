// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "image.h"

#include "dessins.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

QSize tailleAffichee(QSize image, QSize boite) {
    const jeu::Taille taille =
        jeu::tailleAffichee({image.width(), image.height()}, {boite.width(), boite.height()});
    return {taille.largeur, taille.hauteur};
}

namespace {

QRgb couleurTransparente(const QImage& image) {
    if (image.depth() == 1) {
        return qRgb(255, 255, 255);
    }
    return image.pixel(0, image.height() - 1);
}

QImage rendreTransparente(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    const QRgb cle = couleurTransparente(image) & RGB_MASK;
    QImage resultat = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < resultat.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(resultat.scanLine(y));
        for (int x = 0; x < resultat.width(); ++x) {
            if ((ligne[x] & RGB_MASK) == cle) {
                ligne[x] = 0;
            }
        }
    }
    // The form that painting takes without converting again.
    return resultat.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The keys are opaque colours, so the undrawn pixels, wholly transparent, stay undrawn.
QImage remplacerCouleurs(const QImage& image, const std::map<QRgb, QRgb>& couleurs) {
    QImage resultat = image;
    for (int y = 0; y < resultat.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(resultat.scanLine(y));
        for (int x = 0; x < resultat.width(); ++x) {
            if (const auto nouvelle = couleurs.find(ligne[x]); nouvelle != couleurs.end()) {
                ligne[x] = nouvelle->second;
            }
        }
    }
    return resultat;
}

// Nearest neighbour, each source row and column rounded down: the 5-column tick
// shrunk to 4 keeps its three dark columns and loses only a white one.
QImage reduire(const QImage& source, QSize taille) {
    if (taille.isEmpty()) {
        return {};
    }
    if (taille == source.size()) {
        return source;
    }
    QImage resultat(taille, source.format());
    const int w = source.width();
    const int h = source.height();
    for (int y = 0; y < taille.height(); ++y) {
        const auto* depart =
            reinterpret_cast<const QRgb*>(source.constScanLine(y * h / taille.height()));
        auto* arrivee = reinterpret_cast<QRgb*>(resultat.scanLine(y));
        for (int x = 0; x < taille.width(); ++x) {
            arrivee[x] = depart[x * w / taille.width()];
        }
    }
    return resultat;
}

// Where a pixel edge of the window falls on a dense screen: scaled, then moved to
// the nearer device-pixel edge, a half going right, as Qt rounds the controls'
// own rectangles.
qreal bordAppareil(qreal x, qreal densite) {
    return std::floor(x * densite + 0.5);
}

// Each pixel of the picture becomes the device pixels between its rounded edges,
// in one flat colour: sharp blocks at a whole factor, no blending at any other.
// The edges are rounded from the pixel's place in the window, not in this
// control, so the line, its ticks and point A round alike wherever they stand
// and the cross keeps its mark at any factor. Qt's own scaling of a picture
// rounds its own way: at 1.1 it put the end of the line, at 4/3 a tick's edge, one
// device pixel away from where the controls' rectangles fall. On a scaled surface
// a picture pixel is echelle window pixels wide, counted in design pixels from the
// design's corner: origine is that corner in the window, coin the picture's in
// the design.
void peindreAuPixelPres(QPainter& peintre, const QImage& image, const QTransform& versAppareil,
                        qreal echelle, QPoint origine, QPoint coin) {
    const qreal sx = versAppareil.m11();
    const qreal sy = versAppareil.m22();
    // The rounded edges, back in this control's coordinates for the painter.
    QList<qreal> colonnes(image.width() + 1);
    for (int c = 0; c <= image.width(); ++c) {
        colonnes[c] =
            (bordAppareil(origine.x() + (coin.x() + c) * echelle, sx) - versAppareil.dx()) / sx;
    }
    QList<qreal> lignes(image.height() + 1);
    for (int r = 0; r <= image.height(); ++r) {
        lignes[r] =
            (bordAppareil(origine.y() + (coin.y() + r) * echelle, sy) - versAppareil.dy()) / sy;
    }
    peintre.setRenderHint(QPainter::Antialiasing, false);
    for (int r = 0; r < image.height(); ++r) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(r));
        int c = 0;
        while (c < image.width()) {
            int fin = c + 1;
            while (fin < image.width() && ligne[fin] == ligne[c]) {
                ++fin;
            }
            if (qAlpha(ligne[c]) != 0) {
                peintre.fillRect(
                    QRectF(QPointF(colonnes[c], lignes[r]), QPointF(colonnes[fin], lignes[r + 1])),
                    QColor::fromRgba(qUnpremultiply(ligne[c])));
            }
            c = fin;
        }
    }
}

} // namespace

Image::Image(QImage image, QWidget* parent)
    : QWidget(parent), transparente_(rendreTransparente(image)), recoloree_(transparente_) {
    setFocusPolicy(Qt::NoFocus);
}

void Image::recolorer(const std::map<QRgb, QRgb>& couleurs) {
    recoloree_ = remplacerCouleurs(transparente_, couleurs);
    affichee_ = reduire(recoloree_, tailleAffichee(recoloree_.size(), boiteDuDessin()));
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
        affichee_ = reduire(recoloree_, tailleAffichee(recoloree_.size(), boiteDuDessin()));
    }
    update();
}

QSize Image::boiteDuDessin() const {
    return place_.isValid() ? place_.size() : size();
}

// The layout sizes the box once, so the picture is shrunk once, not at every paint.
void Image::resizeEvent(QResizeEvent* event) {
    if (!place_.isValid()) {
        affichee_ = reduire(recoloree_, tailleAffichee(recoloree_.size(), event->size()));
    }
}

void Image::paintEvent(QPaintEvent*) {
    if (affichee_.isNull()) {
        return;
    }
    QPainter peintre(this);
    // At the density and the scale the window was drawn for, the picture is
    // copied as it is.
    const QTransform versAppareil = peintre.deviceTransform();
    if (versAppareil.isScaling() || echelle_ != 1) {
        // Where the parent's origin falls in the window that is painted.
        const QPoint parent(qRound(versAppareil.dx() / versAppareil.m11()) - x(),
                            qRound(versAppareil.dy() / versAppareil.m22()) - y());
        peindreAuPixelPres(peintre, affichee_, versAppareil, echelle_, parent + origine_,
                           place_.isValid() ? place_.topLeft() : pos());
        return;
    }
    peintre.drawImage(QPoint(0, 0), affichee_);
}
