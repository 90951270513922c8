// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The hints of the slider and of the disc: when they show and when they go.
#include "application_essai.h"
#include "disque.h"
#include "graine_voulue.h"
#include "potard.h"
#include "tfm.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QtTest>

#include <memory>

using jeu::Controle;

namespace {

const QString bulleDuPotard =
    QStringLiteral("Vous pouvez déplacer le curseur avec la souris (maintenez le clic gauche) ou "
                   "avec les touches CTRL flèches droites et gauches.");
const QString bulleDuDisque =
    QStringLiteral("Quand le disque est vert, vous pouvez valider votre réponse");

// Longer than the 500 ms pause, and short of the 2500 ms that a hint stays up.
constexpr int bienPlusQueLaPause = 900;

// The text of the hint that shows, Qt's own tooltips included; empty if none.
QString bulleAffichee() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const auto* boite = qobject_cast<const QLabel*>(w);
        if (boite != nullptr && w->windowType() == Qt::ToolTip && w->isVisible()) {
            return boite->text();
        }
    }
    return {};
}

} // namespace

class TestBulles : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Tfm> fm;

    // A place question, where both the slider and the disc show.
    void ouvrir() {
        const std::uint32_t graine = graineOu([](const jeu::Serie& s) { return s[1].aPlacer; });
        fm = std::make_unique<Tfm>(QStringLiteral("Essai"), [graine] { return graine; });
        fm->resize(1100, 800);
        fm->show();
        fm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fm.get()));
        fm->departClick();
    }

    QWidget* controle(const QString& nom) const { return fm->findChild<QWidget*>(nom); }

    // The pointer to a point of a control, given from its top-left corner, or to
    // its middle; each move lands one pixel apart from the last, so that it moves.
    void viser(const QWidget* cible, std::optional<QPoint> dedans = std::nullopt) {
        const QPoint point = cible->mapTo(fm.get(), dedans.value_or(cible->rect().center()));
        dernier_ = point == dernier_ ? point + QPoint(1, 0) : point;
        QTest::mouseMove(fm->windowHandle(), dernier_);
    }

    // The pointer rests on the disc until its hint shows.
    bool bulleDuDisqueMontree() {
        viser(fm->preciz);
        return QTest::qWaitFor([] { return bulleAffichee() == bulleDuDisque; }, 3000);
    }

    // The slider's bottom row above the disc: a quick move from there to the disc
    // brings no event in between.
    QPoint potardAuDessusDuDisque() const {
        const QPoint milieuDuDisque = fm->preciz->mapTo(fm.get(), fm->preciz->rect().center());
        return {fm->potard->mapFrom(fm.get(), milieuDuDisque).x(), fm->potard->height() - 1};
    }

    QPoint dernier_;

private slots:
    void init() {
        ouvrir();
        // Away from every control: Qt drops a move to where the pointer already is,
        // as it may be from the test before.
        dernier_ = QPoint(2, 2);
        QTest::mouseMove(fm->windowHandle(), dernier_);
    }
    void cleanup() { fm.reset(); }

    void uneBulleApresUnDemiSecondeDeRepos_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("bulle");
        QTest::newRow("disque") << "preciz" << bulleDuDisque;
        QTest::newRow("potard") << "potard" << bulleDuPotard;
        QTest::newRow("Precision") << "Label1" << QString();
        QTest::newRow("Valider") << "valid" << QString();
        QTest::newRow("droite graduee") << "dg" << QString();
    }
    void uneBulleApresUnDemiSecondeDeRepos() {
        QFETCH(QString, nom);
        QFETCH(QString, bulle);
        viser(controle(nom));
        QTest::qWait(300);
        QCOMPARE(bulleAffichee(), QString());
        QTest::qWait(bienPlusQueLaPause - 300);
        QCOMPARE(bulleAffichee(), bulle);
    }

    void uneToucheOuUnBoutonCacheLaBulle_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("bouton");
        QTest::newRow("lettre") << int(Qt::Key_A) << 0;
        QTest::newRow("majuscule") << int(Qt::Key_Shift) << 0;
        QTest::newRow("clic gauche") << 0 << int(Qt::LeftButton);
    }
    void uneToucheOuUnBoutonCacheLaBulle() {
        QFETCH(int, touche);
        QFETCH(int, bouton);
        QVERIFY(bulleDuDisqueMontree());
        if (touche != 0) {
            QTest::keyPress(fm->windowHandle(), static_cast<Qt::Key>(touche));
            QCOMPARE(bulleAffichee(), QString());
            QTest::keyRelease(fm->windowHandle(), static_cast<Qt::Key>(touche));
        } else {
            const auto b = static_cast<Qt::MouseButton>(bouton);
            QTest::mousePress(fm->windowHandle(), b, {}, dernier_);
            QCOMPARE(bulleAffichee(), QString());
            QTest::mouseRelease(fm->windowHandle(), b, {}, dernier_);
        }
        // The pointer rests where it was: it takes a fresh rest to show it again.
        QTest::qWait(bienPlusQueLaPause);
        QCOMPARE(bulleAffichee(), QString());
        viser(fm->preciz);
        QTRY_COMPARE_WITH_TIMEOUT(bulleAffichee(), bulleDuDisque, 3000);
    }

    // Qt shows its tooltip again 20 ms after it expired while the pointer moves.
    void apresSaDureeLaBulleAttendUnNouveauRepos() {
        QVERIFY(bulleDuDisqueMontree());
        QElapsedTimer depuis;
        depuis.start();
        qint64 partieA = -1;
        bool revenue = false;
        while (depuis.elapsed() < 3500) {
            viser(fm->preciz, fm->preciz->rect().center() + QPoint(depuis.elapsed() / 50 % 3, 0));
            QTest::qWait(50);
            const bool montree = !bulleAffichee().isEmpty();
            if (!montree && partieA < 0) {
                partieA = depuis.elapsed();
            }
            revenue = revenue || (montree && partieA >= 0);
        }
        QVERIFY2(partieA >= 2400, qPrintable(QString::number(partieA)));
        QVERIFY(!revenue);
        QTRY_COMPARE_WITH_TIMEOUT(bulleAffichee(), bulleDuDisque, 3000);
    }

    // Qt waits its whole pause again once its tooltip has been up for 2 s.
    void dUneBulleALAutreSansAttendre() {
        QVERIFY(bulleDuDisqueMontree());
        viser(fm->potard, potardAuDessusDuDisque());
        QCOMPARE(bulleAffichee(), bulleDuPotard);
        QTest::qWait(2100);
        QCOMPARE(bulleAffichee(), bulleDuPotard);
        viser(fm->preciz, QPoint(fm->preciz->width() / 2, 0));
        QCOMPARE(bulleAffichee(), bulleDuDisque);
    }

    void unEndroitSansBulleLaCache() {
        QVERIFY(bulleDuDisqueMontree());
        viser(fm->controle(Controle::Label1));
        QCOMPARE(bulleAffichee(), QString());
        // No hint is up any more: the disc's takes a rest again.
        viser(fm->preciz);
        QCOMPARE(bulleAffichee(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(bulleAffichee(), bulleDuDisque, 3000);
    }

    void pasDeBulleHorsDeLaFenetreActive() {
        QVERIFY(bulleDuDisqueMontree());
        QWidget autre;
        autre.show();
        autre.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&autre));
        QCOMPARE(bulleAffichee(), QString());
        viser(fm->potard);
        QTest::qWait(bienPlusQueLaPause);
        QCOMPARE(bulleAffichee(), QString());
    }
};

KORVELANE_QTEST_MAIN(TestBulles)

#include "test_bulles.moc"
