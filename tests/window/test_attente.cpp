// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The impatient second press on the desktop: a press on "Valider" by the mouse or
// a finger in the second after its question was posed is none, whether the press
// before it scored a right reading or dismissed a correction with "OK"; the keys
// press at once. The buttons' clock is the test's, so no case waits.

#include "application_essai.h"
#include "attente.h"
#include "bouton.h"
#include "graine_voulue.h"
#include "texte_valeur.h"
#include "tfm.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointingDevice>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <memory>

using jeu::Controle;
using std::chrono::milliseconds;

namespace {

// What came before the second press.
enum class Avant { bonneLecture, okDUneCorrection };
// What made the second press.
enum class Geste { souris, doigt, espace };

// Dismisses every message box by "OK" as soon as it is up, and counts them.
class Boites {
public:
    Boites() {
        QObject::connect(&regard_, &QTimer::timeout, [this] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (boite != nullptr && boite->isVisible()) {
                ++vues;
                QTest::mouseClick(boite->buttons().first(), Qt::LeftButton);
            }
        });
        regard_.start(2);
    }
    int vues = 0;

private:
    QTimer regard_;
};

} // namespace

Q_DECLARE_METATYPE(Avant)
Q_DECLARE_METATYPE(Geste)

class TestAttente : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { fm.reset(); }
    void laSecondePressionNeCompteQuApresUneSeconde_data();
    void laSecondePressionNeCompteQuApresUneSeconde();
    void okRetientLesPressionsApresLaCorrection();

private:
    QPointingDevice* ecranTactile = nullptr;
    milliseconds maintenant{100000};
    std::unique_ptr<Tfm> fm;

    void ouvrir(std::uint32_t graine) {
        fm = std::make_unique<Tfm>(QStringLiteral("Nombres"), [graine] { return graine; });
        fm->resize(1100, 800);
        fm->show();
        fm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fm.get()));
    }

    const jeu::Tquestion& question() const { return fm->partie().serie()[fm->partie().num()]; }

    void taper(const std::string& texte) {
        fm->rep->setFocus();
        fm->rep->clear();
        QTest::keyClicks(fm->rep, QString::fromStdString(texte));
    }

    // A finger's taps fall on either side of the button's middle in turn: two at one
    // place would be a double tap, whose second press is no press whenever it comes.
    int taps = 0;
    void presser(QWidget* bouton, Geste geste) {
        switch (geste) {
        case Geste::souris:
            QTest::mouseClick(bouton, Qt::LeftButton);
            break;
        case Geste::doigt: {
            const QPoint cote(++taps % 2 == 0 ? bouton->width() / 3 : -bouton->width() / 3, 0);
            const QPoint milieu = bouton->mapTo(fm.get(), bouton->rect().center() + cote);
            QTest::touchEvent(fm->windowHandle(), ecranTactile).press(0, milieu);
            QTest::touchEvent(fm->windowHandle(), ecranTactile).release(0, milieu);
            QApplication::processEvents();
            break;
        }
        case Geste::espace:
            bouton->setFocus();
            QTest::keyClick(bouton, Qt::Key_Space);
            break;
        }
    }
};

void TestAttente::initTestCase() {
    ecranTactile = QTest::createTouchDevice();
    Bouton::remplacerHorloge([this] { return maintenant; });
}

void TestAttente::cleanupTestCase() {
    Bouton::remplacerHorloge(ApplicationEssai::horlogeDUnEleveQuiLit);
    delete ecranTactile;
}

void TestAttente::laSecondePressionNeCompteQuApresUneSeconde_data() {
    QTest::addColumn<Avant>("avant");
    QTest::addColumn<Geste>("geste");
    QTest::addColumn<int>("ecart");
    const std::pair<Avant, const char*> avants[] = {
        {Avant::bonneLecture, "after a right reading"},
        {Avant::okDUneCorrection, "after a correction's OK"}};
    const std::pair<Geste, const char*> gestes[] = {
        {Geste::souris, "mouse"}, {Geste::doigt, "finger"}, {Geste::espace, "Space"}};
    for (const auto& [avant, nomAvant] : avants) {
        for (const auto& [geste, nomGeste] : gestes) {
            for (int ecart : {300, 500, 700, 900, 1100}) {
                QTest::addRow("%s, %s at %d ms", nomAvant, nomGeste, ecart)
                    << avant << geste << ecart;
            }
        }
    }
}

// Two read questions; the first answered right, or wrong and its correction
// dismissed, then a second press on "Valider", the new question's box empty.
void TestAttente::laSecondePressionNeCompteQuApresUneSeconde() {
    QFETCH(Avant, avant);
    QFETCH(Geste, geste);
    QFETCH(int, ecart);
    ouvrir(graineOu([](const jeu::Serie& s) { return !s[1].aPlacer && !s[2].aPlacer; }));
    Boites boites;
    QTest::mouseClick(fm->depart, Qt::LeftButton);
    QCOMPARE(fm->partie().num(), 1);
    maintenant += milliseconds(2000);
    if (avant == Avant::bonneLecture) {
        taper(jeu::texteValeur(question().dixiemes));
        QTest::mouseClick(fm->valid, Qt::LeftButton);
        QCOMPARE(fm->partie().score(), 1);
    } else {
        taper("?");
        QTest::mouseClick(fm->valid, Qt::LeftButton);
        QCOMPARE(boites.vues, 1);
        QVERIFY(fm->ok->isVisible());
        maintenant += milliseconds(2000);
        QTest::mouseClick(fm->ok, Qt::LeftButton);
    }
    QCOMPARE(fm->partie().num(), 2);
    QVERIFY(fm->valid->isVisible());
    const int boitesAvant = boites.vues;

    maintenant += milliseconds(ecart);
    presser(fm->valid, geste);
    const bool juge = geste == Geste::espace || milliseconds(ecart) >= jeu::attenteAvantPression;
    QCOMPARE(fm->partie().num(), 2);
    // Judged, the empty box is a wrong answer: "Non, regardez..." and the correction.
    QCOMPARE(boites.vues, boitesAvant + (juge ? 1 : 0));
    QCOMPARE(fm->ok->isVisible(), juge);
    QCOMPARE(fm->valid->isVisible(), !juge);
    QCOMPARE(fm->partie().bilan().lignes().size(), juge ? 2U : 1U);
    if (juge) {
        return;
    }
    // The second once out, the same press answers.
    maintenant += jeu::attenteAvantPression - milliseconds(ecart);
    presser(fm->valid, geste);
    QCOMPARE(boites.vues, boitesAvant + 1);
    QVERIFY(fm->ok->isVisible());
}

// "OK" is held back in the second after the correction was shown, once its box has gone.
void TestAttente::okRetientLesPressionsApresLaCorrection() {
    ouvrir(graineOu([](const jeu::Serie& s) { return !s[1].aPlacer; }));
    Boites boites;
    QTest::mouseClick(fm->depart, Qt::LeftButton);
    maintenant += milliseconds(2000);
    taper("?");
    QTest::mouseClick(fm->valid, Qt::LeftButton);
    QCOMPARE(boites.vues, 1);
    const milliseconds montree = maintenant;
    for (int ecart : {0, 300, 999}) {
        maintenant = montree + milliseconds(ecart);
        QTest::mouseClick(fm->ok, Qt::LeftButton);
        QVERIFY2(fm->ok->isVisible(), qPrintable(QString::number(ecart)));
    }
    maintenant = montree + jeu::attenteAvantPression;
    QTest::mouseClick(fm->ok, Qt::LeftButton);
    QVERIFY(!fm->ok->isVisible());
    QCOMPARE(fm->partie().num(), 2);
}

KORVELANE_QTEST_MAIN(TestAttente)

#include "test_attente.moc"
