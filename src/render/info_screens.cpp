/*
 * Builds and opens three information windows over the play field: the help text, the keyboard
 * picture and the about box with credits read from a file. Each window is made by its factory on
 * first request and found again by name later, so its controls are built once per run. Opening
 * sets a Screens flag, moves and confines the pointer and raises the window. The Screen records at
 * the end tie each flag to its open, close and Esc functions and to the keys let through while it
 * is up.
 */
#include "render/info_screens.h"

#include <fstream>
#include <map>

#include "core/state.h"
#include "core/windows.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "render/playfield.h"

namespace vx {

namespace {

// Shown one per line in the help text box; the empty entries give blank lines.
constexpr const char* kHelpLines[] = {
    "F1 - HELP - Esc to exit",
    "F2 - About this game",
    "F5 - Save Game",
    "F8 - Load Game",
    " O - Open Door/Chest",
    " C - Close Door",
    " D - Drop Item / Down Stairs ",
    " G - Get Item",
    " I - Inventory List",
    " W - Wear/Wield an Item - Up/Down + Spacebar to select",
    " Q - Quaff a Potion",
    " T - Take Off an Item + (A - K) to select Item",
    " M - Magic Spell Casting",
    " U - Up Stairs",
    " P - Peer at Gem",
    " S - Search for Secret Door / Sell (in Shop)",
    " L - Learn New Spell",
    " B - Buy (in Shop)",
    " K - Keyboard layout map",
    " J - Jam a door with Spike",
    " ~ or 1 - Run  (+ Direction)",
    " R - Read a Scroll",
    " E - Eat something",
    " X - Exchange weapon",
    " A - Aim and fire a Wand or Staff",
    "",
    "SHIFT + T - Tunnel",
    "SHIFT + D - Disarm a Trap",
    "",
    "",
    " ESC - Exit Game",
};

// Opens `w` at (x, y) the way the screens open: pointer to the middle,
// confined to the window, the window top-most.
void OpenAt(Window& w, int x, int y, int width, int height) {
  Sys().MovePointer(512, 384);
  // For the help screen this confines the pointer to 172,119 through 972,758.
  Sys().ConfinePointer({x, y, x + width, y + height});
  PlaceTopMost(w, x, y, width, height);
}

// FindWindow comes first, so a second call returns the window already built with its controls.
Window& HelpWindow() {
  if (Window* w = FindWindow(kHelpWindow)) return *w;
  Window& w = CreateWindow(kHelpWindow);
  w.Caption = "Help";
  w.BackColor = {0, 0, 0};
  w.Picture = LoadUiPicture("help.bmp");
  Control& text = w.Add(kHelpTextBox, ControlKind::TextBox, 48, 56, 593, 537);
  text.ForeColor = {0, 255, 0};
  text.BackColor = {0, 0, 0};
  text.Font = {"Courier", 12, false};
  text.Enabled = false;  // the window takes no input
  Control& layout = w.Add(kHelpLayoutLabel, ControlKind::Label, 648, 512, 132, 80);
  layout.Caption = "THIS LAYOUT IS FOR A STANDARD (US) QWERTY KEYBOARD ";
  layout.ForeColor = {0, 192, 0};
  layout.Font = {"Courier", 12, true};
  layout.WordWrap = true;
  w.Add("Picture2", ControlKind::PictureBox, 208, 16, 393, 41).Picture = LoadUiPicture("help_title.bmp");
  w.Add("Picture1", ControlKind::PictureBox, 352, 472, 145, 121).Picture = LoadUiPicture("help_keypad.bmp");
  // Filled when the window is first loaded; later openings show it again.
  w.OnLoad = [] { (*FindWindow(kHelpWindow))[kHelpTextBox].Text += HelpText(); };
  return w;
}

// Built once, like the help window; it holds only the keyboard picture.
Window& KeyboardWindow() {
  if (Window* w = FindWindow(kKeyboardWindow)) return *w;
  Window& w = CreateWindow(kKeyboardWindow);
  w.Caption = "Keyboard layout";
  w.BackColor = {0, 0, 0};
  w.Add("Picture1", ControlKind::PictureBox, 8, 8, 772, 385).Picture = LoadUiPicture("keyboard.bmp");
  return w;
}

// The credit texts under their labels' names, from "credits.txt".
std::map<std::string, std::string> ReadCredits() {
  std::map<std::string, std::string> texts;
  std::ifstream in(MediaPath("credits.txt"));
  std::string line, section;
  while (std::getline(in, line)) {
    // Drops the '\r' of a CRLF file so that the section test below sees ']' as the last character.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    // Lines before any header go under the empty name, and a missing file yields an empty map.
    // Example: lines "[Link]", "a", "b" make texts["Link"] equal "a", a newline, "b".
    std::string& t = texts[section];
    t += (t.empty() ? "" : "\n") + line;
  }
  return texts;
}

Window& AboutWindow() {
  if (Window* w = FindWindow(kAboutWindow)) return *w;
  Window& w = CreateWindow(kAboutWindow);
  w.BackColor = {128, 128, 128};
  // Shared style for the four captions (transparent back, wrapping, one font); the title then
  // takes its own font.
  auto label = [&w](const char* name, int x, int y, int width, int height, Color fg) -> Control& {
    Control& c = w.Add(name, ControlKind::Label, x, y, width, height);
    c.ForeColor = fg;
    c.BackTransparent = true;
    c.Font = {"MS Sans Serif", 8.25, false};
    c.WordWrap = true;
    return c;
  };
  label("Title", 16, 24, 352, 32, {255, 255, 255}).Font = {"Arial", 15.75, true};
  label("Credits", 16, 80, 347, 78, {255, 255, 255});
  label("Others", 16, 208, 347, 72, {255, 255, 255});
  label("Link", 16, 296, 355, 24, {192, 192, 255});
  w.Add("Picture1", ControlKind::PictureBox, 56, 328, 273, 57).Picture = LoadUiPicture("about.bmp");
  Control& ok = AddButton(w, kAboutOk, 304, 424, 84, 23, "Aha", {192, 192, 192}, true);
  ok.Font = {"MS Sans Serif", 8.25, false};
  // Clicking runs CloseAboutBox, which also redraws the play field.
  ok.OnClick = CloseAboutBox;
  w.OnLoad = [] {
    Window& me = *FindWindow(kAboutWindow);
    me["Title"].Caption = "Vexholm v1.0";
    auto credits = ReadCredits();
    // operator[] yields an empty caption for any section the file lacks.
    me["Credits"].Caption = credits["Credits"];
    me["Others"].Caption = credits["Others"];
    me["Link"].Caption = credits["Link"];
  };
  return w;
}

}  // namespace

const std::string& HelpText() {
  // Built once on the first call and kept for the run.
  static const std::string text = [] {
    std::string t;
    for (const char* line : kHelpLines) t += std::string(line) + "\r\n";
    return t;
  }();
  return text;
}

void OpenHelpScreen() {
  Screens.HelpOpen = true;
  OpenAt(HelpWindow(), 172, 119, 800, 639);
}

void OpenKeyboardScreen() {
  Screens.KeyboardOpen = true;
  OpenAt(KeyboardWindow(), 100, 100, 789, 404);
}

void OpenAboutBox() {
  Screens.AboutOpen = true;
  // Only the about box shows the pointer, since its button is clicked; CloseAboutBox hides it
  // again.
  Sys().ShowPointer(true);
  OpenAt(AboutWindow(), 250, 150, 408, 463);
}

void CloseAboutBox() {
  if (Window* w = FindWindow(kAboutWindow)) HideWindow(*w);
  Screens.AboutOpen = false;
  // Redraws the play field where the box was, letting pending events run between building and
  // blitting.
  MakePlayfield();
  DoEvents();
  BlitPrimSurf();
  Sys().ShowPointer(false);
  // The pointer would stay confined to where the box was: let it go.
  Sys().ConfinePointer({});
  SwallowPendingKey();
}

namespace {

// While the help or the keyboard picture is up only these keys act: Esc
// closes it, its own key shows it again, the rest only pass the turn (X
// swaps the weapons).
constexpr std::string_view kHelpLetsThrough[] = {"DIK_ESC", "DIK_F1",  "DIK_F",  "DIK_H",
                                                 "DIK_X",   "DIK_F11", "DIK_F12", kInTrouble};
// Differs from the help's list only in K for F1.
constexpr std::string_view kKeyboardLetsThrough[] = {"DIK_ESC", "DIK_K",   "DIK_F",  "DIK_H",
                                                     "DIK_X",   "DIK_F11", "DIK_F12", kInTrouble};

bool HelpOpen() { return Screens.HelpOpen; }
// Close hides the window, while Esc goes through CloseScreenWindow instead; both clear the flag
// first.
void CloseHelp() {
  Screens.HelpOpen = false;
  HideScreenWindow(kHelpWindow);
}
void EscHelp() {
  Screens.HelpOpen = false;
  CloseScreenWindow(kHelpWindow);
}

bool KeyboardOpen() { return Screens.KeyboardOpen; }
void CloseKeyboard() {
  Screens.KeyboardOpen = false;
  HideScreenWindow(kKeyboardWindow);
}
void EscKeyboard() {
  Screens.KeyboardOpen = false;
  CloseScreenWindow(kKeyboardWindow);
}

// Only hides the window and clears the flag, without the redraw that CloseAboutBox does.
bool AboutOpen() { return Screens.AboutOpen; }
void CloseAbout() {
  Screens.AboutOpen = false;
  HideScreenWindow(kAboutWindow);
}

}  // namespace

// Guard lists the keys that still act while the screen is open.
const Screen kHelpScreen{
    .Window = kHelpWindow,
    .IsOpen = HelpOpen,
    .Guard = {kHelpLetsThrough, true},
    .Open = OpenHelpScreen,
    .Close = CloseHelp,
    .Esc = EscHelp,
};

const Screen kKeyboardScreen{
    .Window = kKeyboardWindow,
    .IsOpen = KeyboardOpen,
    .Guard = {kKeyboardLetsThrough, true},
    .Open = OpenKeyboardScreen,
    .Close = CloseKeyboard,
    .Esc = EscKeyboard,
};

// Gives no guard list and no Esc handler, unlike the help and keyboard screens.
const Screen kAboutScreen{
    .Window = kAboutWindow,
    .IsOpen = AboutOpen,
    .HoldsKeys = true,
    .Open = OpenAboutBox,
    .Close = CloseAbout,
};

}  // namespace vx
