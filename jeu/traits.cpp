// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// How a picture lands on device pixels at any scale: the edge rule and the stroke rule.

#include "traits.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>

namespace jeu {

int bordAppareil(double x) {
    return static_cast<int>(std::floor(x + 0.5));
}

int bordAppareil(const Axe& axe, int x) {
    return bordAppareil(axe.origine + x * axe.facteur);
}

int epaisseur(int largeur, double facteur) {
    return std::max(1, bordAppareil(largeur * facteur));
}

Etendue trait(const Axe& axe, int debut, int fin) {
    const int largeur = epaisseur(fin - debut, axe.facteur);
    // Twice the centre, then the pixel it falls in or on whose left edge it falls.
    const int deuxCentres = debut + fin;
    const int pixel = deuxCentres >= 0 ? deuxCentres / 2 : -((1 - deuxCentres) / 2);
    const double dansLePixel = deuxCentres == 2 * pixel ? 0.0 : 0.5;
    const int gauche =
        bordAppareil(axe, pixel) + bordAppareil(dansLePixel * axe.facteur - largeur / 2.0);
    return {gauche, gauche + largeur};
}

namespace {

std::size_t indice(const Pixels& image, int colonne, int ligne) {
    return static_cast<std::size_t>(ligne) * static_cast<std::size_t>(image.largeur) +
           static_cast<std::size_t>(colonne);
}

// The runs of one colour along each row, each stretched down over the rows that
// repeat it.
std::vector<Plan::Segment> segmentsDe(const Pixels& image) {
    std::vector<Plan::Segment> segments;
    // The segments that reach the row above, which a run of this row may stretch down.
    std::vector<std::size_t> dessus;
    std::vector<std::size_t> ici;
    for (int ligne = 0; ligne < image.hauteur; ++ligne) {
        ici.clear();
        int colonne = 0;
        while (colonne < image.largeur) {
            const std::uint32_t couleur = image.couleurs[indice(image, colonne, ligne)];
            int fin = colonne + 1;
            while (fin < image.largeur && image.couleurs[indice(image, fin, ligne)] == couleur) {
                ++fin;
            }
            if (couleur != image.transparente) {
                const auto meme = std::find_if(dessus.begin(), dessus.end(), [&](std::size_t i) {
                    const Plan::Segment& d = segments[i];
                    return d.debut == colonne && d.fin == fin && d.couleur == couleur;
                });
                if (meme != dessus.end()) {
                    ++segments[*meme].lignes;
                    ici.push_back(*meme);
                } else {
                    ici.push_back(segments.size());
                    segments.push_back({ligne, colonne, fin, couleur});
                }
            }
            colonne = fin;
        }
        std::swap(dessus, ici);
    }
    return segments;
}

// The same runs down each column, stretched right: the segments of the picture
// turned on its diagonal.
std::vector<Plan::Segment> segmentsDesColonnes(const Pixels& image) {
    std::vector<std::uint32_t> tournee(image.couleurs.size());
    for (int ligne = 0; ligne < image.hauteur; ++ligne) {
        for (int colonne = 0; colonne < image.largeur; ++colonne) {
            tournee[static_cast<std::size_t>(colonne) * static_cast<std::size_t>(image.hauteur) +
                    static_cast<std::size_t>(ligne)] =
                image.couleurs[indice(image, colonne, ligne)];
        }
    }
    return segmentsDe({image.hauteur, image.largeur, tournee, image.transparente});
}

// The spans of the segments more than twice as long as they are wide, in order,
// each once, without those that touch an earlier one.
std::vector<Etendue> traitsDe(const std::vector<Plan::Segment>& segments) {
    std::vector<Etendue> traits;
    for (const Plan::Segment& s : segments) {
        if (s.lignes > 2 * (s.fin - s.debut)) {
            traits.push_back({s.debut, s.fin});
        }
    }
    std::sort(traits.begin(), traits.end(), [](Etendue a, Etendue b) {
        return a.debut != b.debut ? a.debut < b.debut : a.fin < b.fin;
    });
    traits.erase(std::unique(traits.begin(), traits.end()), traits.end());
    std::vector<Etendue> seuls;
    for (const Etendue& t : traits) {
        if (seuls.empty() || t.debut > seuls.back().fin) {
            seuls.push_back(t);
        }
    }
    return seuls;
}

} // namespace

Plan planDe(const Pixels& image) {
    assert(image.couleurs.size() == indice(image, 0, image.hauteur));
    Plan plan{image.largeur, image.hauteur, segmentsDe(image), {}, {}};
    plan.colonnesDesTraits = traitsDe(plan.segments);
    plan.lignesDesTraits = traitsDe(segmentsDesColonnes(image));
    return plan;
}

Plan planDe(const Dessin& dessin, Taille boite) {
    const Dessin affiche = reduire(dessin, tailleAffichee(dessin.taille(), boite));
    std::vector<std::uint32_t> couleurs;
    couleurs.reserve(static_cast<std::size_t>(affiche.largeur() * affiche.hauteur()));
    for (int ligne = 0; ligne < affiche.hauteur(); ++ligne) {
        for (int colonne = 0; colonne < affiche.largeur(); ++colonne) {
            couleurs.push_back(enRgb(affiche.couleur(colonne, ligne)));
        }
    }
    // The picture's own unpainted colour, wherever shrinking took its corner.
    return planDe(
        {affiche.largeur(), affiche.hauteur(), couleurs, enRgb(dessin.couleurTransparente())});
}

std::vector<int> bordsDesPixels(const Axe& axe, int debut, int nombre,
                                std::span<const Etendue> traits, int taille) {
    std::vector<int> bords(static_cast<std::size_t>(nombre) + 1);
    for (int k = 0; k <= nombre; ++k) {
        bords[static_cast<std::size_t>(k)] = bordAppareil(axe, debut + k);
    }
    std::vector<bool> places(bords.size(), false);
    int finPrecedente = bords.front();
    for (const Etendue& t : traits) {
        assert(t.debut >= 0 && t.fin <= nombre && t.debut < t.fin);
        Etendue e = trait(axe, debut + t.debut, debut + t.fin);
        // After the stroke before it, whatever the rounding: the same width.
        const int decalage = std::max(0, finPrecedente - e.debut);
        e = {e.debut + decalage, e.fin + decalage};
        const int pixels = t.fin - t.debut;
        for (int i = 0; i <= pixels; ++i) {
            const auto k = static_cast<std::size_t>(t.debut + i);
            bords[k] = e.debut + i * (e.fin - e.debut) / pixels;
            places[k] = true;
        }
        finPrecedente = e.fin;
    }
    for (std::size_t k = 1; k < bords.size(); ++k) {
        if (!places[k]) {
            bords[k] = std::max(bords[k], bords[k - 1]);
        }
    }
    for (std::size_t k = bords.size() - 1; k-- > 0;) {
        if (!places[k]) {
            bords[k] = std::min(bords[k], bords[k + 1]);
        }
    }
    const int premier = bordAppareil(axe, debut);
    const int dernier = bordAppareil(axe, debut + taille);
    for (int& b : bords) {
        b = std::clamp(b, premier, std::max(premier, dernier));
    }
    return bords;
}

void paver(const Plan& plan, int x, int y, Taille boite, const Axe& ax, const Axe& ay,
           std::vector<Pave>& paves) {
    const std::vector<int> colonnes =
        bordsDesPixels(ax, x, plan.largeur, plan.colonnesDesTraits, boite.largeur);
    const std::vector<int> lignes =
        bordsDesPixels(ay, y, plan.hauteur, plan.lignesDesTraits, boite.hauteur);
    for (const Plan::Segment& s : plan.segments) {
        paves.push_back({colonnes[static_cast<std::size_t>(s.debut)],
                         lignes[static_cast<std::size_t>(s.ligne)],
                         colonnes[static_cast<std::size_t>(s.fin)],
                         lignes[static_cast<std::size_t>(s.ligne + s.lignes)], s.couleur});
    }
}

} // namespace jeu
