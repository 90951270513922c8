#include "image.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

QSize tailleAffichee(QSize image, QSize boite) {
    const int w = image.width();
    const int h = image.height();
    const int cw = std::max(boite.width(), 0);
    const int ch = std::max(boite.height(), 0);
    if (w <= cw && h <= ch) {
        return image;
    }
    // Whole-number arithmetic: ch × (w / h) rounded down, with no floating-point
    // residue to turn 4.0 into 3.
    if (h >= w) {
        int largeur = ch * w / h;
        int hauteur = ch;
        if (largeur > cw) {
            largeur = cw;
            hauteur = cw * h / w;
        }
        return {largeur, hauteur};
    }
    int largeur = cw;
    int hauteur = cw * h / w;
    if (hauteur > ch) {
        hauteur = ch;
        largeur = ch * w / h;
    }
    return {largeur, hauteur};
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

} // namespace

Image::Image(QImage image, QWidget* parent)
    : QWidget(parent), transparente_(rendreTransparente(image)) {
    setFocusPolicy(Qt::NoFocus);
}

// The layout sizes the box once, so the picture is shrunk once, not at every paint.
void Image::resizeEvent(QResizeEvent* event) {
    affichee_ = reduire(transparente_, tailleAffichee(transparente_.size(), event->size()));
}

void Image::paintEvent(QPaintEvent*) {
    if (affichee_.isNull()) {
        return;
    }
    // Without smoothing, a dense screen turns each pixel of the picture into a
    // square block instead of blurring the tick's edges.
    QPainter peintre(this);
    peintre.drawImage(QRect(QPoint(0, 0), affichee_.size()), affichee_);
}
