// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's icon given to the page as a PNG link once its first screen is painted.

#include "icone_page.h"

#include "dessins.h"

#include <emscripten/em_js.h>
#include <emscripten/em_macros.h>

#include <cstdint>
#include <vector>

namespace {

// clang-format off
// JavaScript, which clang-format would break.
EM_JS(void, poserIconeApres, (emscripten::EM_VAL document, const std::uint8_t* rgba, int largeur, int hauteur), {
    const d = Emval.toValue(document);
    const pixels = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + 4 * largeur * hauteur)), largeur, hauteur);
    requestAnimationFrame(function() {
        // An animation frame callback runs before the browser paints that frame, so the timeout
        // pushes the PNG encoding into a later task.
        setTimeout(function() {
            const toile = d.createElement('canvas');
            // The size is set before the pixels go in, because setting a canvas's width or height
            // clears it.
            toile.width = largeur;
            toile.height = hauteur;
            toile.getContext('2d').putImageData(pixels, 0, 0);
            const lien = d.createElement('link');
            lien.rel = 'icon';
            lien.type = 'image/png';
            lien.href = toile.toDataURL('image/png');
            d.head.appendChild(lien);
        });
    });
});
// clang-format on

} // namespace

void poserIcone(emscripten::val document) {
    const jeu::Dessin icone = jeu::dessins::iconeFenetre();
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(4 * icone.largeur() * icone.hauteur()));
    for (int ligne = 0; ligne < icone.hauteur(); ++ligne) {
        for (int colonne = 0; colonne < icone.largeur(); ++colonne) {
            const jeu::Couleur c = icone.couleur(colonne, ligne);
            // Pixels go row by row from the top, four bytes each, the order ImageData expects;
            // alpha 255 makes every pixel opaque.
            rgba.insert(rgba.end(), {c.rouge, c.vert, c.bleu, 255});
        }
    }
    // rgba dies when this function returns, before the deferred work runs: the script copies the
    // bytes out of the WebAssembly heap during this call, and must keep doing so.
    poserIconeApres(document.as_handle(), rgba.data(), icone.largeur(), icone.hauteur());
}
