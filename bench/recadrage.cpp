// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// One refit of the game's window to a new scale: from the change of the window's
// state, maximised to full screen and back, whose client areas differ by the
// frame and so give two scales, to the end of the repaint of the surface at the
// new one, in a place question where the line, point A, the slider and the disc
// all show. Prints the median time of a refit, in microseconds, and the mean.
#include "application.h"
#include "durees.h"
#include "graine_voulue.h"
#include "peintures.h"
#include "tfm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int fois = 60;

// Until the scale has changed and the line, drawn last of the band, has been
// painted at it.
bool attendre(const Tfm& fm, const Peintures& peintures, int avant, double ancienne) {
    QElapsedTimer limite;
    limite.start();
    while (fm.echelle() == ancienne || peintures.nombre() == avant) {
        if (limite.elapsed() > 5000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString titre = preparerApplication();
    const std::uint32_t graine = graineOu([](const jeu::Serie& s) { return s[1].aPlacer; });
    Tfm fm(titre, [graine] { return graine; });
    fm.showMaximized();
    fm.departClick();
    fm.placerPotard(450);
    Peintures peintures(fm.controle(jeu::Controle::dg));
    QElapsedTimer chrono;
    while (peintures.nombre() == 0 || fm.echelle() == 1) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    std::vector<double> durees;
    for (int i = 0; i < fois; ++i) {
        const int avant = peintures.nombre();
        const double ancienne = fm.echelle();
        chrono.start();
        if (i % 2 == 0) {
            fm.showFullScreen();
        } else {
            fm.showMaximized();
        }
        if (!attendre(fm, peintures, avant, ancienne)) {
            std::fprintf(stderr, "recadrage: the scale stayed %.4f\n", ancienne);
            return 1;
        }
        durees.push_back(static_cast<double>(chrono.nsecsElapsed()) / 1000.0);
    }
    imprimerMedianeEtMoyenne(durees);
    return 0;
}
