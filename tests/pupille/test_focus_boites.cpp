// The keyboard focus after a message box. The handler hides the button that had
// the focus once the box is gone, before the window manager makes the window active
// again: the focus must then stay with the window, not pass to the next button,
// where a Space meant for nothing would press "OK" or even "Quitter".

#include "application.h"
#include "bouton.h"
#include "graine_voulue.h"
#include "potard.h"
#include "texte_valeur.h"
#include "tfm.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <memory>

using jeu::Controle;

class TestFocusBoites : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Tfm> fm;
    QStringList boites;
    QTimer regard;

    void ouvrir(std::uint32_t graine) {
        fm = std::make_unique<Tfm>(QStringLiteral("Focus"), [graine] { return graine; });
        fm->resize(1100, 800);
        fm->show();
        fm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fm.get()));
    }

    void cliquer(QWidget* w) {
        QTest::mouseClick(fm->windowHandle(), Qt::LeftButton, {},
                          w->mapTo(fm.get(), w->rect().center()));
    }

    const jeu::Tquestion& question() const { return fm->partie().serie()[fm->partie().num()]; }

    void repondreJuste() {
        const std::int8_t v = question().dixiemes;
        if (question().aPlacer) {
            fm->potard->setValue(20 * v + 440);
        } else {
            fm->rep->setText(QString::fromStdString(jeu::texteValeur(v)));
        }
        cliquer(fm->valid);
    }

    // As the window manager does once the box has gone.
    void reactiver() {
        fm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fm.get()));
    }

    QWidget* controleEnFocus() const {
        for (Controle c : jeu::tousLesControles) {
            if (fm->controle(c)->hasFocus()) {
                return fm->controle(c);
            }
        }
        return nullptr;
    }

private slots:
    void init() {
        boites.clear();
        connect(&regard, &QTimer::timeout, this, [this] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (boite != nullptr && boite->isVisible()) {
                boites << boite->text();
                QTest::keyClick(boite->windowHandle(), Qt::Key_Escape);
            }
        });
        regard.start(0);
    }
    void cleanup() {
        regard.stop();
        regard.disconnect();
        fm.reset();
    }

    void apresUneMauvaiseReponse_data() {
        QTest::addColumn<bool>("aPlacer");
        QTest::newRow("lecture") << false;
        QTest::newRow("placement") << true;
    }
    void apresUneMauvaiseReponse() {
        QFETCH(bool, aPlacer);
        ouvrir(graineOu([aPlacer](const jeu::Serie& s) { return s[1].aPlacer == aPlacer; }));
        cliquer(fm->depart);
        if (aPlacer) {
            fm->potard->setValue(20); // green, and no question asks -2.1
        }
        cliquer(fm->valid);
        QCOMPARE(boites, QStringList{QStringLiteral("Non, regardez...")});
        QVERIFY(!fm->ok->isHidden());
        reactiver();
        QCOMPARE(controleEnFocus(), nullptr);

        QTest::keyClick(fm->windowHandle(), Qt::Key_Space);
        QVERIFY(!fm->ok->isHidden());
        QCOMPARE(fm->partie().num(), 1);
        // Tab then starts from the window, as after any hidden focus.
        QTest::keyClick(fm->windowHandle(), Qt::Key_Tab);
        QCOMPARE(controleEnFocus(),
                 aPlacer ? static_cast<QWidget*>(fm->potard) : static_cast<QWidget*>(fm->ok));
    }

    void apresLaFinDUneSerieJuste() {
        ouvrir(1);
        cliquer(fm->depart);
        for (int i = 1; i <= 10; ++i) {
            repondreJuste();
        }
        QCOMPARE(boites, QStringList{QStringLiteral("C'est terminé, votre score est 10 sur 10")});
        QVERIFY(fm->valid->isHidden());
        reactiver();
        QCOMPARE(controleEnFocus(), nullptr);

        QTest::keyClick(fm->windowHandle(), Qt::Key_Space);
        QVERIFY(fm->isVisible());
        QVERIFY(!fm->depart->isHidden());
    }
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    preparerApplication();
    TestFocusBoites test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_focus_boites.moc"
