#include "player/test_start.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/gamedata.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "dungeon/monster_place.h"
#include "dungeon/objects.h"
#include "magic/effects.h"
#include "magic/teleportation.h"
#include "player/floor_objects.h"
#include "player/item_names.h"
#include "player/level_gain.h"
#include "player/new_character.h"
#include "player/pack.h"
#include "monsters/services.h"
#include "monsters/square_index.h"
#include "player/player.h"
#include "render/status_panel.h"
#include "treasure/object_magic.h"
#include "treasure/treasure.h"

namespace vx {

TestStartState TestStart;

namespace {

// The builder makes no level below this one.
constexpr int kDeepestDepth = 25;
constexpr int kLootDepth = 10;

std::string_view TrimBlanks(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  for (;;) {
    const size_t at = s.find(sep);
    parts.push_back(TrimBlanks(s.substr(0, at)));
    if (at == std::string_view::npos) return parts;
    s.remove_prefix(at + 1);
  }
}

std::string Quoted(std::string_view s) {
  std::string q(1, '"');
  q.append(s);
  q += '"';
  return q;
}

// A whole decimal number within lo..hi, or nothing.
std::optional<int16_t> NumberIn(std::string_view text, int lo, int hi) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < lo || value > hi) return std::nullopt;
  return static_cast<int16_t>(value);
}

void Report(const std::string& problem) {
  TestStart.Problems.push_back(problem);
  std::fprintf(stderr, "Vexholm: %s: %s\n", kTestStartVariable, problem.c_str());
  std::fflush(stderr);
}

// The rise a kill would bring, level after level: the points just past the
// next threshold, then the check a kill makes.
void RiseToLevel(int16_t level) {
  while (Player.ExpLevel < level) {
    const int16_t before = Player.ExpLevel;
    Player.ExpPoints = std::max(Player.ExpPoints, NextLevelExp(Player.ExpLevel) + 1);
    if (Player.ExpPoints > NextLevelExp(Player.ExpLevel)) GainLevelQuietly();
    if (Player.ExpLevel == before) return;
  }
}

// What learning a spell from the book does, without the screen.
void LearnSpell(int index) {
  SpellInfo& s = SpellTable[index];
  s.Forgotten = false;
  if (s.Learned) return;
  s.Learned = true;
  for (std::string& entry : LearnedSpells) {
    if (!entry.empty()) continue;
    entry = s.Name;
    break;
  }
  Store16(Player.SpellsKnown, static_cast<long long>(Player.SpellsKnown) + 1);
  Store16(Player.SpellsToLearn, std::max<long long>(0, static_cast<long long>(Player.SpellsToLearn) - 1));
}

int SpellIndexOf(std::string_view name) {
  for (int i = 1; i <= kMaxSpells; ++i)
    if (!name.empty() && SpellTable[i].Name == name) return i;
  return 0;
}

// Points set to `value`, the maximum raised to it when lower.
void SetPoints(int16_t& current, int16_t& maximum, int16_t value) {
  current = value;
  maximum = std::max(maximum, value);
}

// The types an item is made of a kind and a magic kind " of " it.
bool NamedByMagicKind(const std::string& type) {
  return type == "Scroll" || type == "Potion" || type == "Wand" || type == "Staff";
}

// An object of the named kind laid on the player's square and picked up as
// the get command does.
void GiveItem(const std::string& name, bool identified) {
  int16_t k = ItemIndexByName(name);
  int16_t magic = 0;
  if (!IsItemKind(k)) {
    k = ItemIndexByName(BaseName(name));
    if (IsItemKind(k) && NamedByMagicKind(ItemKinds[k].Type)) magic = FindMagicKind(NameAfterOf(name), ItemKinds[k].Type);
    if (magic == 0) return Report("no item " + Quoted(name) + "; left out");
  }
  if (!HasFreeSlot()) return Report("the pack is full, no room for " + Quoted(name) + "; left out");

  const ItemKind& kind = ItemKinds[k];
  const int16_t index = AppendObject();
  LevelObject& o = ObjectAt(index);
  o.Name = o.FullName = kind.Name;
  o.TileID = GetTileIndex(kind.Name);
  o.Type = kind.Type;
  o.Passable = kind.Passable;
  o.Weight = kind.Weight;
  o.Level = kind.Level;
  o.Value = Clamp16(kind.Value);
  o.DamRoll = kind.DamRoll;
  o.DamSides = kind.DamSides;
  o.AC = kind.AC;
  if (magic != 0) {
    o.FullName = kind.Name + " of " + MagicTres[magic].Name;
    o.Value = MagicTres[magic].Value;
    o.Level = MagicTres[magic].Level;
    ApplyMagic(o, World.CurrentDepth, magic);  // a wand's or staff's charges
  }
  // Named in full in the pack, as a bought item is. Loot is made as the
  // dungeon makes it, its magic drawn no shallower than kLootDepth (so a
  // ring from the village start has one), and left unidentified.
  o.Identified = identified;
  if (!identified && magic == 0) {
    ApplyMagic(o, std::max<int>(World.CurrentDepth, kLootDepth), 0);
    o.Identified = false;
  }
  o.LevelX = Player.PlayerX;
  o.LevelY = Player.PlayerY;
  o.TileUnder = Level.LevelMap(Player.PlayerX, Player.PlayerY).TileID;
  Store16(Level.NextObjectIndex, static_cast<long long>(Level.NextObjectIndex) + 1);
  PickUpObject(index);
}

constexpr int kLineSearchMoves = 40;

// The first square, nearest first from five steps down to three, that ends
// a straight line of plain floor from the player in one of the eight
// directions and holds no monster: a monster there sees the player along a
// clear line.
std::optional<std::pair<int16_t, int16_t>> LineOfFireSquare() {
  for (int d = 5; d >= 3; --d)
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx == 0 && dy == 0) continue;
        bool clear = true;
        for (int step = 1; step <= d && clear; ++step) {
          const long long x = Player.PlayerX + static_cast<long long>(dx) * step;
          const long long y = Player.PlayerY + static_cast<long long>(dy) * step;
          clear = LevelMapGrid::IsOnMap(x, y) && Level.LevelMap(x, y).CellKind == "Floor" && !MonsterAtXY(x, y);
        }
        if (clear)
          return std::pair{Clamp16(Player.PlayerX + static_cast<long long>(dx) * d),
                           Clamp16(Player.PlayerY + static_cast<long long>(dy) * d)};
      }
  return std::nullopt;
}

void PlaceMonster(const std::string& name) {
  const int16_t kind = MonsterIndexByName(name);
  if (!IsMonsterKind(kind)) return Report("no monster " + Quoted(name) + "; left out");
  // From a corridor there may be no line: the player is moved, as a
  // teleport would, until there is one.
  auto at = LineOfFireSquare();
  for (int tries = 0; !at && tries < kLineSearchMoves; ++tries) {
    TeleportPlayer(PlayerEffect(EffectSource::Spell));
    at = LineOfFireSquare();
  }
  if (!at) return Report("no clear line for " + Quoted(name) + "; left out");
  Gen.NewMonsterKind = kind;
  Gen.PlaceX = at->first;
  Gen.PlaceY = at->second;
  const int16_t before = Level.MonstCount;
  SpawnMonster();
  if (Level.MonstCount == before) return Report("no room for " + Quoted(name) + "; left out");
  NoteMonsterAdded(at->first, at->second);
  Monster& m = Level.MonsterList[static_cast<size_t>(Level.MonstCount - 1)];  // the newest
  m.SleepCount = 0;
  m.State = "Attack";
}

}  // namespace

TestStartParse ParseTestStart(std::string_view text) {
  TestStartParse out;
  TestStartPlan& plan = out.Plan;
  for (std::string_view item : Split(text, ';')) {
    if (item.empty()) continue;
    const size_t eq = item.find('=');
    if (eq == std::string_view::npos) {
      out.Problems.push_back(Quoted(item) + " is not key=value; left out");
      continue;
    }
    const std::string_view key = TrimBlanks(item.substr(0, eq));
    const std::string_view value = TrimBlanks(item.substr(eq + 1));
    const auto number = [&](std::optional<int16_t>& into, int lo, int hi) {
      if (const auto n = NumberIn(value, lo, hi)) {
        into = n;
      } else {
        out.Problems.push_back(std::string(key) + "=" + std::string(value) + ": not a whole number from " +
                               std::to_string(lo) + " to " + std::to_string(hi) + "; left out");
      }
    };
    if (key == "level") {
      number(plan.Level, 1, kMaxExpLevel);
    } else if (key == "hp") {
      number(plan.HP, 1, INT16_MAX);
    } else if (key == "mana") {
      number(plan.Mana, 0, INT16_MAX);
    } else if (key == "depth") {
      number(plan.Depth, 0, kDeepestDepth);
    } else if (key == "gold") {
      number(plan.Gold, 0, INT16_MAX);
    } else if (key == "monster") {
      if (value.empty()) out.Problems.push_back("monster= names no monster; left out");
      else plan.Monsters.emplace_back(value);
    } else if (key == "spells") {
      if (value == "all") {
        plan.AllSpells = true;
        continue;
      }
      bool any = false;
      for (std::string_view name : Split(value, ','))
        if (!name.empty()) {
          plan.Spells.emplace_back(name);
          any = true;
        }
      if (!any) out.Problems.push_back("spells= names no spell; left out");
    } else if (key == "item") {
      if (value.empty()) out.Problems.push_back("item= names no item; left out");
      else plan.Items.emplace_back(value);
    } else if (key == "loot") {
      if (value.empty()) out.Problems.push_back("loot= names no item; left out");
      else plan.Loot.emplace_back(value);
    } else {
      out.Problems.push_back("unknown key " + Quoted(key) + "; left out");
    }
  }
  return out;
}

void SetTestStart(std::string_view text) {
  TestStartParse parsed = ParseTestStart(text);
  TestStart.Plan = std::move(parsed.Plan);
  for (const std::string& problem : parsed.Problems) Report(problem);
}

void ApplyTestStartCharacter() {
  const TestStartPlan& plan = TestStart.Plan;
  if (plan.Empty()) return;
  if (plan.Level) RiseToLevel(*plan.Level);
  // A prepared character begins rested, as a new one does.
  Player.HitPoints = Player.MaxHitPoints;
  Player.ManaPoints = Player.MaxManaPoints;
  if (plan.AllSpells)
    for (int i = 1; i <= kMaxSpells; ++i)
      if (!SpellTable[i].Name.empty()) LearnSpell(i);
  for (const std::string& name : plan.Spells) {
    if (const int i = SpellIndexOf(name)) LearnSpell(i);
    else Report("no spell " + Quoted(name) + "; left out");
  }
  if (plan.HP) SetPoints(Player.HitPoints, Player.MaxHitPoints, *plan.HP);
  if (plan.Mana) SetPoints(Player.ManaPoints, Player.MaxManaPoints, *plan.Mana);
  if (plan.Gold) Player.GoldPieces = *plan.Gold;
  if (plan.Depth) {
    World.PreviousDepth = World.CurrentDepth;
    World.CurrentDepth = *plan.Depth;
  }
  ShowLabels(PlayerStatusLabels());
  DrawHPBar();
  DrawManaBar();
}

void FinishTestStart() {
  const TestStartPlan& plan = TestStart.Plan;
  if (plan.Empty()) return;
  for (const std::string& name : plan.Items) GiveItem(name, true);
  for (const std::string& name : plan.Loot) GiveItem(name, false);
  for (const std::string& name : plan.Monsters) PlaceMonster(name);
  ShowLabels({{"Depth", std::to_string(World.CurrentDepth), {}}});
}

}  // namespace vx
