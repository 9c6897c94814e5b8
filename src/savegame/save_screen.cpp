#include "savegame/save_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/state.h"
#include "core/timers.h"
#include "core/windows.h"
#include "dungeon/builder.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/utf8.h"
#include "player/new_character.h"
#include "player/screens.h"
#include "render/messages.h"
#include "render/playfield.h"
#include "render/status_panel.h"
#include "savegame/savegame.h"

namespace vx {

SaveScreenState SaveScreen;

SaveScreenCalls GameSaveCalls() { return {SaveGame, CheckSavedGame, LoadGame}; }
SaveScreenCalls SaveCalls = GameSaveCalls();

namespace {

constexpr Rect kScreenPlace{122, 107, 902, 662};
constexpr Color kScreenBlue{85, 85, 187};

Window& Me() { return CreateSaveGameWindow(); }
Control& NameBox() { return Me()[kSaveFileNameBox]; }
Control& FileList() { return Me()[kSaveGameList]; }

// A name is a file name of the disk, which holds UTF-8: every character
// is taken but the controls (C0, DEL and C1).
bool IsPrintable(char32_t c) { return c >= 0x20 && !(c >= 0x7F && c < 0xA0); }

void BlinkTick() {
  SetText(NameBox(), SaveScreen.BlinkOn ? "|" : "");
  SaveScreen.BlinkOn = !SaveScreen.BlinkOn;
}

void StartBlink() {
  Timer& t = SaveCursorTimer();
  t.SetInterval(kTextCursorBlink);
  t.SetEnabled(true);
}

// The name is what the box shows, less the blinking bar: typing begins
// behind the bar, and a typed bar is no part of a name either.
void NameChanged() {
  if (!Screens.SavingGame || Screens.LoadingGame) return;
  Control& box = NameBox();
  if (box.Text.empty() || box.Text == "|") {
    Saves.SaveFileName.clear();
    return;
  }
  SaveCursorTimer().SetEnabled(false);
  if (box.Text.find('|') != std::string::npos) {
    std::string clean = box.Text;
    clean.erase(std::remove(clean.begin(), clean.end(), '|'), clean.end());
    SetText(box, clean);  // runs this handler again with the clean text
    return;
  }
  Saves.SaveFileName = box.Text;
}

void ListClick() {
  Control& list = FileList();
  const int row = list.Selected;
  if (row < 1 || row > static_cast<int>(list.Rows.size())) return;
  const std::string name = list.Rows[static_cast<size_t>(row - 1)].Text;
  SaveCursorTimer().SetEnabled(false);
  // A listed name may be longer than a typed one; it is used whole.
  Control& box = NameBox();
  box.Text = name;
  MarkScreenDirty();
  Saves.SaveFileName = name;
  SaveScreen.Picked = name;
}

void Redraw() {
  MakePlayfield();
  DoEvents();
  BlitPrimSurf();
}

// The window goes and the pointer is let go, whatever closes it; the blink
// stops with it.
void HideScreen() {
  SaveCursorTimer().SetEnabled(false);
  HideWindow(Me());
  Sys().ConfinePointer({});
}

// The pointer stays shown or hidden as it was.
void CancelClick() {
  HideScreen();
  Screens.LoadingGame = false;
  Screens.SavingGame = false;
  if (Screens.GameRunning) Redraw();
}

// A refused name: why, in one red line; the box emptied and blinking
// again, the screen still up.
void RefuseName(const std::string& why) {
  ShowMessage(why, "Red");
  Control& box = NameBox();
  SetText(box, "");
  StartBlink();
  SetFocus(Me(), &box);
}

void SaveClick() {
  const std::string& name = Saves.SaveFileName;
  if (const std::string why = FileNameRefusal(name); !why.empty()) return RefuseName(why);
  SaveCalls.Save();
  Sys().ShowPointer(false);
  HideScreen();
  Screens.SavingGame = false;
  Screens.LoadingGame = false;
  if (Screens.GameRunning) {
    if (!Saves.SaveFailed) ShowMessage(">Game saved.", "Brown");
    Redraw();
  }
}

// The message window as it was. At the start menu nothing shows it, so
// what a failed load wrote there would only be left over for the next game.
void PutBackMessages(const MessageState& before) {
  WipeBMText();
  Messages = MessageState{};
  for (int n = 1; n <= 5; ++n)
    if (!before.MessageLines[n].Text.empty()) ShowMessage(before.MessageLines[n].Text, before.MessageLines[n].Colour);
}

// The failure's two lines, the last the load wrote.
std::string FailureLines() {
  std::vector<std::string> lines;
  for (int n = 1; n <= 5; ++n)
    if (!Messages.MessageLines[n].Text.empty()) lines.push_back(Messages.MessageLines[n].Text);
  if (lines.size() > 2) lines.erase(lines.begin(), lines.end() - 2);
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line.substr(line.rfind('>', 0) == 0 ? 1 : 0);
  return text;
}

// A load that fails leaves everything as it was: the game goes on where it
// stood, the start menu stays up with the pointer free. The menu has no
// message window, so there the two lines come in a box.
void LoadRefused(const MessageState& before) {
  HideScreen();
  Screens.LoadingGame = false;
  Screens.SavingGame = false;
  if (Screens.AtStartMenu) {
    const std::string why = FailureLines();
    PutBackMessages(before);
    Sys().MessageBox("Vexholm", why);
    return;
  }
  Sys().ShowPointer(false);
  if (Screens.GameRunning) Redraw();
}

void LoadClick() {
  if (SaveScreen.Picked.empty()) return;
  const std::string name = SaveScreen.Picked;
  // The file is read and checked before anything of the game is touched: a
  // failed load changes nothing, so the village is built only for a file
  // that loads. It is then loaded over the fresh village, as a load always
  // lands on a fresh game.
  Saves.SaveFileName = name;
  const MessageState before = Messages;
  SaveCalls.Check();
  if (Saves.SaveFailed) return LoadRefused(before);
  World.CurrentDepth = 0;
  ResetDisplayFlags();
  BuildLevel();
  // The file holds no depth: the panel's is the only label it does not write.
  ShowLabels({{"Depth", std::to_string(World.CurrentDepth), {}}});
  if (Screens.AtStartMenu) {
    InitNewPlayer();
    AcquireKeyboard();
    Screens.CreatingPlayer = false;
  }
  Saves.SaveFileName = name;
  SaveCalls.Load();

  Sys().ShowPointer(false);
  HideScreen();
  if (Screens.GameRunning) {
    if (!Saves.SaveFailed) ShowMessage(">Save game loaded.", "Brown");
    Redraw();
  }
  if (Screens.AtStartMenu) {
    if (Window* menu = FindWindow(kStartMenuWindow)) HideWindow(*menu);
    Window& main = ZandrekWin();
    main.Picture = main["Dashboard"].Picture;
    ShowWindow(main);
    Screens.AtStartMenu = false;
    Redraw();
    if (!Saves.SaveFailed) ShowMessage(">Save game loaded.", "Brown");
    Screens.CreatingPlayer = false;
    Screens.GameRunning = true;
    MainTimers().Timer1.SetEnabled(true);
  }
  Screens.AtStartMenu = false;
  Screens.LoadingGame = false;
  Screens.SavingGame = false;
}

void ActionClick() {
  if (Screens.LoadingGame) return LoadClick();
  if (Screens.SavingGame) return SaveClick();
}

Control& Button(Window& w, const char* name, int left, const char* caption) {
  Control& b = AddButton(w, name, left, 478, 141, 52, caption, {128, 128, 255});
  b.Font = {"Courier New", 15.75, true};
  return b;
}

// What every opener sets once the window is up.
void Prepare(bool saving) {
  Window& w = Me();
  w[kSaveTitleLabel].Caption = saving ? "SAVE A GAME" : "LOAD A GAME";
  w[kSaveActionButton].Caption = saving ? "SAVE" : "LOAD";
  // Each opening starts without a name: a save or load acts only on one
  // typed or clicked while the screen is up.
  SaveScreen.Picked.clear();
  Saves.SaveFileName.clear();
  Control& box = NameBox();
  box.Enabled = saving;
  SetText(box, "");
  Control& list = FileList();
  list.Folder = SaveFolder();
  RemoveStaleSaveTemporaries();
  RefreshFileList(list);
  if (saving) {
    StartBlink();
    SetFocus(w, &box);
  } else {
    SaveCursorTimer().SetEnabled(false);
    SetFocus(w, nullptr);
  }
  MarkScreenDirty();
}

void Show() { PlaceTopMost(Me(), kScreenPlace.Left, kScreenPlace.Top, 780, 555); }

bool IsOpen() { return Screens.SavingGame || Screens.LoadingGame; }

// The display was lost: a screen open for saving goes, one open for
// loading stays for the player's return.
void CloseForDisplayLoss() {
  if (!Screens.SavingGame) return;
  SaveCursorTimer().SetEnabled(false);
  HideWindow(Me());
  Screens.SavingGame = false;
}

void OpenForSaving() { OpenSavedGames(true); }

}  // namespace

Timer& SaveCursorTimer() {
  static FormTimer timer("SaveCursorTimer", kTextCursorBlink, BlinkTick);
  return timer;
}

std::string FileNameRefusal(const std::string& text) {
  if (text.find_first_not_of(' ') == std::string::npos) return ">Type a name for the saved game.";
  if (text == "." || text == "..") return ">\".\" and \"..\" cannot be file names.";
  if (text.find('/') != std::string::npos) return ">A file name cannot hold a slash (/).";
  for (std::size_t i = 0; i < text.size();)
    if (!IsPrintable(NextCodePoint(text, i))) return ">A file name cannot hold control characters.";
  if (SaveFileNameFor(text).size() > kMaxSaveFileNameBytes) return ">The name is too long for a file name.";
  return "";
}

Window& CreateSaveGameWindow() {
  if (Window* w = FindWindow(kSaveGameWindow)) return *w;
  Window& w = CreateWindow(kSaveGameWindow);
  w.BackColor = kScreenBlue;
  Control& title = w.Add(kSaveTitleLabel, ControlKind::Label, 295, 41, 190, 35);
  title.Caption = "SAVED GAMES";
  title.Font = {"Courier New", 21.75, true};
  title.Alignment = Align::Center;
  title.BackTransparent = true;
  Control& list = w.Add(kSaveGameList, ControlKind::FileList, 138, 92, 497, 301);
  list.Ending = ".sav";
  list.ForeColor = {255, 255, 255};
  list.BackColor = kScreenBlue;
  list.Font = {"Courier New", 12, false};
  list.RowHeight = 20;
  list.OnClick = ListClick;
  Control& box = w.Add(kSaveFileNameBox, ControlKind::TextBox, 139, 409, 496, 28);
  box.ForeColor = {255, 255, 255};
  box.BackColor = {128, 128, 128};
  box.Font = {"Courier New", 15.75, false};
  box.MaxLength = kMaxSaveNameLength;
  box.Accepts = IsPrintable;
  box.OnChange = NameChanged;
  Button(w, kSaveActionButton, 434, "LOAD").OnClick = ActionClick;
  Button(w, kSaveCancelButton, 610, "CANCEL").OnClick = CancelClick;
  return w;
}

void OpenSavedGames(bool saving) {
  (saving ? Screens.SavingGame : Screens.LoadingGame) = true;
  Sys().ShowPointer(true);
  OpenScreenAt(kScreenPlace, Show);
  Prepare(saving);
}

void OpenSavedGamesFromMenu() {
  Screens.LoadingGame = true;
  Screens.CreatingPlayer = false;
  OpenScreenAt(kScreenPlace, Show);
  Prepare(false);
}

const Screen kSaveGameScreen{
    .Window = kSaveGameWindow,
    .IsOpen = IsOpen,
    .HoldsKeys = true,
    .Open = OpenForSaving,
    .Close = CloseForDisplayLoss,
};

}  // namespace vx
