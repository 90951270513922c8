// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The icon generator, run as the build runs it: one PNG per hicolor size, each the
// application icon that the window draws, enlarged by whole steps or averaged down.

#include "dessins_qt.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

namespace {

const QStringList tailles = {"16", "32", "48", "64", "128", "256"};
const QString nom = QStringLiteral("org.exemple.Essai");

// Runs the generator; its exit code, or -1 when it did not end normally.
int generer(const QString& dossier, const QStringList& cotes) {
    QProcess generateur;
    generateur.start(QStringLiteral(GENERATEUR_ICONES), QStringList{dossier, nom} + cotes);
    if (!generateur.waitForFinished(60000) || generateur.exitStatus() != QProcess::NormalExit) {
        return -1;
    }
    return generateur.exitCode();
}

QString decrire(QRgb couleur) {
    return QStringLiteral("#%1").arg(couleur, 8, 16, QLatin1Char('0'));
}

} // namespace

class TestIcones : public QObject {
    Q_OBJECT

    QTemporaryDir dossier;
    QImage dessin;

    QImage icone(int cote) const {
        const QString chemin =
            dossier.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(cote).arg(nom));
        return QImage(chemin).convertToFormat(QImage::Format_ARGB32);
    }

    // Fails on the first pixel of the icon that is not the design's pixel at
    // (column / facteur, row / facteur), shifted by marge, fully opaque; and on any
    // pixel outside the design that is not fully transparent.
    static void comparerAgrandi(const QImage& image, const QImage& dessin, int facteur, int marge) {
        const int cote = dessin.width() * facteur;
        for (int ligne = 0; ligne < image.height(); ++ligne) {
            for (int colonne = 0; colonne < image.width(); ++colonne) {
                const int x = colonne - marge;
                const int y = ligne - marge;
                const QRgb lu = image.pixel(colonne, ligne);
                const bool dedans = x >= 0 && y >= 0 && x < cote && y < cote;
                const QRgb attendu = dedans ? dessin.pixel(x / facteur, y / facteur) : 0;
                const bool juste = dedans ? lu == attendu : qAlpha(lu) == 0;
                QVERIFY2(juste, qPrintable(QStringLiteral("pixel (%1, %2): %3, expected %4")
                                               .arg(colonne)
                                               .arg(ligne)
                                               .arg(decrire(lu), decrire(attendu))));
            }
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(dossier.isValid());
        dessin = dessins::iconeApplication().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(dessin.size(), QSize(32, 32));
        QCOMPARE(generer(dossier.path(), tailles), 0);
    }

    void chaqueTailleEstUnCarre_data() {
        QTest::addColumn<int>("cote");
        for (const QString& taille : tailles) {
            QTest::newRow(qPrintable(taille)) << taille.toInt();
        }
    }
    void chaqueTailleEstUnCarre() {
        QFETCH(int, cote);
        const QImage image = icone(cote);
        QVERIFY2(!image.isNull(), "no readable PNG at its place in the hicolor layout");
        QCOMPARE(image.size(), QSize(cote, cote));
    }

    void trenteDeuxEstLeDessinMeme() { comparerAgrandi(icone(32), dessin, 1, 0); }

    void lesGrandesRepetentChaquePixel_data() {
        QTest::addColumn<int>("cote");
        QTest::addColumn<int>("facteur");
        QTest::newRow("64") << 64 << 2;
        QTest::newRow("128") << 128 << 4;
        QTest::newRow("256") << 256 << 8;
    }
    void lesGrandesRepetentChaquePixel() {
        QFETCH(int, cote);
        QFETCH(int, facteur);
        comparerAgrandi(icone(cote), dessin, facteur, 0);
    }

    // The design at its own size in the middle, 8 transparent pixels around it.
    void quaranteHuitCentreLeDessin() { comparerAgrandi(icone(48), dessin, 1, 8); }

    void seizeMoyenneChaqueBlocDeQuatre() {
        const QImage image = icone(16);
        QCOMPARE(image.size(), QSize(16, 16));
        for (int ligne = 0; ligne < 16; ++ligne) {
            for (int colonne = 0; colonne < 16; ++colonne) {
                const QRgb lu = image.pixel(colonne, ligne);
                QCOMPARE(qAlpha(lu), 255);
                const QRgb bloc[] = {dessin.pixel(2 * colonne, 2 * ligne),
                                     dessin.pixel(2 * colonne + 1, 2 * ligne),
                                     dessin.pixel(2 * colonne, 2 * ligne + 1),
                                     dessin.pixel(2 * colonne + 1, 2 * ligne + 1)};
                // Four times the gap to the block's mean in one channel, the channel
                // picked by its bit position, so that the mean need not be rounded.
                const auto ecart = [&](int decalage) {
                    int somme = 0;
                    for (QRgb point : bloc) {
                        somme += (point >> decalage) & 0xff;
                    }
                    return std::abs(4 * static_cast<int>((lu >> decalage) & 0xff) - somme);
                };
                // Within one of the mean, as any rounding gives.
                const bool juste = ecart(16) <= 4 && ecart(8) <= 4 && ecart(0) <= 4;
                QVERIFY2(juste, qPrintable(QStringLiteral(
                                               "pixel (%1, %2): %3 is not the mean of its block")
                                               .arg(colonne)
                                               .arg(ligne)
                                               .arg(decrire(lu))));
            }
        }
    }

    // The black square with the 5 survives the halving: its middle stays dark, its
    // corners stay black.
    void seizeGardeLeCarreNoir() {
        const QImage image = icone(16);
        QCOMPARE(image.pixel(4, 4), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(11, 11), qRgb(0, 0, 0));
        QVERIFY(image.pixel(3, 3) != qRgb(0, 0, 0));
    }

    void refuseUneTailleSansPasEntier_data() {
        QTest::addColumn<QStringList>("cotes");
        QTest::newRow("24") << QStringList{"16", "24"};
        QTest::newRow("zero") << QStringList{"0"};
        QTest::newRow("negative") << QStringList{"-32"};
        QTest::newRow("text") << QStringList{"grand"};
        QTest::newRow("huge") << QStringList{"32768"};
        QTest::newRow("none") << QStringList{};
    }
    void refuseUneTailleSansPasEntier() {
        QFETCH(QStringList, cotes);
        QTemporaryDir vide;
        QVERIFY(vide.isValid());
        QVERIFY(generer(vide.path(), cotes) > 0);
        // Nothing written, not even the sizes that were right.
        QVERIFY(QDir(vide.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestIcones)
#include "test_icones.moc"
