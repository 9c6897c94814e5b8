// The keyboard's scan codes as the game knows them: PC set 1, the codes
// its key names ("DIK_...") are listed by. Kept free of SDL types so tests
// can read the table.
#pragma once

namespace vx {

// PC set-1 code of an SDL scan code; 0 for keys with none.
// Keypad keys map by position, so Num Lock does not change them.
int DikFromSdlScancode(int sdlScancode);

}  // namespace vx
