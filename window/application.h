#pragma once

#include <QString>

// Sets up the running QApplication as the game needs it (style, hint timing,
// what screen readers are told, application icon) and gives the title that its
// messages carry.
QString preparerApplication();
