// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// One step of the slider by the keyboard, from the key press to the end of the
// repaint that it causes: "jeu" in the game's window, in a place question, where
// each step also moves point A and may colour the disc; "plancher" on the same
// slider, alone in an empty window. Prints the median time of a step, in
// microseconds, and the mean over all steps.
#include "application.h"
#include "durees.h"
#include "graine_voulue.h"
#include "peintures.h"
#include "potard.h"
#include "tfm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Where the game's window puts it; the height is at most this, as there.
constexpr QRect placeDuPotard{72, 400, 913, 28};
constexpr int pas = 900;

// Runs the event loop until the widget has been painted once more than before.
// The pass of painting that holds that paint ends, with the window's flush,
// before processEvents returns.
void attendrePeinture(const Peintures& peintures, int avant) {
    while (peintures.nombre() == avant) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void taper(QWidget* cible, int touche) {
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
    QCoreApplication::sendEvent(cible, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier);
    QCoreApplication::sendEvent(cible, &relache);
}

int mesurer(QWidget* fenetre, Potard* potard) {
    Peintures peintures(potard);
    fenetre->activateWindow();
    potard->setFocus();
    attendrePeinture(peintures, 0);
    if (potard->value() != 0 || !potard->isVisible() || !potard->hasFocus()) {
        std::fprintf(stderr, "pas_potard: the slider is not shown at 0 with the focus\n");
        return 1;
    }

    std::vector<double> durees;
    durees.reserve(pas);
    QElapsedTimer chrono;
    for (int i = 0; i < pas; ++i) {
        const int avant = peintures.nombre();
        chrono.start();
        taper(potard, Qt::Key_Right);
        attendrePeinture(peintures, avant);
        durees.push_back(static_cast<double>(chrono.nsecsElapsed()) / 1000.0);
    }
    if (potard->value() != pas) {
        std::fprintf(stderr, "pas_potard: the slider stopped at %d\n", potard->value());
        return 1;
    }
    imprimerMedianeEtMoyenne(durees);
    return 0;
}

int dansLeJeu(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString titre = preparerApplication();
    const std::uint32_t graine = graineOu([](const jeu::Serie& s) { return s[1].aPlacer; });
    Tfm fm(titre, [graine] { return graine; });
    fm.showMaximized();
    fm.departClick();
    return mesurer(&fm, fm.potard);
}

int auPlancher(int argc, char* argv[]) {
    QApplication application(argc, argv);
    preparerApplication();
    QWidget fenetre;
    auto* potard = new Potard(&fenetre);
    potard->setGeometry(placeDuPotard.x(), placeDuPotard.y(), placeDuPotard.width(),
                        std::min(potard->sizeHint().height(), placeDuPotard.height()));
    fenetre.showMaximized();
    return mesurer(&fenetre, potard);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "jeu") == 0) {
        return dansLeJeu(argc, argv);
    }
    if (argc == 2 && std::strcmp(argv[1], "plancher") == 0) {
        return auPlancher(argc, argv);
    }
    std::fprintf(stderr, "usage: pas_potard jeu|plancher\n");
    return 2;
}
