#include "magic/spell_services.h"

#include "core/gamedata.h"
#include "core/windows.h"
#include "magic/tile_drawing.h"
#include "player/pack.h"
#include "player/player.h"
#include "render/status_panel.h"

namespace vx {

SpellScreenState SpellScreen;

void DrawStardust(int16_t Column, int16_t Row) {
  DrawTileAt(NamedTiles.Stardust, Column, Row);
}

bool IsSpellBook(const InvItem& item) { return !item.Name.empty() && item.Type == "Book"; }

void DrawBookList() {
  SpellBooksList.Clear();
  for (const InvItem& it : Inventory) {
    if (!IsSpellBook(it)) continue;
    ListRow& row = SpellBooksList.Add();
    row.Text = it.Name;
    row.SubItem(kKeySubItem) = it.ItemKey;
  }
}

void ShowSpellsWindow() {
  Window* w = FindWindow(kSpellsWindow);
  if (!w) {
    w = &CreateWindow(kSpellsWindow);
    w->Caption = "Spells";
    w->BackColor = {64, 64, 64};
  }
  PlaceTopMost(*w, 150, 150, 850, 490);
}

}  // namespace vx
