/*
 * Runs the character-creation window: a name box, six statistic labels and the Roll and Start
 * picture buttons. The window is built on first use and reached through Me(). A form timer blinks
 * a star in the empty name box until a real name is typed, and every change to the box passes
 * through NameChanged, which keeps NameGiven and Player.CharName in step. Roll shows a fresh roll;
 * Start needs both a name and a roll, then makes the character, builds the level and hands play to
 * the main window.
 */
#include "player/new_player.h"

#include <algorithm>

#include "core/state.h"
#include "core/windows.h"
#include "dungeon/builder.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/cp1252.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "player/new_character.h"
#include "player/player.h"
#include "player/test_start.h"
#include "render/messages.h"
#include "render/status_panel.h"
#include "render/story.h"

namespace vx {

NewPlayerScreenState NewPlayerScreen;

namespace {

// The six value labels, in StatRoll's order STR, INT, WIS, DEX, CON, CHA; RollClick fills them and
// ClearNewPlayerScreen empties them in this order.
constexpr const char* kValueLabels[] = {"NewSTR", "NewINT", "NewWIS", "NewDEX", "NewCON", "NewCHA"};

// Every access goes through CreateNewPlayerWindow, which builds the window on the first call and
// afterwards only finds it.
Window& Me() { return CreateNewPlayerWindow(); }
Control& NameBox() { return Me()["NewPlayerName"]; }

void NameChanged() {
  Control& box = NameBox();
  const std::string& text = box.Text;
  // The blink writes "" and "*" into the box, so neither counts as a name; any other text stops
  // the blink and unlocks Roll and Start.
  if (!text.empty() && text != "*") {
    NewPlayerCursorTimer().SetEnabled(false);
    NewPlayerScreen.NameGiven = true;
    // The blink's star may still be in the box when typing begins; a typed
    // star is refused too, so a name never holds one.
    if (text.find('*') != std::string::npos) {
      std::string clean = text;
      clean.erase(std::remove(clean.begin(), clean.end(), '*'), clean.end());
      SetText(box, clean);  // runs this handler again with the clean text
      return;
    }
  } else {
    NewPlayerScreen.NameGiven = false;
  }
  // CharName follows the box on every change, including the blink's "" and "*"; only NameGiven
  // decides whether a name was given.
  Player.CharName = box.Text;
}

// BlinkOn starts false, so the first tick writes "" and the second "*". Each write runs
// NameChanged, which keeps NameGiven false while the box only blinks.
void BlinkTick() {
  SetText(NameBox(), NewPlayerScreen.BlinkOn ? "*" : "");
  NewPlayerScreen.BlinkOn = !NewPlayerScreen.BlinkOn;
}

void RollClick() {
  // Without a name the click only moves the focus to the box; each accepted click replaces the
  // previous roll.
  if (!NewPlayerScreen.NameGiven) {
    SetFocus(Me(), &NameBox());
    return;
  }
  PlaySound("RollDie");
  const StatRoll roll = RollStats();
  const int16_t values[] = {roll.STR, roll.INT, roll.WIS, roll.DEX, roll.CON, roll.CHA};
  for (int i = 0; i < 6; ++i) Me()[kValueLabels[i]].Caption = std::to_string(values[i]);
  MarkScreenDirty();
  Screens.StatsRolled = true;
}

void StartClick() {
  if (!NewPlayerScreen.NameGiven) {
    SetFocus(Me(), &NameBox());
    return;
  }
  // With a name but no roll the click does nothing, not even a sound.
  if (!Screens.StatsRolled) return;
  NewPlayerCursorTimer().SetEnabled(false);
  PlaySound("Button");
  // InitNewPlayer reads the name and the roll left in Player, so both checks above must pass
  // first.
  InitNewPlayer();
  ApplyTestStartCharacter();
  ResetDisplayFlags();
  BuildLevel();
  FinishTestStart();
  Screens.CreatingPlayer = false;
  Screens.GameRunning = true;
  Sys().ShowPointer(false);
  HideWindow(Me());
  Window& main = ZandrekWin();
  // The main window's background takes the picture of its Dashboard control before the fade-in
  // shows it.
  main.Picture = main["Dashboard"].Picture;
  FadeIn();
  ShowMessage(">Another day in another world...", "Brown");
  ShowMessage(">Press F1 for Help", "Brown");
  AcquireKeyboard();
}

// Every label on the screen is 28 pixels high, bold Courier New, black on a transparent back;
// callers change the height or alignment on the returned control.
Control& Caption(Window& w, const std::string& name, int x, int y, int width, const std::string& text, double size) {
  Control& c = w.Add(name, ControlKind::Label, x, y, width, 28);
  c.Caption = text;
  c.Font = {"Courier New", size, true};
  c.ForeColor = {0, 0, 0};
  c.BackTransparent = true;
  return c;
}

}  // namespace

Timer& NewPlayerCursorTimer() {
  static FormTimer timer("CursorTimer", kTextCursorBlink, BlinkTick);
  return timer;
}

Window& CreateNewPlayerWindow() {
  if (Window* w = FindWindow(kNewPlayerWindow)) return *w;
  Window& w = CreateWindow(kNewPlayerWindow);
  w.BackColor = {160, 160, 160};
  Caption(w, "Title", 0, 120, 1024, "Create a new player", 24).Height = 44;
  w["Title"].Alignment = Align::Center;
  Caption(w, "NameCaption", 300, 230, 120, "Name :", 15.75);
  Control& box = w.Add("NewPlayerName", ControlKind::TextBox, 420, 228, 300, 30);
  box.MaxLength = kMaxCharNameLength;
  // The saved game keeps the name in a single-byte code page.
  box.Accepts = IsPrintableWindows1252;
  box.Font = {"Courier New", 15.75, true};
  box.ForeColor = {0, 0, 0};
  box.BackColor = {255, 255, 255};
  box.OnChange = NameChanged;
  const char* captions[] = {"STR :", "INT :", " WIS :", "DEX :", "CON :", "CHA :"};
  for (int i = 0; i < 6; ++i) {
    const int y = 300 + 40 * i;
    Caption(w, std::string("Caption") + captions[i], 400, y, 100, captions[i], 15.75);
    Caption(w, kValueLabels[i], 500, y, 60, "", 15.75).Alignment = Align::Right;
  }
  Control& roll = AddPictureButton(w, "RollButton", 330, 570, 160, 48, LoadUiPicture("roll_up.bmp"),
                                   LoadUiPicture("roll_over.bmp"), LoadUiPicture("roll_down.bmp"));
  roll.OnClick = RollClick;
  Control& start = AddPictureButton(w, "StartGame", 534, 570, 160, 48, LoadUiPicture("start_up.bmp"),
                                    LoadUiPicture("start_over.bmp"), LoadUiPicture("start_down.bmp"));
  start.OnClick = StartClick;
  return w;
}

void StartNameEntry() {
  Window& w = Me();
  SetFocus(w, &NameBox());
  Timer& t = NewPlayerCursorTimer();
  t.SetInterval(kTextCursorBlink);
  t.SetEnabled(true);
}

void ClearNewPlayerScreen() {
  Window& w = Me();
  SetText(w["NewPlayerName"], "");
  for (const char* name : kValueLabels) w[name].Caption.clear();
  // Emptying the box through SetText runs NameChanged, so NameGiven becomes false and CharName
  // becomes "".
  MarkScreenDirty();
}

}  // namespace vx
