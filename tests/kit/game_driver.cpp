/*
 * Drives the whole program through its real input path for tests. It installs the scripted
 * platform, starts from the splash and start menu, and sends key presses and mouse clicks, pumping
 * their events on the scripted clock until the game settles. The movement helpers find the
 * shortest walk by breadth-first search. When walking fails they place the player directly, and
 * they count which of the two happened. Each press is kept in a rolling log of forty lines, and
 * faults that the dispatcher reports are gathered through a file-wide pointer to the live driver's
 * list. Problems() checks the game between keys against the rules it must keep and returns one
 * line for each breach.
 */
#include "kit/game_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "commands/dispatcher.h"
#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/timers.h"
#include "core/windows.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "dungeon/level_checks.h"
#include "kit/click.h"
#include "monsters/services.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "player/inventory_window.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/test_start.h"
#include "render/playfield.h"
#include "render/quit_dialog.h"
#include "render/status_panel.h"
#include "render/walk.h"
#include "savegame/save_screen.h"
#include "startup/resets.h"
#include "startup/startup.h"
#include "player/pack_screen.h"
#include "magic/effects.h"
#include "magic/spell_book.h"
#include "magic/flags.h"
#include "magic/monster_fire.h"
#include "shops/shop_screen.h"
#include "shops/shops.h"

namespace vx {

namespace {

// The driver watches for dispatches that end without one of their exits.
std::vector<std::string>* g_faults = nullptr;

// A step, its animation and the monsters' turn take well under a second;
// a game that has not settled after this long has stopped.
constexpr uint64_t kSettleLimitMs = 3000;
// A run crosses at most the map's width and height, turning at its corners.
constexpr uint64_t kRunLimitMs = 60000;

}  // namespace

// Points the file-wide fault pointer at this driver's list, so the observer lambda, which captures
// nothing, can still reach it.
GameDriver::GameDriver() {
  sys_ = &InstallScriptedPlatform();
  ResetAll();
  g_faults = &faults_;
  WatchDispatchFaults();
}

// Clears the observer and the pointer together, so no later dispatch writes into the list of a
// destroyed driver.
GameDriver::~GameDriver() {
  DispatchFaultObserver = nullptr;
  g_faults = nullptr;
}

// The name is typed while the new-player window has focus after the click; the 10 ms lets the
// typed keys run before the roll.
void GameDriver::StartNewGame(uint64_t seed, std::string_view testStart) {
  StartAtMenu(seed, testStart);
  ClickOn(kStartMenuWindow, "NewGame");
  sys_->Type("Soak");
  RunFor(10);
  ClickOn(kNewPlayerWindow, "RollButton");
  ClickOn(kNewPlayerWindow, "StartGame");
  // A failure is added but the run goes on, so the next 200 ms still show what the game did
  // instead.
  if (!Screens.GameRunning) ADD_FAILURE() << "character creation did not start the game";
  RunFor(200);
}

// Resets again, so a driver can start several games in turn; the observer is set once more after
// the reset so faults are still recorded.
void GameDriver::StartAtMenu(uint64_t seed, std::string_view testStart) {
  ResetAll();
  WatchDispatchFaults();
  if (!testStart.empty()) SetTestStart(testStart);
  // The whole program from its start: the splash, then the start menu. The
  // random source keeps the driver's seed.
  sys_->programFolder = VEXHOLM_SOURCE_DIR "/media";
  PinRandomSeed(seed);
  InstallHandlers();
  // Form_Load runs with the display marked as not yet created.
  Display.Created = false;
  Form_Load();
}

// Every fault text goes to whichever driver g_faults points at; with none set it is dropped.
void GameDriver::WatchDispatchFaults() {
  DispatchFaultObserver = [](const std::string& what) {
    if (g_faults) g_faults->push_back(what);
  };
}

void GameDriver::ClickOn(const char* window, const char* control) {
  Window* w = FindWindow(window);
  if (!w) {
    ADD_FAILURE() << "no window " << window;
    return;
  }
  // The click lands in the middle of the control; the 10 ms that follow let the mouse events run.
  ClickControl(*sys_, *w, (*w)[control]);
  RunFor(10);
}

// Returns false, with no test failure, when no row has the text; a missing window or list does add
// a failure.
bool GameDriver::ClickRow(const char* window, const char* list, const std::string& text) {
  Window* w = FindWindow(window);
  Control* c = w ? w->Find(list) : nullptr;
  if (!c) {
    ADD_FAILURE() << "no list " << list << " in " << window;
    return false;
  }
  // Rows count from 1, so 0 means not found; the first matching row wins.
  int row = 0;
  for (size_t i = 0; i < c->Rows.size() && !row; ++i)
    if (c->Rows[i].Text == text) row = static_cast<int>(i) + 1;
  if (!row) return false;
  // The list scrolls first, because the y below is worked out from TopRow and only visible rows
  // can be clicked.
  c->EnsureVisible(row);
  const int x = w->Place.Left + c->Left + 10;
  // For example, a list with Top 20, headers shown, RowHeight 16, TopRow 3 and row 5 is clicked at
  // 20+16+2*16+8 = 76 below the window top, 10 pixels in from the list's left edge.
  const int y = w->Place.Top + c->Top + (c->ShowHeaders ? c->RowHeight : 0) + (row - c->TopRow) * c->RowHeight +
                c->RowHeight / 2;
  sys_->Mouse(EventType::MouseDown, x, y);
  sys_->Mouse(EventType::MouseUp, x, y);
  RunFor(10);
  return true;
}

// Closes the about box, answers No to the quit question and cancels a save or load, so none of
// them is left waiting for the next key.
void GameDriver::AnswerDialogs() {
  if (Screens.AboutOpen) ClickOn(kAboutWindow, "cmdOK");
  if (Screens.ExitOpen) ClickOn(kExitWindow, kQuitNoButton);
  if (Screens.SavingGame || Screens.LoadingGame) ClickOn(kSaveGameWindow, kSaveCancelButton);
}

// Presses Esc at most five times. It returns true once no listed screen is open. It returns false
// if afterKey says stop, the game has ended, or a screen is still open after the fifth try.
bool GameDriver::CloseScreens(const std::function<bool()>& afterKey) {
  for (int tries = 0; tries < 5; ++tries) {
    if (!(Screens.HelpOpen || Screens.KeyboardOpen || Screens.InventoryOpen || Screens.ShopOpen ||
          Screens.SpellsOpen))
      return true;
    Press(ScanCode::Esc);
    AnswerDialogs();
    if (!afterKey() || GameOver()) return false;
  }
  return false;
}

namespace {

// Squares the way to the stairs may cross: what a step can enter, and
// closed doors, which are opened on the way.
bool Walkable(int x, int y) {
  // Map squares count from 1; the outermost ring is never walked, which also keeps neighbours of a
  // border square out of the index below.
  if (x < 2 || x > kMapWidth - 1 || y < 2 || y > kMapHeight - 1) return false;
  const MapCell& c = Level.LevelMap(x, y);
  // A closed door is allowed even though it is not passable, because StepTo opens it before
  // stepping in.
  if (!c.Passable && c.TileID != NamedTiles.Door) return false;
  return !BlockingObjectAtXY(x, y);
}

int KeyFor(int dx, int dy) {
  static const int keys[3][3] = {{ScanCode::Pad7, ScanCode::Up, ScanCode::Pad9},
                                 {ScanCode::Left, ScanCode::Pad5, ScanCode::Right},
                                 {ScanCode::Pad1, ScanCode::Down, ScanCode::Pad3}};
  // Rows are dy+1 and columns dx+1: a step of dx=1, dy=-1 reads keys[0][2], Pad9. The centre Pad5
  // is never asked for, because StepTo skips the zero step.
  return keys[dy + 1][dx + 1];
}

}  // namespace

// Heads for the nearest square showing that tile; false when none can be reached.
bool GameDriver::StepToward(int16_t tile) {
  return StepTo([tile](int x, int y) { return Level.LevelMap(x, y).TileID == tile; });
}

bool GameDriver::StepTo(const std::function<bool(int, int)>& goal) {
  // Breadth first from the player; the first step of the shortest way.
  const int px = Player.PlayerX, py = Player.PlayerY;
  if (!LevelMapGrid::IsOnMap(px, py)) return false;
  // from[i] holds the index of the square i was reached from, and -1 marks a square not yet seen.
  std::vector<int> from(static_cast<size_t>(kMapWidth * kMapHeight + 1), -1);
  const auto index = [](int x, int y) { return (y - 1) * kMapWidth + (x - 1); };
  std::deque<std::pair<int, int>> queue{{px, py}};
  // The start points at itself, so it counts as seen, and the walk back below stops at the square
  // whose parent is the start.
  from[static_cast<size_t>(index(px, py))] = index(px, py);
  int found = -1;
  while (!queue.empty() && found < 0) {
    const auto [x, y] = queue.front();
    queue.pop_front();
    for (int dy = -1; dy <= 1 && found < 0; ++dy)
      for (int dx = -1; dx <= 1 && found < 0; ++dx) {
        const int nx = x + dx, ny = y + dy;
        // Walkable is tested before indexing, so squares outside the map are never used as an
        // index.
        if ((dx == 0 && dy == 0) || !Walkable(nx, ny) || from[static_cast<size_t>(index(nx, ny))] >= 0) continue;
        from[static_cast<size_t>(index(nx, ny))] = index(x, y);
        // The search stops at the first goal found; breadth-first order makes it one of the
        // nearest in steps.
        if (goal(nx, ny)) found = index(nx, ny);
        queue.push_back({nx, ny});
      }
  }
  if (found < 0) return false;
  // Follows parents back until the one whose parent is the start; if the goal is next to the
  // player, it is the step itself.
  int step = found;
  while (from[static_cast<size_t>(step)] != index(px, py)) step = from[static_cast<size_t>(step)];
  // Turns the index back into a square. With a width of 80, square (3,2) has index 1*80+2 = 82,
  // and 82%80+1 = 3, 82/80+1 = 2.
  const int sx = step % kMapWidth + 1, sy = step / kMapWidth + 1;
  const int code = KeyFor(sx - px, sy - py);
  // At a door the O key goes first, then the same direction key as any other step.
  if (Level.LevelMap(sx, sy).TileID == NamedTiles.Door) {
    Press(ScanCode::O);
    AnswerDialogs();
  }
  Press(code);
  AnswerDialogs();
  return true;
}

bool GameDriver::StandOn(int16_t tile) {
  // A free staircase first; else a monster that holds one (melee cannot
  // drive it off yet) trades squares with the player.
  for (bool evenTaken : {false, true})
    for (int y = 2; y < kMapHeight; ++y)
      for (int x = 2; x < kMapWidth; ++x) {
        if (Level.LevelMap(x, y).TileID != tile) continue;
        Monster* holder = nullptr;
        // Element 0 of the monster list is skipped; if several monsters match, the last one found
        // is the holder.
        for (size_t i = 1; i < Level.MonsterList.size(); ++i)
          if (Level.MonsterList[i].LevelX == x && Level.MonsterList[i].LevelY == y) holder = &Level.MonsterList[i];
        // The first pass skips staircases held by a monster; the second takes the first staircase
        // in row order, held or not.
        if (holder && !evenTaken) continue;
        if (holder) {
          holder->LevelX = Player.PlayerX;
          holder->LevelY = Player.PlayerY;
          // The monster moves onto the player's square and records that square's tile as the one
          // under it.
          holder->TileUnder = Level.LevelMap(Player.PlayerX, Player.PlayerY).TileID;
        }
        Player.PlayerX = Player.PrevPlayerX = static_cast<int16_t>(x);
        Player.PlayerY = Player.PrevPlayerY = static_cast<int16_t>(y);
        View.RecentreLevel = true;
        MakePlayfield();
        BlitPrimSurf();
        return true;
      }
  return false;
}

// Takes at most 200 staircases. Each round walks up to walkKeys steps toward the stairs, or places
// the player on them, then presses D or U. Returns whether the target depth was reached.
bool GameDriver::TakeStairsTo(int depth, int walkKeys, const std::function<bool()>& afterKey) {
  for (int level = 0; level < 200 && World.CurrentDepth != depth; ++level) {
    if (GameOver() || !CloseScreens(afterKey)) return false;
    // A greater depth number means further down.
    const bool down = depth > World.CurrentDepth;
    const int16_t tile = down ? NamedTiles.StairsDown : NamedTiles.StairsUp;
    const int16_t from = World.CurrentDepth;
    const auto onStairs = [&] { return Level.LevelMap(Player.PlayerX, Player.PlayerY).TileID == tile; };
    // The walk ends early once the player is on the stairs, the depth changes, or no path exists.
    for (int k = 0; k < walkKeys && !onStairs() && World.CurrentDepth == from; ++k) {
      if (!StepToward(tile)) break;
      if (!afterKey() || GameOver()) return false;
    }
    if (World.CurrentDepth != from) continue;  // a trap door took the player
    if (!CloseScreens(afterKey)) return false;
    // walked_to_ counts stairs reached on foot; set_down_ counts placements by StandOn.
    if (onStairs()) {
      ++walked_to_;
    } else {
      if (!StandOn(tile)) return false;
      ++set_down_;
    }
    // After the key, afterKey decides whether the run goes on; a false answer ends it with false.
    Press(down ? ScanCode::D : ScanCode::U);
    AnswerDialogs();
    if (!afterKey()) return false;
  }
  return World.CurrentDepth == depth;
}

// Changes level without stairs: sets both depths, builds the level with WentDown set as if the
// player came down, then clears the flag and runs 200 ms.
void GameDriver::GoToDepth(int depth) {
  World.PreviousDepth = World.CurrentDepth;
  World.CurrentDepth = static_cast<int16_t>(depth);
  Arrival.WentDown = true;
  ResetDisplayFlags();
  BuildLevel();
  Player.WalkFrame = NamedTiles.WizardDown1;
  MakePlayfield();
  BlitPrimSurf();
  Arrival.WentDown = false;
  RunFor(200);
}

// Only works in the town at depth 0. Returns true when the player ends inside the shop's
// rectangle, edges included, either on foot or placed there.
bool GameDriver::WalkIntoShop(const ShopPlace& shop, int walkKeys, const std::function<bool()>& afterKey) {
  const auto inside = [&shop](int x, int y) {
    return x >= shop.Left && x <= shop.Right && y >= shop.Top && y <= shop.Bottom;
  };
  if (World.CurrentDepth != 0) return false;
  for (int k = 0; k < walkKeys && !inside(Player.PlayerX, Player.PlayerY); ++k) {
    // Walking stops when a screen opens or no path leads into the shop; the fallback placement
    // below then applies.
    if (Screens.InventoryOpen || Screens.SpellsOpen || Screens.ShopOpen || Screens.HelpOpen ||
        Screens.KeyboardOpen || !StepTo(inside))
      break;
    if (!afterKey() || GameOver() || World.CurrentDepth != 0) return false;
  }
  if (inside(Player.PlayerX, Player.PlayerY)) {
    ++walked_into_shops_;
    return true;
  }
  // Set down on a free square of the shop, as a teleport would.
  for (int y = shop.Top; y <= shop.Bottom; ++y)
    for (int x = shop.Left; x <= shop.Right; ++x) {
      // Takes the first square in row order that is passable and holds no blocking object or
      // monster; returns false if the shop has none.
      if (!Level.LevelMap(x, y).Passable || BlockingObjectAtXY(x, y) || MonsterAtXY(x, y)) continue;
      Player.PlayerX = Player.PrevPlayerX = static_cast<int16_t>(x);
      Player.PlayerY = Player.PrevPlayerY = static_cast<int16_t>(y);
      View.RecentreLevel = true;
      MakePlayfield();
      BlitPrimSurf();
      ++set_down_in_shops_;
      return true;
    }
  return false;
}

// The end time comes from the scripted clock, so ms = 0 runs no round at all.
void GameDriver::RunFor(uint64_t ms) {
  // The main loop's rounds, none sleeping past the end: a standing game
  // sleeps until input, so a round may last far longer than `ms`.
  const uint64_t until = sys_->now + ms;
  while (sys_->now < until) RunModalFor(static_cast<uint32_t>(until - sys_->now));
}

// The game takes keys only when all four hold: no key being processed, no step animating, no run
// under way, and Timer1 enabled.
bool GameDriver::Settled() const {
  return !Cmd.ProcessingKey && !Steps.StepAnimating && Steps.RunStopped && MainTimers().Timer1.Enabled();
}

// Returns true only if the key reached the dispatcher and the game settled afterwards. Either way
// the press is counted and logged.
bool GameDriver::Press(int code, bool shift) {
  // A rise in Dispatch.Count is how the press is known to have reached the dispatcher; the key is
  // held down, pumping, for up to 3 s of scripted time until then.
  const int before = Dispatch.Count;
  const uint64_t start = sys_->now;
  if (shift) sys_->Key(ScanCode::LShift, true);
  sys_->Key(code, true);
  while (Dispatch.Count == before && sys_->now < start + kSettleLimitMs && !GameOver()) PumpOnce();
  const bool dispatched = Dispatch.Count != before;
  sys_->Key(code, false);
  if (shift) sys_->Key(ScanCode::LShift, false);
  const uint64_t released = sys_->now;
  // After release, pumping runs at least once. It waits up to 3 s, or up to 60 s while a run is
  // still going, for the game to settle or end.
  do {
    PumpOnce();
  } while (!Settled() && !GameOver() &&
           (sys_->now < released + kSettleLimitMs || (!Steps.RunStopped && sys_->now < released + kRunLimitMs)));
  ++pressed_;
  Note(code, shift, dispatched);
  return dispatched && Settled();
}

// A log line reads, for example, "12: Shift+R -> key handler guarded turn at (x,y)", or "... (not
// taken)" when no dispatch happened.
void GameDriver::Note(int code, bool shift, bool dispatched) {
  std::string line = std::to_string(pressed_) + ": " + (shift ? "Shift+" : "") + KeyName(code);
  if (dispatched) {
    line += " -> ";
    line += Dispatch.Key;
    line += " ";
    // The handler is a C string; an empty one is shown as "(none)".
    line += *Dispatch.Handler ? Dispatch.Handler : "(none)";
    line += Dispatch.Guarded ? " guarded" : "";
    line += Dispatch.Exit == DispatchExit::Turn ? " turn" : " no turn";
  } else {
    line += " (not taken)";
  }
  line += " at " + At(Player.PlayerX, Player.PlayerY);
  recent_.push_back(line);
  while (recent_.size() > 40) recent_.pop_front();
}

// One log line per row, indented by two spaces; empty when nothing has been pressed.
std::string GameDriver::RecentKeysText() const {
  std::string s;
  for (const auto& k : recent_) s += "  " + k + "\n";
  return s;
}

// Both parts are needed: the game has stopped running and the start menu is showing.
bool GameDriver::GameOver() const { return !Screens.GameRunning && Screens.AtStartMenu; }

namespace {

// The step rule: the cell's flag, which each object on the square overrides
// in list order until one says "No" (the player walks onto mud over rock).
bool EnterableByStep(int x, int y) {
  // For example, rock gives "No", then a mud object on the square turns it to "Yes". At the end,
  // any answer other than "Yes" means the square cannot be entered.
  std::string answer = Level.LevelMap(x, y).Passable ? "Yes" : "No";
  const auto& objects = Level.LevelObjectList;
  for (size_t i = 1; i < objects.size(); ++i) {
    if (objects[i].LevelX != x || objects[i].LevelY != y) continue;
    answer = objects[i].Passable;
    if (answer == "No") break;
  }
  return answer == "Yes";
}

}  // namespace

namespace {

// The shops: each stock keeps its element 0 and offers no row bought or
// priced below nothing, the inn its one ale; the open screen shows its list
// row for row, the goods of the shop or the pack, with a row selected.
std::vector<std::string> ShopStockProblems() {
  // Checks every shop's stock, then the inn, then the open shop screen when there is one.
  std::vector<std::string> p;
  for (const char* name : kShopNames) {
    const std::vector<LevelObject>& stock = *StockOf(name);
    // An empty stock reports that its element 0 is gone, and its rows are skipped.
    if (stock.empty()) {
      p.push_back(std::string("the stock of ") + name + " lost its element 0");
      continue;
    }
    for (size_t i = 1; i < stock.size(); ++i)
      if (stock[i].Name.empty() || stock[i].Value < 0)
        p.push_back(std::string(name) + " row " + std::to_string(i) + " \"" + stock[i].Name + "\" at " +
                    std::to_string(stock[i].Value) + " GP");
  }
  // While ShopStartUp is set the inn's row count is not checked; otherwise the inn must hold
  // element 0 plus one row.
  if (!Shops.ShopStartUp && Stocks.InnStock.size() != 2)
    p.push_back("the inn has " + std::to_string(Stocks.InnStock.size() - 1) + " rows");
  if (TradePending && !Screens.ShopOpen) p.push_back("a trade waits with the shop closed");
  if (!Screens.ShopOpen) return p;
  const Control* list = ShopListControl();
  if (!list) return {"the shop is open without its window"};
  const int rows = ListRowCount(list);
  // The list control must show exactly the rows held in ShopList.
  if (rows != ShopList.Count())
    p.push_back("the shop shows " + std::to_string(rows) + " rows of " + std::to_string(ShopList.Count()));
  // When buying, the rows, the working copy CurShopStock (less its element 0) and the shop's stock
  // must all match; when selling, the rows must match the pack.
  if (ShopBuying()) {
    const std::vector<LevelObject>* stock = StockOf(Shops.ShopName);
    const size_t offered = stock ? stock->size() - 1 : 0;
    if (static_cast<size_t>(rows) != offered || CurShopStock.size() != offered + 1)
      p.push_back("the shop " + Shops.ShopName + " lists " + std::to_string(rows) + " rows, works on " +
                  std::to_string(CurShopStock.size() - 1) + " and stocks " + std::to_string(offered));
  } else if (rows != CurInv.Count()) {
    p.push_back("the shop sells " + std::to_string(rows) + " rows of a pack of " + std::to_string(CurInv.Count()));
  }
  // An empty list may have any selection; otherwise the selection must be between 1 and the row
  // count.
  if (rows > 0 && (list->Selected < 1 || list->Selected > rows))
    p.push_back("the shop selects row " + std::to_string(list->Selected) + " of " + std::to_string(rows));
  return p;
}

}  // namespace

// Returns one line per rule broken, in a fixed order; an empty result means the game is in a legal
// state between keys.
std::vector<std::string> GameDriver::Problems() const {
  std::vector<std::string> p;
  for (const auto& f : faults_) p.push_back("a dispatch " + f);
  if (Cmd.ProcessingKey) p.push_back("ProcessingKey is still set between keys");
  // Once the game has ended, only dispatch faults and a leftover ProcessingKey are reported.
  if (GameOver()) return p;
  if (!Settled()) p.push_back("the game does not take keys (Timer1 off, a step or a run unfinished)");
  if (Steps.DeferredStep || Steps.ViewScrolled) p.push_back("a step's move is left half done");
  if (MainTimers().Timer3.Enabled()) p.push_back("Timer3 ticks with no run");

  const int px = Player.PlayerX, py = Player.PlayerY;
  if (!LevelMapGrid::IsOnMap(px, py)) {
    p.push_back("the player is off the map at " + At(px, py));
  } else if (!EnterableByStep(px, py)) {
    p.push_back("the player stands on an impassable square " + At(px, py));
  }
  const ViewState& v = View;
  // The view must be exactly kViewColumns by kViewRows squares and lie inside the map.
  if (v.ViewRight - v.ViewLeft != kViewColumns - 1 || v.ViewBottom - v.ViewTop != kViewRows - 1 || v.ViewLeft < 1 ||
      v.ViewTop < 1 || v.ViewRight > kMapWidth || v.ViewBottom > kMapHeight)
    p.push_back("the view window is " + At(v.ViewLeft, v.ViewTop) + "-" + At(v.ViewRight, v.ViewBottom));
  // For example, with ViewLeft 10 and the player at x 15, the view cell must be 15-10+1 = 6.
  if (v.PFPlayerX != px - v.ViewLeft + 1 || v.PFPlayerY != py - v.ViewTop + 1)
    p.push_back("the player's view cell " + At(v.PFPlayerX, v.PFPlayerY) + " is not its square " + At(px, py));
  if (!IsWalkFrame(Player.WalkFrame)) p.push_back("the player's picture is tile " + std::to_string(Player.WalkFrame));

  const PlayerState& pl = Player;
  const std::pair<const char*, int16_t> counters[] = {
      {"AsleepTurns", pl.AsleepTurns},         {"ParalysedTurns", pl.ParalysedTurns},
      {"ConfusedTurns", pl.ConfusedTurns},     {"SlowedTurns", pl.SlowedTurns},
      {"HastedTurns", pl.HastedTurns},         {"AfraidTurns", pl.AfraidTurns},
      {"BlindTurns", pl.BlindTurns},           {"WeakenedTurns", pl.WeakenedTurns},
      {"Invulnerable", pl.Invulnerable},       {"HeroismTurns", pl.HeroismTurns},
      {"AwesomenessTurns", pl.AwesomenessTurns}, {"SeeInvisibleTurns", pl.SeeInvisibleTurns},
      {"ResistFireTurns", pl.ResistFireTurns}, {"ResistColdTurns", pl.ResistColdTurns},
      {"Drunkenness", pl.Drunkenness}};
  // Every timed effect counter may be zero but never negative.
  for (const auto& [name, value] : counters)
    if (value < 0) p.push_back(std::string(name) + " is " + std::to_string(value));
  if (pl.MaxHitPoints < 1) p.push_back("MaxHitPoints is " + std::to_string(pl.MaxHitPoints));
  for (int16_t row : {PackScreen.InvRow, Shops.ShopRow, SpellScreen.SpellRow, SpellScreen.BookRow})
    if (row < 0) p.push_back("a list row is " + std::to_string(row));
  // The target may lie one square beyond each edge, from 0 to the map size plus 1.
  if (Cmd.TargetX < 0 || Cmd.TargetX > kMapWidth + 1 || Cmd.TargetY < 0 || Cmd.TargetY > kMapHeight + 1)
    p.push_back("the command target is " + At(Cmd.TargetX, Cmd.TargetY));

  int bad = 0;
  for (int y = 1; y <= kMapHeight; ++y)
    for (int x = 1; x <= kMapWidth; ++x) {
      const MapCell& c = Level.LevelMap(x, y);
      // bad counts every faulty square, but only the first three get a line, so a corrupt map does
      // not flood the report.
      if ((c.Spikes < 0 || c.Spikes > 3 || c.TrapKind < 0 || c.TrapKind > 16 || (c.Seen != 0 && c.Seen != 1)) &&
          bad++ < 3)
        p.push_back("square " + At(x, y) + " has spikes " + std::to_string(c.Spikes) + ", trap " +
                    std::to_string(c.TrapKind) + ", seen " + std::to_string(c.Seen));
    }

  for (const std::string& link : MonsterLinkProblems()) p.push_back("monster list: " + link);
  const auto& monsters = Level.MonsterList;
  for (size_t i = 1; i < monsters.size(); ++i) {
    const Monster& m = monsters[i];
    // A monster at (0,0) is gone from the level and is exempt from both position checks.
    const bool gone = m.LevelX == 0 && m.LevelY == 0;
    if (!gone && !LevelMapGrid::IsOnMap(m.LevelX, m.LevelY))
      p.push_back("monster " + std::to_string(i) + " is off the map at " + At(m.LevelX, m.LevelY));
    if (!gone && m.LevelX == px && m.LevelY == py)
      p.push_back("monster " + std::to_string(i) + " stands on the player");
  }
  // The pack: every row tied to a carried slot, every carried slot to one
  // row, and the screen showing the rows while it is open.
  for (const ListRow& row : CurInv.Rows) {
    int slots = 0;
    // A row is tied to a slot by the item key stored in its key sub-item; exactly one named slot
    // must carry that key.
    for (const InvItem& it : Inventory) slots += !it.Name.empty() && it.ItemKey == row.SubItem(kKeySubItem);
    if (slots != 1) p.push_back("the pack row \"" + row.Text + "\" has " + std::to_string(slots) + " slots");
  }
  for (const InvItem& it : Inventory) {
    if (it.Name.empty() || it.Used) continue;
    // Used items may lack a row; FindSubItem returns 0 when no row holds the key.
    if (CurInv.FindSubItem(kKeySubItem, it.ItemKey) == 0) p.push_back("the carried \"" + it.Name + "\" has no row");
  }
  // Gold is never spent beyond the purse, and every carried item has a key
  // of its own.
  if (Player.GoldPieces < 0) p.push_back("the gold is " + std::to_string(Player.GoldPieces));
  std::vector<std::string> keys;
  for (const InvItem& it : Inventory)
    if (!it.Name.empty()) keys.push_back(it.ItemKey);
  // After sorting, equal keys sit side by side; only the first shared key is reported.
  std::sort(keys.begin(), keys.end());
  if (const auto twin = std::adjacent_find(keys.begin(), keys.end()); twin != keys.end())
    p.push_back("two carried items share the key \"" + *twin + "\"");
  const std::vector<std::string> shops = ShopStockProblems();
  p.insert(p.end(), shops.begin(), shops.end());
  // A monster's spell turn ends within the monsters' turn, and a breath is
  // of one of the five elements.
  if (MagicFx.MonsterCasting) p.push_back("a monster's spell turn is still under way between keys");
  if (!MagicFx.BreathElement.empty() && !IsBreathElement(MagicFx.BreathElement))
    p.push_back("the breath element is \"" + MagicFx.BreathElement + "\"");
  // A cast is either on the spell book or a directional spell waiting for
  // its key; the spell it names is a row of the table.
  const int16_t spell = SpellFx.ChosenSpellIndex;
  // Index 0 is allowed here, and the upper bound is SpellCount() itself.
  if (spell < 0 || spell > SpellCount()) p.push_back("the chosen spell is row " + std::to_string(spell));
  // With the spell book closed, an open cast must be one of the aimed spells, with an index of at
  // least 1 whose table row bears the same name.
  if (Cmd.CastMode() && !Screens.SpellsOpen) {
    static constexpr std::string_view kAimed[] = {"Magic Missile", "Stinking Cloud", "Confusion",
                                                  "Lightning Bolt", "Trap/Door Destruction", "Sleep I",
                                                  "Frost Bolt", "Stone to Mud"};
    const std::string& name = SpellFx.CurrentEffect;
    if (std::find(std::begin(kAimed), std::end(kAimed), name) == std::end(kAimed) || spell < 1 ||
        SpellTable[spell].Name != name)
      p.push_back("a cast is left open with the spell book closed, on \"" + name + "\" (row " +
                  std::to_string(spell) + ")");
  }
  const CommandState& c = Cmd;
  // Every pack mode needs the pack screen open.
  if ((c.DropMode() || c.EatMode() || c.QuaffMode() || c.ReadMode() || c.WieldMode() || c.IdentifyMode() ||
       c.RemoveCurseMode()) &&
      !Screens.InventoryOpen)
    p.push_back("a pack mode is set with the pack screen closed");
  if (Screens.InventoryOpen) {
    const Control& shown = InventoryWindow()["CurInv"];
    // The shown list must match CurInv row for row; the selection is checked only when the row
    // counts agree and there are rows.
    if (shown.Rows.size() != CurInv.Rows.size())
      p.push_back("the pack screen shows " + std::to_string(shown.Rows.size()) + " rows of " +
                  std::to_string(CurInv.Rows.size()));
    else if (!CurInv.Rows.empty() && (shown.Selected < 1 || shown.Selected > static_cast<int>(shown.Rows.size())))
      p.push_back("the pack screen selects row " + std::to_string(shown.Selected));
  }

  const auto& objects = Level.LevelObjectList;
  for (size_t i = 1; i < objects.size(); ++i) {
    const LevelObject& o = objects[i];
    // An object at (0,0) has been taken from the level and is not checked for its position.
    const bool taken = o.LevelX == 0 && o.LevelY == 0;
    if (!taken && !LevelMapGrid::IsOnMap(o.LevelX, o.LevelY))
      p.push_back("object " + std::to_string(i) + " is off the map at " + At(o.LevelX, o.LevelY));
  }
  return p;
}

}  // namespace vx
