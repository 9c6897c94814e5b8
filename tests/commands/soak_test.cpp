// Tens of thousands of random keys, mostly steps, on fixed seeds, with the
// game's invariants checked after every one: the village, then down the
// stairs through every depth and back up to the village. Items to eat,
// drink and read are put in the player's way now and then, and in the
// village the player walks into the shops and the inn to buy and sell.
// The normal test run plays a short game per seed; the tests labelled
// "soak" (VEXHOLM_SOAK=full, one seed each) play 15,280 random keys per
// seed, and the keys that walk to the stairs, shop and save around them. A
// failure names the seed, the key and the keys before it;
// VEXHOLM_SOAK_SEED and VEXHOLM_SOAK_KEYS replay one seed up to a key.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/calls.h"
#include "commands/dispatcher.h"
#include "core/state.h"
#include "core/gamedata.h"
#include "core/timers.h"
#include "dungeon/builder.h"
#include "dungeon/objects.h"
#include "monsters/services.h"
#include "dungeon/level.h"
#include "monsters/combat.h"
#include "kit/game_driver.h"
#include "kit/save_snapshot.h"
#include "player/inventory_window.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/test_start.h"
#include "render/light.h"
#include "render/messages.h"
#include "savegame/save_screen.h"
#include "savegame/savegame.h"
#include "shops/shop_screen.h"
#include "shops/shops.h"
#include "shops/trading.h"
#include "render/status_panel.h"
#include "core/windows.h"

namespace vx {
namespace {

// The keys' own random numbers, apart from the game's so that choosing a key
// never changes what the game draws.
struct KeyChooser {
  uint64_t state;
  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
};

struct WeightedKey {
  int code;
  int weight;
  bool shift = false;
};
// Mostly walking, in every direction and on both key sets; then the door
// commands, searching, waiting, the pack screens with their cursor and
// Space, casting (M, Space on a spell, then whatever key follows: the
// walking keys give most spells their direction), learning, and every
// other key the game knows.
const WeightedKey kKeys[] = {
    {ScanCode::Up, 40},   {ScanCode::Down, 40},  {ScanCode::Left, 40},  {ScanCode::Right, 40},
    {ScanCode::Pad8, 30}, {ScanCode::Pad2, 30},  {ScanCode::Pad4, 30},  {ScanCode::Pad6, 30},
    {ScanCode::Pad7, 30}, {ScanCode::Pad9, 30},  {ScanCode::Pad1, 30},  {ScanCode::Pad3, 30},
    {ScanCode::Pad5, 8},  {ScanCode::O, 8},      {ScanCode::C, 8},      {ScanCode::J, 5},
    {ScanCode::S, 6},     {ScanCode::A, 10},      {ScanCode::B, 1},      {ScanCode::D, 2},
    {ScanCode::D, 1, true}, {ScanCode::E, 2},    {ScanCode::F, 1},      {ScanCode::G, 4},
    {ScanCode::H, 1},     {ScanCode::I, 2},      {ScanCode::K, 1},      {ScanCode::L, 2},
    {ScanCode::M, 5},     {ScanCode::P, 1},      {ScanCode::Q, 2},      {ScanCode::R, 2},
    {ScanCode::T, 1},     {ScanCode::T, 1, true}, {ScanCode::U, 1},     {ScanCode::W, 2},
    {ScanCode::X, 1},     {ScanCode::N, 1},      {ScanCode::Z, 1},      {ScanCode::Esc, 12},
    {ScanCode::Grave, 1}, {ScanCode::One, 1},    {ScanCode::F1, 1},     {ScanCode::F2, 1},
    {ScanCode::F5, 1},    {ScanCode::F8, 1},     {ScanCode::F11, 1},    {ScanCode::F12, 1},
    {ScanCode::Space, 8}, {ScanCode::LCtrl, 1},  {ScanCode::RCtrl, 1},  {ScanCode::Pad8, 1, true},
    // Runs: the run key and a straight key.
    {ScanCode::Grave, 0}, {ScanCode::One, 0},
};

const WeightedKey& ChooseKey(KeyChooser& r) {
  static const int total = [] {
    int t = 0;
    for (const auto& k : kKeys) t += k.weight;
    return t;
  }();
  int pick = r.Below(total);
  for (const auto& k : kKeys) {
    if (pick < k.weight) return k;
    pick -= k.weight;
  }
  return kKeys[0];
}

// Now and then the player is struck by what monsters and potions will do,
// so the turns count afflictions down under real play.
void Afflict(KeyChooser& r) {
  auto& p = Player;
  switch (r.Below(8)) {
    case 0: p.ConfusedTurns = static_cast<int16_t>(r.Below(15) + 1); p.Drunkenness = static_cast<int16_t>(r.Below(8)); break;
    case 1: p.SlowedTurns = static_cast<int16_t>(r.Below(15) + 1); break;
    case 2: p.HastedTurns = static_cast<int16_t>(r.Below(15) + 1); break;
    case 3: p.AfraidTurns = static_cast<int16_t>(r.Below(10) + 1); break;
    case 4: p.ParalysedTurns = static_cast<int16_t>(r.Below(4) + 1); break;
    case 5: p.AsleepTurns = static_cast<int16_t>(r.Below(4) + 1); break;
    case 6:
      p.HeroismTurns = static_cast<int16_t>(r.Below(25) + 25);
      p.MaxHitPoints = static_cast<int16_t>(p.MaxHitPoints + 10);
      break;
    case 7:
      if (p.BlindTurns == 0) {
        SaveSeenMap();
        BlindPlayfield();
      }
      p.BlindTurns = static_cast<int16_t>(r.Below(10) + 1);
      break;
  }
}

void WieldDevice(GameDriver& game, const std::string& key);
std::string CarriedDeviceKey(const std::vector<std::string>& besides);

// Now and then something to eat, drink or read, or a wand or staff, lies
// next to the player, made as a level's objects are made, and the player
// takes it: the pack keys then have items to work on, and a device found is
// wielded for the aim key to fire.
void Supply(GameDriver& game, KeyChooser& r) {
  if (Screens.InventoryOpen || !Cmd.DirectionReady() || Player.ConfusedTurns > 0 || Player.ParalysedTurns > 0 ||
      Player.AsleepTurns > 0)
    return;
  static const struct {
    int dx, dy, key;
  } kAround[] = {{0, -1, ScanCode::Pad8}, {0, 1, ScanCode::Pad2},  {-1, 0, ScanCode::Pad4}, {1, 0, ScanCode::Pad6},
                 {-1, -1, ScanCode::Pad7}, {1, -1, ScanCode::Pad9}, {-1, 1, ScanCode::Pad1}, {1, 1, ScanCode::Pad3}};
  // A device one time in four: there are few kinds of them.
  const bool device = r.Below(4) == 0;
  std::vector<int16_t> kinds;
  for (int k = 1; k <= ItemKindCount(); ++k) {
    const std::string& t = ItemKinds[k].Type;
    if (device ? t == "Wand" || t == "Staff" : t == "Potion" || t == "Scroll" || t == "Food" || t == "Ale")
      kinds.push_back(static_cast<int16_t>(k));
  }
  if (kinds.empty()) return;
  const int start = r.Below(8);
  for (int i = 0; i < 8; ++i) {
    const auto& a = kAround[(start + i) % 8];
    const int x = Player.PlayerX + a.dx, y = Player.PlayerY + a.dy;
    if (!LevelMapGrid::IsOnMap(x, y) || !Level.LevelMap(x, y).Passable || ObjectAtXY(x, y) || MonsterAtXY(x, y))
      continue;
    Gen.NewItemKind = kinds[static_cast<size_t>(r.Below(static_cast<int>(kinds.size())))];
    Gen.PlaceX = static_cast<int16_t>(x);
    Gen.PlaceY = static_cast<int16_t>(y);
    Gen.LevelBuilding = true;
    PlaceObject();
    Gen.LevelBuilding = false;
    std::vector<std::string> carried;
    for (const InvItem& it : Inventory)
      if (!it.Name.empty()) carried.push_back(it.ItemKey);
    game.Press(ScanCode::G);
    game.Press(a.key);
    if (Cmd.DirectionReady() && !Screens.InventoryOpen) WieldDevice(game, CarriedDeviceKey(carried));
    return;
  }
}

const ShopPlace& ShopNamed(const std::string& name) {
  for (const ShopPlace& p : kShopPlaces)
    if (name == p.Name) return p;
  ADD_FAILURE() << "no shop " << name;
  return kShopPlaces[0];
}

// Now and then in the village the player walks into one of the shops or the
// inn and trades: B, a row, Space twice to buy; S, a row, Space twice to
// sell; some of the shop's keys at random; Esc. False at the first broken
// rule (`check` has reported it).
bool VisitShop(GameDriver& game, KeyChooser& r, const std::function<bool()>& check) {
  if (World.CurrentDepth != 0 || Screens.InventoryOpen || Screens.SpellsOpen || Screens.ShopOpen ||
      !Cmd.DirectionReady() || Player.ConfusedTurns > 0 || Player.ParalysedTurns > 0 || Player.AsleepTurns > 0)
    return true;
  // The inn one time in four: its ale is what a new character can afford.
  const int pick = r.Below(8);
  const ShopPlace& shop = pick < 6 ? kShopPlaces[pick] : ShopNamed(kInnName);
  if (!game.WalkIntoShop(shop, 80, check)) return check();
  const auto press = [&](int code) {
    game.Press(code);
    game.AnswerDialogs();
    return check();
  };
  const auto trade = [&](int modeKey) {
    if (!press(modeKey)) return false;
    for (int down = r.Below(5); down > 0 && Screens.ShopOpen; --down)
      if (!press(ScanCode::Down)) return false;
    for (int space = 0; space < 2 && Screens.ShopOpen; ++space)
      if (!press(ScanCode::Space)) return false;
    return true;
  };
  if (!trade(ScanCode::B) || !trade(ScanCode::S)) return false;
  static const int kShopKeys[] = {ScanCode::B,    ScanCode::S,     ScanCode::Up,    ScanCode::Down,
                                  ScanCode::Pad8, ScanCode::Pad2,  ScanCode::Space, ScanCode::Space};
  for (int k = r.Below(8); k > 0 && Screens.ShopOpen; --k)
    if (!press(kShopKeys[r.Below(8)])) return false;
  return !Screens.ShopOpen || press(ScanCode::Esc);
}

// Now and then in the village the player saves (F5, a name, SAVE) and loads
// the game straight back (F8, the file, LOAD): what was saved must be what
// comes back. False at the first broken rule (reported).
int g_saveRounds = 0;  // games saved and loaded back, for the summary

bool SaveAndLoad(GameDriver& game, KeyChooser& r, const std::function<bool()>& check, uint64_t seed) {
  if (World.CurrentDepth != 0 || Screens.InventoryOpen || Screens.SpellsOpen || Screens.ShopOpen ||
      !Cmd.DirectionReady() || game.GameOver())
    return true;
  const std::string name = "soak" + std::to_string(r.Below(3));
  game.Press(ScanCode::F5);
  if (!Screens.SavingGame) return check();
  for (char c : name) {
    game.Sys().Type(std::string(1, c));
    game.RunFor(5);
  }
  game.ClickOn(kSaveGameWindow, kSaveActionButton);
  if (!check()) return false;
  // A save can fail as the file format says (a cursed item's negative
  // sum): then there is nothing to load.
  if (Saves.SaveFailed) return true;
  const std::string saved = KeptBySave();
  game.Press(ScanCode::F8);
  if (!game.ClickRow(kSaveGameWindow, kSaveGameList, name + ".sav")) {
    ADD_FAILURE() << "soak seed " << seed << ": " << name << ".sav is not listed after a save";
    return false;
  }
  game.ClickOn(kSaveGameWindow, kSaveActionButton);
  if (!check()) return false;
  if (Saves.SaveFailed || KeptBySave() != saved) {
    ADD_FAILURE() << "soak seed " << seed << ", after key " << game.KeysPressed()
                  << ": the game loaded is not the game saved\n"
                  << testing::PrintToString(Saves.SaveFailed) << "\n"
                  << game.RecentKeysText();
    EXPECT_EQ(KeptBySave(), saved);
    return false;
  }
  ++g_saveRounds;
  return true;
}

// The saved games of the soak go to a folder of its own.
struct SoakSaveFolder {
  SoakSaveFolder() {
    root = std::filesystem::temp_directory_path() / ("vexholm_soak_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Save");
  }
  ~SoakSaveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  std::filesystem::path root;
};

struct SoakPlan {
  int villageKeys;
  int keysPerDepth;
  // Where the player plays, in order, reached by the stairs through every
  // level between; then back up to the village.
  std::vector<int> depths;
  // Keys spent walking to each staircase before being set down on it.
  int walkKeys;
};

SoakPlan Plan() {
  const char* mode = std::getenv("VEXHOLM_SOAK");
  if (mode && std::string(mode) == "full") {
    std::vector<int> all;
    for (int d = 1; d <= 25; ++d) all.push_back(d);
    return {8000, 280, all, 400};
  }
  return {300, 80, {1, 10, 25}, 0};
}

struct SoakCount {
  int keys = 0, walkedTo = 0, setDown = 0, setDownAfterDeaths = 0, shopsWalkedInto = 0, shopsSetDownIn = 0;
};

// Every other seed plays a seasoned mage who knows every spell of both books
// and has the mana to cast them, so the keys cast each spell in every
// direction, and who carries wands and a staff, the wand of wonder wielded,
// so the aim key fires them; the others play a new character.
std::string_view Character(uint64_t seed) {
  return seed % 2 == 0 ? "level=25;spells=all;item=Necromancer's Tome;mana=400;item=Wand of Wonder;"
                         "item=Wand of Stinking Cloud;item=Staff of Teleportation;item=Wand of Clone Monster"
                       : "";
}

// The pack list's row of the carried item with this key; 0 when none.
int PackRowOf(const std::string& key) {
  for (size_t r = 0; r < CurInv.Rows.size(); ++r)
    if (CurInv.Rows[r].SubItem(kKeySubItem) == key) return static_cast<int>(r) + 1;
  return 0;
}

// The key of the first carried wand or staff with charges that is not worn
// and not one of `besides`; "" for none.
std::string CarriedDeviceKey(const std::vector<std::string>& besides) {
  for (const ListRow& row : CurInv.Rows)
    for (const InvItem& it : Inventory)
      if (!it.Name.empty() && !it.Used && it.ItemKey == row.SubItem(kKeySubItem) &&
          (it.Type == "Wand" || it.Type == "Staff") && it.Charges > 0 &&
          std::find(besides.begin(), besides.end(), it.ItemKey) == besides.end())
        return it.ItemKey;
  return {};
}

// Wields the carried device of this key as a player would: the hands freed
// of the wielded weapon (T, F) when both weapon places are taken, W, the
// cursor to its row and Space; it goes to the ready place beside a weapon,
// and X swaps it into the hand.
void WieldDevice(GameDriver& game, const std::string& key) {
  if (key.empty()) return;
  if (!EquipWeapon.Name.empty() && !EquipSecondWeapon.Name.empty()) {
    game.Press(ScanCode::T);
    game.Press(ScanCode::F);
    if (Screens.InventoryOpen) game.Press(ScanCode::Esc);
  }
  const int row = PackRowOf(key);
  if (row == 0) return;
  game.Press(ScanCode::W);
  // The pack screen opens on the row chosen last.
  for (int at = InventoryWindow()["CurInv"].Selected; at < row; ++at) game.Press(ScanCode::Down);
  for (int at = InventoryWindow()["CurInv"].Selected; at > row; --at) game.Press(ScanCode::Up);
  game.Press(ScanCode::Space);
  if (Screens.InventoryOpen) game.Press(ScanCode::Esc);
  if (EquipWeapon.ItemKey != key && EquipSecondWeapon.ItemKey == key) game.Press(ScanCode::X);
}

void StartGame(GameDriver& game, uint64_t seed, uint64_t gameSeed) {
  static const SoakSaveFolder saves;
  game.StartNewGame(gameSeed, Character(seed));
  game.Sys().programFolder = saves.root.string();
  WieldDevice(game, CarriedDeviceKey({}));
}

// Plays one seed; false (with the failure reported) at the first broken
// rule. With `stopAfter` it stops once that many keys are pressed, each of
// them checked, so a failure after key n comes back with n keys. `spoil`,
// for the soak's own tests, may break the game before each check.
bool PlaySeed(uint64_t seed, const SoakPlan& plan, int stopAfter, SoakCount& total,
              const std::function<void(std::string_view where)>& spoil = {}) {
  GameDriver game;
  struct Count {
    GameDriver& game;
    SoakCount& total;
    ~Count() {
      total.keys += game.KeysPressed();
      total.walkedTo += game.StairsWalkedTo();
      total.setDown += game.StairsSetDownOn();
      total.shopsWalkedInto += game.ShopsWalkedInto();
      total.shopsSetDownIn += game.ShopsSetDownIn();
    }
  } count{game, total};
  StartGame(game, seed, seed);
  KeyChooser keys{seed * 7919 + 1};
  auto check = [&](const char* where) {
    if (spoil) spoil(where);
    const auto problems = game.Problems();
    if (problems.empty()) return true;
    std::string text;
    for (const auto& p : problems) text += "  " + p + "\n";
    ADD_FAILURE() << "soak seed " << seed << ", " << where << ", after key " << game.KeysPressed() << ":\n"
                  << text << "last keys:\n"
                  << game.RecentKeysText() << "replay: VEXHOLM_SOAK_SEED=" << seed
                  << " VEXHOLM_SOAK_KEYS=" << game.KeysPressed() << " vexholm_tests --gtest_filter='Soak.*'";
    return false;
  };
  if (!check("at the start")) return false;
  const auto reached = [&] { return stopAfter > 0 && game.KeysPressed() >= stopAfter; };
  auto play = [&](int count, const char* where) {
    for (int i = 0; i < count; ++i) {
      if (reached()) return true;
      if (keys.Below(150) == 0) Afflict(keys);
      if (keys.Below(15) == 0) {
        Supply(game, keys);
        if (!check(where)) return false;
      }
      if (World.CurrentDepth == 0 && (i == 0 || keys.Below(60) == 0)) {
        if (!VisitShop(game, keys, [&] { return check(where); })) return false;
        if (game.GameOver()) StartGame(game, seed, seed + static_cast<uint64_t>(game.KeysPressed()));
      }
      if (World.CurrentDepth == 0 && keys.Below(80) == 0 &&
          !SaveAndLoad(game, keys, [&] { return check(where); }, seed))
        return false;
      const WeightedKey& k = ChooseKey(keys);
      game.Press(k.code, k.shift);
      game.AnswerDialogs();
      if (!check(where)) return false;
      // A device used up is put by for the next one carried.
      if (k.code == ScanCode::A && (EquipWeapon.Type == "Wand" || EquipWeapon.Type == "Staff") &&
          EquipWeapon.Charges == 0 && Cmd.DirectionReady() && !Screens.InventoryOpen && !game.GameOver()) {
        WieldDevice(game, CarriedDeviceKey({}));
        if (!check(where)) return false;
      }
      // A death sends the game back to the start menu: a new one begins.
      if (game.GameOver()) StartGame(game, seed, seed + static_cast<uint64_t>(game.KeysPressed()));
    }
    return true;
  };
  // The stairs to `depth`, a new game first after a death on the way.
  auto takeStairs = [&](int depth) {
    const std::string where = "on the stairs to depth " + std::to_string(depth);
    if (reached()) return true;
    bool stopped = false;
    for (int tries = 0; tries < 4 && World.CurrentDepth != depth; ++tries) {
      if (game.GameOver()) StartGame(game, seed, seed + static_cast<uint64_t>(game.KeysPressed()));
      // The last key is checked before the stop, as every other.
      game.TakeStairsTo(depth, plan.walkKeys, [&] {
        if (!check(where.c_str())) return false;
        stopped = reached();
        return !stopped;
      });
      if (stopped || !game.Problems().empty()) return stopped;
    }
    // The monsters fight: a player who keeps dying on the way is set down on
    // the level, so every depth is still played.
    if (World.CurrentDepth != depth) {
      if (game.GameOver()) StartGame(game, seed, seed + static_cast<uint64_t>(game.KeysPressed()));
      game.GoToDepth(depth);
      ++total.setDownAfterDeaths;
    }
    return check(where.c_str());
  };
  if (!play(plan.villageKeys, "in the village")) return false;
  for (int depth : plan.depths) {
    if (!takeStairs(depth)) return false;
    if (reached()) return true;
    const std::string where = "at depth " + std::to_string(depth);
    if (!check(where.c_str())) return false;
    if (!play(plan.keysPerDepth, where.c_str())) return false;
  }
  if (!takeStairs(0)) return false;
  return play(plan.keysPerDepth, "back in the village");
}

TEST(Soak, RandomKeysKeepTheGameWhole) {
  const SoakPlan plan = Plan();
  const char* only = std::getenv("VEXHOLM_SOAK_SEED");
  const char* upTo = std::getenv("VEXHOLM_SOAK_KEYS");
  const int stopAfter = upTo ? std::atoi(upTo) : 0;
  std::vector<uint64_t> seeds = {1, 2024, 77777};
  if (only) seeds = {std::strtoull(only, nullptr, 10)};
  const auto start = std::chrono::steady_clock::now();
  SoakCount total;
  for (uint64_t seed : seeds) {
    if (!PlaySeed(seed, plan, stopAfter, total)) break;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("soak: %d keys over %zu seeds in %.1f s; staircases reached on foot %d, set down on %d; "
              "levels entered directly after deaths on the way %d; shops walked into %d, set down in %d; "
              "games saved and loaded back %d\n",
              total.keys, seeds.size(), seconds, total.walkedTo, total.setDown, total.setDownAfterDeaths,
              total.shopsWalkedInto, total.shopsSetDownIn, g_saveRounds);
}

// The replay line names the keys that bring a failure back: a fault met on
// the way down the stairs fails the replay of that many keys again, at the
// same key, and the replay of one key fewer passes.
TEST(SoakReplay, TheReplayLineNamesTheKeysThatBringTheFailureBack) {
  const SoakPlan plan{40, 10, {1, 2}, 5};
  // The player's square closed at the first check on the stairs.
  const auto spoilOnTheStairs = [](bool& done) {
    return [&done](std::string_view where) {
      if (done || where.rfind("on the stairs", 0) != 0) return;
      Level.LevelMap(Player.PlayerX, Player.PlayerY).Passable = false;
      done = true;
    };
  };
  // The failures one play reports, and whether it ran to its end unbroken.
  const auto play = [&](int stopAfter, std::vector<std::string>& failures) {
    bool done = false;
    SoakCount total;
    testing::TestPartResultArray results;
    bool whole = false;
    {
      testing::ScopedFakeTestPartResultReporter reporter(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
      whole = PlaySeed(3, plan, stopAfter, total, spoilOnTheStairs(done));
    }
    for (int i = 0; i < results.size(); ++i) failures.push_back(results.GetTestPartResult(i).message());
    return whole;
  };
  const auto number = [](const std::string& text, const std::string& after) {
    const size_t at = text.find(after);
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + after.size());
  };

  std::vector<std::string> first;
  ASSERT_FALSE(play(0, first));
  ASSERT_EQ(first.size(), 1u);
  ASSERT_NE(first[0].find("on the stairs to depth 1"), std::string::npos) << first[0];
  const int failedAfter = number(first[0], "after key ");
  const int replayKeys = number(first[0], "VEXHOLM_SOAK_KEYS=");
  ASSERT_GT(failedAfter, 0) << first[0];
  EXPECT_EQ(replayKeys, failedAfter) << first[0];

  std::vector<std::string> replay;
  EXPECT_FALSE(play(replayKeys, replay)) << "the replay of " << replayKeys << " keys passes";
  ASSERT_EQ(replay.size(), 1u);
  EXPECT_EQ(number(replay[0], "after key "), failedAfter) << replay[0];

  std::vector<std::string> shorter;
  EXPECT_TRUE(play(replayKeys - 1, shorter));
  EXPECT_TRUE(shorter.empty()) << shorter.front();
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST(HeadlessPlayer, WalksTheVillageAndSeesWhatIsBroken) {
  GameDriver game;
  game.StartNewGame(5);
  EXPECT_EQ(World.CurrentDepth, 0);
  const int x = Player.PlayerX, y = Player.PlayerY;
  // Find a free way to walk and back.
  bool moved = false;
  for (auto [there, back] : {std::pair{ScanCode::Right, ScanCode::Left}, std::pair{ScanCode::Left, ScanCode::Right},
                             std::pair{ScanCode::Up, ScanCode::Down}, std::pair{ScanCode::Down, ScanCode::Up}}) {
    ASSERT_TRUE(game.Press(there));
    if (Player.PlayerX != x || Player.PlayerY != y) {
      moved = true;
      ASSERT_TRUE(game.Press(back));
      break;
    }
  }
  EXPECT_TRUE(moved);
  EXPECT_TRUE(game.Problems().empty()) << game.RecentKeysText();
  EXPECT_EQ(game.KeysPressed(), static_cast<int>(game.RecentKeys().size()));

  const int16_t px = Player.PlayerX, py = Player.PlayerY;
  Level.LevelMap(px, py).Passable = false;
  EXPECT_FALSE(game.Problems().empty()) << "standing on an impassable square";
  Level.LevelMap(px, py).Passable = true;

  MainTimers().Timer1.SetEnabled(false);
  EXPECT_FALSE(game.Problems().empty()) << "the keys are no longer taken";
  EXPECT_FALSE(game.Press(ScanCode::Pad5));
  MainTimers().Timer1.SetEnabled(true);

  ASSERT_GT(Level.MonsterList.size(), 2u);
  Level.MonsterList[1].NextIndex = 0;
  EXPECT_FALSE(game.Problems().empty()) << "a broken monster link";
}

bool WasShownSomewhere(const std::string& text) {
  for (const MessageLine& l : MessageLines)
    if (l.Text == text) return true;
  return false;
}

// The even seeds' mage: every device of the start found, the wand of wonder
// wielded, and the aim key with a direction fires it in the real game.
TEST(HeadlessPlayer, TheMageWieldsTheWandOfWonderAndFiresIt) {
  GameDriver game;
  StartGame(game, 2, 2);
  EXPECT_TRUE(TestStart.Problems.empty()) << TestStart.Problems.front();
  EXPECT_EQ(EquipWeapon.Type, "Wand") << game.RecentKeysText();
  EXPECT_EQ(EquipWeapon.Name, "Wand of Wonder");
  const int16_t charges = EquipWeapon.Charges;
  ASSERT_GT(charges, 0);
  const int32_t turn = World.Turn;
  game.Press(ScanCode::A);
  EXPECT_TRUE(Cmd.AimMode());
  game.Press(ScanCode::Pad8);
  EXPECT_FALSE(Cmd.AimMode());
  EXPECT_EQ(EquipWeapon.Charges, charges - 1);
  EXPECT_EQ(World.Turn, turn + 1) << "the monsters' turn ran once";
  EXPECT_TRUE(game.Problems().empty()) << game.RecentKeysText();

  // The next device found takes the hand from the wand of wonder (which goes
  // back to the pack as the hands are freed) and fires too.
  const std::string next = CarriedDeviceKey({});
  ASSERT_FALSE(next.empty());
  WieldDevice(game, next);
  EXPECT_EQ(EquipWeapon.ItemKey, next) << game.RecentKeysText();
  EXPECT_EQ(EquipWeapon.Name, "Wand of Stinking Cloud");
  game.Press(ScanCode::A);
  game.Press(ScanCode::Pad2);
  EXPECT_TRUE(WasShownSomewhere(">You fire the Wand of Stinking Cloud"));
  EXPECT_FALSE(Cmd.CastMode());
  EXPECT_TRUE(game.Problems().empty()) << game.RecentKeysText();
}

// Selects the open shop's row of this text with the down key.
void DownToRow(GameDriver& game, const std::string& text) {
  for (int i = 0; i < 30 && ListRowText(ShopListControl(), ListSelection(ShopListControl())) != text; ++i)
    game.Press(ScanCode::Down);
}

// In the real game the player walks into the inn and buys an ale, sells the
// longsword of the test start at the Armory, and offers the spell book at
// the Alchemist's, who does not buy it; the panel shows the gold.
TEST(HeadlessPlayer, BuysAtTheInnAndSellsInTheShops) {
  GameDriver game;
  game.StartNewGame(5, "item=Longsword");
  const auto fine = [&] { return game.Problems().empty(); };
  ASSERT_TRUE(game.WalkIntoShop(ShopNamed(kInnName), 300, fine)) << game.RecentKeysText();
  const int32_t gold = Player.GoldPieces;
  ASSERT_EQ(Stocks.InnStock.size(), 2u);
  const LevelObject ale = Stocks.InnStock[1];
  game.Press(ScanCode::B);
  ASSERT_TRUE(Screens.ShopOpen);
  EXPECT_EQ(ScreenCaption(kShopWindow, kShopTitleLabel), kInnName);
  game.Press(ScanCode::Space);
  game.Press(ScanCode::Space);
  EXPECT_EQ(Player.GoldPieces, gold - ale.Value);
  EXPECT_EQ(ZandrekWin()["Gold"].Caption, std::to_string(gold - ale.Value));
  EXPECT_TRUE(FindInvByName(ale.FullName));
  game.Press(ScanCode::Esc);
  EXPECT_FALSE(Screens.ShopOpen);

  ASSERT_TRUE(game.WalkIntoShop(ShopNamed("Armory"), 300, fine)) << game.RecentKeysText();
  game.Press(ScanCode::S);
  ASSERT_TRUE(Screens.ShopOpen);
  DownToRow(game, "Longsword");
  game.Press(ScanCode::Space);
  ASSERT_TRUE(TradePending) << ScreenCaption(kShopWindow, kShopConfirmLabel);
  const int32_t paid = HalfValue(Shops.SaleValue);
  const int32_t before = Player.GoldPieces;
  game.Press(ScanCode::Space);
  EXPECT_EQ(Player.GoldPieces, before + paid);
  EXPECT_EQ(ZandrekWin()["Gold"].Caption, std::to_string(before + paid));
  EXPECT_FALSE(FindInvByName("Longsword"));
  EXPECT_EQ(Stocks.ArmoryStock.back().Name, Shops.SoldItemName);
  game.Press(ScanCode::Esc);

  ASSERT_TRUE(game.WalkIntoShop(ShopNamed("Alchemist's"), 300, fine)) << game.RecentKeysText();
  game.Press(ScanCode::S);
  DownToRow(game, "Beginner's Magik");
  game.Press(ScanCode::Space);
  const std::string answer = ScreenCaption(kShopWindow, kShopConfirmLabel);
  EXPECT_TRUE(answer == "Take that kind of wretched item somewhere else !" || answer == "I do not buy such items !")
      << answer;
  EXPECT_TRUE(FindInvByName("Beginner's Magik"));
  game.Press(ScanCode::Esc);
  EXPECT_TRUE(game.Problems().empty()) << game.RecentKeysText();
}

TEST(HeadlessPlayer, PlaysOnThroughADeath) {
  GameDriver game;
  game.StartNewGame(6);
  MonstersTurn = [] {
    World.PlayerDeadFlag = true;
    PlayerDead();
  };
  game.Press(ScanCode::Pad5);
  EXPECT_TRUE(game.GameOver());
  EXPECT_TRUE(game.Problems().empty());
  game.StartNewGame(7);
  EXPECT_FALSE(game.GameOver());
  EXPECT_TRUE(game.Press(ScanCode::Pad5));
  EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
  EXPECT_TRUE(game.Problems().empty());
}

}  // namespace
}  // namespace vx
