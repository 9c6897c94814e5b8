// The main window: the status panel down the left, the health and mana
// bars, the mini-map, and the play field and message area over it.
#pragma once

#include "platform/ui.h"

namespace vx {

// The main window, built with its status panel the first time it is asked for.
Window& ZandrekWin();

// Paints a bar picture box (HPBar, ManaBar) on its grid of 5 rows: the part
// `fraction` (0..1) of its width in `colour`, with the second row in
// `highlight`; the rest black.
void PaintBar(Control& bar, Color colour, Color highlight, double fraction);

// Repaints HPBar for HitPoints out of MaxHitPoints on its grid of 5 units:
// columns 0 up to the filled width red with a light line on unit row 1, the
// rest black with a grey line. A maximum of 0 or less draws an empty bar.
void DrawHPBar();
// Repaints ManaBar for ManaPoints out of MaxManaPoints the same way in
// blue: mana 0 leaves column 0 lit, mana below 0 or a maximum of 0 or less
// draws it all empty.
void DrawManaBar();

// The player's sprite drawn in, one random column at a time (arrival by
// the stairs).
void BeamMeDown();

}  // namespace vx
