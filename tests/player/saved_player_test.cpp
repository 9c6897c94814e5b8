// The player's part of a saved game: every field back as saved, what a load
// computes again, what it leaves alone, and the status panel it redraws.
#include <gtest/gtest.h>

#include "player/skills.h"
#include "savegame/save_fixture.h"

namespace vx {
namespace {

using SavedPlayerTest = SaveTest;

// A character whose every saved field holds a value of its own, the 16-bit
// and 32-bit fields at the ends of their range.
void MakeDistinctPlayer() {
  PlayerState& p = Player;
  p.CharName = "R\xC3\xA9na Vex";  // an accented letter travels through the code page
  PlacePlayer(128, 80);
  p.WalkFrame = NamedTiles.WizardDown2;
  p.ExpLevel = 40;
  p.ExpPoints = 2147483647;
  p.AfraidTurns = 3, p.BlindTurns = 4, p.PlayerSpeed = 11, p.HastedTurns = 5, p.SlowedTurns = 6;
  p.SeeInvisible = true, p.Stealthy = false, p.Regeneration = true;
  p.SenseRadius = 7;
  p.ResistFire = true, p.ResistAcid = false, p.ResistCold = true, p.ResistLightning = true;
  p.ImmuneAcid = true, p.ImmuneCold = false, p.ImmuneFire = true;
  p.FreeAction = true, p.Aggravation = true, p.FeatherFall = false;
  p.SustainSTR = true, p.SustainINT = false, p.SustainWIS = true, p.SustainCON = false, p.SustainDEX = true,
  p.SustainCHA = false, p.SustainAll = true;
  p.WornModSTR = -3, p.WornModINT = 2, p.WornModCHA = -1, p.WornModCON = 300, p.WornModDEX = -32768,
  p.WornModWIS = 32767;
  p.WornSearch = -2, p.WornStealth = 9;
  p.SpareWornFlag = true;
  p.PoisonedTurns = 255, p.ParalysedTurns = 1, p.ConfusedTurns = 2, p.DeepestDepth = 25;
  p.Drunkenness = 12;
  p.GoldPieces = -2147483647 - 1;
  p.MaxSTR = 18, p.MaxINT = 17, p.MaxWIS = 16, p.MaxDEX = 15, p.MaxCON = 14, p.MaxCHA = 13;
  p.STR = 8, p.INT = 16, p.WIS = 15, p.DEX = 14, p.CON = 13, p.CHA = 12;
  p.HitPoints = -32768, p.ManaPoints = 32767, p.MaxHitPoints = 32767, p.MaxManaPoints = 1;
  p.Luck = -5, p.Fighting = 33, p.SavingBase = 21;
  p.SpellsKnown = 2;
  p.SpellsToLearn = 4;
  p.Disarm = 5, p.Perception = 6, p.Searching = 7, p.PerceptionBase = 8;
  p.ArmourClass = 255;
}

TEST_F(SavedPlayerTest, EverySavedFieldComesBackAndTheRestIsTheRunningGames) {
  MakeDistinctPlayer();
  ASSERT_TRUE(Save("roundtrip")) << testing::PrintToString(MessagesShown());
  const PlayerState saved = Player;
  const auto savedSpells = LearnedSpells;
  const auto savedTable = SpellTable;

  // The game the load lands on: another character, with values the file
  // does not hold.
  MakeSmallGame();
  Player.HeroismTurns = 9;
  Player.AsleepTurns = 2;
  Player.ExpCap = 1234;
  Player.SpellsAllowed = 6;
  Player.PrevPlayerX = 3;
  Player.BlindCurse = true;
  SpellTable[2].Learned = true;
  LearnedSpells[4] = SpellTable[2].Name;
  const PlayerState running = Player;
  ASSERT_TRUE(Load("roundtrip.sav")) << testing::PrintToString(MessagesShown());

  // Expected: the saved character, with the fields a save leaves out from
  // the running game, and the skills computed again from the loaded values.
  PlayerState expected = saved;
  for (int16_t PlayerState::*f : {&PlayerState::PrevPlayerX, &PlayerState::PrevPlayerY, &PlayerState::SpellsAllowed,
                                  &PlayerState::AsleepTurns, &PlayerState::WeakenedTurns, &PlayerState::Invulnerable,
                                  &PlayerState::HeroismTurns, &PlayerState::AwesomenessTurns,
                                  &PlayerState::SeeInvisibleTurns, &PlayerState::ResistFireTurns,
                                  &PlayerState::ResistColdTurns, &PlayerState::RolledSTR, &PlayerState::RolledINT,
                                  &PlayerState::RolledWIS, &PlayerState::RolledDEX, &PlayerState::RolledCON,
                                  &PlayerState::RolledCHA, &PlayerState::HPRegenCount, &PlayerState::ManaRegenCount,
                                  &PlayerState::HPRegenInterval, &PlayerState::ManaRegenInterval})
    expected.*f = running.*f;
  expected.ExpCap = running.ExpCap;
  expected.BlindCurse = running.BlindCurse;
  expected.TeleportCurse = running.TeleportCurse;
  {
    const PlayerState loaded = Player;
    Player = expected;
    UpdateSkills();
    expected = Player;
    Player = loaded;
  }
  EXPECT_EQ(PlayerSnapshot(Player), PlayerSnapshot(expected));
  EXPECT_NE(Player.Disarm, 5) << "the saved Disarm is replaced by the computed one";
  for (int i = 1; i <= kMaxSpells; ++i) {
    EXPECT_EQ(SpellTable[i].Learned, savedTable[i].Learned) << i;
    EXPECT_EQ(SpellTable[i].Forgotten, savedTable[i].Forgotten) << i;
  }
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(LearnedSpells[i], savedSpells[i]) << i;
}

TEST_F(SavedPlayerTest, ForgottenSpellsTravelWithTheRemembered) {
  // Remembered 1 and 3, forgotten 5: three names after the flags.
  ASSERT_TRUE(Save("forgot"));
  LearnedSpells = {};
  for (SpellInfo& s : SpellTable) s.Learned = s.Forgotten = false;
  ASSERT_TRUE(Load("forgot.sav")) << testing::PrintToString(MessagesShown());
  EXPECT_EQ(Player.SpellsKnown, 2);
  EXPECT_EQ(LearnedSpells[1], SpellTable[1].Name);
  EXPECT_EQ(LearnedSpells[2], SpellTable[3].Name);
  EXPECT_EQ(LearnedSpells[3], SpellTable[5].Name);
  EXPECT_EQ(LearnedSpells[4], "");
  EXPECT_TRUE(SpellTable[5].Forgotten);
  EXPECT_TRUE(SpellTable[5].Learned);
  EXPECT_FALSE(SpellTable[3].Forgotten);
}

TEST_F(SavedPlayerTest, WithNoSpellForgottenTheBytesAreThePlainLayout) {
  SpellTable[5].Learned = SpellTable[5].Forgotten = false;
  LearnedSpells[3] = "";
  const std::vector<uint8_t> plain = PlainImage();
  const std::size_t flags = kSaveDataStart + 1 + 4 + 111;
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(plain[flags + 2 * i], i == 0 || i == 2 ? 255 : 0) << "Learned of spell " << i + 1;
    EXPECT_EQ(plain[flags + 2 * i + 1], 0) << "Forgotten of spell " << i + 1;
  }
  std::size_t at = flags + 32;
  for (int i : {1, 3}) {
    const std::string& name = SpellTable[i].Name;
    ASSERT_EQ(plain[at], name.size());
    EXPECT_EQ(std::string(plain.begin() + at + 1, plain.begin() + at + 1 + name.size()), name);
    at += 1 + name.size();
  }
  EXPECT_EQ(plain[at], Player.SpellsToLearn) << "the fields after the names follow at once";
  EXPECT_EQ(plain[at + 5], Player.ArmourClass);
}

TEST_F(SavedPlayerTest, ALoadRedrawsTheStatusPanel) {
  Player.ExpLevel = 7;
  Player.MaxHitPoints = 60;
  Player.HitPoints = 50;
  Player.STR = 7;   // below half of 16: red
  Player.DEX = 13;  // below 14: the drained colour
  Player.GoldPieces = 4321;
  ASSERT_TRUE(Save("panel"));
  MakeSmallGame();
  Player.MaxHitPoints = 12;
  Window& w = ZandrekWin();
  w["Con"].ForeColor = {255, 0, 0};  // left red by the game before the load
  ASSERT_TRUE(Load("panel.sav"));
  EXPECT_EQ(w["PlayerName"].Caption, "Ayla");
  EXPECT_EQ(w["PlayerLevel"].Caption, "7");
  EXPECT_EQ(w["PlayerTitle"].Caption, Titles[7]);
  EXPECT_EQ(w["MaxHP"].Caption, "/60");
  EXPECT_EQ(w["CurHP"].Caption, "50");
  EXPECT_EQ(w["MaxMana"].Caption, "/7");
  EXPECT_EQ(w["Gold"].Caption, "4321");
  EXPECT_EQ(w["Str"].Caption, "7");
  EXPECT_EQ(w["AC"].Caption, "9");
  EXPECT_EQ(w["Str"].ForeColor, (Color{255, 0, 0}));
  EXPECT_EQ(w["Dex"].ForeColor, (Color{240, 206, 84}));
  EXPECT_EQ(w["Con"].ForeColor, (Color{255, 255, 255})) << "a stat at its maximum is not left red";
  // 50 of 60 over a game whose maximum was 12: the bar five-sixths full.
  const Surface& bar = w["HPBar"].Picture;
  ASSERT_FALSE(bar.Empty());
  const int y = bar.h - 1;
  int lit = 0;
  while (lit < bar.w && bar.At(lit, y) == Color{255, 51, 51}.ToPixel()) ++lit;
  EXPECT_NEAR(lit, bar.w * 5.0 / 6.0, 1.5) << "of " << bar.w;
}

}  // namespace
}  // namespace vx
