/*
 * Drives the new-player window through the simulated system. SetUp routes mouse, window keys and
 * text input to the game's handlers, builds and places the window, and starts name entry, so each
 * test begins with an empty, focused name box. Type sends one character per text event and
 * Backspace sends a press and release of key 14; both run DoEvents, so the handlers have acted
 * before the checks. The tests cover the blinking star, the name's length and character filter,
 * and what Roll and Start require.
 */
#include "player/new_player.h"

#include "core/state.h"
#include "game_test.h"
#include "kit/click.h"
#include "kit/shipped_gamedata.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "platform/utf8.h"
#include "player/player.h"

namespace vx {
namespace {

class NewPlayerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseShippedGameData();
    Display.MediaFolder = VEXHOLM_SOURCE_DIR "/media";
    Handlers().OnMouse = RouteMouse;
    Handlers().OnWindowKey = RouteWindowKey;
    Handlers().OnTextInput = RouteTextInput;
    Screens.CreatingPlayer = true;
    w = &CreateNewPlayerWindow();
    PlaceTopMost(*w, 1, 1, 1024, 768);
    StartNameEntry();
  }
  Control& Box() { return (*w)["NewPlayerName"]; }
  void ClickOn(const char* control) {
    ClickControl(*sys, *w, (*w)[control]);
    DoEvents();
  }
  // One key a character, as the keyboard sends them.
  void Type(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
      // PrefixBytes with a count of 1 gives the bytes of the next whole character, for example 2
      // for é, so no event splits a character.
      const size_t n = PrefixBytes(std::string_view(text).substr(i), 1);
      sys->Type(text.substr(i, n));
      i += n;
    }
    DoEvents();
  }
  void Backspace() {
    sys->Key(14, true);
    sys->Key(14, false);
    DoEvents();
  }
  Window* w = nullptr;
};

TEST_F(NewPlayerTest, TheEmptyBoxBlinksAStarThatTypingReplaces) {
  EXPECT_EQ(w->Focus, &Box());
  std::string shown;
  // Each 500 ms tick toggles the box between empty and a star, so four ticks read "_*_*"; the star
  // is only shown, since NameGiven stays false.
  for (int tick = 0; tick < 4; ++tick) {
    sys->now += 500;
    DoEvents();
    shown += Box().Text.empty() ? "_" : Box().Text;
  }
  EXPECT_EQ(shown, "_*_*");
  EXPECT_FALSE(NewPlayerScreen.NameGiven);
  Type("A");
  EXPECT_EQ(Box().Text, "A");
  EXPECT_EQ(Player.CharName, "A");
  EXPECT_TRUE(NewPlayerScreen.NameGiven);
  EXPECT_FALSE(NewPlayerCursorTimer().Enabled()) << "a name stops the blinking";
  // A typed star never reaches the name, whatever stands around it.
  Type("*b*");
  EXPECT_EQ(Box().Text, "Ab");
  EXPECT_EQ(Player.CharName, "Ab");
}

TEST_F(NewPlayerTest, DeletingTheNameLeavesNoNameAndNoBlink) {
  Type("Al");
  Backspace();
  Backspace();
  EXPECT_EQ(Box().Text, "");
  EXPECT_FALSE(NewPlayerScreen.NameGiven);
  EXPECT_EQ(Player.CharName, "");
  // Two seconds would cover four blink ticks, yet the box stays empty because deleting the name
  // does not re-enable the timer.
  sys->now += 2000;
  DoEvents();
  EXPECT_EQ(Box().Text, "") << "the blinking does not start again by itself";
}

TEST_F(NewPlayerTest, TheFourteenthCharacterIsRefused) {
  // Fourteen characters are typed one event at a time, and only the first 13 are kept.
  Type("Abcdefghijklmn");
  EXPECT_EQ(Box().Text, "Abcdefghijklm");
  EXPECT_EQ(Player.CharName, "Abcdefghijklm");
}

TEST_F(NewPlayerTest, TheBoxCountsCharactersAndTakesOnlyWhatTheSavedGamesCodePageHolds) {
  struct Case {
    const char* typed;
    const char* kept;
    bool oneEvent;  // all at once, as an input method hands over a word
  } cases[] = {
      {"Zo\u00EB \u00DCnderhill!", "Zo\u00EB \u00DCnderhill", false},  // the 14th character is refused
      {"Abcdefghijklm\u00E9", "Abcdefghijklm", false},
      {"Abcdefghijkl\u00E9", "Abcdefghijkl\u00E9", false},
      // Beyond Latin-1, the code page holds a few letters and signs.
      {"\u20AC\u0152\u0160\u017D\u0153\u0161\u017E\u0178\u0192\u2122\u2026\u00FF\u00BF",
       "\u20AC\u0152\u0160\u017D\u0153\u0161\u017E\u0178\u0192\u2122\u2026\u00FF\u00BF", false},
      {"\u0100\u4E2D\U0001F642\u011Ex", "x", false},                  // letters it lacks
      {"a\tb\x7f" "c\u0085d\u00A0e\u00ADf", "abcdef", false},          // controls, no-break space, soft hyphen
      {"a\u0100b\u4E2Dc", "abc", true},
      {"a\xC3" "b\xE2\x82" "c", "abc", true},                           // broken sequences
  };
  // SetText empties the box between cases, so each case starts from an empty name.
  for (const Case& c : cases) {
    SetText(Box(), "");
    if (c.oneEvent) {
      sys->Type(c.typed);
      DoEvents();
    } else {
      Type(c.typed);
    }
    EXPECT_EQ(Box().Text, c.kept) << c.typed;
    EXPECT_EQ(Player.CharName, c.kept) << c.typed;
  }
}

TEST_F(NewPlayerTest, RollWithoutANameOnlyFocusesTheNameBox) {
  // Focus is cleared first, so the check shows that Roll moves it to the box; nothing is rolled,
  // captioned or played.
  SetFocus(*w, nullptr);
  ClickOn("RollButton");
  EXPECT_EQ(w->Focus, &Box());
  EXPECT_FALSE(Screens.StatsRolled);
  EXPECT_EQ((*w)["NewSTR"].Caption, "");
  EXPECT_TRUE(sys->played.empty());
}

TEST_F(NewPlayerTest, RollShowsSixValuesInTheirRangesWithItsSound) {
  Type("Mirabel");
  // Fifty rolls give the ranges room to be breached; each caption must also match the Rolled field
  // it came from.
  for (int i = 0; i < 50; ++i) {
    ClickOn("RollButton");
    struct Range { const char* label; int lo, hi; int16_t PlayerState::*field; } ranges[] = {
        {"NewSTR", 8, 12, &PlayerState::RolledSTR}, {"NewINT", 11, 17, &PlayerState::RolledINT},
        {"NewWIS", 9, 15, &PlayerState::RolledWIS}, {"NewDEX", 9, 14, &PlayerState::RolledDEX},
        {"NewCON", 9, 14, &PlayerState::RolledCON}, {"NewCHA", 8, 14, &PlayerState::RolledCHA}};
    for (const Range& r : ranges) {
      int shown = std::stoi((*w)[r.label].Caption);
      EXPECT_GE(shown, r.lo) << r.label;
      EXPECT_LE(shown, r.hi) << r.label;
      EXPECT_EQ(shown, Player.*r.field) << r.label;
    }
  }
  EXPECT_TRUE(Screens.StatsRolled);
  EXPECT_EQ(sys->played.back(), SoundBufferFor("RollDie"));
}

TEST_F(NewPlayerTest, StartNeedsANameAndARoll) {
  // Without a name, Start only focuses the box; with a name but no roll, the window stays open and
  // no game starts.
  ClickOn("StartGame");
  EXPECT_EQ(w->Focus, &Box());
  EXPECT_TRUE(Screens.CreatingPlayer);
  Type("Mirabel");
  ClickOn("StartGame");
  EXPECT_TRUE(Screens.CreatingPlayer) << "a name but no roll: nothing happens";
  EXPECT_FALSE(Screens.GameRunning);
  EXPECT_TRUE(w->Visible);
}

TEST_F(NewPlayerTest, AfterADeathTheScreenIsEmptiedForTheNextCharacter) {
  Type("Mirabel");
  ClickOn("RollButton");
  // ClearNewPlayerScreen empties both the name box and the stat captions.
  ClearNewPlayerScreen();
  EXPECT_EQ(Box().Text, "");
  EXPECT_EQ((*w)["NewCHA"].Caption, "");
}

}  // namespace
}  // namespace vx
