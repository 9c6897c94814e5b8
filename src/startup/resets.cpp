/*
 * Returns the program's global records to their starting values in three tiers by lifetime (run,
 * game in progress, level on show). ResetAll chains all three with the platform services, the
 * start-up flags, the main timers and the swappable hook tables. ResetGame and ResetLevel are also
 * reached later through Resets, which InstallResets fills in. ResetLevel replaces the level record
 * but hands the new one the old lists' memory, so each rebuild reuses what the last one allocated.
 */
#include "startup/resets.h"

#include "commands/calls.h"
#include "commands/dispatcher.h"
#include "commands/running.h"
#include "core/gamedata.h"
#include "core/random.h"
#include "core/screens.h"
#include "core/state.h"
#include "core/timers.h"
#include "dungeon/builder.h"
#include "dungeon/feature_calls.h"
#include "dungeon/level.h"
#include "dungeon/loot.h"
#include "dungeon/traps.h"
#include "dungeon/tunnel.h"
#include "magic/balls.h"
#include "magic/effects.h"
#include "magic/flags.h"
#include "magic/projectile.h"
#include "magic/spell_book.h"
#include "monsters/cells.h"
#include "magic/scroll_effects.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "player/cells.h"
#include "player/new_player.h"
#include "player/pack.h"
#include "player/pack_commands.h"
#include "player/pack_screen.h"
#include "player/player.h"
#include "player/screens.h"
#include "player/test_start.h"
#include "render/light.h"
#include "render/messages.h"
#include "render/playfield.h"
#include "render/story.h"
#include "render/walk.h"
#include "savegame/save_screen.h"
#include "savegame/savegame.h"
#include "shops/shops.h"
#include "startup/main_window.h"
#include "startup/startup.h"
#include "treasure/magic_depth.h"
#include "treasure/treasure.h"

namespace vx {

// The two cursor timers are switched off here, next to the records of the screens they serve, so a
// reset never leaves one running against a fresh record.
void ResetRun() {
  RunCells = RunState{};
  ResetGameData();
  LoadTreasureList();
  ResetRandom();
  Sound = SoundState{};
  ItemIcons = ItemIconState{};
  PlayerScreens = PlayerScreenHooks{};
  PackCalls = GamePackCalls();
  ScreenOrder = GameScreenOrder();
  NewPlayerScreen = NewPlayerScreenState{};
  TestStart = TestStartState{};
  NewPlayerCursorTimer().SetEnabled(false);
  SaveScreen = SaveScreenState{};
  SaveCursorTimer().SetEnabled(false);
  Gen = GenState{};
  View = ViewState{};
  Sight = SightState{};
  Walk = WalkState{};
  Saves = SaveGameState{};
}

// Each line swaps a whole record for its default-built value, so no field survives from the last
// game unless the record's own defaults set it.
void ResetGame() {
  Player = PlayerState{};
  LearnedSpells = {};
  Pack = PackState{};
  Equip = EquipState{};
  PackCells = PackCellState{};
  PackScreen = PackScreenState{};
  Cmd = CommandState{};
  Steps = StepState{};
  RunSteps = RunStepState{};
  Arrival = ArrivalState{};
  TrapCells = TrapCellState{};
  World = WorldState{};
  MagicFx = MagicFlags{};
  ScrollFx = ScrollEffectState{};
  MonsterTurn = MonsterTurnState{};
  SpellFx = SpellEffectState{};
  Projectile = ProjectileState{};
  Blast = BlastState{};
  SpellScreen = SpellScreenState{};
  Shops = ShopState{};
  Stocks = StockState{};
  TreasureMagic = TreasureMagicState{};
  Messages = MessageState{};
  Dispatch = DispatchRecord{};
  Combat = CombatState{};
  Loot = LootState{};
  Tunnel = TunnelState{};
}

namespace {

// The fresh list (element 0 alone, zeroed) in the old list's memory: a level
// is built again and again, its lists need not be allocated each time.
template <typename T>
void RenewList(std::vector<T>& fresh, std::vector<T>& old) {
  // Example: old holds 40 rooms; it shrinks to one element, which is zeroed, and the swap gives
  // fresh that element with the 40-room capacity, while old takes fresh's empty vector.
  old.resize(1);
  old[0] = T{};
  fresh.swap(old);
}

}  // namespace

void ResetLevel() {
  BuildCells = BuildCellState{};
  // Level is moved aside first so its vectors' buffers live on in old for RenewList to hand back;
  // whatever else old held is dropped when the function returns.
  LevelState old = std::move(Level);
  Level = LevelState{};
  RenewList(Level.Rooms, old.Rooms);
  RenewList(Level.MonsterList, old.MonsterList);
  RenewList(Level.LevelObjectList, old.LevelObjectList);
}

// Resets is only as current as this call, so every path that needs the game's own resets must call
// it first.
void InstallResets() { Resets = {ResetGame, ResetLevel}; }

// ResetRun runs before ResetGame and ResetLevel, so the data tables and treasure list are reloaded
// before the game and level records that sit on them are cleared.
void ResetAll() {
  Screens = ScreenFlags{};
  InstallResets();
  ResetRun();
  ResetGame();
  ResetLevel();
  ResetDisplay();
  ResetKeyboard();
  ResetStartup();
  auto& t = MainTimers();
  // Each of the three main timers is stopped with a zero interval, so no tick reaches a handler
  // before InstallTimerHandlers sets them again below.
  for (Timer* timer : {&t.Timer1, &t.Timer3, &t.Timer4}) {
    timer->SetEnabled(false);
    timer->SetInterval(0);
  }
  InstallTimerHandlers();
  Calls = CommandCalls{};
  Effects = GameEffects();
  // These hooks are the ones tests replace; each goes back to the game's own function or table.
  MonstersTurn = LevelObjects;
  FeatureCalls = FeatureServices{};
  RedrawAfterMonsterMove = DeferMonsterRedraw;
  ShowMissionBriefing = MissionBriefing;
  DispatchFaultObserver = nullptr;
  SaveHooks = RealSaveHooks();
  SaveCalls = GameSaveCalls();
}

}  // namespace vx
