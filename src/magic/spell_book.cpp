/*
 * Runs the spell book screen. One window holds a list of the carried spell books and a list of the
 * chosen book's eight spells, with unlearned or forgotten spells ghosted. OpenSpellBookToCast sets
 * Timer1 to its cast pace, fills the lists through DrawBookList and ShowBookSpells, restores the
 * remembered rows and marks a pending Cast. Keys reach the screen through kSpellBookScreen's
 * handlers; Space leads to ChosenSpell and SpellAction, which either learn the spell or close the
 * book and cast. The chosen rows are kept in SpellScreen's saved rows, so the next opening starts
 * on them.
 */
#include "magic/spell_book.h"

#include <array>
#include <string_view>

#include "core/gamedata.h"
#include "core/state.h"
#include "core/timers.h"
#include "core/numbers_text.h"
#include "core/windows.h"
#include "magic/effects.h"
#include "magic/spells.h"
#include "platform/display.h"
#include "platform/events.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/messages.h"
#include "render/playfield.h"

namespace vx {

SpellScreenState SpellScreen;

namespace {

// The two spell books and their spells, in the order the screen lists them.
struct SpellBook {
  std::string_view Name;
  std::array<std::string_view, 8> Spells;
};
constexpr SpellBook kSpellBooks[] = {
    {"Beginner's Magik",
     {"Magic Missile", "Detect Monsters", "Phase Door", "Light Area", "Cure Light Wounds", "Find Hidden Traps/Doors",
      "Stinking Cloud", "Confusion"}},
    {"Necromancer's Tome",
     {"Lightning Bolt", "Trap/Door Destruction", "Sleep I", "Cure Poison", "Teleport Self", "Remove Curse",
      "Frost Bolt", "Stone to Mud"}},
};

// The spells that wait for a direction key before they are cast.
constexpr std::string_view kDirectionalSpells[] = {"Magic Missile", "Stinking Cloud", "Confusion",
                                                   "Lightning Bolt", "Trap/Door Destruction", "Sleep I",
                                                   "Frost Bolt", "Stone to Mud"};

// Every spell row shows the one spell picture.
constexpr const char* kSpellIcon = "Magic Missile";

// What the screen stops while it is open.
constexpr std::string_view kBlocks[] = {
    "DIK_NUMPAD5", "DIK_NUMPAD7", "DIK_NUMPAD9", "DIK_NUMPAD1", "DIK_NUMPAD3", "DIK_E",     "DIK_J",
    "DIK_K",       "DIK_O",       "DIK_P",       "DIK_Q",       "DIK_R",       "DIK_S",     "DIK_T",
    "DIK_U",       "DIK_W",       "DIK_GRAVE",   "DIK_1  On main keyboard",    "DIK_F1",    "DIK_F2",
    "DIK_F5",      "DIK_F8",      "DIK_LCTRL",   "DIK_RCTRL",
    // M and L would open the book again in the other mode, leaving a cast
    // or a learning behind it with nothing to end it.
    "DIK_M",       "DIK_L",
};

// Only books named in kSpellBooks have spells. An unknown name gives nullptr, which keeps the book
// off the list and leaves the spell list empty.
const SpellBook* FindBook(std::string_view name) {
  for (const SpellBook& b : kSpellBooks)
    if (b.Name == name) return &b;
  return nullptr;
}

bool IsDirectional(std::string_view spell) {
  for (std::string_view s : kDirectionalSpells)
    if (s == spell) return true;
  return false;
}

// A free slot may keep an old type; only a named item is carried.
bool IsBook(const InvItem& item) { return !item.Name.empty() && item.Type == "Book"; }

// Both lists share this look: one full-width column, 34-pixel rows and the item pictures as icons.
Control& AddList(Window& w, const char* name, int x, int y, int width, int height) {
  Control& list = w.Add(name, ControlKind::ListView, x, y, width, height);
  list.Columns = {ListColumn{"", width, Align::Left}};
  list.BackColor = {236, 227, 187};
  list.ForeColor = {0, 0, 0};
  list.Font = {"MS Sans Serif", 12, false};
  list.RowHeight = 34;
  list.Icons = &ItemIcons.Pictures;
  return list;
}

// Sets BookListed when CurrentBook already has a row in the books list, so a second copy of a book
// in the pack is listed once. The flag is only ever set here, so callers clear it first.
void BookAlreadyListed() {
  const Control* books = SpellBooksListView();
  for (int r = 1; r <= ListRowCount(books); ++r)
    if (ListRowText(books, r) == SpellScreen.CurrentBook) SpellScreen.BookListed = true;
}

// No cast follows: the keys go back to their pace in play at once.
void EndWithoutCast() {
  // CloseSpellBook does not restore the timer, so this adds the play pace for the ways out with no
  // cast to follow.
  CloseSpellBook();
  MainTimers().Timer1.SetInterval(kTimer1Play);
}

void KeepSpellRows() {
  // A selection of 0 means no row is chosen and keeps the stored row; the stored rows then become
  // the ones the next opening restores.
  if (const int row = ListSelection(SpellsListView())) Store16(SpellScreen.SpellRow, row);
  if (const int row = ListSelection(SpellBooksListView())) Store16(SpellScreen.BookRow, row);
  SpellScreen.SavedSpellRow = SpellScreen.SpellRow;
  SpellScreen.SavedBookRow = SpellScreen.BookRow;
}

void ShowSpellsOfSelectedBook() {
  Control* books = SpellBooksListView();
  if (Control* spells = SpellsListView()) {
    // ShowBookSpells only appends rows, so the spell list is emptied first.
    spells->Rows.clear();
    spells->Selected = 0;
  }
  ShowBookSpells(ListRowText(books, books ? books->Selected : 0));
}

bool IsOpen() { return Screens.SpellsOpen; }

// A lost display ends the choice as Esc would.
void Close() {
  Screens.SpellsOpen = false;
  Cmd.Pending.Clear(PendingCommand::Cast);
  Cmd.Pending.Clear(PendingCommand::Learn);
  KeepSpellRows();
  // The window is hidden here, where Esc closes it; the other steps match Esc.
  HideScreenWindow(kSpellsWindow);
  MainTimers().Timer1.SetInterval(kTimer1Play);
}

void Esc() {
  Cmd.Pending.Clear(PendingCommand::Cast);
  Cmd.Pending.Clear(PendingCommand::Learn);
  Screens.SpellsOpen = false;
  KeepSpellRows();
  CloseScreenWindow(kSpellsWindow);
  MainTimers().Timer1.SetInterval(kTimer1Play);
}

// An empty spell list leaves Space to the screen below.
bool Space() {
  if (ListRowCount(SpellsListView()) == 0) return false;
  KeepSpellRows();
  // ChosenSpell may learn, cast or refuse, and the pending Learn is cleared afterward whatever it
  // did.
  ChosenSpell();
  Cmd.Pending.Clear(PendingCommand::Learn);
  return true;
}

void UpDown(bool up) {
  // With the spells focused only the spell row moves; with the books focused the book row moves
  // and that book's spells replace the list.
  if (!SpellScreen.BooksFocus) return MoveListSelection(SpellsListView(), SpellScreen.SpellRow, up);
  Control* books = SpellBooksListView();
  if (ListRowCount(books) == 0) return;
  MoveListSelection(books, SpellScreen.BookRow, up);
  ShowSpellsOfSelectedBook();
}

// Left goes to the first spell book, right to the first spell.
void LeftRight(bool right) {
  Window& w = SpellBookWindow();
  Control* list = right ? SpellsListView() : SpellBooksListView();
  if (ListRowCount(list) > 0) {
    // Moving either way also selects row 1 of the list it enters, when that list has rows.
    Store16(right ? SpellScreen.SpellRow : SpellScreen.BookRow, 1);
    SelectRow(list, 1);
  }
  SetFocus(w, list);
  if (!right) ShowSpellsOfSelectedBook();
  SpellScreen.BooksFocus = !right;
  MarkScreenDirty();
}

}  // namespace

Window& SpellBookWindow() {
  // The window is created on first use and found by name after that, so the lists are added only
  // once.
  if (Window* w = FindWindow(kSpellsWindow)) return *w;
  Window& w = CreateWindow(kSpellsWindow);
  w.Caption = "Spells";
  w.Place = kSpellBookPlace;
  w.BackColor = {236, 227, 187};
  w.Picture = LoadUiPicture("spells.bmp");
  AddList(w, kSpellBooksList, 96, 128, 257, 233);
  AddList(w, kSpellsList, 496, 88, 257, 297);
  return w;
}

Control* SpellBooksListView() { return ScreenControl(kSpellsWindow, kSpellBooksList); }
Control* SpellsListView() { return ScreenControl(kSpellsWindow, kSpellsList); }

void ShowSpellBookWindow() {
  PlaceTopMost(SpellBookWindow(), kSpellBookPlace.Left, kSpellBookPlace.Top, kSpellBookPlace.Width(),
               kSpellBookPlace.Height());
}

bool HasSpellBook() {
  for (const InvItem& item : Inventory)
    if (IsBook(item)) return true;
  return false;
}

void DrawBookList() {
  Window& w = SpellBookWindow();
  Control& books = w[kSpellBooksList];
  Control& spells = w[kSpellsList];
  SpellScreen.CurrentBook.clear();
  SpellScreen.BookListed = false;
  books.Rows.clear();
  spells.Rows.clear();
  // Everything is cleared first, and a TopRow of 1 scrolls both lists to the top.
  books.Selected = spells.Selected = 0;
  books.TopRow = spells.TopRow = 1;
  for (const InvItem& item : Inventory) {
    if (!IsBook(item)) continue;
    SpellScreen.CurrentBook = item.Name;
    // BookListed is cleared before each check because BookAlreadyListed only ever sets it.
    SpellScreen.BookListed = false;
    BookAlreadyListed();
    if (SpellScreen.BookListed || !FindBook(item.Name)) continue;
    ListRow& row = books.Rows.emplace_back();
    row.Text = item.Name;
    if (HasItemIcon(item.Name)) row.Icon = row.SmallIcon = item.Name;
  }
  const int listed = ListRowCount(&books);
  // A book sold or dropped since: the screen opens on the first book and spell.
  if (SpellScreen.SavedBookRow > listed || SpellScreen.SavedBookRow < 1) {
    SpellScreen.SavedBookRow = 1;
    SpellScreen.SavedSpellRow = 1;
  }
  // The spells shown are those of the remembered book row; with no book listed, the spell list
  // stays empty.
  if (listed > 0) ShowBookSpells(ListRowText(&books, SpellScreen.SavedBookRow));
  MarkScreenDirty();
}

void ShowBookSpells(const std::string& book) {
  const SpellBook* b = FindBook(book);
  if (!b) return;
  Control& list = SpellBookWindow()[kSpellsList];
  for (std::string_view spell : b->Spells) {
    ListRow& row = list.Rows.emplace_back();
    row.Text = spell;
    row.Icon = row.SmallIcon = kSpellIcon;
    // CurrentEffect is set to each spell in turn because FindSpellIndex reads it, so after the
    // loop it names the book's last spell.
    SpellFx.CurrentEffect = spell;
    const SpellInfo& s = SpellTable[FindSpellIndex()];
    // A row is ghosted when its spell is unlearned or forgotten.
    row.Ghosted = !s.Learned || s.Forgotten;
  }
  MarkScreenDirty();
}

void ChosenSpell() {
  Control* list = SpellsListView();
  // SpellRow is 1-based; out of range, nothing happens.
  if (SpellScreen.SpellRow < 1 || SpellScreen.SpellRow > ListRowCount(list)) return;
  const ListRow& row = list->Rows[static_cast<size_t>(SpellScreen.SpellRow - 1)];
  // Ghosted rows can be chosen only in learn mode.
  if (row.Ghosted && !Cmd.LearnMode()) {
    ShowMessage(">You have not learned that spell yet !", "Brown");
    Cmd.Pending.Clear(PendingCommand::Cast);
    return EndWithoutCast();
  }
  SpellFx.CurrentEffect = row.Text;
  SpellFx.ChosenSpellIndex = FindSpellIndex();
  SpellAction();
}

void SpellAction() {
  // Game data without the spell has no row to learn or cast: row 0 is no spell.
  if (SpellFx.ChosenSpellIndex < 1 || SpellFx.ChosenSpellIndex > kMaxSpells) {
    Cmd.Pending.Clear(PendingCommand::Cast);
    return EndWithoutCast();
  }
  SpellInfo& s = SpellTable[SpellFx.ChosenSpellIndex];
  if (Cmd.LearnMode()) {
    // Learning needs an unlearned spell and a high enough experience level. The spell takes the
    // first empty LearnedSpells entry (none when all are full), its row is unghosted,
    // SpellsToLearn falls by one and SpellsKnown rises by one.
    if (!s.Learned && Player.ExpLevel >= s.Level) {
      Store16(Player.SpellsToLearn, Player.SpellsToLearn - 1);
      s.Learned = true;
      for (std::string& entry : LearnedSpells) {
        if (!entry.empty()) continue;
        entry = s.Name;
        break;
      }
      Control* list = SpellsListView();
      if (SpellScreen.SpellRow >= 1 && SpellScreen.SpellRow <= ListRowCount(list))
        list->Rows[static_cast<size_t>(SpellScreen.SpellRow - 1)].Ghosted = false;
      ShowMessage(">You have learned the spell of " + SpellFx.CurrentEffect, "Brown");
      Store16(Player.SpellsKnown, Player.SpellsKnown + 1);
      Cmd.Pending.Clear(PendingCommand::Learn);
    } else if (Player.ExpLevel < s.Level) {
      ShowMessage(">You are not experienced enough to learn this spell !", "Brown");
    } else {
      ShowMessage(">You already know this spell !", "Brown");
    }
    // Every learn-mode outcome ends here, without a cast.
    return EndWithoutCast();
  }
  // A directional spell only closes the book. The pending Cast stays set, and Timer1 keeps its
  // cast pace, while the direction key is awaited.
  if (IsDirectional(SpellFx.CurrentEffect)) {
    ShowMessage(">You cast " + SpellFx.CurrentEffect + " - Dir ?", "Red");
    return CloseSpellBook();
  }
  CloseSpellBook();
  CastSpell();
}

void OpenSpellBookToCast() {
  // Timer1 goes to its cast pace while the screen is open; the ways out without a cast set it back
  // to kTimer1Play.
  MainTimers().Timer1.SetInterval(kTimer1Cast);
  DrawBookList();
  // The saved rows are read after DrawBookList because it may have reset them to 1.
  SpellScreen.SpellRow = SpellScreen.SavedSpellRow;
  SpellScreen.BookRow = SpellScreen.SavedBookRow;
  SelectRow(SpellsListView(), SpellScreen.SpellRow);
  SelectRow(SpellBooksListView(), SpellScreen.BookRow);
  Cmd.Pending.Set(PendingCommand::Cast);
  Screens.SpellsOpen = true;
  OpenScreenAt(kSpellBookPlace, ShowSpellBookWindow);
}

void CloseSpellBook() {
  // Hides the window and redraws the playfield under it; pending commands and Timer1 are left to
  // the callers.
  Screens.SpellsOpen = false;
  HideScreenWindow(kSpellsWindow);
  MakePlayfield();
  DoEvents();
  BlitPrimSurf();
}

// Ties the screen to its handlers: the guard holds the keys in kBlocks, and Open, Close, Esc,
// Space and the arrow keys use the functions above.
const Screen kSpellBookScreen{
    .Window = kSpellsWindow,
    .IsOpen = IsOpen,
    .Guard = {kBlocks},
    .Open = OpenSpellBookToCast,
    .Close = Close,
    .Esc = Esc,
    .Space = Space,
    .UpDown = UpDown,
    .LeftRight = LeftRight,
};

}  // namespace vx
