#pragma once

// Tells screen readers what the game's own controls are: the pictures are
// graphics, and the precision disc is a signal light rather than a window area.
void installerAccessibilite();
