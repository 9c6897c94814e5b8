// The spell-book screen: the books and spells it lists, learning, choosing a
// spell to cast, its keys and Timer1's pace, through the keys as the
// dispatcher hands them over; and the mana bar.
#include "magic/spell_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_test.h"
#include "commands/keys.h"
#include "core/windows.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/level_gain.h"
#include "player/screens.h"
#include "render/status_panel.h"

namespace vx {
namespace {

// Every test starts with the real LearnNewSpell hooked in, the sound log empty and Timer1 at the
// play pace. The screen's closing checks compare against that pace.
class SpellBookTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    Display.MediaFolder = VEXHOLM_SOURCE_DIR "/media";
    Calls.LearnNewSpell = LearnNewSpell;
    sys->played.clear();
    sys->soundLengthMs = 0;
    MainTimers().Timer1.SetInterval(kTimer1Play);
    Screens.LastScreenClose = 1.0;
    sys->now = 100000;
  }

  // ItemKey is set to the slot number, so each carried book has its own key.
  static void CarryBook(int slot, const std::string& name, const std::string& type = "Book") {
    Inventory[slot].Name = name;
    Inventory[slot].Type = type;
    Inventory[slot].ItemKey = std::to_string(slot);
  }
  // FindSpellIndex looks up SpellFx.CurrentEffect, so each lookup leaves its name there.
  static int16_t IndexOf(const std::string& spell) {
    SpellFx.CurrentEffect = spell;
    return FindSpellIndex();
  }
  // A name not in the table gives index 0, so this would return entry 0.
  static SpellInfo& Spell(const std::string& name) { return SpellTable[IndexOf(name)]; }
  // A null list gives no texts, so a missing list view compares equal to an empty list.
  static std::vector<std::string> Texts(const Control* list) {
    std::vector<std::string> texts;
    if (list)
      for (const ListRow& r : list->Rows) texts.push_back(r.Text);
    return texts;
  }
  // One letter a row: G ghosted, - usable.
  static std::string Ghosts(const Control* list) {
    std::string s;
    for (const ListRow& r : list->Rows) s += r.Ghosted ? 'G' : '-';
    return s;
  }
  // Selects spell row `row` and presses Space, as the player would.
  static void ChooseRow(int row) {
    for (int i = 1; i < row; ++i) Press("DIK_DOWN");
    Press("DIK_SPACE");
  }
  // The eight spells each book lists, in row order: kMagik for "Beginner's Magik", kTome for
  // "Necromancer's Tome".
  static const std::vector<std::string> kMagik, kTome;
};

const std::vector<std::string> SpellBookTest::kMagik = {
    "Magic Missile", "Detect Monsters", "Phase Door", "Light Area", "Cure Light Wounds", "Find Hidden Traps/Doors",
    "Stinking Cloud", "Confusion"};
const std::vector<std::string> SpellBookTest::kTome = {
    "Lightning Bolt", "Trap/Door Destruction", "Sleep I", "Cure Poison", "Teleport Self", "Remove Curse",
    "Frost Bolt", "Stone to Mud"};

// Only items of type Book with a spell book's name are listed, each name once, in slot order. The
// remembered book row picks whose spells show. A remembered row past the end, or no books at all,
// resets both remembered rows to 1.
TEST_F(SpellBookTest, TheBookListHoldsEachSpellBookOnceInPackOrder) {
  struct Book {
    int slot;
    const char* name;
    const char* type;
  };
  struct Case {
    const char* what;
    std::vector<Book> pack;
    int16_t savedBook, savedSpell;
    std::vector<std::string> rows;
    std::vector<std::string> spells;
    int16_t savedBookAfter, savedSpellAfter;
  };
  const std::vector<std::string> none;
  const Case cases[] = {
      {"the Tome first, shown for row 1",
       {{2, "Necromancer's Tome", "Book"}, {5, "Beginner's Magik", "Book"}},
       1, 4, {"Necromancer's Tome", "Beginner's Magik"}, kTome, 1, 4},
      {"row 2 shows the second book",
       {{2, "Necromancer's Tome", "Book"}, {5, "Beginner's Magik", "Book"}},
       2, 4, {"Necromancer's Tome", "Beginner's Magik"}, kMagik, 2, 4},
      {"a second copy is listed once",
       {{1, "Beginner's Magik", "Book"}, {2, "Beginner's Magik", "Book"}, {3, "Necromancer's Tome", "Book"}},
       2, 1, {"Beginner's Magik", "Necromancer's Tome"}, kTome, 2, 1},
      {"other books and a spell book's name on another type",
       {{1, "Book of Poems", "Book"}, {4, "Beginner's Magik", "Scroll"}},
       1, 1, none, none, 1, 1},
      {"a remembered book since sold", {{7, "Beginner's Magik", "Book"}}, 2, 6, {"Beginner's Magik"}, kMagik, 1, 1},
      {"no books at all", {}, 3, 3, none, none, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied each pass so only this case's books are carried.
    Inventory = {};
    for (const Book& b : c.pack) CarryBook(b.slot, b.name, b.type);
    SpellScreen.SavedBookRow = c.savedBook;
    SpellScreen.SavedSpellRow = c.savedSpell;
    DrawBookList();
    EXPECT_EQ(Texts(SpellBooksListView()), c.rows);
    EXPECT_EQ(Texts(SpellsListView()), c.spells);
    EXPECT_EQ(SpellScreen.SavedBookRow, c.savedBookAfter);
    EXPECT_EQ(SpellScreen.SavedSpellRow, c.savedSpellAfter);
  }
}

TEST_F(SpellBookTest, BookRowsTakeTheirOwnPictureAndSpellRowsTheSpellPicture) {
  // "Beginner's Magik" has no key here. Its row gets no small picture rather than the "What?" one,
  // while every spell row takes "Magic Missile".
  ItemIcons.Keys = {"Necromancer's Tome", "Magic Missile", "What?"};
  CarryBook(1, "Beginner's Magik");
  CarryBook(2, "Necromancer's Tome");
  DrawBookList();
  const Control& books = *SpellBooksListView();
  EXPECT_EQ(books.Rows[0].SmallIcon, "") << "no picture of its own: none, not the unknown one";
  EXPECT_EQ(books.Rows[1].Icon, "Necromancer's Tome");
  EXPECT_EQ(books.Rows[1].SmallIcon, "Necromancer's Tome");
  for (const ListRow& r : SpellsListView()->Rows) EXPECT_EQ(r.SmallIcon, "Magic Missile") << r.Text;
  EXPECT_EQ(books.Icons, &ItemIcons.Pictures);
}

// A row is usable only when its spell is learned and not forgotten. Magic Missile is row 1 and
// Confusion row 8, giving "-GGGGGG-". Phase Door, learned but forgotten, is ghosted.
TEST_F(SpellBookTest, SpellsNotLearnedOrForgottenAreGhosted) {
  CarryBook(1, "Beginner's Magik");
  Spell("Magic Missile").Learned = true;
  Spell("Phase Door").Learned = true;
  Spell("Phase Door").Forgotten = true;
  Spell("Confusion").Learned = true;
  DrawBookList();
  EXPECT_EQ(Ghosts(SpellsListView()), "-GGGGGG-");
  EXPECT_EQ(SpellFx.CurrentEffect, "Confusion") << "the last name looked up";

  SpellsListView()->Rows.clear();
  ShowBookSpells("Book of Poems");
  EXPECT_TRUE(SpellsListView()->Rows.empty());
}

// The match is exact: case and trailing spaces count, and no match gives 0. With the name on rows
// 9, 15 and 16, row 16 is returned.
TEST_F(SpellBookTest, ASpellIsFoundByItsExactNameTheLastRowWinning) {
  EXPECT_EQ(IndexOf("Frost Bolt"), 15);
  EXPECT_EQ(IndexOf("frost bolt"), 0);
  EXPECT_EQ(IndexOf("Frost Bolt "), 0);
  EXPECT_EQ(IndexOf(""), 0);
  SpellTable[9].Name = "Frost Bolt";
  SpellTable[16].Name = "Frost Bolt";
  EXPECT_EQ(IndexOf("Frost Bolt"), 16);
}

TEST_F(SpellBookTest, AnyBookInThePackCounts) {
  EXPECT_FALSE(HasSpellBook());
  CarryBook(22, "Book of Poems");
  EXPECT_TRUE(HasSpellBook());
  Inventory = {};
  // A slot with only its Type set is not counted as a book.
  Inventory[3].Type = "Book";  // a free slot's leftover type
  EXPECT_FALSE(HasSpellBook());
}

// Entries 1 and 3 are taken, so a learned spell goes into 2 and 4 stays empty. The level check
// comes before the known check, as the last case shows. Every message is brown, and
// ChosenSpellIndex points at the chosen row's spell even when learning is refused.
TEST_F(SpellBookTest, LearningTakesTheFirstFreeEntryAndEachRefusalSaysWhy) {
  struct Case {
    const char* what;
    int16_t level, spellLevel;
    bool learned;
    std::string message;
    bool learns;
  };
  const Case cases[] = {
      {"at the spell's own level", 4, 4, false, ">You have learned the spell of Light Area", true},
      {"far above it", 30, 4, false, ">You have learned the spell of Light Area", true},
      {"below it", 3, 4, false, ">You are not experienced enough to learn this spell !", false},
      {"known already", 9, 4, true, ">You already know this spell !", false},
      {"known, yet the level was drained below it", 3, 4, true,
       ">You are not experienced enough to learn this spell !", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each pass starts from the shipped data and cleared state, so the previous case's learning
    // does not carry over.
    UseShippedGameData();
    Inventory = {};
    LearnedSpells = {};
    SpellScreen = SpellScreenState{};
    SpellFx = SpellEffectState{};
    MessageLines = {};
    CarryBook(2, "Beginner's Magik");
    SpellInfo& s = Spell("Light Area");
    s.Level = c.spellLevel;
    s.Learned = c.learned;
    Player.ExpLevel = c.level;
    LearnedSpells[1] = "Magic Missile";
    LearnedSpells[3] = "Phase Door";
    Player.SpellsKnown = 2;
    Player.SpellsToLearn = 2;
    Press("DIK_L");
    ASSERT_TRUE(Screens.SpellsOpen);
    EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Pack);
    // Row 4 of "Beginner's Magik" is Light Area.
    ChooseRow(4);
    EXPECT_EQ(MessagesShownInColour().back(), c.message + "|Brown");
    EXPECT_FALSE(Screens.SpellsOpen);
    EXPECT_FALSE(FindWindow(kSpellsWindow)->Visible);
    EXPECT_FALSE(Cmd.LearnMode());
    EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Play);
    EXPECT_EQ(s.Learned, c.learns || c.learned);
    EXPECT_EQ(LearnedSpells[2], c.learns ? "Light Area" : "");
    EXPECT_EQ(LearnedSpells[4], "");
    // Success moves one spell from SpellsToLearn (2 to 1) to SpellsKnown (2 to 3). A refusal moves
    // neither.
    EXPECT_EQ(Player.SpellsKnown, c.learns ? 3 : 2);
    EXPECT_EQ(Player.SpellsToLearn, c.learns ? 1 : 2);
    EXPECT_EQ(SpellsListView()->Rows[3].Ghosted, !(c.learns || c.learned));
    EXPECT_EQ(SpellFx.ChosenSpellIndex, IndexOf("Light Area"));
  }
}

// With all 16 entries taken, learning still marks the spell learned and reports it, but no entry
// is overwritten. The second attempt is refused without using up a pick: SpellsToLearn goes from 2
// to 1 only once.
TEST_F(SpellBookTest, LearningAgainSaysTheSpellIsKnownAndAFullTableStoresNothing) {
  CarryBook(1, "Beginner's Magik");
  for (int i = 1; i <= 16; ++i) LearnedSpells[i] = "x";
  Player.ExpLevel = 10;
  Player.SpellsToLearn = 2;
  Press("DIK_L");
  ChooseRow(2);
  EXPECT_EQ(LastMessage(), ">You have learned the spell of Detect Monsters");
  EXPECT_TRUE(Spell("Detect Monsters").Learned);
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(LearnedSpells[i], "x");
  Press("DIK_L");
  // No arrow was pressed, so Space takes the remembered row 2, Detect Monsters.
  Press("DIK_SPACE");  // the row last chosen
  EXPECT_EQ(LastMessage(), ">You already know this spell !");
  EXPECT_EQ(Player.SpellsToLearn, 1);
}

// L first needs a spell book; "Book of Poems" is not one here. It then needs a spell left to
// learn. Either refusal leaves the screen closed and the pace at play.
TEST_F(SpellBookTest, TheLearnKeyRefusesWithoutASpellBookOrAPick) {
  CarryBook(1, "Book of Poems");
  Player.SpellsToLearn = 3;
  Press("DIK_L");
  EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{">You seem to be missing a spell book !|Brown"});
  EXPECT_FALSE(Screens.SpellsOpen || Cmd.LearnMode());
  EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Play);

  MessageLines = {};
  CarryBook(2, "Necromancer's Tome");
  Player.SpellsToLearn = 0;
  Press("DIK_L");
  EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{">You have learned all the spells that you can.|Brown"});
  EXPECT_FALSE(Screens.SpellsOpen || Cmd.LearnMode());
}

// Casting a ghosted row ends cast mode and closes the window without choosing a spell, but the row
// is still remembered. That is why the following L and Space learn Detect Monsters.
TEST_F(SpellBookTest, AGhostedRowIsRefusedWhenCastingButChosenWhenLearning) {
  CarryBook(1, "Beginner's Magik");
  Spell("Magic Missile").Learned = true;
  Player.ExpLevel = 5;
  Player.SpellsToLearn = 1;
  Press("DIK_M");
  ASSERT_TRUE(Screens.SpellsOpen && Cmd.CastMode());
  EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Cast);
  ChooseRow(2);
  EXPECT_EQ(MessagesShownInColour().back(), ">You have not learned that spell yet !|Brown");
  EXPECT_FALSE(Cmd.CastMode());
  EXPECT_FALSE(Screens.SpellsOpen);
  EXPECT_FALSE(FindWindow(kSpellsWindow)->Visible);
  EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Play);
  EXPECT_EQ(SpellFx.ChosenSpellIndex, 0) << "no spell was chosen";
  EXPECT_EQ(SpellScreen.SavedSpellRow, 2);

  // Space with no row selected takes the row last chosen: learning takes it.
  Press("DIK_L");
  Press("DIK_SPACE");
  EXPECT_EQ(LastMessage(), ">You have learned the spell of Detect Monsters");
}

// Esc clears learn mode, so the next M casts instead. Phase Door, row 3 and unlearned, is then
// refused without being learned, and no pick is used.
TEST_F(SpellBookTest, EscOnTheLearnScreenLeavesTheNextCastNoLearning) {
  CarryBook(1, "Beginner's Magik");
  Spell("Magic Missile").Learned = true;
  Player.ExpLevel = 5;
  Player.SpellsToLearn = 1;
  Press("DIK_L");
  ASSERT_TRUE(Cmd.LearnMode());
  Press("DIK_ESC");
  EXPECT_FALSE(Cmd.LearnMode());
  EXPECT_FALSE(Screens.SpellsOpen);
  EXPECT_FALSE(Screens.ExitOpen) << "the Esc that closes the screen asks nothing";
  EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Play);
  Press("DIK_M");
  ChooseRow(3);
  EXPECT_EQ(LastMessage(), ">You have not learned that spell yet !");
  EXPECT_FALSE(Spell("Phase Door").Learned);
  EXPECT_EQ(Player.SpellsToLearn, 1);
}

// Frost Bolt is row 7 of the Tome. Choosing it closes the screen but keeps cast mode and the cast
// pace until a direction key arrives. Only then is "CastSpell up" recorded.
TEST_F(SpellBookTest, ADirectionalSpellWaitsForItsDirectionKey) {
  CarryBook(1, "Necromancer's Tome");
  Spell("Frost Bolt").Learned = true;
  Press("DIK_M");
  ChooseRow(7);
  EXPECT_EQ(MessagesShownInColour().back(), ">You cast Frost Bolt - Dir ?|Red");
  EXPECT_FALSE(Screens.SpellsOpen);
  EXPECT_FALSE(FindWindow(kSpellsWindow)->Visible);
  EXPECT_TRUE(Cmd.CastMode()) << "the cast waits for its direction";
  EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Cast) << "the cast's end sets the pace back";
  EXPECT_EQ(SpellFx.CurrentEffect, "Frost Bolt");
  EXPECT_EQ(SpellFx.ChosenSpellIndex, IndexOf("Frost Bolt"));
  EXPECT_TRUE(Recorded().empty());
  Press("DIK_UP");
  EXPECT_EQ(Recorded(), std::vector<std::string>{"CastSpell up"});
}

// Detect Monsters needs no direction, so cast mode is already over when the screen closes, and no
// "Dir ?" prompt is ever shown.
TEST_F(SpellBookTest, ASpellWithoutDirectionIsCastAtOnce) {
  CarryBook(1, "Beginner's Magik");
  Spell("Detect Monsters").Learned = true;
  Press("DIK_M");
  ChooseRow(2);
  EXPECT_FALSE(Screens.SpellsOpen);
  EXPECT_FALSE(Cmd.CastMode()) << "the cast ran and ended";
  EXPECT_EQ(SpellFx.ChosenSpellIndex, IndexOf("Detect Monsters"));
  for (const std::string& line : MessagesShown()) EXPECT_EQ(line.find("Dir ?"), std::string::npos) << line;
}

// Confusion is checked before blindness, and blindness before the book. A blind player with a book
// is still refused as blind. Each refusal plays "Denied" once.
TEST_F(SpellBookTest, TheMagicKeyRefusesConfusedThenBlindThenBookless) {
  struct Case {
    int16_t confused, blind;
    bool book;
    const char* message;
  };
  const Case cases[] = {
      {2, 3, false, ">You are too confused."},
      {2, 0, true, ">You are too confused."},
      {0, 3, false, ">You can't ! You're blind !"},
      {0, 3, true, ">You can't ! You're blind !"},
      {0, 0, false, ">Magic Spell Casting - But you have no spell book !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.message) + (c.book ? " with a book" : ""));
    Inventory = {};
    MessageLines = {};
    sys->played.clear();
    if (c.book) CarryBook(1, "Beginner's Magik");
    // A sword in the pack, so "no spell book" is not just an empty pack.
    CarryBook(9, "Dagger", "Sword");
    Player.ConfusedTurns = c.confused;
    Player.BlindTurns = c.blind;
    // Confusion turns a pressed letter into a random step before M sees it:
    // the key's handler is called as the dispatcher would.
    Input.DIKey = "DIK_M";
    Cmd.ProcessingKey = true;
    {
      ActionScope tick;
      CastCommand();
    }
    EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{std::string(c.message) + "|Brown"});
    EXPECT_EQ(TimesPlayed("Denied"), 1);
    EXPECT_FALSE(Screens.SpellsOpen || Cmd.CastMode());
    EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Play);
  }
}

// M opens the screen even when the only book is not a spell book. The pointer is held to the
// window, 150 + 850 = 1000 wide and 150 + 490 = 640 high. On the empty lists, Space and the arrows
// change nothing and show no message.
TEST_F(SpellBookTest, OnlyOtherBooksOpenEmptyListsThatIgnoreSpaceAndCloseOnEsc) {
  CarryBook(4, "Book of Poems");
  Press("DIK_M");
  ASSERT_TRUE(Screens.SpellsOpen);
  EXPECT_EQ(sys->pointerClip, (Rect{150, 150, 1000, 640}));
  EXPECT_TRUE(SpellsListView()->Rows.empty());
  EXPECT_TRUE(SpellBooksListView()->Rows.empty());
  for (const char* key : {"DIK_SPACE", "DIK_DOWN", "DIK_LEFT", "DIK_UP", "DIK_RIGHT"}) Press(key);
  EXPECT_TRUE(Screens.SpellsOpen);
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_EQ(SpellScreen.SpellRow, 1);
  EXPECT_EQ(SpellScreen.BookRow, 1);
  Press("DIK_ESC");
  EXPECT_FALSE(Screens.SpellsOpen || Cmd.CastMode());
  EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Play);
}

// Up from row 1 wraps to 8, and NUMPAD2 from 8 wraps to 1. Left moves to the books at row 1, where
// Down from the Tome wraps to the first book. Right returns to the spells at row 1. Esc remembers
// book 2 and spell 2, so reopening shows row 2 of the Tome.
TEST_F(SpellBookTest, TheArrowsMoveTheSpellsOrTheBooksAndEscRemembersBoth) {
  CarryBook(1, "Beginner's Magik");
  CarryBook(2, "Necromancer's Tome");
  Press("DIK_M");
  Control& spells = *SpellsListView();
  Control& books = *SpellBooksListView();
  // Up and down move in the spells first, wrapping at both ends.
  Press("DIK_UP");
  EXPECT_EQ(SpellScreen.SpellRow, 8);
  EXPECT_EQ(spells.Selected, 8);
  Press("DIK_NUMPAD2");
  EXPECT_EQ(SpellScreen.SpellRow, 1);
  Press("DIK_DOWN");
  Press("DIK_DOWN");
  EXPECT_EQ(spells.Selected, 3);
  // Left: the books, from the first; down shows the next book's spells.
  Press("DIK_NUMPAD4");
  EXPECT_TRUE(SpellScreen.BooksFocus);
  EXPECT_EQ(books.Selected, 1);
  Press("DIK_DOWN");
  EXPECT_EQ(SpellScreen.BookRow, 2);
  EXPECT_EQ(Texts(&spells), kTome);
  Press("DIK_DOWN");
  EXPECT_EQ(SpellScreen.BookRow, 1);
  EXPECT_EQ(Texts(&spells), kMagik);
  Press("DIK_UP");
  // Right: the spells again, from the first.
  Press("DIK_NUMPAD6");
  EXPECT_FALSE(SpellScreen.BooksFocus);
  EXPECT_EQ(spells.Selected, 1);
  EXPECT_EQ(SpellScreen.SpellRow, 1);
  Press("DIK_DOWN");
  Press("DIK_ESC");
  EXPECT_EQ(SpellScreen.SavedBookRow, 2);
  EXPECT_EQ(SpellScreen.SavedSpellRow, 2);
  EXPECT_TRUE(Player.PlayerX == 60 && Player.PlayerY == 40) << "no arrow walked";
  // M opens on them again, the focus kept.
  Press("DIK_M");
  EXPECT_EQ(books.Selected, 2);
  EXPECT_EQ(spells.Selected, 2);
  EXPECT_EQ(ListRowText(&spells, 2), "Trap/Door Destruction");
  EXPECT_FALSE(SpellScreen.BooksFocus);
}

// The bar's columns along pixel row 0 (1 blue, 0 black) and the line on
// pixel row 1 at a column.
std::string ManaColumns() {
  // Each column of pixel row 0 becomes '1' for the bar's blue, '0' for black and '?' for any other
  // colour, so a stray colour fails the comparison.
  const Surface& p = ZandrekWin()["ManaBar"].Picture;
  std::string s;
  for (int x = 0; x < p.w; ++x) s += p.At(x, 0) == RGBPixel(51, 51, 255) ? '1' : p.At(x, 0) == 0 ? '0' : '?';
  return s;
}
Pixel ManaLine(int x) { return ZandrekWin()["ManaBar"].Picture.At(x, 1); }

// The cases fit one column more than mana × 141 / max, capped at 141. Mana 2 of 3 gives 94 + 1 =
// 95, and 0 of 3 still lights 1. Negative mana, and a max of 0 or below, light nothing.
TEST_F(SpellBookTest, TheManaBarFillsItsShareAndShowsNothingBelowZero) {
  const int w = ZandrekWin()["ManaBar"].Picture.w;
  ASSERT_EQ(w, 141);
  struct Case {
    int mana, max;
    int blue;  // columns lit from the left
  } cases[] = {{0, 3, 1}, {3, 3, 141}, {9, 3, 141}, {-2, 3, 0}, {2, 3, 95}, {1, 141, 2}, {4, 0, 0}, {0, -1, 0}};
  const Pixel lightBlue = RGBPixel(168, 168, 255), grey = RGBPixel(192, 192, 196);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mana) + "/" + std::to_string(c.max));
    PaintFullBars();  // whatever was there before
    Player.ManaPoints = static_cast<int16_t>(c.mana);
    Player.MaxManaPoints = static_cast<int16_t>(c.max);
    DrawManaBar();
    EXPECT_EQ(ManaColumns(),
              std::string(static_cast<size_t>(c.blue), '1') + std::string(static_cast<size_t>(w - c.blue), '0'));
    // Along pixel row 1, the last lit column is light blue and the first unlit one grey.
    if (c.blue > 0) {
      EXPECT_EQ(ManaLine(c.blue - 1), lightBlue);
    }
    if (c.blue < w) {
      EXPECT_EQ(ManaLine(c.blue), grey);
    }
  }
}

}  // namespace
}  // namespace vx
