/*
 * Drives the open (O), close (C), jam (J) and search (S) keys through the CommandTest key presses,
 * then checks the door cells, pack slots, messages, sounds and turn outcome each key leaves. The
 * DoorTest fixture's Reset rebuilds a floor-only level with the player centred on (60, 40). Each
 * table case can then place one door beside the player with Door, press the command key and press
 * one of the eight direction keys. Carry fills a pack slot and its list row together, because the
 * jam tests read both. Searches are fed scripted random draws for the secret door squares, then
 * one more draw that the end of the turn takes for the curse roll.
 */
#include "command_test.h"
#include "dungeon/doors.h"
#include "player/cells.h"
#include "player/pack.h"
#include "render/walk.h"

namespace vx {
namespace {

class DoorTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    // Sounds played while the base fixture sets up would otherwise be counted by the sound checks
    // below.
    sys->played.clear();
  }
  // Puts an item in pack slot `slot`.
  // An item in pack slot `slot` with its row in the pack list.
  static void Carry(int slot, const std::string& name, const std::string& key) {
    Inventory[slot].Name = name;
    Inventory[slot].ItemKey = key;
    ListRow& row = CurInv.Add();
    row.Text = name;
    row.SubItem(kKeySubItem) = key;
  }
  // A door tile on (x, y) with its spikes and lock.
  static void Door(int x, int y, int16_t tile, int16_t spikes = 0, bool locked = false) {
    // A closed door and a hidden secret door block movement. Every other tile put here (open,
    // broken, found secret door or floor) is put down passable, which matches the expectation the
    // open test computes.
    Put(x, y, tile, "Door", tile != NamedTiles.Door && tile != NamedTiles.SecretDoor);
    Cell(x, y).Spikes = spikes;
    Cell(x, y).Locked = locked;
  }
  // Gives each case a fresh level, message log, call record and sound list, so counts such as
  // CountOf("LevelObjects") and sys->played hold only what one key press caused.
  void Reset() {
    Level = LevelState{};
    FloorEverywhere();
    PlaceAndCentre(60, 40);
    ResetCommandCells();
    Messages = MessageState{};
    Recorded().clear();
    sys->played.clear();
    sys->now += 1000;  // earlier sounds are over
  }
};

// Indexed together with kDx and kDy: key k moves by (kDx[k], kDy[k]) and up lowers y. So
// DIK_NUMPAD7 is the up-left square (-1, -1) and DIK_NUMPAD3 the down-right one (1, 1).
const char* const kEightKeys[] = {"DIK_UP",      "DIK_DOWN",    "DIK_LEFT",    "DIK_RIGHT",
                                  "DIK_NUMPAD7", "DIK_NUMPAD9", "DIK_NUMPAD1", "DIK_NUMPAD3"};
const int kDx[] = {0, 0, -1, 1, -1, 1, -1, 1};
const int kDy[] = {-1, 1, 0, 0, -1, -1, 1, 1};

// Each of the nine tiles is tried in all eight directions. Whatever the door holds, the answer is
// a brown message and at most one sound. A turn is spent in which the monsters act once and the
// player stays on (60, 40).
TEST_F(DoorTest, OpeningTellsWhatItFindsAndTakesATurn) {
  struct Case {
    const char* what;
    int16_t tile;
    int16_t spikes;
    bool locked;
    const char* message;
    const char* sound;  // "" for none
    int16_t tileAfter;
  };
  // Jamming is reported before the lock: with 3 spikes and a lock the message is the jammed one. A
  // broken door, a secret door and a found secret door all count as no door at all.
  const Case cases[] = {
      {"door", NamedTiles.Door, 0, false, ">You open the door.", "OpenDoor", NamedTiles.OpenDoor},
      {"jammed", NamedTiles.Door, 1, false, ">The door is jammed !", "Denied", NamedTiles.Door},
      {"locked", NamedTiles.Door, 0, true, ">The door is locked !", "Denied", NamedTiles.Door},
      {"jammed and locked", NamedTiles.Door, 3, true, ">The door is jammed !", "Denied", NamedTiles.Door},
      {"open", NamedTiles.OpenDoor, 0, false, ">The door is already open.", "", NamedTiles.OpenDoor},
      {"broken", NamedTiles.BrokenDoor, 0, false, ">There is no door here.", "", NamedTiles.BrokenDoor},
      {"secret", NamedTiles.SecretDoor, 0, false, ">There is no door here.", "", NamedTiles.SecretDoor},
      {"found secret", NamedTiles.OpenSecretDoor, 0, false, ">There is no door here.", "", NamedTiles.OpenSecretDoor},
      {"floor", NamedTiles.Floor, 0, false, ">There is no door here.", "", NamedTiles.Floor},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < 8; ++k) {
      Reset();
      const int x = 60 + kDx[k], y = 40 + kDy[k];
      Door(x, y, c.tile, c.spikes, c.locked);
      Press("DIK_O");
      // The first key only asks for a direction: open mode is set, no direction is ready and no
      // turn passes.
      EXPECT_EQ(LastMessage(), ">Open - Direction ? ");
      EXPECT_TRUE(Cmd.OpenMode());
      EXPECT_FALSE(Cmd.DirectionReady());
      EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
      Press(kEightKeys[k]);
      SCOPED_TRACE(std::string(c.what) + " " + kEightKeys[k]);
      EXPECT_EQ(LastMessage(), c.message);
      EXPECT_EQ(MessageLines[2].Colour, "Brown");
      EXPECT_EQ(Cell(x, y).TileID, c.tileAfter);
      // The cell is passable afterwards exactly when the door was opened, or when the tile was
      // already one that Door put down as passable.
      EXPECT_EQ(Cell(x, y).Passable, c.tileAfter == NamedTiles.OpenDoor || c.tile == NamedTiles.OpenDoor ||
                                         c.tile == NamedTiles.BrokenDoor || c.tile == NamedTiles.OpenSecretDoor ||
                                         c.tile == NamedTiles.Floor);
      // Spikes and the lock are never altered by opening, whether it succeeds or not.
      EXPECT_EQ(Cell(x, y).Spikes, c.spikes);
      EXPECT_EQ(Cell(x, y).Locked, c.locked);
      EXPECT_EQ(Cell(x, y).CellKind, "Door") << "the kind never changes";
      // An empty sound name stands for no sound, so *c.sound tests its first character.
      EXPECT_EQ(sys->played.size(), *c.sound ? 1u : 0u);
      if (*c.sound) {
        EXPECT_EQ(TimesPlayed(c.sound), 1);
      }
      EXPECT_FALSE(Cmd.OpenMode());
      EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
      EXPECT_EQ(CountOf("LevelObjects"), 1);
      EXPECT_EQ(Player.PlayerX, 60);
    }
  }
}

TEST_F(DoorTest, OpeningTowardAChestOpensTheChestEvenOnADoor) {
  for (const char* chest : {"Chest", "Small Iron Chest"}) {
    Reset();
    Door(61, 40, NamedTiles.Door);
    const int i = AddFixtureObject(chest, 61, 40);
    Press("DIK_O");
    Press("DIK_RIGHT");
    // The chest's object index goes to OpenTargetChest and the monsters still act afterwards. The
    // door under the chest stays shut, while the target square is still recorded.
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"OpenTargetChest " + std::to_string(i), "LevelObjects"}));
    EXPECT_EQ(Cell(61, 40).TileID, NamedTiles.Door);
    EXPECT_EQ(Cmd.TargetX, 61);
    EXPECT_EQ(Cmd.TargetY, 40);
  }
  // Anything else lying there leaves the door to the door code.
  Reset();
  Door(61, 40, NamedTiles.Door);
  AddFixtureObject("Table", 61, 40);
  Press("DIK_O");
  Press("DIK_RIGHT");
  // A table is not a chest, so the door itself opens.
  EXPECT_EQ(Cell(61, 40).TileID, NamedTiles.OpenDoor);
}

TEST_F(DoorTest, ClosingNeedsAnEmptyDoorway) {
  struct Case {
    const char* what;
    int16_t tile;
    void (*put)(int x, int y);
    const char* message;
    int16_t tileAfter;
  };
  // An item or a monster placed in the doorway by the case's put function blocks closing with the
  // same message.
  const Case cases[] = {
      {"open door", NamedTiles.OpenDoor, [](int, int) {}, ">You close the door.", NamedTiles.Door},
      {"an item in the way", NamedTiles.OpenDoor, [](int x, int y) { AddFixtureObject("Table", x, y); },
       ">There's something in the way !", NamedTiles.OpenDoor},
      {"a monster in the way", NamedTiles.OpenDoor, [](int x, int y) { AddFixtureMonster("Kobold", x, y); },
       ">There's something in the way !", NamedTiles.OpenDoor},
      {"closed", NamedTiles.Door, [](int, int) {}, ">The door is already closed.", NamedTiles.Door},
      {"broken", NamedTiles.BrokenDoor, [](int, int) {}, ">There is no door here.", NamedTiles.BrokenDoor},
      {"floor", NamedTiles.Floor, [](int, int) {}, ">There is no door here.", NamedTiles.Floor},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < 8; ++k) {
      Reset();
      const int x = 60 + kDx[k], y = 40 + kDy[k];
      // Two spikes and a lock, so the checks below can show that closing never touches either of
      // them.
      Door(x, y, c.tile, 2, true);
      c.put(x, y);
      Press("DIK_C");
      EXPECT_EQ(LastMessage(), ">Close - Direction ? ");
      Press(kEightKeys[k]);
      SCOPED_TRACE(std::string(c.what) + " " + kEightKeys[k]);
      EXPECT_EQ(LastMessage(), c.message);
      EXPECT_EQ(Cell(x, y).TileID, c.tileAfter);
      if (c.tileAfter == NamedTiles.Door) {
        EXPECT_FALSE(Cell(x, y).Passable);
      }
      EXPECT_EQ(Cell(x, y).Spikes, 2) << "closing keeps the spikes";
      EXPECT_TRUE(Cell(x, y).Locked) << "and the lock";
      // Only a door that actually closes plays CloseDoor; every refusal is silent.
      EXPECT_EQ(TimesPlayed("CloseDoor"), std::string(c.what) == "open door" ? 1 : 0);
      EXPECT_FALSE(Cmd.CloseMode());
      EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
    }
  }
}

// While O waits for its direction, O, C, J and G are taken silently, pass no turn and leave the
// waiting mode unchanged. Once a direction has served it, O can start again.
TEST_F(DoorTest, ADirectionCommandWaitsAloneAndThePackScreenTurnsCGAndJIntoATurn) {
  Press("DIK_O");
  ASSERT_TRUE(Cmd.OpenMode());
  Messages = MessageState{};
  for (const char* key : {"DIK_O", "DIK_C", "DIK_J", "DIK_G"}) {
    Press(key);
    EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn) << key;
    EXPECT_TRUE(MessagesShown().empty()) << key << ": another command waits";
  }
  EXPECT_FALSE(Cmd.CloseMode() || Cmd.JamMode() || Cmd.GetMode());
  EXPECT_TRUE(Cmd.OpenMode());
  Press("DIK_RIGHT");
  EXPECT_FALSE(Cmd.OpenMode()) << "the direction served it";
  Press("DIK_O");
  EXPECT_TRUE(Cmd.OpenMode()) << "once served, O asks again";

  Reset();
  // With the pack screen open, C, J and G each end with a turn and start no direction command, so
  // DirectionReady stays true.
  Screens.InventoryOpen = true;
  for (const char* key : {"DIK_C", "DIK_J", "DIK_G"}) {
    Press(key);
    EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn) << key;
    EXPECT_TRUE(Cmd.DirectionReady()) << key;
  }
}

// Each press adds one spike, up to 3. From 0, 1 and 2 a spike is driven in and used up. At 3 the
// spike stays in the pack and nothing is shown or played.
TEST_F(DoorTest, EachSpikeJamsTheDoorFurtherUpToThree) {
  for (int16_t before = 0; before <= 3; ++before) {
    Reset();
    // An empty pack with only the one spike in slot 4, so slot 4 emptying proves that spike was
    // used.
    Inventory = Array1<InvItem, kPackSlots>{};
    Carry(4, "Iron Spike", "1234");
    Door(61, 40, NamedTiles.Door, before);
    // Cleared so that the single 50 ms pause counted below comes from this jam alone.
    sys->sleeps.clear();
    Press("DIK_J");
    EXPECT_EQ(LastMessage(), ">Jam a door - Direction ? ");
    EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
    Messages = MessageState{};
    Press("DIK_RIGHT");
    SCOPED_TRACE(std::to_string(before) + " spikes");
    // Worked case: before = 2 leaves 3 spikes and an empty slot 4, while before = 3 keeps 3 spikes
    // and the spike.
    const bool jams = before < 3;
    EXPECT_EQ(Cell(61, 40).Spikes, jams ? before + 1 : 3);
    EXPECT_EQ(Inventory[4].Name, jams ? "" : "Iron Spike") << "a spike is used only when driven in";
    EXPECT_EQ(MessagesShown(), jams ? std::vector<std::string>{">You jam the door with an iron spike."}
                            : std::vector<std::string>{});
    EXPECT_EQ(TimesPlayed("Thud"), jams ? 1 : 0);
    EXPECT_EQ(std::count(sys->sleeps.begin(), sys->sleeps.end(), 50u), jams ? 1 : 0);
    EXPECT_FALSE(Cmd.JamMode());
    // The key goes on as a step into the closed door: a silent turn.
    EXPECT_EQ(Player.PlayerX, 60);
    EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
  }
}

// With spikes in slots 2 and 7, the lower slot is used first, and the lock does not stop spiking.
TEST_F(DoorTest, OneSpikeIsUsedPerDoorAndALockedDoorTakesOne) {
  Carry(2, "Iron Spike", "11");
  Carry(7, "Iron Spike", "22");
  Door(61, 40, NamedTiles.Door, 0, true);
  Press("DIK_J");
  Press("DIK_RIGHT");
  EXPECT_EQ(Cell(61, 40).Spikes, 1);
  EXPECT_EQ(Inventory[2].Name, "");
  EXPECT_EQ(Inventory[7].Name, "Iron Spike");
  Press("DIK_J");
  Press("DIK_RIGHT");
  EXPECT_EQ(Cell(61, 40).Spikes, 2);
  EXPECT_EQ(Inventory[7].Name, "");
  Press("DIK_J");
  Press("DIK_RIGHT");
  // The third press finds no spike left, so the door keeps its 2 spikes.
  EXPECT_EQ(LastMessage(), ">But you have no spike !");
  EXPECT_EQ(Cell(61, 40).Spikes, 2);
  EXPECT_FALSE(Cmd.JamMode());
}

// When nothing can be spiked, the direction key also steps. The player moves onto (61, 40), which
// every tile here allows, and a step animation starts.
TEST_F(DoorTest, AJamWithNothingToSpikeStepsOn) {
  struct Case {
    const char* what;
    int16_t tile;
    bool carry;
    const char* message;
    bool stillWaiting;
  };
  // An open or broken door leaves jam mode waiting for another direction; floor ends it. Without a
  // spike, the missing spike is reported even in front of an open door, and jam mode ends.
  const Case cases[] = {
      {"open door", NamedTiles.OpenDoor, true, ">You cannot spike an open door !", true},
      {"broken door", NamedTiles.BrokenDoor, true, ">The door is broken !", true},
      {"floor", NamedTiles.Floor, true, ">Nothing to spike here.", false},
      {"no spike", NamedTiles.OpenDoor, false, ">But you have no spike !", false},
  };
  for (const Case& c : cases) {
    Reset();
    Inventory = Array1<InvItem, kPackSlots>{};
    if (c.carry) Carry(1, "Iron Spike", "9");
    Door(61, 40, c.tile);
    Press("DIK_J");
    Messages = MessageState{};
    Press("DIK_RIGHT");
    EXPECT_EQ(MessagesShown().front(), c.message) << c.what;
    EXPECT_EQ(Cmd.JamMode(), c.stillWaiting) << c.what;
    EXPECT_EQ(Player.PlayerX, 61) << c.what << ": the key steps into the square";
    EXPECT_TRUE(Steps.StepAnimating) << c.what;
    EXPECT_EQ(Inventory[1].Name, c.carry ? "Iron Spike" : "") << c.what;
    MainTimers().Timer4.SetEnabled(false);
  }
}

// A secret door is found when Searching plus WornSearch is greater than the roll. 101 + 0 > 100
// and 60 + 41 = 101 > 100 find it, and so does 0 + 2 > 1. 100 against 100, 1 against 1 and -5
// against 1 do not.
TEST_F(DoorTest, SearchingFindsEachSecretDoorWithItsOwnChance) {
  struct Case {
    int16_t searching, worn;
    long long roll;
    bool found;
  };
  const Case cases[] = {
      {101, 0, 100, true},  {100, 0, 100, false}, {100, 0, 99, true}, {60, 41, 100, true},
      {1, 0, 1, false},     {0, 1, 1, false},     {0, 2, 1, true},    {-5, 0, 1, false},
  };
  for (const Case& c : cases) {
    Reset();
    Player.Searching = c.searching;
    Player.WornSearch = c.worn;
    Put(59, 39, NamedTiles.SecretDoor, "Door", false);  // diagonal
    {
      // First the roll for the one secret door, then 50 for the end-of-turn curse roll, which
      // teleports only on 1.
      ScriptedRandom r{c.roll, 50};
      Press("DIK_S");
    }
    SCOPED_TRACE(std::to_string(c.searching) + "+" + std::to_string(c.worn) + " rolling " + std::to_string(c.roll));
    EXPECT_EQ(Cell(59, 39).TileID, c.found ? NamedTiles.OpenSecretDoor : NamedTiles.SecretDoor);
    EXPECT_EQ(Cell(59, 39).Passable, c.found);
    EXPECT_EQ(Cell(59, 39).CellKind, "Door");
    EXPECT_EQ(MessagesShown().front(), ">You search the walls for a secret passage.");
    EXPECT_EQ(MessagesShown().size(), c.found ? 2u : 1u);
    if (c.found) {
      EXPECT_EQ(MessagesShown().back(), ">You have found a secret door.");
      // A found door turns the newest message line red.
      EXPECT_EQ(MessageLines[2].Colour, "Red");
    }
    EXPECT_EQ(TimesPlayed("Search"), 1);
    EXPECT_EQ(TimesPlayed("SecretDoor"), c.found ? 1 : 0);
    EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
  }
}

TEST_F(DoorTest, OneSearchMayFindSeveralDoorsEachWithItsOwnDraw) {
  Player.Searching = 50;
  // Column by column, top to bottom: (59,39), (59,41), (61,40); the
  // player's own square is searched too.
  for (auto [x, y] : {std::pair{59, 39}, std::pair{59, 41}, std::pair{61, 40}, std::pair{60, 40}})
    Put(x, y, NamedTiles.SecretDoor, "Door", false);
  Put(62, 40, NamedTiles.SecretDoor, "Door", false);  // outside the block
  {
    // Searching 50 against the draws 10, 90, 20 and 30, taken in the column order above, finds
    // (59, 39), misses (59, 41), and finds (60, 40) and (61, 40). The final 50 is the end-of-turn
    // draw. (62, 40) is two squares right, outside the 3x3 block, and stays hidden.
    ScriptedRandom r{10, 90, 20, 30, 50};
    Press("DIK_S");
  }
  EXPECT_EQ(Cell(59, 39).TileID, NamedTiles.OpenSecretDoor);
  EXPECT_EQ(Cell(59, 41).TileID, NamedTiles.SecretDoor);
  EXPECT_EQ(Cell(60, 40).TileID, NamedTiles.OpenSecretDoor);
  EXPECT_EQ(Cell(61, 40).TileID, NamedTiles.OpenSecretDoor);
  EXPECT_EQ(Cell(62, 40).TileID, NamedTiles.SecretDoor);
}

TEST_F(DoorTest, TheSearchStaysOnTheMapAtItsEdge) {
  Player.Searching = 100;
  // The player stands at the corners (1, 1) and (128, 80) and on the left edge at (1, 40). The
  // door goes on a diagonal neighbour still on the map: (1, 1) uses (2, 2), (128, 80) uses (127,
  // 79) and (1, 40) uses (2, 41).
  for (auto [px, py] : {std::pair{1, 1}, std::pair{128, 80}, std::pair{1, 40}}) {
    Reset();
    Player.PlayerX = static_cast<int16_t>(px);
    Player.PlayerY = static_cast<int16_t>(py);
    const int sx = px == 1 ? 2 : 127, sy = py == 1 ? 2 : (py == 80 ? 79 : 41);
    Put(sx, sy, NamedTiles.SecretDoor, "Door", false);
    {
      // Searching 100 against a roll of 1 must find the door, so only the edge handling could make
      // this fail.
      ScriptedRandom r{1, 50};
      ActionScope tick;
      // Enters the search as a key's branch would: inside an action scope, with the key flagged as
      // processed and S as the current key, then the turn ends.
      Cmd.ProcessingKey = true;
      Input.DIKey = "DIK_S";
      SearchSecretDoors();
      FinishWithTurn();
    }
    EXPECT_EQ(Cell(sx, sy).TileID, NamedTiles.OpenSecretDoor) << px << "," << py;
  }
}

TEST_F(DoorTest, TheVillageHasNoSecretDoorsToSearchFor) {
  World.CurrentDepth = 0;
  Player.Searching = 100;
  Put(61, 40, NamedTiles.SecretDoor, "Door", false);
  // Given no draws at all, since at depth 0 the S key is expected to roll nothing.
  ScriptedRandom none{std::vector<long long>{}};
  Press("DIK_S");
  // At depth 0 the S key is handled by SearchOrSell rather than by the search.
  EXPECT_STREQ(Dispatch.Handler, "SearchOrSell");
  EXPECT_EQ(Cell(61, 40).TileID, NamedTiles.SecretDoor);
  EXPECT_EQ(TimesPlayed("Search"), 0);
}

// Bumping a locked door costs a turn, but shows no message, plays no sound and leaves the player
// on (60, 40).
TEST_F(DoorTest, WalkingIntoALockedDoorSaysNothing) {
  Door(61, 40, NamedTiles.Door, 0, true);
  Press("DIK_RIGHT");
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_EQ(Player.PlayerX, 60);
  EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
  EXPECT_TRUE(sys->played.empty());
}

}  // namespace
}  // namespace vx
