// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the game's icons for the desktop's hicolor theme, one PNG per size, from the
// 32-pixel application icon that the game draws at run time: the sources keep no
// picture file, and the icons can never drift from what the window shows.
//
// Usage: generateur_icones FOLDER NAME SIZE...
// Each icon goes to FOLDER/SIZExSIZE/apps/NAME.png, as the hicolor theme lays them out.

#include "dessins_qt.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <optional>

namespace {

constexpr int coteDessin = 32;
// Far beyond what a desktop asks for; it only keeps a typing slip from filling the disk.
constexpr int coteMaximal = 1024;

// From 32 upwards, the core's enlarging of pixel art, on a transparent square: 64,
// 128 and 256 are the design enlarged 2, 4 and 8 times, and 48 is the design itself
// with 8 transparent pixels on every side, where scaling by 1.5 would double every
// other pixel and break the dithering and the strokes of the 5 unevenly.
QImage agrandir(const jeu::Dessin& dessin, int cote) {
    QImage icone(cote, cote, QImage::Format_ARGB32);
    for (int ligne = 0; ligne < cote; ++ligne) {
        for (int colonne = 0; colonne < cote; ++colonne) {
            const auto c = jeu::pixelAgrandi(dessin, cote, colonne, ligne);
            icone.setPixel(colonne, ligne,
                           c ? qRgb(c->rouge, c->vert, c->bleu) : qRgba(0, 0, 0, 0));
        }
    }
    return icone;
}

// Below 32 each square block of pixels becomes one pixel of their mean colour, rounded
// to the nearest: the dithered bands turn into the colours that they stand for, where
// keeping one pixel of each block would pick a pattern's pixels at random.
QImage reduire(const QImage& dessin, int cote) {
    const int pas = coteDessin / cote;
    const int compte = pas * pas;
    QImage icone(cote, cote, QImage::Format_ARGB32);
    for (int ligne = 0; ligne < cote; ++ligne) {
        for (int colonne = 0; colonne < cote; ++colonne) {
            int rouge = 0;
            int vert = 0;
            int bleu = 0;
            int alpha = 0;
            for (int dy = 0; dy < pas; ++dy) {
                for (int dx = 0; dx < pas; ++dx) {
                    const QRgb point = dessin.pixel(colonne * pas + dx, ligne * pas + dy);
                    rouge += qRed(point);
                    vert += qGreen(point);
                    bleu += qBlue(point);
                    alpha += qAlpha(point);
                }
            }
            const auto moyenne = [compte](int somme) { return (somme + compte / 2) / compte; };
            icone.setPixel(colonne, ligne,
                           qRgba(moyenne(rouge), moyenne(vert), moyenne(bleu), moyenne(alpha)));
        }
    }
    return icone;
}

// Nothing for a size below 32 that does not divide it: its blocks would not be whole.
std::optional<QImage> iconeDeCote(const jeu::Dessin& dessin, int cote) {
    if (cote >= coteDessin) {
        return agrandir(dessin, cote);
    }
    if (coteDessin % cote == 0) {
        return reduire(dessins::versQImage(dessin).convertToFormat(QImage::Format_ARGB32), cote);
    }
    return std::nullopt;
}

std::optional<int> lireCote(const char* texte) {
    bool nombre = false;
    const int cote = QString::fromLocal8Bit(texte).toInt(&nombre);
    if (!nombre || cote < 1 || cote > coteMaximal) {
        return std::nullopt;
    }
    return cote;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fputs("usage: generateur_icones FOLDER NAME SIZE...\n", stderr);
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const QString nom = QString::fromLocal8Bit(argv[2]);
    const jeu::Dessin dessin = jeu::dessins::iconeApplication();

    // Every size is checked before anything is written, so that a wrong list leaves
    // no half-made set of icons behind.
    QList<QImage> icones;
    for (int i = 3; i < argc; ++i) {
        const std::optional<int> cote = lireCote(argv[i]);
        const std::optional<QImage> icone = cote ? iconeDeCote(dessin, *cote) : std::nullopt;
        if (!icone) {
            std::fprintf(stderr,
                         "generateur_icones: cannot make a %s-pixel icon: a size must be a "
                         "multiple of %d, or divide it, and be at most %d\n",
                         argv[i], coteDessin, coteMaximal);
            return 2;
        }
        icones.append(*icone);
    }

    for (const QImage& icone : icones) {
        const QString taille = QStringLiteral("%1x%1").arg(icone.width());
        const QString sousDossier = dossier + u'/' + taille + QStringLiteral("/apps");
        const QString chemin = sousDossier + u'/' + nom + QStringLiteral(".png");
        if (!QDir().mkpath(sousDossier) || !icone.save(chemin, "PNG")) {
            std::fprintf(stderr, "generateur_icones: cannot write %s\n",
                         qPrintable(QDir::toNativeSeparators(chemin)));
            return 1;
        }
    }
    return 0;
}
