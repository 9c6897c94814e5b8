/*
 * Saves, loads and puts back the player record, the learned spells and their flags. PlayerFields
 * lists the fields once, and three visitors walk that list: Writer copies the live Player into the
 * file, Reader decodes into a staged SavedPlayer and refuses bad values, and Committer copies the
 * staged record onto the globals. ReadPlayerSection must finish without throwing before
 * CommitPlayerSection runs, so a bad file leaves the running game untouched. The commit then
 * redraws the status labels, stat colours and bars from the new Player.
 */
#include "player/saved_player.h"

#include <algorithm>
#include <string_view>

#include "dungeon/level.h"
#include "platform/cp1252.h"
#include "platform/utf8.h"
#include "player/screens.h"
#include "player/skills.h"
#include "render/status_panel.h"

namespace vx {

namespace {

using P = PlayerState;

// The record's fields in file order, once for writing, reading and
// committing. A new field goes here and nowhere else.
template <typename V>
void PlayerFields(V& v) {
  // CharName is the only text field, so Reader::Text applies the name rules (length in code
  // points, printable characters) to it alone.
  v.Text(&P::CharName);
  // Written as two byte-words; Reader refuses squares outside 1..kMapWidth by 1..kMapHeight, and
  // Committer places the player with PlacePlayer rather than assigning the coordinates.
  v.Square(&P::PlayerX, &P::PlayerY);
  v.ByteWord(&P::WalkFrame);
  v.ByteWord(&P::ExpLevel);
  v.Int32(&P::ExpPoints);
  v.ByteWord(&P::AfraidTurns);
  v.ByteWord(&P::BlindTurns);
  v.ByteWord(&P::PlayerSpeed);
  v.ByteWord(&P::HastedTurns);
  v.ByteWord(&P::SlowedTurns);
  v.Flag(&P::SeeInvisible);
  v.Flag(&P::Stealthy);
  v.Flag(&P::Regeneration);
  v.ByteWord(&P::SenseRadius);
  // Seventeen flags, saved in this list's order; reordering it changes the file layout for all
  // three visitors at once.
  for (bool P::*f : {&P::ResistFire, &P::ResistAcid, &P::ResistCold, &P::ResistLightning, &P::ImmuneAcid,
                     &P::ImmuneCold, &P::ImmuneFire, &P::FreeAction, &P::Aggravation, &P::FeatherFall,
                     &P::SustainSTR, &P::SustainINT, &P::SustainWIS, &P::SustainCON, &P::SustainDEX,
                     &P::SustainCHA, &P::SustainAll})
    v.Flag(f);
  // The worn modifiers run STR INT CHA CON DEX WIS, unlike the STR INT WIS DEX CON CHA order of
  // the statistics below.
  for (int16_t P::*f : {&P::WornModSTR, &P::WornModINT, &P::WornModCHA, &P::WornModCON, &P::WornModDEX,
                        &P::WornModWIS, &P::WornSearch, &P::WornStealth})
    v.ByteWord(f);
  v.Flag(&P::SpareWornFlag);
  v.OneByte(&P::PoisonedTurns);
  v.OneByte(&P::ParalysedTurns);
  v.OneByte(&P::ConfusedTurns);
  v.OneByte(&P::DeepestDepth);
  v.ByteWord(&P::Drunkenness);
  v.Int32(&P::GoldPieces);
  // Permanent, then current, both in the order STR INT WIS DEX CON CHA.
  for (int16_t P::*f : {&P::MaxSTR, &P::MaxINT, &P::MaxWIS, &P::MaxDEX, &P::MaxCON, &P::MaxCHA, &P::STR, &P::INT,
                        &P::WIS, &P::DEX, &P::CON, &P::CHA})
    v.ByteWord(f);
  v.Int16(&P::HitPoints);
  v.Int16(&P::ManaPoints);
  v.Int16(&P::MaxHitPoints);
  v.Int16(&P::MaxManaPoints);
  v.ByteWord(&P::Luck);
  v.ByteWord(&P::Fighting);
  v.ByteWord(&P::SavingBase);
  v.ByteWord(&P::SpellsKnown);
  // Must come after SpellsKnown: Reader::Spells checks SpellsKnown against the number of learned
  // flags it has just read.
  v.Spells();
  v.OneByte(&P::SpellsToLearn);
  // The three skills a load computes again: their saved bytes are never
  // used, so a weak or cursed character's negative skill is written clamped
  // rather than refusing the save.
  v.Skill(&P::Disarm);
  v.Skill(&P::Perception);
  v.Skill(&P::Searching);
  v.OneByte(&P::PerceptionBase);
  v.OneByte(&P::ArmourClass);
}

// The names of LearnedSpells that hold one, in entry order.
std::vector<std::string> HeldNames(const Array1<std::string, 16>& entries) {
  // Empty entries are skipped, so the result holds only the spells with a name.
  std::vector<std::string> names;
  for (const std::string& s : entries)
    if (!s.empty()) names.push_back(s);
  return names;
}

// Reads the global Player through p and writes each field straight to out.
struct Writer {
  SaveWriter& out;
  const P& p = Player;
  void Text(std::string P::*f) { out.Text(p.*f); }
  void Square(int16_t P::*x, int16_t P::*y) {
    out.ByteWord(p.*x);
    out.ByteWord(p.*y);
  }
  void ByteWord(int16_t P::*f) { out.ByteWord(p.*f); }
  void OneByte(int16_t P::*f) { out.OneByte(p.*f); }
  // For example, a Disarm of -3 is written as 0 and one of 300 as 255.
  void Skill(int16_t P::*f) { out.OneByte(std::clamp<int>(p.*f, 0, 255)); }
  void Flag(bool P::*f) { out.Flag(p.*f); }
  void Int16(int16_t P::*f) { out.Int16(p.*f); }
  void Int32(int32_t P::*f) { out.Int32(p.*f); }
  // Writes a Learned and a Forgotten flag for each SpellTable row 1..kMaxSpells, then the held
  // names. For example, three learned flags but only two names would leave the file unreadable, so
  // it throws instead.
  void Spells() {
    int learned = 0;
    for (int i = 1; i <= kMaxSpells; ++i) {
      out.Flag(SpellTable[i].Learned);
      out.Flag(SpellTable[i].Forgotten);
      learned += SpellTable[i].Learned;
    }
    // Every learned spell, forgotten ones too, holds one entry: the reader
    // takes the number of names from the flags.
    const std::vector<std::string> names = HeldNames(LearnedSpells);
    if (static_cast<int>(names.size()) != learned)
      throw SaveError{kSaveBadData, "The learned spells do not match their names"};
    for (const std::string& name : names) out.Text(name);
  }
};

// Gives the checks a [[noreturn]] call so the compiler knows control ends there.
[[noreturn]] void Refuse(const std::string& what) { SaveReader::Fail(what); }

struct Reader {
  SaveReader& in;
  SavedPlayer& s;
  void Text(std::string P::*f) {
    std::string name = in.Text();
    if (CodePoints(name) > static_cast<size_t>(kMaxCharNameLength)) Refuse("The player's name is too long");
    // Only NextCodePoint advances i, one code point at a time.
    for (size_t i = 0; i < name.size();)
      if (!IsPrintableWindows1252(NextCodePoint(name, i))) Refuse("The player's name holds a control character");
    s.Player.*f = std::move(name);
  }
  void Square(int16_t P::*x, int16_t P::*y) {
    s.Player.*x = in.ByteWord();
    s.Player.*y = in.ByteWord();
    if (s.Player.*x < 1 || s.Player.*x > kMapWidth || s.Player.*y < 1 || s.Player.*y > kMapHeight)
      Refuse("The player stands off the map");
  }
  void ByteWord(int16_t P::*f) { s.Player.*f = in.ByteWord(); }
  void OneByte(int16_t P::*f) { s.Player.*f = static_cast<int16_t>(in.OneByte()); }
  void Skill(int16_t P::*f) { OneByte(f); }
  void Flag(bool P::*f) { s.Player.*f = in.Flag(); }
  void Int16(int16_t P::*f) { s.Player.*f = in.Int16(); }
  void Int32(int32_t P::*f) { s.Player.*f = in.Int32(); }
  // Learned and Forgotten are indexed by SpellTable row minus one. Exactly as many names follow as
  // there are learned flags. Each name must match a learned row and must not repeat; the names
  // need not follow row order. For example, with rows 2 and 5 learned, two names are read, and
  // either order is accepted.
  void Spells() {
    int learned = 0;
    for (int i = 0; i < kMaxSpells; ++i) {
      s.Learned[i] = in.Flag();
      s.Forgotten[i] = in.Flag();
      if (s.Forgotten[i] && !s.Learned[i]) Refuse("A spell is forgotten that was never learned");
      learned += s.Learned[i];
    }
    // Clears the entries beyond the names read, so they stay empty.
    s.LearnedSpells = {};
    for (int k = 1; k <= learned; ++k) {
      std::string name = in.Text();
      int row = 0;
      // Stops at the first matching row; an empty name never matches.
      for (int i = 1; i <= kMaxSpells && !row; ++i)
        if (!name.empty() && SpellTable[i].Name == name) row = i;
      if (!row) Refuse("A learned spell has no such name");
      if (!s.Learned[row - 1]) Refuse("A spell's name is listed that was never learned");
      for (int j = 1; j < k; ++j)
        if (s.LearnedSpells[j] == name) Refuse("A spell is listed twice");
      s.LearnedSpells[k] = std::move(name);
    }
    const P& p = s.Player;
    if (p.SpellsKnown < 0 || p.SpellsKnown > learned) Refuse("More spells remembered than learned");
  }
};

// Copies every field the file holds from the staged record onto the globals. Player fields outside
// PlayerFields are never copied, so the running game keeps them.
struct Committer {
  const SavedPlayer& s;
  void Text(std::string P::*f) { Player.*f = s.Player.*f; }
  void Square(int16_t P::*x, int16_t P::*y) { PlacePlayer(s.Player.*x, s.Player.*y); }
  void ByteWord(int16_t P::*f) { Player.*f = s.Player.*f; }
  void OneByte(int16_t P::*f) { Player.*f = s.Player.*f; }
  void Skill(int16_t P::*f) { Player.*f = s.Player.*f; }
  void Flag(bool P::*f) { Player.*f = s.Player.*f; }
  void Int16(int16_t P::*f) { Player.*f = s.Player.*f; }
  void Int32(int32_t P::*f) { Player.*f = s.Player.*f; }
  void Spells() {
    for (int i = 1; i <= kMaxSpells; ++i) {
      SpellTable[i].Learned = s.Learned[i - 1];
      SpellTable[i].Forgotten = s.Forgotten[i - 1];
    }
    LearnedSpells = s.LearnedSpells;
  }
};

std::string Decimal(long long v) { return std::to_string(v); }

}  // namespace

void WritePlayerSection(SaveWriter& out) {
  Writer w{out};
  PlayerFields(w);
}

void ReadPlayerSection(SaveReader& in, SavedPlayer& staged) {
  // Resets the staged record so nothing from a previous read survives into this one.
  staged = SavedPlayer{};
  Reader r{in, staged};
  PlayerFields(r);
  const P& p = staged.Player;
  // These checks run after the whole record is read, because they look at finished fields rather
  // than one value at a time.
  if (!IsTile(p.WalkFrame)) Refuse("The player's picture is no tile");
  if (p.ExpLevel < 1 || p.ExpLevel > kMaxExpLevel) Refuse("The player's level lies outside 1 to 40");
  if (p.MaxHitPoints <= 0 || p.MaxManaPoints <= 0) Refuse("A maximum of hit points or mana is not above 0");
}

void CommitPlayerSection(const SavedPlayer& staged) {
  Committer c{staged};
  PlayerFields(c);
  const P& p = Player;
  // The attribute labels start white: the colours of a game played before
  // the load must not stay on a character who is not drained.
  const Color white{255, 255, 255};
  ShowLabels({
      {"PlayerName", p.CharName, {}},
      {"PlayerLevel", Decimal(p.ExpLevel), {}},
      {"PlayerTitle", TitleOf(p.ExpLevel), {}},
      {"Exp", Decimal(p.ExpPoints), {}},
      {"Gold", Decimal(p.GoldPieces), {}},
      {"Str", Decimal(p.STR), white},
      {"Int", Decimal(p.INT), white},
      {"Wis", Decimal(p.WIS), white},
      {"Dex", Decimal(p.DEX), white},
      {"Con", Decimal(p.CON), white},
      {"Cha", Decimal(p.CHA), white},
  });
  // Must follow the white captions above: ColourStats recolours only the statistics below their
  // permanent value and leaves the rest white.
  ColourStats();
  // For example, MaxHitPoints 37 gives the caption "/37".
  ShowLabels({
      {"CurHP", Decimal(p.HitPoints), {}},
      {"CurMana", Decimal(p.ManaPoints), {}},
      {"MaxHP", MaxPointsCaption(p.MaxHitPoints), {}},
      {"MaxMana", MaxPointsCaption(p.MaxManaPoints), {}},
  });
  DrawHPBar();
  DrawManaBar();
  ShowLabels({{"AC", Decimal(p.ArmourClass), {}}});
}

}  // namespace vx
