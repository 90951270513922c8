// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window maximised on the screen that the run gives it: on a screen larger
// than the design its surface grows by one scale and stands in the middle; on a
// smaller one it keeps the design's pixels and scrolls. Restored, it always keeps
// them. The game still places and reads point A in design pixels.
//
// ECHELLE_ATTENDUE gives the scale the run's screen must bring, to a hundredth;
// POLICE_DES_BULLES a pixel size for the desktop's hint text, large enough that
// the slider's hint is wider than the screen in one line.

#include "application_essai.h"
#include "boite_vue.h"
#include "cadrage.h"
#include "etiquette.h"
#include "graine_voulue.h"
#include "parties_du_curseur.h"
#include "potard.h"
#include "tfm.h"

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QtTest>

#include <cmath>
#include <memory>

using jeu::Controle;

namespace {

QString nomDe(Controle c) {
    return QString::fromUtf8(jeu::nomControle(c));
}

// A design coordinate on a screen of whole pixels.
int arrondi(double x) {
    return static_cast<int>(std::floor(x + 0.5));
}

QRect attendu(const jeu::Rectangle& r, double e, QPoint o) {
    const QPoint coin(o.x() + arrondi(r.gauche * e), o.y() + arrondi(r.haut * e));
    const QPoint fin(o.x() + arrondi((r.gauche + r.largeur) * e),
                     o.y() + arrondi((r.haut + r.hauteur) * e));
    return {coin, QSize(fin.x() - coin.x(), fin.y() - coin.y())};
}

double echelleAttendue() {
    bool lu = false;
    const double e = qEnvironmentVariable("ECHELLE_ATTENDUE").toDouble(&lu);
    return lu ? e : 1.0;
}

// The hint that shows, if any.
const QLabel* bulleAffichee() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const auto* boite = qobject_cast<const QLabel*>(w);
        if (boite != nullptr && w->windowType() == Qt::ToolTip && w->isVisible()) {
            return boite;
        }
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(jeu::Controle)

class TestCadrage : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Tfm> fm;
    QScrollArea* zone = nullptr;

    jeu::Cadrage cadrageVoulu() const {
        const QSize aire = zone->maximumViewportSize();
        return jeu::cadrer(aire.width(), aire.height(), 1.0);
    }
    QPoint origineVoulue() const {
        const jeu::Cadrage c = cadrageVoulu();
        return {arrondi(c.gauche), arrondi(c.haut)};
    }
    bool maximiser() {
        fm->showMaximized();
        return QTest::qWaitFor([this] { return fm->isMaximized() && fm->echelle() >= 1; });
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsSet("POLICE_DES_BULLES")) {
            QFont police = QToolTip::font();
            police.setPixelSize(qEnvironmentVariableIntValue("POLICE_DES_BULLES"));
            QToolTip::setFont(police);
        }
    }
    void init() {
        const std::uint32_t graine = graineOu([](const jeu::Serie& s) { return s[1].aPlacer; });
        fm = std::make_unique<Tfm>(QStringLiteral("Essai"), [graine] { return graine; });
        zone = qobject_cast<QScrollArea*>(fm->centralWidget());
        QVERIFY(zone != nullptr);
        QVERIFY(maximiser());
        QVERIFY(QTest::qWaitForWindowExposed(fm.get()));
        QCoreApplication::processEvents();
        fm->departClick();
        for (Controle c : jeu::tousLesControles) {
            fm->controle(c);
        }
    }
    void cleanup() { fm.reset(); }

    void lEchelleEstCelleDeLEcran();
    void chaqueControleGrandit_data();
    void chaqueControleGrandit();
    void laSurfaceEstAuMilieu();
    void lePointASuitLeCurseur_data();
    void lePointASuitLeCurseur();
    void restaureeElleGardeLesPixelsDuDessin();
    void laBulleTientDansLEcran();
    void laBoiteGranditAvecLaSurface();
};

void TestCadrage::lEchelleEstCelleDeLEcran() {
    // The window's frame takes a few pixels of the screen.
    QVERIFY2(std::abs(fm->echelle() - echelleAttendue()) < 0.01,
             qPrintable(QString::number(fm->echelle())));
    QCOMPARE(fm->echelle(), cadrageVoulu().echelle);
    QCOMPARE(fm->origine(), origineVoulue());
    QCOMPARE(fm->font().pixelSize(), arrondi(16 * fm->echelle()));
    QCOMPARE(fm->controle(Controle::consigne)->font().pixelSize(), fm->font().pixelSize());
    QCOMPARE(fm->controle(Controle::l01)->font().pixelSize(), fm->font().pixelSize());
}

void TestCadrage::chaqueControleGrandit_data() {
    QTest::addColumn<Controle>("controle");
    for (const jeu::Disposition& d : jeu::disposition) {
        QTest::newRow(qPrintable(nomDe(d.controle))) << d.controle;
    }
}

// Every edge of the design lands where its coordinate times the scale, rounded,
// lands: two controls that touch in the design still touch.
void TestCadrage::chaqueControleGrandit() {
    QFETCH(Controle, controle);
    const jeu::Disposition& d = jeu::dispositionDe(controle);
    const QWidget* w = fm->controle(controle);
    const double e = fm->echelle();
    const QRect voulu = attendu(d.place, e, fm->origine());
    switch (d.genre) {
    case jeu::Genre::etiquette: {
        // Its box follows its text in the grown font; only its corner is placed.
        QCOMPARE(w->pos(), voulu.topLeft());
        const auto* etiquette = static_cast<const QLabel*>(w);
        if (d.coupure > 0) {
            QCOMPARE(w->width(), arrondi(d.coupure * e));
            QCOMPARE(w->height(), etiquette->heightForWidth(w->width()));
        } else {
            QCOMPARE(w->height(), etiquette->fontMetrics().height());
        }
        break;
    }
    case jeu::Genre::potard: {
        QCOMPARE(w->pos(), voulu.topLeft());
        QCOMPARE(w->width(), voulu.width());
        // Tall enough for its grown thumb, short of "Précision " below it.
        QVERIFY2(w->height() > 9 * e && w->height() <= arrondi(28 * e),
                 qPrintable(QString::number(w->height())));
        QVERIFY(w->geometry().bottom() < fm->controle(Controle::Label1)->y());
        const int epaisseur =
            w->style()->pixelMetric(QStyle::PM_SliderControlThickness, nullptr, w);
        QCOMPARE(epaisseur, arrondi(20 * e));
        // Its thumb and groove grow with it, beside a slider at the design's scale.
        const Potard temoin(nullptr);
        const auto* curseur = static_cast<const QSlider*>(w);
        const QSize pouce = partieDuCurseur(temoin, QStyle::SC_SliderHandle).size();
        QCOMPARE(partieDuCurseur(*curseur, QStyle::SC_SliderHandle).size(),
                 QSize(arrondi(pouce.width() * e), arrondi(pouce.height() * e)));
        QCOMPARE(partieDuCurseur(*curseur, QStyle::SC_SliderGroove).height(),
                 arrondi(partieDuCurseur(temoin, QStyle::SC_SliderGroove).height() * e));
        break;
    }
    default:
        QCOMPARE(w->geometry(), voulu);
        break;
    }
}

void TestCadrage::laSurfaceEstAuMilieu() {
    QWidget* surface = zone->widget();
    QCoreApplication::processEvents();
    if (cadrageVoulu().tropPetit) {
        // Too small for the design: at its own pixels from the corner, and scrolling.
        QCOMPARE(fm->origine(), QPoint());
        QVERIFY(zone->horizontalScrollBar()->isVisible() || zone->verticalScrollBar()->isVisible());
        return;
    }
    QVERIFY(!zone->horizontalScrollBar()->isVisible());
    QVERIFY(!zone->verticalScrollBar()->isVisible());
    QCOMPARE(surface->size(), zone->viewport()->size());
    // The design's whole extent, the slider's right edge and "Quitter"'s bottom.
    const QRect dessin = attendu({0, 0, 985, 609}, fm->echelle(), fm->origine());
    const int aDroite = surface->width() - dessin.right() - 1;
    const int enBas = surface->height() - dessin.bottom() - 1;
    QVERIFY2(std::abs(dessin.left() - aDroite) <= 1,
             qPrintable(QStringLiteral("%1 et %2").arg(dessin.left()).arg(aDroite)));
    QVERIFY2(std::abs(dessin.top() - enBas) <= 1,
             qPrintable(QStringLiteral("%1 et %2").arg(dessin.top()).arg(enBas)));
    // The surface fills the screen one way at least, unless too small for the design.
    if (fm->echelle() > 1) {
        QVERIFY(dessin.left() <= 1 || dessin.top() <= 1);
    }
    QCOMPARE(surface->minimumSizeHint().width(),
             fm->controle(Controle::potard)->geometry().right() + 1);

    // The margins are the window's background.
    const QImage image = surface->grab().toImage();
    const QRgb fond = surface->palette().color(QPalette::Window).rgb();
    for (const QPoint& p : {QPoint(dessin.left() / 2, surface->height() / 2),
                            QPoint(surface->width() - 1 - aDroite / 2, surface->height() / 2),
                            QPoint(surface->width() / 2, dessin.top() / 2)}) {
        QCOMPARE(image.pixel(p) | 0xff000000u, fond | 0xff000000u);
    }
}

void TestCadrage::lePointASuitLeCurseur_data() {
    QTest::addColumn<QList<int>>("touches");
    QTest::addColumn<int>("position");
    QTest::newRow("Début") << QList<int>{Qt::Key_Home} << 0;
    QTest::newRow("Droite") << QList<int>{Qt::Key_Home, Qt::Key_Right} << 1;
    QTest::newRow("trois fois Droite")
        << QList<int>{Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 3;
    QTest::newRow("Page suivante") << QList<int>{Qt::Key_Home, Qt::Key_PageDown} << 2;
    QTest::newRow("Fin") << QList<int>{Qt::Key_End} << 900;
    QTest::newRow("Fin puis Gauche") << QList<int>{Qt::Key_End, Qt::Key_Left} << 899;
    QTest::newRow("Fin puis Page précédente") << QList<int>{Qt::Key_End, Qt::Key_PageUp} << 898;
}

// The game reads point A's left edge as the slider's position + 62, in design
// pixels; the screen shows it at that place times the scale.
void TestCadrage::lePointASuitLeCurseur() {
    QFETCH(QList<int>, touches);
    QFETCH(int, position);
    for (int touche : touches) {
        QTest::keyClick(fm->potard, static_cast<Qt::Key>(touche));
    }
    QCOMPARE(fm->positionPotard(), position);
    QCOMPARE(fm->gauche(Controle::pt), position + 62);
    QCOMPARE(fm->controle(Controle::pt)->x(),
             fm->origine().x() + arrondi((position + 62) * fm->echelle()));
    QCOMPARE(fm->controle(Controle::pt)->y(), fm->origine().y() + arrondi(343 * fm->echelle()));
}

void TestCadrage::restaureeElleGardeLesPixelsDuDessin() {
    fm->showNormal();
    QVERIFY(QTest::qWaitFor([this] { return !fm->isMaximized(); }));
    QCoreApplication::processEvents();
    QCOMPARE(fm->echelle(), 1.0);
    QCOMPARE(fm->origine(), QPoint());
    QCOMPARE(fm->font().pixelSize(), 16);
    for (const jeu::Disposition& d : jeu::disposition) {
        const QWidget* w = fm->controle(d.controle);
        if (d.genre == jeu::Genre::image || d.genre == jeu::Genre::bouton) {
            QCOMPARE(w->geometry(), attendu(d.place, 1, {}));
        } else {
            QCOMPARE(w->pos(), QPoint(d.place.gauche, d.place.haut));
        }
    }
    // 865 × 705, frame included: narrower than the design, so it scrolls across.
    QVERIFY(zone->horizontalScrollBar()->isVisible());
    QCOMPARE(zone->horizontalScrollBar()->maximum(), 985 - zone->viewport()->width());

    // And grows again when maximised again, point A where the slider puts it.
    QTest::keyClick(fm->potard, Qt::Key_End);
    QVERIFY(maximiser());
    QTRY_COMPARE(fm->echelle(), cadrageVoulu().echelle);
    QCOMPARE(fm->controle(Controle::pt)->x(), fm->origine().x() + arrondi(962 * fm->echelle()));
}

// The slider's hint, shown where the pointer rests at the slider's right end,
// stays whole on the screen: wider than the screen in one line, it wraps.
void TestCadrage::laBulleTientDansLEcran() {
    fm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fm.get()));
    const QWidget* potard = fm->potard;
    QTest::mouseMove(fm->windowHandle(), QPoint(2, 2));
    // Its right end, or as far right as the window shows it.
    QPoint point = potard->mapTo(fm.get(), QPoint(potard->width() - 3, potard->height() / 2));
    point.setX(
        std::min(point.x(),
                 zone->viewport()->mapTo(fm.get(), QPoint(zone->viewport()->width() - 3, 0)).x()));
    QTest::mouseMove(fm->windowHandle(), point);
    QTRY_VERIFY(bulleAffichee() != nullptr);
    const QLabel* boite = bulleAffichee();
    QCOMPARE(boite->text(), potard->toolTip());

    QFont police = QToolTip::font();
    const double e = fm->echelle();
    if (police.pixelSize() > 0) {
        QCOMPARE(boite->font().pixelSize(), arrondi(police.pixelSize() * e));
    } else {
        QVERIFY(std::abs(boite->font().pointSizeF() - police.pointSizeF() * e) < 0.01);
    }

    const QRect ecran = fm->screen()->availableGeometry();
    // Placed by its corner; a hint has no frame on a real desktop, where the
    // offscreen platform gives every window one.
    QVERIFY2(ecran.contains(QRect(boite->pos(), boite->size())),
             qPrintable(QStringLiteral("%1, %2, %3 × %4 sur %5 × %6 en %7, %8")
                            .arg(boite->x())
                            .arg(boite->y())
                            .arg(boite->width())
                            .arg(boite->height())
                            .arg(ecran.width())
                            .arg(ecran.height())
                            .arg(ecran.x())
                            .arg(ecran.y())));
    const bool coupee = qEnvironmentVariableIsSet("POLICE_DES_BULLES");
    const int uneLigne = boite->fontMetrics().horizontalAdvance(boite->text());
    QCOMPARE(uneLigne > ecran.width(), coupee);
    QCOMPARE(boite->wordWrap(), coupee);
    if (coupee) {
        QCOMPARE(boite->width(), ecran.width());
        QCOMPARE(boite->height(), boite->heightForWidth(ecran.width()));
    }
}

// "Non, regardez..." in the text at the surface's scale, under the window's title.
void TestCadrage::laBoiteGranditAvecLaSurface() {
    const BoiteVue vue = voirLaBoite([this] { fm->message("Non, regardez..."); });
    QCOMPARE(vue.titre, QStringLiteral("Essai"));
    QCOMPARE(vue.boutons, QStringList{QStringLiteral("OK")});
    const QFont bureau = QApplication::font("QMessageBox");
    if (bureau.pixelSize() > 0) {
        QCOMPARE(vue.police.pixelSize(), arrondi(bureau.pixelSize() * fm->echelle()));
    } else {
        QVERIFY2(std::abs(vue.police.pointSizeF() - bureau.pointSizeF() * fm->echelle()) < 0.01,
                 qPrintable(QString::number(vue.police.pointSizeF())));
    }
}

KORVELANE_QTEST_MAIN(TestCadrage)

#include "test_cadrage.moc"
