/*
 * Draws a damage number as "-" followed by the amount, one colour-keyed digit picture per
 * character from the tile sheet, at a pixel position kept in Combat. ShowPlayerDamage and
 * ShowMonsterDamageAt set DamageText and the position, then DrawDamageNumber blits;
 * ShowMonsterDamage takes the position from the monster's view cell unless CastMode is set.
 */
#include "monsters/damage_display.h"

#include "core/gamedata.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "monsters/cells.h"
#include "monsters/services.h"
#include "platform/display.h"
#include "platform/events.h"
#include "player/player.h"
#include "render/playfield.h"
#include "render/status_panel.h"

namespace vx {

namespace {

constexpr int kDigitWidth = 8;
constexpr int kDigitHeight = 10;

int16_t DigitTile(char c, int16_t previous) {
  static const char* const kDigits[] = {"Zero", "One", "Two", "Three", "Four",
                                        "Five", "Six", "Seven", "Eight", "Nine"};
  if (c == '-') return GetTileIndex("Minus");
  if (c == '+') return GetTileIndex("Plus");
  if (c >= '0' && c <= '9') return GetTileIndex(kDigits[c - '0']);
  // An unknown character repeats the previous picture; as the first character it gives tile 0,
  // which then draws only if IsTile accepts it.
  return previous;
}

}  // namespace

void DrawDamageNumber(const std::string& Who) {
  const bool player = Who == "Player";
  int16_t& x = player ? Combat.PlayerNumberX : Combat.MonsterNumberX;
  const int16_t y = player ? Combat.PlayerNumberY : Combat.MonsterNumberY;
  const std::string text = Combat.DamageText;
  int16_t tile = 0;
  for (size_t k = 1; k <= text.size(); ++k) {
    tile = DigitTile(text[k - 1], tile);
    // For "-12" the minus goes at x, the 1 at x + 8 and the 2 at x + 16, and the stored x is left
    // 16 pixels further right.
    if (k >= 2 && k <= 4) Store16(x, x + kDigitWidth);
    if (!IsTile(tile)) continue;
    const TileEntry& t = TileTable[tile];
    TileBlitColorKey({t.XCoord, t.YCoord, t.XCoord + kDigitWidth, t.YCoord + kDigitHeight},
                     {x, y, x + kDigitWidth, y + kDigitHeight});
  }
}

void ShowPlayerDamage() {
  Combat.DamageText = std::string("-").append(std::to_string(Combat.PlayerDamage));
  // View cells count from 1, so cell 1 starts at pixel 0.
  Store16(Combat.PlayerNumberX, (View.PFPlayerX - 1) * kTileSize);
  Store16(Combat.PlayerNumberY, (View.PFPlayerY - 1) * kTileSize);
  DrawDamageNumber("Player");
  BlitPrimSurf();
  Wait(100);
  MakePlayfield();
  BlitPrimSurf();
}

void ShowMonsterDamage() {
  if (!Cmd.CastMode()) {
    const Monster& m = CurMonst();
    return ShowMonsterDamageAt(Clamp16((m.PlayfieldX - 1LL) * kTileSize), Clamp16((m.PlayfieldY - 1LL) * kTileSize));
  }
  ShowMonsterDamageAt(Combat.MonsterNumberX, Combat.MonsterNumberY);
}

void ShowMonsterDamageAt(int16_t X, int16_t Y) {
  Combat.MonsterNumberX = X;
  Combat.MonsterNumberY = Y;
  Combat.DamageText = std::string("-").append(std::to_string(Combat.MonsterDamage));
  DrawDamageNumber("Monster");
  BlitPrimSurf();
}

}  // namespace vx
