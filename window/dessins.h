#pragma once

#include <QImage>

// The game's pictures, drawn pixel by pixel at run time so that no image file has
// to travel with the program. Rows and columns count from 0 at the top-left pixel.
namespace dessins {

// The number line, 900 × 20, one bit per pixel: the line with a mark every 20
// columns and an arrow head at its right end.
QImage droite();

// The unit tick, 5 × 50, one bit per pixel: a bar three columns wide.
QImage trait();

// Point A, 20 × 50, one bit per pixel: a cross over the line and the letter A under it.
QImage pointA();

// The right position: point A's shape in red on white, in the 16-colour palette.
QImage pointJuste();

// 32 × 32 in the 16-colour palette: colour bands around the lower-right corner.
QImage iconeFenetre();

// The window icon with a yellow 5 on a black square at its centre.
QImage iconeApplication();

} // namespace dessins
