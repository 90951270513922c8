// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The contract suite run against the desktop's window.

#include "application_essai.h"
#include "contrat_fenetre.h"
#include "etiquette.h"
#include "potard.h"
#include "tfm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {

// The real window, with a pupil who reads and dismisses every message box.
class BancQt {
public:
    BancQt() : fm_(QStringLiteral("Essai"), [] { return 1U; }) {
        QObject::connect(fm_.potard, &QSlider::valueChanged,
                         [this] { changements_.push_back(fm_.potard->value()); });
        // A modal box running its own event loop holds up the call that opened it; the timer still
        // fires inside that loop, so the box is answered from there.
        QObject::connect(&repondeur_, &QTimer::timeout, [this] { repondre(); });
        repondeur_.start(5);
        fm_.show();
    }
    jeu::Fenetre& fenetre() { return fm_; }
    // isHidden() reads the control's own state, so a shown control counts as visible even while
    // the window around it is closed.
    bool visible(jeu::Controle c) const { return !fm_.controle(c)->isHidden(); }
    std::string texte(jeu::Controle c) const {
        if (c == jeu::Controle::rep) {
            return fm_.rep->text().toStdString();
        }
        // The cast is unchecked: apart from rep, c must name a control that really is an
        // Etiquette.
        return static_cast<const Etiquette*>(fm_.controle(c))->text().toStdString();
    }
    std::vector<int> changements() const { return changements_; }
    std::vector<std::string> messages() const { return messages_; }
    bool fermee() const { return !fm_.isVisible(); }
    void taper(const std::string& s) {
        // Unlike setText(), insert() obeys the field's validator, if it has one, as typing does;
        // clearing first stops the new text from joining the old.
        fm_.rep->clear();
        fm_.rep->insert(QString::fromStdString(s));
    }

private:
    void repondre() {
        if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // The text is copied before the click, which closes the box. The box needs a default
            // button.
            messages_.push_back(boite->text().toStdString());
            boite->defaultButton()->click();
        }
    }

    Tfm fm_;
    std::vector<int> changements_;
    std::vector<std::string> messages_;
    // Declared last, so destroyed first: no tick can reach members already gone.
    QTimer repondeur_;
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, ContratFenetre, BancQt);

int main(int argc, char* argv[]) {
    ApplicationEssai application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
