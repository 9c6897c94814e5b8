// The letter keys as one table: what each does in plain play and with the
// pack open, its prompt, the mode and screen it leaves, and whether it ends
// the turn.
#include <cstddef>

#include "command_test.h"
#include "commands/keys.h"
#include "core/windows.h"
#include "platform/ui.h"
#include "player/inventory_window.h"
#include "player/pack.h"
#include "render/playfield.h"
#include "player/pack_screen.h"
#include "magic/spell_book.h"
#include "shops/shops.h"

namespace vx {
namespace {

// Each test resets shared globals through Fresh before every key, because the cases run in one
// loop over the same process-wide state.
class LetterKeyTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    InventoryWindow();
  }
  // Plain play below ground with an empty pack, between two keys.
  void Fresh() {
    ResetCommandCells();
    Screens = ScreenFlags{};
    Screens.GameRunning = true;
    // Cases set BlindTurns and others, so the afflictions are zeroed or a refusal from the
    // previous case would carry over.
    Player.ConfusedTurns = Player.BlindTurns = Player.SlowedTurns = Player.HastedTurns = 0;
    Input.ShiftHeld = false;
    Pack = PackState{};
    Equip = EquipState{};
    // Depth 5 puts the player below ground, which is why the shop keys refuse unless a test sets
    // depth 0.
    World.CurrentDepth = 5;
    View.WholeMapKnown = false;
    Messages = MessageState{};
    // Cleared so CountOf("LevelObjects") counts only the monsters' turns that this key causes.
    Recorded().clear();
    sys->now += 1000;  // every sound has ended
    sys->played.clear();
    sys->sleeps.clear();
    sys->pointerClip = {};
    // Cases compare the interval after the key, so it starts each case at the play rate.
    MainTimers().Timer1.SetInterval(kTimer1Play);
    // Blanked so a specOp check sees only a caption the key itself wrote.
    InventoryWindow()["SpecOp"].Caption = "";
  }
  static void PackOpen() { Screens.InventoryOpen = true; }
  // One weapon and one food, so the drop and eat cases find something to pick from.
  static void SomePack() {
    Carry(1, "Dagger", "Sword");
    Carry(2, "Ration of Food", "Food");
  }
  // Writes both the Inventory slot and a CurInv row whose key column holds the slot number, so the
  // pack data and its list agree.
  static void Carry(int slot, const std::string& name, const std::string& type) {
    Inventory[slot].Name = name;
    Inventory[slot].Type = type;
    Inventory[slot].ItemKey = std::to_string(slot);
    ListRow& row = CurInv.Add();
    row.Text = name;
    row.SubItem(kKeySubItem) = std::to_string(slot);
  }
  static void WieldWand(int16_t charges) {
    EquipWeapon.Name = "Wand of Light";
    EquipWeapon.Type = "Wand";
    EquipWeapon.Charges = charges;
  }
  // Shift is released after the press so the next key is unshifted.
  void PressWith(const char* key, bool shift) {
    Input.ShiftHeld = shift;
    Press(key);
    Input.ShiftHeld = false;
  }
};

// The command a key leaves waiting, or none (nullptr in the tables).
struct KeyMode {
  // Implicit from nullptr so a table entry can write nullptr for a key that leaves no command.
  KeyMode(std::nullptr_t) {}
  KeyMode(PendingCommand c) : has(true), cmd(c) {}
  explicit operator bool() const { return has; }
  // True when no command waits, so a chain of != tests must be guarded by the bool check first.
  bool operator!=(PendingCommand c) const { return !has || cmd != c; }
  bool has = false;
  PendingCommand cmd{};
};

struct LetterCase {
  const char* what;
  const char* key;
  bool shift;
  void (*setup)();
  DispatchExit exit;
  const char* message;  // the line shown last; "" when the key shows none
  const char* sound;    // "" when none plays
  KeyMode mode;
  // A pointer to the ScreenFlags member expected to be set, or nullptr when no screen should open.
  bool ScreenFlags::*screen;  // the screen the key opens
  const char* specOp;         // the pack screen's caption; nullptr when not set
  // The Timer1 interval expected after the key, e.g. kTimer1Pack once the pack opens for a choice.
  uint32_t timer1;
};

TEST_F(LetterKeyTest, EachLetterDoesWhatItsTableSays) {
  using C = PendingCommand;
  using S = ScreenFlags;
  const auto T = DispatchExit::Turn, N = DispatchExit::NoTurn;
  const LetterCase cases[] = {
      {"aim with a wand", "DIK_A", false, [] { WieldWand(3); }, N, ">Aim and Fire - Dir ?", "", C::Aim, nullptr,
       nullptr, kTimer1Play},
      {"aim with a staff of 2", "DIK_A", false,
       [] {
         // A staff with charges counts as something to aim, just as a wand does.
         EquipWeapon.Type = "Staff";
         EquipWeapon.Charges = 2;
       },
       N, ">Aim and Fire - Dir ?", "", C::Aim, nullptr, nullptr, kTimer1Play},
      {"aim with a sword", "DIK_A", false, [] { EquipWeapon.Type = "Sword"; }, N, ">You have nothing to aim with !",
       "Denied", nullptr, nullptr, nullptr, kTimer1Play},
      {"aim an empty wand", "DIK_A", false, [] { WieldWand(0); }, N, ">There are no charges left !", "Denied", nullptr,
       nullptr, nullptr, kTimer1Play},
      {"aim, pack open", "DIK_A", false, [] { WieldWand(3), Screens.InventoryOpen = true; }, T, "", "", nullptr,
       nullptr, nullptr, kTimer1Play},
      {"buy below ground", "DIK_B", false, [] {}, N, ">You are not in a Shop !", "", nullptr, nullptr, nullptr,
       kTimer1Play},
      {"buy, pack open", "DIK_B", false, PackOpen, T, "", "", nullptr, nullptr, nullptr, kTimer1Play},
      {"close", "DIK_C", false, [] {}, N, ">Close - Direction ? ", "", C::Close, nullptr, nullptr, kTimer1Play},
      {"close, pack open", "DIK_C", false, PackOpen, T, "", "", nullptr, nullptr, nullptr, kTimer1Play},
      {"disarm", "DIK_D", true, [] {}, N, ">Disarm - Direction ?", "", C::Disarm, nullptr, nullptr,
       kTimer1Play},
      {"drop", "DIK_D", false, SomePack, N, ">Which item to drop ?", "", C::Drop, &S::InventoryOpen, nullptr,
       kTimer1Pack},
      {"drop from an empty pack", "DIK_D", false, [] {}, N, ">But you have nothing to drop !", "", nullptr, nullptr,
       nullptr, kTimer1Play},
      {"drop, pack open", "DIK_D", false, [] { SomePack(), Screens.InventoryOpen = true; }, N, "", "", nullptr,
       nullptr, nullptr, kTimer1Play},
      {"eat", "DIK_E", false, SomePack, N, "", "", C::Eat, &S::InventoryOpen, "EAT - Which item ?", kTimer1Pack},
      {"eat with no food", "DIK_E", false, [] { Carry(1, "Dagger", "Sword"); }, N, ">But you have no food !", "",
       nullptr, nullptr, nullptr, kTimer1Play},
      {"eat while eating", "DIK_E", false, [] { SomePack(), Cmd.Pending.Set(PendingCommand::Eat); }, N, "", "", nullptr, nullptr,
       nullptr, kTimer1Play},
      {"F", "DIK_F", false, [] {}, T, "", "", nullptr, nullptr, nullptr, kTimer1Play},
      {"F, help open", "DIK_F", false, [] { Screens.HelpOpen = true; }, T, "", "", nullptr, nullptr, nullptr,
       kTimer1Play},
      {"get", "DIK_G", false, [] {}, N, ">Get - Direction ? ", "", C::Get, nullptr, nullptr, kTimer1Play},
      {"get, pack open", "DIK_G", false, PackOpen, T, "", "", nullptr, nullptr, nullptr, kTimer1Play},
      {"H, shop open", "DIK_H", false, [] { Screens.ShopOpen = true; }, T, "", "", nullptr, nullptr, nullptr,
       kTimer1Play},
      {"view the pack", "DIK_I", false, SomePack, N, ">Inventory - view - Esc/Spacebar to exit", "", nullptr,
       &S::InventoryOpen, nullptr, kTimer1Pack},
      {"view, pack open", "DIK_I", false, PackOpen, N, "", "", nullptr, nullptr, nullptr, kTimer1Play},
      {"jam", "DIK_J", false, [] {}, N, ">Jam a door - Direction ? ", "", C::Jam, nullptr, nullptr, kTimer1Play},
      {"jam, pack open", "DIK_J", false, PackOpen, T, "", "", nullptr, nullptr, nullptr, kTimer1Play},
      {"keyboard picture", "DIK_K", false, [] {}, T, "", "", nullptr, &S::KeyboardOpen, nullptr, kTimer1Play},
      {"keyboard picture again", "DIK_K", false, [] { Screens.KeyboardOpen = true; }, T, "", "", nullptr,
       &S::KeyboardOpen, nullptr, kTimer1Play},
      {"keyboard, pack open", "DIK_K", false, PackOpen, T, "", "", nullptr, nullptr, nullptr, kTimer1Play},
      {"learn", "DIK_L", false, [] {}, T, "", "", nullptr, nullptr, nullptr, kTimer1Play},
      {"cast", "DIK_M", false, [] { Carry(3, "Beginner's Magik", "Book"); }, N, "", "", C::Cast,
       &S::SpellsOpen, nullptr, kTimer1Cast},
      {"cast while blind", "DIK_M", false, [] { Carry(3, "Beginner's Magik", "Book"), Player.BlindTurns = 4; }, N,
       ">You can't ! You're blind !", "Denied", nullptr, nullptr, nullptr, kTimer1Play},
      {"cast with no book", "DIK_M", false, SomePack, N, ">Magic Spell Casting - But you have no spell book !",
       "Denied", nullptr, nullptr, nullptr, kTimer1Play},
      {"open", "DIK_O", false, [] {}, N, ">Open - Direction ? ", "", C::Open, nullptr, nullptr, kTimer1Play},
      {"peer with no gem", "DIK_P", false, SomePack, N, ">But you have no gem of overseeing to peer into !", "",
       nullptr, nullptr, nullptr, kTimer1Play},
      {"peer into the gem", "DIK_P", false, [] { Carry(5, "Ancient Ruby Amulet of the Overseer", "Amulet"); }, T,
       ">You peer into an old gem.", "", nullptr, nullptr, nullptr, kTimer1Play},
      {"quaff", "DIK_Q", false, [] {}, N, "", "", C::Quaff, &S::InventoryOpen, "QUAFF - Which item ?",
       kTimer1Pack},
      {"read", "DIK_R", false, [] {}, N, "", "", C::Read, &S::InventoryOpen, "READ - Which scroll ?",
       kTimer1Pack},
      {"read while blind", "DIK_R", false, [] { Player.BlindTurns = 3; }, N, ">You can't ! You're blind !", "",
       nullptr, nullptr, nullptr, kTimer1Play},
      {"search", "DIK_S", false, [] {}, T, ">You search the walls for a secret passage.", "Search", nullptr, nullptr,
       nullptr, kTimer1Play},
      {"tunnel", "DIK_T", true, [] {}, N, ">Tunnel - which dir ?", "", C::Tunnel, nullptr, nullptr, kTimer1Play},
      {"tunnel with a full pack", "DIK_T", true,
       [] {
         // Filling every slot shows that a full pack does not stop the tunnel prompt.
         for (int s = 1; s <= kPackSlots; ++s) Carry(s, "Torch", "Light");
       },
       N, ">Tunnel - which dir ?", "", C::Tunnel, nullptr, nullptr, kTimer1Play},
      {"take off", "DIK_T", false, SomePack, N, ">Take off which item ?", "", C::TakeOff, &S::InventoryOpen,
       nullptr, kTimer1Play},
      {"take off while a tunnel waits", "DIK_T", false, [] { Cmd.Pending.Set(PendingCommand::Tunnel); }, T, "", "", nullptr, nullptr,
       nullptr, kTimer1Play},
      {"take off with a full pack", "DIK_T", false,
       [] {
         // With every slot full, taking off refuses, yet the key still ends the turn.
         for (int s = 1; s <= kPackSlots; ++s) Carry(s, "Torch", "Light");
       },
       T, ">You must drop something first !", "", nullptr, nullptr, nullptr, kTimer1Play},
      {"up, off the stairs", "DIK_U", false, [] {}, T, "", "", nullptr, nullptr, nullptr, kTimer1Play},
      {"wear", "DIK_W", false, [] {}, N, ">Wear/Wield which item ?", "", C::Wield, &S::InventoryOpen, nullptr,
       kTimer1Pack},
      {"swap", "DIK_X", false, [] {}, T, "", "", nullptr, nullptr, nullptr, kTimer1Play},
      {"swap, spells open", "DIK_X", false, [] { Screens.SpellsOpen = true; }, T, "", "", nullptr, nullptr, nullptr,
       kTimer1Play},
  };
  // The pointer clip each screen sets; any other screen, such as the keyboard picture, expects the
  // third rectangle.
  const auto clipOf = [](bool ScreenFlags::*screen) {
    if (screen == &S::InventoryOpen) return Rect{172, 119, 925, 754};
    if (screen == &S::SpellsOpen) return Rect{150, 150, 1000, 640};
    return Rect{100, 100, 889, 504};
  };
  for (const LetterCase& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    c.setup();
    // Snapshot taken after setup, so screens a case opens by hand count as already open.
    const ScreenFlags before = Screens;
    PressWith(c.key, c.shift);
    // After every key the processing flag must be dropped and the dispatcher left unguarded.
    EXPECT_FALSE(Cmd.ProcessingKey);
    EXPECT_FALSE(Dispatch.Guarded);
    EXPECT_EQ(Dispatch.Exit, c.exit);
    EXPECT_EQ(LastMessage(), c.message);
    if (*c.sound) {
      // Exactly one buffer plays, the one chosen by the named event.
      EXPECT_EQ(Played(), std::vector<int>{SoundOf(c.sound)});
    } else {
      EXPECT_TRUE(Played().empty());
    }
    if (c.mode) {
      EXPECT_TRUE(Cmd.Pending.Has(c.mode.cmd));
    }
    // A prompt leaves the direction commands waiting; nothing else does.
    const bool prompts = c.mode && c.mode != C::Drop && c.mode != C::Eat && c.mode != C::Quaff &&
                         c.mode != C::Read && c.mode != C::Wield && c.mode != C::TakeOff &&
                         c.mode != C::Cast;
    EXPECT_EQ(Cmd.DirectionReady(), !prompts);
    // An opened screen must also clip the pointer to its rectangle and place it at 512,384.
    if (c.screen) {
      EXPECT_TRUE(Screens.*c.screen);
      EXPECT_EQ(sys->pointerClip, clipOf(c.screen));
      EXPECT_EQ(sys->pointerX, 512);
      EXPECT_EQ(sys->pointerY, 384);
    } else {
      // HelpOpen is not compared, so a case may close help without failing here.
      EXPECT_EQ(Screens.InventoryOpen, before.InventoryOpen);
      EXPECT_EQ(Screens.SpellsOpen, before.SpellsOpen);
      EXPECT_EQ(Screens.ShopOpen, before.ShopOpen);
      EXPECT_EQ(Screens.KeyboardOpen, before.KeyboardOpen);
    }
    if (c.specOp) {
      EXPECT_EQ(InventoryWindow()["SpecOp"].Caption, c.specOp);
    }
    EXPECT_EQ(MainTimers().Timer1.Interval(), c.timer1);
    // A turn ends in the monsters' turn unless a screen holds it back (the
    // open pack holds the monsters inside their turn).
    const bool screenUp = Screens.KeyboardOpen || Screens.HelpOpen || Screens.SpellsOpen || Screens.ShopOpen;
    // "aim, pack open" ends the turn and the pack is not counted as a screen here, so one
    // monsters' turn is expected. "keyboard picture" ends the turn with KeyboardOpen set, so none
    // is expected.
    EXPECT_EQ(CountOf("LevelObjects"), c.exit == T && !screenUp ? 1 : 0);
  }
}

TEST_F(LetterKeyTest, TheCastingConfusionRefusalComesFirst) {
  Fresh();
  Carry(3, "Beginner's Magik", "Book");
  Player.ConfusedTurns = 4;
  Player.BlindTurns = 4;
  // Confusion turns the letter into a random direction before M sees it, so
  // M's own refusal is reached only through its handler.
  Input.DIKey = "DIK_M";
  // Set by hand because the handler is called directly, skipping the ProcessKey path that Press
  // uses.
  Cmd.ProcessingKey = true;
  ActionScope tick;
  // Both confusion and blindness are set, and only the confusion message and one Denied sound must
  // appear.
  CastCommand();
  EXPECT_EQ(LastMessage(), ">You are too confused.");
  EXPECT_EQ(Played(), std::vector<int>{SoundOf("Denied")});
  EXPECT_FALSE(Screens.SpellsOpen);
  EXPECT_FALSE(Cmd.ProcessingKey);
}

TEST_F(LetterKeyTest, ADirectionPromptWhileAnotherCommandWaitsDoesNothing) {
  struct Prompt {
    const char* key;
    bool shift;
    PendingCommand mode;
  };
  // Run appears twice, under two keys, so the pair made of those two keys is skipped as the same
  // mode.
  const Prompt prompts[] = {
      {"DIK_A", false, PendingCommand::Aim},     {"DIK_C", false, PendingCommand::Close},
      {"DIK_D", true, PendingCommand::Disarm},   {"DIK_G", false, PendingCommand::Get},
      {"DIK_J", false, PendingCommand::Jam},     {"DIK_O", false, PendingCommand::Open},
      {"DIK_T", true, PendingCommand::Tunnel},   {"DIK_GRAVE", false, PendingCommand::Run},
      {"DIK_1  On main keyboard", false, PendingCommand::Run},
  };
  for (const Prompt& first : prompts) {
    for (const Prompt& second : prompts) {
      if (first.mode == second.mode) continue;
      SCOPED_TRACE(std::string(first.key) + " then " + second.key);
      Fresh();
      // A charged wand makes A prompt for a direction instead of refusing.
      WieldWand(3);
      PressWith(first.key, first.shift);
      // On failure ASSERT returns from the whole test, not just this pair.
      ASSERT_TRUE(Cmd.Pending.Has(first.mode));
      // Messages are cleared so the empty check below sees only the second key's output.
      Messages = MessageState{};
      PressWith(second.key, second.shift);
      EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
      EXPECT_TRUE(MessagesShown().empty());
      EXPECT_FALSE(Cmd.Pending.Has(second.mode));
      EXPECT_TRUE(Cmd.Pending.Has(first.mode));
      EXPECT_FALSE(Cmd.DirectionReady());
    }
  }
}

TEST_F(LetterKeyTest, DropSelectsTheFirstRowAndThePackOpensWithItsRows) {
  Fresh();
  Carry(1, "Dagger", "Sword");
  Carry(2, "Torch", "Light");
  // Starting on row 2 shows that drop moves the selection back to the first row.
  PackScreen.InvRow = 2;
  // The real routine replaces the recorder so the pack window is actually shown and placed.
  Calls.ShowInventoryScreen = ShowInventoryScreen;
  Press("DIK_D");
  Window& pack = InventoryWindow();
  EXPECT_EQ(PackScreen.InvRow, 1);
  EXPECT_EQ(pack["CurInv"].Selected, 1);
  EXPECT_EQ(pack["CurInv"].Rows.size(), 2u);
  EXPECT_TRUE(pack.Visible);
  EXPECT_EQ(pack.Place, (Rect{172, 119, 925, 754}));
  // Viewing keeps the row the pack had.
  Fresh();
  Carry(1, "Dagger", "Sword");
  PackScreen.InvRow = 1;
  HideWindow(pack);
  Press("DIK_I");
  EXPECT_EQ(PackScreen.InvRow, 1);
  EXPECT_TRUE(pack.Visible);
}

TEST_F(LetterKeyTest, MagicOpensTheSpellsScreenOnTheRowsLastLeft) {
  Fresh();
  Carry(3, "Beginner's Magik", "Book");
  Carry(5, "Necromancer's Tome", "Book");
  // The saved rows must be copied into the current rows when the spells screen opens.
  SpellScreen.SavedSpellRow = 3;
  SpellScreen.SavedBookRow = 2;
  Press("DIK_M");
  EXPECT_EQ(SpellScreen.SpellRow, 3);
  EXPECT_EQ(SpellScreen.BookRow, 2);
  Window& w = SpellBookWindow();
  EXPECT_EQ(w[kSpellBooksList].Selected, 2);
  EXPECT_EQ(w[kSpellsList].Selected, 3);
  // Row 3 of the spell list reads "Sleep I" only when the list was filled from the book on row 2.
  EXPECT_EQ(ListRowText(&w[kSpellsList], 3), "Sleep I") << "the second book's spells";
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.Place, (Rect{150, 150, 1000, 640}));
  EXPECT_TRUE(Cmd.CastMode() && Screens.SpellsOpen);
  EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Cast);
  EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
}

TEST_F(LetterKeyTest, TheShopKeysOpenAShopOnlyInTheVillage) {
  const auto shop = [] {
    Window* w = FindWindow(kShopWindow);
    if (!w) {
      // Built once with just the controls the shop keys touch, and reused across the test.
      w = &CreateWindow(kShopWindow);
      for (const char* label : {"ShopTitle", "Confirm", "ConfirmHlp", "Buy", "Sell"})
        w->Add(label, ControlKind::Label, 0, 0, 10, 10);
      w->Add("ShopList", ControlKind::ListView, 0, 20, 100, 100);
    }
    return w;
  };
  Window& w = *shop();
  Control& list = w["ShopList"];

  // B in a shop of the village.
  Fresh();
  World.CurrentDepth = 0;
  // Read by the recorded LocateShop, which copies it into Shops.ShopName.
  ShopHere() = "Armory";
  list.Rows.resize(3);
  list.Selected = 2;
  // Preset so the test can show that opening the shop blanks the confirm line.
  w["Confirm"].Caption = "Buy it ?";
  Press("DIK_B");
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"LocateShop", "SupplyShop", "ShowShopStock", "ShowShopScreen"}));
  EXPECT_EQ(w["ShopTitle"].Caption, "Armory");
  EXPECT_EQ(w["Confirm"].Caption, "");
  // The shop row follows the list's selected row.
  EXPECT_EQ(Shops.ShopRow, 2);
  EXPECT_TRUE(Screens.ShopOpen);
  EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Pack);
  EXPECT_EQ(sys->pointerClip, (Rect{172, 119, 862, 747}));
  EXPECT_EQ(LastMessage(), ">Buy/Sell - Spacebar to select - Esc to exit");
  EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
  EXPECT_EQ(CountOf("LevelObjects"), 0) << "the shop is open";

  // B inside the open shop goes back to buying only while it sells.
  for (const char* sell : {">Sell", "Sell"}) {
    Recorded().clear();
    w["Sell"].Caption = sell;
    w["ConfirmHlp"].Caption = "Space";
    Press("DIK_B");
    EXPECT_EQ(CountOf("SupplyShop"), std::string(sell) == ">Sell" ? 1 : 0) << sell;
    EXPECT_EQ(w["ConfirmHlp"].Caption, "");
    EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
  }
  // S inside the open shop turns a buying shop to selling.
  for (const char* buy : {">Buy", "Buy"}) {
    Recorded().clear();
    w["Buy"].Caption = buy;
    list.Selected = 3;
    Press("DIK_S");
    EXPECT_EQ(CountOf("PlayerSell"), std::string(buy) == ">Buy" ? 1 : 0) << buy;
    EXPECT_EQ(Shops.ShopRow, 3);
    EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
  }

  // Below ground nothing is a shop, whatever the square.
  Fresh();
  ShopHere() = "Armory";
  World.CurrentDepth = 3;
  Press("DIK_B");
  EXPECT_EQ(LastMessage(), ">You are not in a Shop !");
  EXPECT_EQ(CountOf("LocateShop"), 0);
  EXPECT_FALSE(Screens.ShopOpen);
  EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);

  // S in the village sells from the pack.
  struct Sale {
    const char* shop;
    bool carries;
    const char* message;
    bool opens;
  };
  // Three cases: no shop name refuses, a shop with an empty pack refuses, and a shop with an item
  // opens.
  for (const Sale& s : {Sale{"", true, ">You are not in a Shop !", false},
                        Sale{"Alchemist's", false, ">But you have nothing to sell !", false},
                        Sale{"Alchemist's", true, ">Buy/Sell - Esc to exit", true}}) {
    SCOPED_TRACE(s.message);
    Fresh();
    World.CurrentDepth = 0;
    ShopHere() = s.shop;
    if (s.carries) Carry(1, "Dagger", "Sword");
    list.Selected = 1;
    Press("DIK_S");
    EXPECT_EQ(LastMessage(), s.message);
    EXPECT_EQ(Screens.ShopOpen, s.opens);
    EXPECT_EQ(Dispatch.Exit, s.opens ? DispatchExit::Turn : DispatchExit::NoTurn);
    if (s.opens) {
      EXPECT_EQ(Recorded(),
                (std::vector<std::string>{"LocateShop", "SupplyShop", "PlayerSell", "ShowShopScreen"}));
      EXPECT_EQ(w["ShopTitle"].Caption, "Alchemist's");
      EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Pack);
    }
  }
}

TEST_F(LetterKeyTest, TakeOffModeTriesTheSlotOfTheLetterFirst) {
  struct Case {
    const char* key;
    bool shift;
    bool takesOff;
    const char* tried;  // the slot tried, or ""
    DispatchExit exit;
    int monstersTurns;  // calls of the monsters' turn after the key's own action
  };
  const auto T = DispatchExit::Turn, N = DispatchExit::NoTurn;
  const Case cases[] = {
      {"DIK_A", false, true, "TakeOffItem A", T, 1},
      {"DIK_K", false, true, "TakeOffItem K", T, 1},
      {"DIK_F", false, true, "TakeOffItem F", T, 1},
      // The boots' take-off gave the monsters their turn itself: no upkeep.
      {"DIK_D", false, true, "TakeOffItem D", N, 0},
      // Shift+D is the disarm prompt.
      {"DIK_D", true, true, "", N, 0},
      // An empty slot: the letter keeps its meaning (aim with the pack open
      // ends the turn; the open pack keeps the monsters still in theirs).
      {"DIK_A", false, false, "TakeOffItem A", T, 1},
      // L is no slot (and the open pack guards it).
      {"DIK_L", false, true, "", N, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.shift ? " with Shift" : ""));
    Fresh();
    // Starts as T leaves it: take-off waiting with the pack open.
    Cmd.Pending.Set(PendingCommand::TakeOff);
    Screens.InventoryOpen = true;
    // Five turns of fear let the check below tell whether a turn passed (5 drops to 4).
    Player.AfraidTurns = 5;
    // A captureless lambda cannot see locals, so the flag lives in a static the lambda can read
    // without capturing.
    static bool takesOff;
    takesOff = c.takesOff;
    // Overrides the fixture's recorder, which always fails, so a take-off can close the pack as
    // the real one would.
    Calls.TakeOffItem = [](char slot) {
      Record(std::string("TakeOffItem ") + slot);
      if (!takesOff) return false;
      // The take-off closes the pack.
      Screens.InventoryOpen = false;
      Cmd.Pending.Clear(PendingCommand::TakeOff);
      return true;
    };
    PressWith(c.key, c.shift);
    // An empty tried name expects no take-off call at all.
    EXPECT_EQ(CountOf(c.tried), *c.tried ? 1 : 0);
    EXPECT_EQ(Dispatch.Exit, c.exit);
    EXPECT_EQ(CountOf("LevelObjects"), c.monstersTurns);
    EXPECT_EQ(Player.AfraidTurns, c.exit == T ? 4 : 5) << "a turn counts the afflictions down";
    if (c.shift) {
      EXPECT_TRUE(Cmd.DisarmMode());
    }
  }
}

TEST_F(LetterKeyTest, SwapPausesAfterTheExchange) {
  Fresh();
  Press("DIK_X");
  // The exchange is followed by exactly one monsters' turn.
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"FastSwap", "LevelObjects"}));
  // The pause is one sleep of 200.
  EXPECT_EQ(sys->sleeps, std::vector<uint32_t>{200});
}

}  // namespace
}  // namespace vx
