// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's message box in the page: one text and its "OK", modal.

#pragma once

#include <emscripten/val.h>

#include <string_view>

// Shows one text under the title, with a single "OK" centred, as a modal dialog:
// the rest of the page takes no input meanwhile. Returns once the pupil has
// dismissed it by "OK", Enter, Space or Escape ("OK" keeps the focus whatever is
// clicked meanwhile, as on the desktop); the caller waits without
// returning to the browser's event loop (Asyncify suspends and resumes it).
void afficherMessage(emscripten::val document, std::string_view titre, std::string_view texte);
