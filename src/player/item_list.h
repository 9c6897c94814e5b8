// The rows of a report-style list view of items (the pack list, the shop
// list), kept as data: the screens bind a list view to it column for column
// and row for row. Rows are numbered from 1 in list order; a new row is
// appended at the end; removing a row moves the rows after it up by one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"

namespace vx {

struct ItemList {
  std::vector<ListColumn> Columns;
  std::vector<ListRow> Rows;

  int16_t Count() const { return static_cast<int16_t>(Rows.size()); }
  bool HasRow(long long n) const { return n >= 1 && n <= Count(); }
  // Row n from 1; nullptr outside 1..Count().
  ListRow* Row(long long n);
  const ListRow* Row(long long n) const;
  // Appends a row with one empty sub-item per column after the first.
  ListRow& Add();
  // Removes row n; a number outside 1..Count() removes nothing.
  bool Remove(long long n);
  void Clear() { Rows.clear(); }
  // The first row whose sub-item k equals `text`; 0 when none.
  int16_t FindSubItem(int k, std::string_view text) const;
  // Sets the width of column c from 1; nothing when the list lacks it.
  void SetColumnWidth(int c, int16_t width);
};

// The item lists' columns: "Item " (the shown name), "GP" (the value) and the
// hidden "Key" whose sub-item 2 ties a row to its pack slot.
constexpr int kKeySubItem = 2;
ItemList NewItemList();

}  // namespace vx
