/*
 * Keeps a list's rows in a vector with 1-based numbers: row n is Rows[n - 1], and each access
 * checks 1..Count() first.
 */
#include "player/item_list.h"

namespace vx {

ListRow* ItemList::Row(long long n) { return HasRow(n) ? &Rows[static_cast<size_t>(n - 1)] : nullptr; }
const ListRow* ItemList::Row(long long n) const { return HasRow(n) ? &Rows[static_cast<size_t>(n - 1)] : nullptr; }

ListRow& ItemList::Add() {
  ListRow row;
  // With the three columns of NewItemList a row gets two sub-items, so kKeySubItem (2) is the
  // last.
  if (Columns.size() > 1) row.SubItems.resize(Columns.size() - 1);
  Rows.push_back(std::move(row));
  // The reference points into Rows, so a later Add or Remove may move what it refers to.
  return Rows.back();
}

bool ItemList::Remove(long long n) {
  if (!HasRow(n)) return false;
  Rows.erase(Rows.begin() + (n - 1));
  return true;
}

int16_t ItemList::FindSubItem(int k, std::string_view text) const {
  for (size_t i = 0; i < Rows.size(); ++i)
    if (Rows[i].SubItem(k) == text) return static_cast<int16_t>(i + 1);
  return 0;
}

void ItemList::SetColumnWidth(int c, int16_t width) {
  if (c >= 1 && c <= static_cast<int>(Columns.size())) Columns[static_cast<size_t>(c - 1)].Width = width;
}

ItemList NewItemList() {
  ItemList list;
  // Width 0 keeps the Key column hidden while its sub-item still ties a row to its slot.
  list.Columns = {{"Item ", 320}, {"GP", 64}, {"Key", 0}};
  return list;
}

}  // namespace vx
