/*
 * Carries the program from opening the display to the start menu, and out again through one
 * shutdown. RunGame installs the pump's handlers, opens the display and calls Form_Load, which
 * shows the splash for about five seconds before Main loads the data and pictures and puts the
 * start menu up. Form_Terminate is the only way out: g_terminating stops it from running twice,
 * and g_menu_up chooses the exit status. ResetStartup clears both flags and MenuPictures.
 * TellStage reports each stage on standard error when SayStages has turned it on.
 */
#include "startup/startup.h"

#include <cstdio>
#include <string>

#include "shops/shop_screen.h"
#include "core/random.h"
#include "core/state.h"
#include "core/timers.h"
#include "core/numbers_text.h"
#include "core/windows.h"
#include "magic/spell_book.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/quit_signals.h"
#include "platform/sound.h"
#include "player/pack_screen.h"
#include "player/new_player.h"
#include "render/info_screens.h"
#include "render/light.h"
#include "render/playfield.h"
#include "render/quit_dialog.h"
#include "render/status_panel.h"
#include "savegame/save_screen.h"
#include "savegame/savegame.h"
#include "startup/load_data.h"
#include "startup/main_window.h"
#include "startup/resets.h"
#include "treasure/treasure.h"

namespace vx {

// Filled in by Main; the start menu's mouse-move handlers read it each time a button's picture
// changes.
StartMenuPictures MenuPictures;

namespace {
// Set when the one shutdown has begun. Per run.
bool g_terminating = false;
// Set once the start menu is up: from then on an end is the player's own.
// Per run.
bool g_menu_up = false;
// Whether TellStage speaks (VEXHOLM_SAY_STAGES). Per process.
bool g_say_stages = false;
}  // namespace

bool Terminated() { return g_terminating; }

void ResetStartup() {
  g_terminating = false;
  g_menu_up = false;
  MenuPictures = StartMenuPictures{};
}

void SayStages(bool on) { g_say_stages = on; }

// The flush makes each stage line visible at once to a process reading standard error.
void TellStage(const char* stage) {
  if (!g_say_stages) return;
  std::fprintf(stderr, "Vexholm: stage: %s\n", stage);
  std::fflush(stderr);
}

// Does nothing before the start menu window exists; otherwise it sets the button's picture and
// marks the screen for redraw.
static void SetButtonPicture(const char* button, const Surface& pic) {
  if (Window* w = FindWindow(kStartMenuWindow)) {
    (*w)[button].Picture = pic;
    MarkScreenDirty();
  }
}

// Moving over the menu's background puts every button back to its up picture, undoing whichever
// one was shown pressed.
static void AllButtonsUp() {
  SetButtonPicture("NewGame", MenuPictures.NewGameUp);
  SetButtonPicture("LoadGame", MenuPictures.LoadGameUp);
  SetButtonPicture("Exit", MenuPictures.ExitUp);
}

// The screen flags switch from the start menu to player creation before the new-player window is
// shown and the menu is hidden.
static void NewGameClick() {
  PlaySound("Button");
  Screens.AtStartMenu = false;
  Screens.StatsRolled = false;
  Screens.CreatingPlayer = true;
  ShowNewPlayer();
  if (Window* w = FindWindow(kStartMenuWindow)) HideWindow(*w);
  StartNameEntry();
}

// Unlike NewGameClick, this leaves AtStartMenu set and the menu window as it is.
static void LoadGameClick() {
  PlaySound("Button");
  Screens.StatsRolled = false;
  OpenSavedGamesFromMenu();
}

void CreateStartWindows() {
  // Each window is built only if it is absent, so a second call adds no duplicates.
  if (!FindWindow(kSplashWindow)) {
    Window& s = CreateWindow(kSplashWindow);
    // Place is left, top, right, bottom: 802 by 602 at (111, 83), which centres it on 1024 by 768,
    // since (1024 - 802) / 2 = 111 and (768 - 602) / 2 = 83.
    s.Place = {111, 83, 111 + 802, 83 + 602};
    s.TopMost = true;
    s.Add("Title", ControlKind::PictureBox, 0, 0, 802, 602);
  }
  if (!FindWindow(kStartMenuWindow)) {
    Window& m = CreateWindow(kStartMenuWindow);
    m.Caption = "Vexholm";
    m.Place = {1, 1, 1025, 769};
    m.OnMouseMove = [](int, int) { AllButtonsUp(); };
    // The member pointer picks which MenuPictures surface a button shows while the pointer is over
    // it.
    struct B { const char* name; int x, y, w, h; Surface StartMenuPictures::*down; void (*click)(); };
    const B buttons[] = {
        {"NewGame", 380, 394, 241, 60, &StartMenuPictures::NewGameDown, NewGameClick},
        {"LoadGame", 357, 487, 281, 60, &StartMenuPictures::LoadGameDown, LoadGameClick},
        {"Exit", 352, 577, 290, 60, &StartMenuPictures::ExitDown, Form_Terminate},
    };
    for (const B& b : buttons) {
      Control& c = m.Add(b.name, ControlKind::PictureBox, b.x, b.y, b.w, b.h);
      // The name and member pointer are copied into the closure because buttons is a local array
      // that ends with this block, and the handler runs long after.
      auto down = b.down;
      std::string name = b.name;
      c.OnMouseMove = [name, down](int, int) { SetButtonPicture(name.c_str(), MenuPictures.*down); };
      // Exit leads straight to the shutdown.
      c.OnClick = b.click;
    }
  }
  CreateQuitDialog();
}

// Runs in order: hide the main window, build the start windows, show the splash, hold it, then
// Main.
void Form_Load() {
  Window& main = ZandrekWin();
  HideWindow(main);
  CreateStartWindows();
  // Dereferenced without a check because CreateStartWindows has just made sure the splash exists.
  Window& splash = *FindWindow(kSplashWindow);
  splash["Title"].Picture = LoadUiPicture("splash.bmp");
  ShowWindow(splash);
  TellStage("splash");
  SplashWait();
  Main();
}

void SplashWait() {
  // Five seconds from the start's whole second, rounded half to even: 4.5 to
  // 5.5 seconds, on a clock that never wraps at midnight.
  double t0 = RoundHalfEven(static_cast<double>(Sys().Ticks()) / 1000.0);
  uint64_t until = static_cast<uint64_t>((t0 + 5) * 1000.0);
  uint64_t now = Sys().Ticks();
  // If the deadline has already passed, the wait is zero rather than an unsigned wrap.
  RunModalFor(until > now ? static_cast<uint32_t>(until - now) : 0);
}

void Main() {
  if (Window* s = FindWindow(kSplashWindow)) {
    HideWindow(*s);
    (*s)["Title"].Picture = Surface{};  // never shown again: its 2 MB go back
  }
  // Timer1 is enabled only after the display, tables, sound and data are set up, so its first tick
  // finds them ready.
  Init();
  InitTrigTables();
  InitSound();
  LoadGameData();
  LoadTreasureList();
  InitNormalTable();
  Screens.AtStartMenu = true;
  MainTimers().Timer1.SetEnabled(true);
  InitKeyboard();

  Window& menu = *FindWindow(kStartMenuWindow);
  menu.Picture = LoadUiPicture("startmenu.bmp");
  MenuPictures.NewGameUp = LoadUiPicture("newgame_up.bmp");
  MenuPictures.NewGameDown = LoadUiPicture("newgame_down.bmp");
  MenuPictures.LoadGameUp = LoadUiPicture("loadgame_up.bmp");
  MenuPictures.LoadGameDown = LoadUiPicture("loadgame_down.bmp");
  MenuPictures.ExitUp = LoadUiPicture("exit_up.bmp");
  MenuPictures.ExitDown = LoadUiPicture("exit_down.bmp");
  ZandrekWin()["Dashboard"].Picture = LoadUiPicture("dashboard.bmp");
  AllButtonsUp();
  Sys().ShowPointer(true);
  // Matches the menu's Place of {1, 1, 1025, 769} at 1024 by 768.
  PlaceTopMost(menu, 1, 1, 1024, 768);
  // Called last, so a quit that arrives during any of the loading above still counts as an end
  // before the menu was up.
  MarkStartMenuUp();
}

void MarkStartMenuUp() {
  g_menu_up = true;
  TellStage("start menu");
}

void ShowNewPlayer() {
  Window& w = CreateNewPlayerWindow();
  PlaceTopMost(w, 1, 1, 1024, 768);
}

void Form_Terminate() {
  // Unloading the main window enters here again; one teardown is enough.
  if (g_terminating) return;
  g_terminating = true;
  // An end before the start menu was up is no clean start, whatever asked
  // for it: it says why and fails.
  const int status = g_menu_up ? 0 : 1;
  if (!g_menu_up) {
    // A zero signal means no signal asked for the end, so the closed window is blamed.
    const int signal = QuitSignal();
    const std::string why = signal ? QuitSignalName(signal) + " asked the game to end" : "the game's window was closed";
    std::fprintf(stderr, "Vexholm: %s before the start menu was up.\n", why.c_str());
    std::fflush(stderr);
  }
  // The display and sound are released before the windows are unloaded; the pointer is set free
  // and shown again before the process ends with the chosen status.
  Sys().CloseDisplay();
  ReleaseDisplay();
  ReleaseSound();
  for (const char* name : {kMainWindow, kSplashWindow, kInventoryWindow, kAboutWindow, kHelpWindow, kShopWindow,
                           kSpellsWindow, kKeyboardWindow, kExitWindow, kStartMenuWindow, kSaveGameWindow,
                           kNewPlayerWindow})
    if (Window* w = FindWindow(name)) UnloadWindow(*w);
  Sys().ConfinePointer({});
  Sys().ShowPointer(true);
  Sys().Exit(status);
}

ScreenOrderState GameScreenOrder() {
  return {{&kPackScreen, &kHelpScreen, &kAboutScreen, &kSpellBookScreen, &kShopScreen, &kKeyboardScreen,
           &kQuitDialog, &kSaveGameScreen}};
}

// OnQuit leads to Form_Terminate, so a quit from the pump takes the same single shutdown path as
// the Exit button.
void InstallHandlers() {
  ScreenOrder = GameScreenOrder();
  InstallResets();
  Handlers().OnMouse = RouteMouse;
  Handlers().OnWindowKey = RouteWindowKey;
  Handlers().OnTextInput = RouteTextInput;
  Handlers().OnQuit = Form_Terminate;
  InstallTimerHandlers();
}

void RunGame() {
  InstallHandlers();
  std::string err;
  // InstallHandlers has run before this, so a quit event dispatched on failure reaches
  // Form_Terminate through OnQuit.
  if (!Sys().OpenDisplay(err)) {
    // Asked to end while the window was being opened: that is the end asked
    // for, not a fault.
    if (const int signal = Sys().TakeQuitRequest()) {
      Event quit;
      quit.type = EventType::Quit;
      quit.code = signal;
      DispatchEvent(quit);
    }
    FatalBox("Could not start game.\n\n" + err);
  }
  EnsureSaveFolder();
  // The present hook and the 1024 by 768 primary surface are in place before Form_Load shows the
  // first window.
  PresentHook = PresentScreen;
  Display.PrimarySurface = Surface(1024, 768, 0);
  Display.Created = true;
  Form_Load();
  ShowWindow(ZandrekWin());
  // The loop never ends by itself; the program leaves it only through the exit that Form_Terminate
  // makes.
  for (;;) PumpOnce();
}

}  // namespace vx
