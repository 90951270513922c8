// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// How screen readers learn what the game's own controls are.

#pragma once

// Tells screen readers what the game's own controls are: the pictures and the
// precision disc are graphics rather than window areas.
void installerAccessibilite();
