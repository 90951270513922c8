// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "image.h"

#include "dessins.h"
#include "traits.h"

#include <QPainter>
#include <QResizeEvent>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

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

// The picture's runs and straight strokes, from its pixels as shown. The undrawn
// pixels are wholly transparent: 0 in the premultiplied form.
jeu::Plan planDe(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    // 32 bits a pixel: the rows follow one another with nothing between them.
    const std::span pixels(reinterpret_cast<const std::uint32_t*>(image.constBits()),
                           static_cast<std::size_t>(image.width()) *
                               static_cast<std::size_t>(image.height()));
    return jeu::planDe(jeu::Pixels{image.width(), image.height(), pixels, 0});
}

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
        peintre.fillRect(QRectF(coin, fin), QColor::fromRgba(qUnpremultiply(p.couleur)));
    }
}

} // namespace

Image::Image(QImage image, QWidget* parent)
    : QWidget(parent), transparente_(rendreTransparente(image)), recoloree_(transparente_) {
    setFocusPolicy(Qt::NoFocus);
}

void Image::recolorer(const std::map<QRgb, QRgb>& couleurs) {
    recoloree_ = remplacerCouleurs(transparente_, couleurs);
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
    affichee_ = reduire(recoloree_, tailleAffichee(recoloree_.size(), boiteDuDessin()));
    plan_ = planDe(affichee_);
}

// The layout sizes the box once, so the picture is shrunk once, not at every paint.
void Image::resizeEvent(QResizeEvent*) {
    if (!place_.isValid()) {
        afficher();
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
        peindreAuPixelPres(peintre, plan_, versAppareil, echelle_, parent + origine_,
                           QRect(place_.isValid() ? place_.topLeft() : pos(), boiteDuDessin()));
        return;
    }
    peintre.drawImage(QPoint(0, 0), affichee_);
}
