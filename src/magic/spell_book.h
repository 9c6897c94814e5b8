// The spell-book screen (frmSpells): the spell books carried and the eight
// spells of the shown one, opened by M to choose a spell to cast and by L to
// choose one to learn. Its window, its controls' names, its rows and its
// answers to the keys; what a chosen spell does next is CastSpell's.
#pragma once

#include <cstdint>
#include <string>

#include "core/screens.h"
#include "platform/ui.h"

namespace vx {

// The window's list views.
inline constexpr const char* kSpellBooksList = "SpellBooksList";
inline constexpr const char* kSpellsList = "SpellsList";

// Where the screen stands and where the pointer is held while it chooses a
// spell to cast.
inline constexpr Rect kSpellBookPlace{150, 150, 1000, 640};

// The screen's rows and focus. Wiped with the game; the rows and the focus
// outlive the screen's openings.
struct SpellScreenState {
  // The selected spell and book, and the ones the screen opens on again.
  int16_t SpellRow = 1, BookRow = 1, SavedSpellRow = 1, SavedBookRow = 1;
  // Up and down move in the book list, not the spells.
  bool BooksFocus = false;
  // The book being listed, and whether the book list already has it.
  std::string CurrentBook;
  bool BookListed = false;
};
extern SpellScreenState SpellScreen;

// The window, built once with its two lists (hidden until shown).
Window& SpellBookWindow();
// The lists; they exist once SpellBookWindow() was built.
Control* SpellBooksListView();
Control* SpellsListView();
// Puts the window top-most at its place.
void ShowSpellBookWindow();

// True when any pack slot holds a "Book", spell book or not.
bool HasSpellBook();
// Lists the spell books carried, once each and in pack order, and the
// spells of the book in the remembered row; a remembered row past the list
// takes both remembered rows back to 1.
void DrawBookList();
// Fills the spell list with the eight spells of `book` (nothing for a book
// that holds no spells), ghosting those not learned or forgotten.
// CurrentEffect is left holding the last spell's name.
void ShowBookSpells(const std::string& book);
// Space on the spell list's row SpellRow: learns or casts that spell, or
// refuses a ghosted row while casting.
void ChosenSpell();
// Learns, or casts, the spell ChosenSpellIndex named CurrentEffect.
void SpellAction();

// M once it found nothing to refuse: Timer1 at its casting pace, the book
// list on the remembered rows, CastMode and the screen up, the pointer held.
void OpenSpellBookToCast();
// Takes the screen down and redraws the view; CastMode, LearnMode and
// Timer1 are the caller's.
void CloseSpellBook();

// Open while Screens.SpellsOpen: up and down move the books or the spells,
// left and right between them, Space takes the spell, Esc ends the choice.
extern const Screen kSpellBookScreen;

}  // namespace vx
