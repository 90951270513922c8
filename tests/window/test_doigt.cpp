// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The step buttons beside the disc: made only where the computer has a touch
// screen, shown while the slider is, each press one step of point A.

#include "application_essai.h"
#include "graine_voulue.h"
#include "potard.h"
#include "tfm.h"

#include <QPointingDevice>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using jeu::Controle;

namespace {

QList<QPushButton*> boutonsDe(const Tfm& fm) {
    QList<QPushButton*> trouves;
    for (QPushButton* b : fm.findChildren<QPushButton*>()) {
        for (const jeu::BoutonDuDoigt& d : jeu::boutonsDuDoigt) {
            if (b->accessibleName() == QString::fromUtf8(d.nomAccessible)) {
                trouves << b;
            }
        }
    }
    return trouves;
}

QPushButton* bouton(const Tfm& fm, int sens) {
    for (std::size_t i = 0; i < jeu::boutonsDuDoigt.size(); ++i) {
        const jeu::BoutonDuDoigt& d = jeu::boutonsDuDoigt[i];
        if (d.pas == sens) {
            for (QPushButton* b : boutonsDe(fm)) {
                if (b->accessibleName() == QString::fromUtf8(d.nomAccessible)) {
                    return b;
                }
            }
        }
    }
    return nullptr;
}

} // namespace

class TestDoigt : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Tfm> fm;
    QPointingDevice* ecranTactile = nullptr;

    void ouvrir() {
        const std::uint32_t graine = graineOu([](const jeu::Serie& s) { return s[1].aPlacer; });
        fm = std::make_unique<Tfm>(QStringLiteral("Essai"), [graine] { return graine; });
        fm->resize(1100, 800);
        fm->show();
        QVERIFY(QTest::qWaitForWindowExposed(fm.get()));
    }

private slots:
    void cleanup() { fm.reset(); }
    // Qt keeps the devices it is told of until one deletes them.
    void cleanupTestCase() { delete ecranTactile; }

    // Run first: a touch device, once made, stays for the whole program.
    void sansEcranTactileAucunBouton();
    void avecEcranTactile();
    void lesBoutonsSuiventLeCurseur();
    void chaquePressionEstUnPas_data();
    void chaquePressionEstUnPas();
    void unDoigtAppuieAussi();
    void tenuIlRepeteCommeUneTouche();
    void ilsGrandissentAvecLaSurface();
};

void TestDoigt::sansEcranTactileAucunBouton() {
    ouvrir();
    fm->departClick();
    QVERIFY(fm->potard->isVisible());
    QVERIFY(boutonsDe(*fm).isEmpty());
}

void TestDoigt::avecEcranTactile() {
    ecranTactile = QTest::createTouchDevice();
    QCOMPARE(ecranTactile->type(), QInputDevice::DeviceType::TouchScreen);
    ouvrir();
    // Made with the slider, when the first series starts.
    QVERIFY(boutonsDe(*fm).isEmpty());
    fm->departClick();
    QCOMPARE(boutonsDe(*fm).size(), 2);
    for (const jeu::BoutonDuDoigt& d : jeu::boutonsDuDoigt) {
        QPushButton* b = bouton(*fm, d.pas);
        QVERIFY(b != nullptr);
        QCOMPARE(b->text(), QString::fromUtf8(d.texte));
        QCOMPARE(b->geometry(),
                 QRect(d.place.gauche, d.place.haut, d.place.largeur, d.place.hauteur));
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QVERIFY(!b->autoDefault());
    }
}

void TestDoigt::lesBoutonsSuiventLeCurseur() {
    ouvrir();
    fm->departClick();
    const auto montres = [this] {
        return bouton(*fm, -1)->isVisible() && bouton(*fm, 1)->isVisible();
    };
    const auto caches = [this] {
        return bouton(*fm, -1)->isHidden() && bouton(*fm, 1)->isHidden();
    };
    QVERIFY(fm->potard->isVisible());
    QVERIFY(montres());
    fm->montrer(Controle::potard, false);
    QVERIFY(caches());
    fm->montrer(Controle::potard, true);
    QVERIFY(montres());
    // Showing what already shows changes nothing.
    fm->montrer(Controle::potard, true);
    QVERIFY(montres());
    fm->montrer(Controle::potard, false);
    fm->montrer(Controle::potard, false);
    QVERIFY(caches());
}

void TestDoigt::chaquePressionEstUnPas_data() {
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("sens");
    QTest::addColumn<int>("arrivee");
    QTest::newRow("avance") << 400 << 1 << 401;
    QTest::newRow("recule") << 400 << -1 << 399;
    QTest::newRow("recule au bout") << 0 << -1 << 0;
    QTest::newRow("avance au bout") << 900 << 1 << 900;
}

// As a key press then its release: a step, reported even at an end, then the
// end of the gesture; point A where the game puts it for that position.
void TestDoigt::chaquePressionEstUnPas() {
    QFETCH(int, depart);
    QFETCH(int, sens);
    QFETCH(int, arrivee);
    ouvrir();
    fm->departClick();
    fm->placerPotard(depart);
    QSignalSpy surPlace(fm->potard, &Potard::pasSurPlace);
    QSignalSpy termine(fm->potard, &Potard::actionTerminee);
    QSignalSpy change(fm->potard, &QSlider::valueChanged);

    QPushButton* b = bouton(*fm, sens);
    QTest::mousePress(b, Qt::LeftButton);
    QCOMPARE(fm->positionPotard(), arrivee);
    QCOMPARE(change.size() + surPlace.size(), 1);
    QCOMPARE(surPlace.size(), depart == arrivee ? 1 : 0);
    QCOMPARE(termine.size(), 0);
    QTest::mouseRelease(b, Qt::LeftButton);
    QCOMPARE(fm->positionPotard(), arrivee);
    QCOMPARE(termine.size(), 1);
    QCOMPARE(fm->gauche(Controle::pt), arrivee + 62);
    // The focus stays where it was: the button takes none.
    QVERIFY(!b->hasFocus());
}

void TestDoigt::unDoigtAppuieAussi() {
    ouvrir();
    fm->departClick();
    fm->placerPotard(10);
    QPushButton* b = bouton(*fm, 1);
    const QPoint milieu = b->mapTo(fm.get(), b->rect().center());
    QTest::touchEvent(fm->windowHandle(), ecranTactile).press(0, milieu);
    QTest::touchEvent(fm->windowHandle(), ecranTactile).release(0, milieu);
    QTRY_COMPARE(fm->positionPotard(), 11);
    QCOMPARE(fm->gauche(Controle::pt), 73);
}

// Qt repeats a held button after its delay, then at its interval: here those of a
// held key.
void TestDoigt::tenuIlRepeteCommeUneTouche() {
    ouvrir();
    fm->departClick();
    for (int sens : {-1, 1}) {
        const QPushButton* b = bouton(*fm, sens);
        QVERIFY(b->autoRepeat());
        QCOMPARE(b->autoRepeatDelay(), 500);
        QCOMPARE(b->autoRepeatInterval(), 50);
    }
}

void TestDoigt::ilsGrandissentAvecLaSurface() {
    ouvrir();
    fm->departClick();
    fm->showMaximized();
    QVERIFY(QTest::qWaitFor([this] { return fm->isMaximized(); }));
    QApplication::processEvents();
    const double e = fm->echelle();
    QVERIFY2(e > 1.5, qPrintable(QString::number(e)));
    for (const jeu::BoutonDuDoigt& d : jeu::boutonsDuDoigt) {
        const QRect place = bouton(*fm, d.pas)->geometry();
        const auto arrondi = [](double x) { return static_cast<int>(std::floor(x + 0.5)); };
        QCOMPARE(place.x(), fm->origine().x() + arrondi(d.place.gauche * e));
        QCOMPARE(place.y(), fm->origine().y() + arrondi(d.place.haut * e));
        QCOMPARE(place.right() + 1,
                 fm->origine().x() + arrondi((d.place.gauche + d.place.largeur) * e));
    }
}

KORVELANE_QTEST_MAIN(TestDoigt)

#include "test_doigt.moc"
