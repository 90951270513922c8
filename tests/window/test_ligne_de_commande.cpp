// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by ctest with Qt's own command-line options after the program's name: the
// game takes no command line, so none of them may change it.
#include "application_essai.h"
#include "potard.h"
#include "style.h"
#include "tfm.h"

#include <QtTest>

class TestLigneDeCommande : public QObject {
    Q_OBJECT
public:
    explicit TestLigneDeCommande(QStringList options) : options_(std::move(options)) {}

private slots:
    // Without them this program would prove nothing.
    void lesOptionsSontDonnees() {
        for (const char* option : {"-reverse", "-style", "-stylesheet", "-qwindowtitle"}) {
            QVERIFY2(options_.contains(QLatin1String(option)), option);
        }
    }

    void lApplicationNEnLitAucune() {
        QCOMPARE(QCoreApplication::arguments().size(), 1);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QVERIFY(qApp->styleSheet().isEmpty());
        QVERIFY(qobject_cast<StyleJeu*>(QApplication::style()) != nullptr);
    }

    void laFenetreResteCelleDuJeu() {
        Tfm fm(QStringLiteral("Essai"), [] { return 1U; });
        fm.resize(1100, 800);
        fm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fm));
        QCOMPARE(fm.windowTitle(), QStringLiteral("KORVELANE"));
        QCOMPARE(fm.windowHandle()->title(), QStringLiteral("KORVELANE"));
        // Mirrored, the slider would stand point A's 0 at its right end.
        QCOMPARE(fm.potard->layoutDirection(), Qt::LeftToRight);
        QVERIFY(!fm.potard->invertedAppearance());
    }

private:
    QStringList options_;
};

int main(int argc, char* argv[]) {
    // Taken first: a QApplication that read its options would strip them from argv.
    const QStringList options(argv + 1, argv + argc);
    ApplicationEssai application(argc, argv);
    TestLigneDeCommande essai(options);
    // Qt Test would refuse Qt's options as its own.
    int seulLeNom = 1;
    return QTest::qExec(&essai, seulLeNom, argv);
}

#include "test_ligne_de_commande.moc"
