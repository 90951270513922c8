// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's pictures as Qt images.

#include "dessins_qt.h"

#include <algorithm>

namespace dessins {

QImage versQImage(const jeu::Dessin& dessin) {
    // A 16-colour picture is kept in 8 bits, with only its own entries in the table.
    QImage image(dessin.largeur(), dessin.hauteur(),
                 dessin.bitsParPixel() == 1 ? QImage::Format_Mono : QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const jeu::Couleur& c : dessin.palette()) {
        table.append(qRgb(c.rouge, c.vert, c.bleu));
    }
    image.setColorTable(table);
    // Each row is written straight into the image's memory: setPixel, which checks
    // and converts every pixel, took longer than anything else the icons need.
    for (int ligne = 0; ligne < dessin.hauteur(); ++ligne) {
        uchar* octets = image.scanLine(ligne);
        if (image.format() == QImage::Format_Mono) {
            std::fill_n(octets, image.bytesPerLine(), uchar{0});
            for (int colonne = 0; colonne < dessin.largeur(); ++colonne) {
                // The first pixel in the highest bit.
                octets[colonne / 8] |=
                    static_cast<uchar>(dessin.indice(colonne, ligne) << (7 - colonne % 8));
            }
        } else {
            for (int colonne = 0; colonne < dessin.largeur(); ++colonne) {
                octets[colonne] = dessin.indice(colonne, ligne);
            }
        }
    }
    return image;
}

} // namespace dessins
