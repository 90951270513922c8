#pragma once

// Tells screen readers what the game's own controls are: the pictures and the
// precision disc are graphics rather than window areas.
void installerAccessibilite();
