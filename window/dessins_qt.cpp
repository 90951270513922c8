#include "dessins_qt.h"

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
    for (int ligne = 0; ligne < dessin.hauteur(); ++ligne) {
        for (int colonne = 0; colonne < dessin.largeur(); ++colonne) {
            image.setPixel(colonne, ligne, dessin.indice(colonne, ligne));
        }
    }
    return image;
}

} // namespace dessins
