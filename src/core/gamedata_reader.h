// Reads "Liste.xml" into the game-data tables. The parsing core takes a
// document, a text or a path and returns the tables or the error the game
// would show; LoadGameData is the start-up step that installs them or ends
// the program with the message box.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/gamedata.h"

namespace pugi {
class xml_document;
struct xml_parse_result;
}

namespace vx {

// Error numbers of the reader and their descriptions.
constexpr int kErrOverflow = 6;        // a number outside its field's range
constexpr int kErrIndex = 9;           // a 491st entry, 188th monster, 17th spell, fewer than 109 items
constexpr int kErrTypeMismatch = 13;   // a number that is not a number (the empty text too)
constexpr int kErrMissingObject = 91;  // a missing attribute, or a non-element between entries
std::string ErrorDescription(int number);

struct GameDataLoad {
  enum class Outcome { Ok, NotLoaded, Failed };
  Outcome Result = Outcome::NotLoaded;
  int ErrorNumber = 0;
  // The Name attribute of the entry the error names (empty when it has none).
  std::string EntryName;
  // The full path of the file read (empty for a text), and what the reader
  // found wrong: the XML parser's message and offset, or the entry and the
  // attribute. Shown after the box's own words.
  std::string Path;
  std::string Detail;
  // The filled tables when Ok; null otherwise (a failed load keeps nothing).
  std::unique_ptr<GameDataTables> Tables;

  bool Ok() const { return Result == Outcome::Ok; }
  // The message box text of a failure, its first line the game's own words
  // and then the file and the reason; empty when Ok.
  std::string BoxText() const;
};

// The document must have been parsed with comments and processing
// instructions kept (ParseGameDataText does), or a comment between two
// entries would go unseen.
GameDataLoad ParseGameData(const pugi::xml_document& doc);
GameDataLoad ParseGameDataText(std::string_view xml);
GameDataLoad ParseGameDataFile(const std::string& path);

// Why an XML file could not be loaded, as the parser says it ("XML parser:
// <message>, at offset <n>"), for the detail of an error box.
std::string XmlParserDetail(const pugi::xml_parse_result& result);
// A value from a file as an error box quotes it: in double quotes, on one
// line (line breaks and tabs become spaces), cut after 40 characters with "...".
std::string Quoted(std::string_view value);
// The absolute, normalised form of `path` for an error box; `path` itself
// when it has none.
std::string FullPath(const std::string& path);

// Keeps the item kinds among the first 109 whose Level lies from 0 to 50,
// stably sorted by Level; 0, or error 9 when there are fewer than 109 item
// kinds (the tables are then left as they were).
int SortItemsByLevel(GameDataTables& tables);

}  // namespace vx
