// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Typed answers, fair and hostile, judged through the real edit box and "Valider":
// only the game's own writings of the value are right, every other text is an
// ordinary wrong answer, and none of them stops the window.

#include "application_essai.h"
#include "bouton.h"
#include "etiquette.h"
#include "frappe.h"
#include "graine_voulue.h"
#include "saisies_hostiles.h"
#include "tfm.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <map>
#include <memory>
#include <set>

namespace {

// The values asked, with their one writing: zero, a positive and a negative value
// under one, and the largest value, with two digits.
const std::map<int, QString> valeurs{{0, "0"}, {5, "0,5"}, {-5, "-0,5"}, {22, "2,2"}};

struct Cas {
    const char* nom;
    QString texte;       // %1 stands for the right writing of the value asked
    std::set<int> juste; // the values for which it is right
};

QString depuisUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::vector<Cas> lesCas() {
    const qsizetype mebioctet = qsizetype{1} << 20;
    std::vector<Cas> cas{
        {"zero", "0", {0}},
        {"cinq dixiemes", "0,5", {5}},
        {"plus cinq dixiemes", "+0,5", {5}},
        {"moins cinq dixiemes", "-0,5", {-5}},
        {"deux virgule deux", "2,2", {22}},
        {"plus deux virgule deux", "+2,2", {22}},
        {"juste puis espace", "%1 ", {}},
        {"espace puis juste", " %1", {}},
        {"juste puis nul", QStringLiteral("%1") + QChar(u'\0'), {}},
        {"nul puis juste", QString(QChar(u'\0')) + QStringLiteral("%1"), {}},
        {"juste deux fois", "%1%1", {}},
        {"plus plus juste", "++%1", {}},
        {"juste puis un mebioctet", "%1" + QString(mebioctet, u' '), {}},
        {"un mebioctet de cinq dixiemes", QStringLiteral("0,5").repeated(mebioctet / 3), {}},
        {"un mebioctet de 9", QString(mebioctet, u'9'), {}},
    };
    for (const SaisieHostile& s : saisiesHostiles) {
        cas.push_back({s.nom.data(), depuisUtf8(s.texte), {}});
    }
    return cas;
}

// Characters that no key of a keyboard types into a one-line box.
bool seTape(const QString& texte) {
    if (texte.size() > 64) {
        return false;
    }
    for (QChar c : texte) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            return false;
        }
    }
    return true;
}

// Dismisses each message box with "OK", noting its text.
class Eleve {
public:
    Eleve() {
        QObject::connect(&regard_, &QTimer::timeout, [this] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (boite == nullptr || !boite->isVisible()) {
                return;
            }
            textes << boite->text();
            QAbstractButton* ok = boite->buttons().first();
            QTest::mouseClick(boite->windowHandle(), Qt::LeftButton, {},
                              ok->mapTo(boite, ok->rect().center()));
        });
        regard_.start(0);
    }
    QStringList textes;

private:
    QTimer regard_;
};

} // namespace

class TestSaisies : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Tfm> fm;
    std::map<int, std::uint32_t> graines;

    void cliquer(QWidget* w) {
        QTest::mouseClick(fm->windowHandle(), Qt::LeftButton, {},
                          w->mapTo(fm.get(), w->rect().center()));
    }

private slots:
    void initTestCase() {
        for (const auto& [v, ecriture] : valeurs) {
            graines[v] =
                graineOu([v](const jeu::Serie& s) { return !s[1].aPlacer && s[1].dixiemes == v; });
        }
    }

    void cleanup() { fm.reset(); }

    void seuleLEcritureDuJeuEstJuste_data() {
        QTest::addColumn<int>("v");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("juste");
        for (const Cas& c : lesCas()) {
            for (const auto& [v, ecriture] : valeurs) {
                const QString texte = QString(c.texte).replace(QStringLiteral("%1"), ecriture);
                QTest::addRow("%s, v=%d", c.nom, v) << v << texte << (c.juste.count(v) == 1);
            }
        }
    }
    void seuleLEcritureDuJeuEstJuste() {
        QFETCH(int, v);
        QFETCH(QString, texte);
        QFETCH(bool, juste);
        const QString ecriture = valeurs.at(v);

        fm = std::make_unique<Tfm>(QStringLiteral("Saisies"), [g = graines[v]] { return g; });
        fm->resize(1100, 800);
        fm->show();
        fm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fm.get()));
        Eleve eleve;
        cliquer(fm->depart);
        QCOMPARE(fm->partie().num(), 1);
        QVERIFY(!fm->rep->isHidden());
        QCOMPARE(fm->gauche(jeu::Controle::pt), 20 * v + 502);

        if (seTape(texte)) {
            cliquer(fm->rep);
            QCOMPARE(QApplication::focusWidget(), fm->rep);
            taper(fm->windowHandle(), texte);
        } else {
            fm->rep->setText(texte);
        }
        // Else the box would not hold what the case is about.
        QVERIFY2(fm->rep->text() == texte, "the edit box does not hold the text of the case");

        QElapsedTimer chrono;
        chrono.start();
        cliquer(fm->valid);
        // Orders of magnitude above what judging any of these takes: only a freeze fails.
        QVERIFY2(chrono.elapsed() < 30000, "judging the answer took more than 30 s");

        if (juste) {
            QVERIFY(eleve.textes.isEmpty());
            QCOMPARE(fm->partie().num(), 2);
            QCOMPARE(fm->partie().score(), 1);
            QCOMPARE(fm->jarre->value(), 1);
            return;
        }
        QCOMPARE(eleve.textes, QStringList{QStringLiteral("Non, regardez...")});
        QCOMPARE(fm->partie().num(), 1);
        QCOMPARE(fm->partie().score(), 0);
        QCOMPARE(fm->jarre->value(), 0);
        QVERIFY(fm->valid->isHidden());
        QVERIFY(!fm->ok->isHidden());
        QCOMPARE(fm->consigne->text(), QStringLiteral("L'abscisse de A est :"));
        QCOMPARE(fm->rep->text(), ecriture);

        // And the window goes on.
        cliquer(fm->ok);
        QCOMPARE(fm->partie().num(), 2);
        QVERIFY(!fm->valid->isHidden());
        QVERIFY(fm->ok->isHidden());
        QCOMPARE(eleve.textes.size(), 1);
    }
};

KORVELANE_QTEST_MAIN(TestSaisies)

#include "test_saisies.moc"
