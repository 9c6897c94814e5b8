/*
 * Counts turns toward the next return of hit points and mana and heals when a count reaches its
 * interval; the intervals are worked out again on every call. Also picks a random movement key.
 */
#include "player/regeneration.h"

#include <algorithm>
#include <array>

#include "core/random.h"
#include "core/numbers_text.h"
#include "magic/spell_services.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/status_panel.h"

namespace vx {

namespace {

long long Nearest(double v) { return static_cast<long long>(RoundHalfEven(v)); }

}  // namespace

void RegeneratePlayer() {
  PlayerState& p = Player;
  if (p.Regeneration) {
    // With a worn regeneration item at level 10, the HP interval is 5 - 2 = 3 (2.5 halves to 2)
    // and the mana interval is 5. Intervals of 0 or below heal on every call.
    Store16(p.HPRegenInterval, 5 - Nearest(p.ExpLevel / 4.0));
    Store16(p.ManaRegenInterval, 15LL - p.ExpLevel);
  } else {
    const long long conDrain = p.CON < p.MaxCON ? p.MaxCON - p.CON : 0;
    const long long intDrain = p.INT < p.MaxINT ? p.MaxINT - p.INT : 0;
    // Without one, at level 10 with CON 2 below its maximum, the HP interval is 5 + 2 - 1 = 6 and
    // the mana interval is 15 - 5 = 10.
    Store16(p.HPRegenInterval, 5 + conDrain - Nearest(p.ExpLevel / 8.0));
    Store16(p.ManaRegenInterval, 15 + intDrain - Nearest(p.ExpLevel / 2.0));
  }
  Store16(p.HPRegenCount, p.HPRegenCount + 1LL);
  Store16(p.ManaRegenCount, p.ManaRegenCount + 1LL);
  if (p.HPRegenCount >= p.HPRegenInterval) {
    // A tenth rounded: a maximum of 14 gives 1, and a maximum of 4 gives 0 hit points.
    HealPlayer(Nearest(p.MaxHitPoints * 0.1));
    p.HPRegenCount = 0;
  }
  if (p.ManaRegenCount >= p.ManaRegenInterval) {
    const long long gain = std::max(Nearest(p.MaxManaPoints * 0.1), 1LL);
    Store16(p.ManaPoints, std::min<long long>(p.ManaPoints + gain, p.MaxManaPoints));
    ShowLabels({{"CurMana", std::to_string(p.ManaPoints), {}}});
    DrawManaBar();
    p.ManaRegenCount = 0;
  }
}

std::string RandomMoveKey() {
  static constexpr std::array<const char*, 9> kKeys = {"DIK_NUMPAD1", "DIK_DOWN",    "DIK_NUMPAD3",
                                                       "DIK_LEFT",    "DIK_NUMPAD5", "DIK_RIGHT",
                                                       "DIK_NUMPAD7", "DIK_UP",      "DIK_NUMPAD9"};
  const int16_t roll = RandomInt(9);
  // The clamp keeps the index within 0..8 whatever the draw returns.
  return kKeys[static_cast<size_t>(std::clamp<int>(roll, 1, 9) - 1)];
}

}  // namespace vx
