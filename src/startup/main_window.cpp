#include "startup/main_window.h"

#include "commands/dispatcher.h"
#include "commands/running.h"
#include "core/random.h"
#include "core/screens.h"
#include "core/state.h"
#include "core/timers.h"
#include "core/windows.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "player/inventory_window.h"
#include "player/screens.h"
#include "render/playfield.h"
#include "render/status_panel.h"
#include "render/walk.h"
#include "savegame/save_screen.h"

namespace vx {

void (*KeyDispatcher)() = ProcessKey;

namespace {

// True while Timer1 has closed the screens and waits for the display.
bool g_watching_display = false;

void Hide(const char* name) {
  if (Window* w = FindWindow(name)) HideWindow(*w);
}

// Closes the first open screen of the order, as far as the game's state
// goes: the modes that screen served are dropped and Timer1 gets its play
// interval back, as Esc would leave them.
void CloseFirstScreen() {
  if (const Screen* s = TopOpenScreen()) {
    if (s->Close) s->Close();
  } else if (Screens.CreatingPlayer) {
    // Character creation comes back whole with the display.
    Hide(kNewPlayerWindow);
    Hide(kMainWindow);
  }
}

// Hands the pending key to the dispatcher. A command that throws must not
// leave the keys busy for good: it is logged and the keys are taken again.
void DispatchPendingKey() {
  try {
    KeyDispatcher();
  } catch (const ProgramExit&) {
    throw;
  } catch (const std::exception& e) {
    DispatchFailed(std::string("failed: ") + e.what());
  }
}

void HandleDisplayLoss() {
  struct Watching {
    Watching() { g_watching_display = true; }
    ~Watching() { g_watching_display = false; }
  } watching;
  CloseFirstScreen();
  kSaveGameScreen.Close();
  if (Screens.AtStartMenu) Hide(kStartMenuWindow);
  if (Screens.GameRunning) Sys().ShowPointer(true);
  Sys().ConfinePointer({});
  if (!Screens.AtStartMenu && !Screens.CreatingPlayer) UnacquireKeyboard();
  WaitForDisplay();
  RestoreEverything();
}

}  // namespace

void Init() {
  // 1-5: the random source, the start values, the list views' image lists
  // and the inventory silhouette come with their own screens.
  SeedRandom();
  Screens.LastScreenClose = static_cast<double>(Sys().Ticks()) / 1000.0;
  MainTimers().Timer1.SetInterval(kTimer1Play);
  MainTimers().Timer3.SetEnabled(false);

  // 6-7: the display was opened with the first window; here it gets its surfaces.
  std::string err;
  if (!Display.Created) {
    if (!Sys().OpenDisplay(err)) FatalBox("Could not start game.\n\n" + err);
  }
  Display.PrimarySurface = Surface(1024, 768, 0);
  Display.BackBuffer = Surface(1024, 768, 0);
  Display.Created = true;

  // 8-12: the sheets. Our surfaces are always 32 bits, so the key is the raw
  // pixel of pure blue.
  LocateMediaFolder("essentials.bmp");
  LoadMediaPicture("essentials.bmp", Display.SpriteSheet);
  Display.ColorKey = RGBPixel(0, 0, 255);
  LoadMediaPicture("staircases.bmp", Display.StaircaseSurface);

  // The item pictures every list view shows, and the inventory window with
  // its silhouette.
  LoadItemIcons();
  InventoryWindow();

  // 13: the clipper.
  Display.ScreenClipper = {PlayFieldRect, MessageAreaRect};
  // The message window is beige before its first line, as after a wipe:
  // the lines' own background alone would leave black between them.
  WipeBMText();
  ZandrekWin();
  PresentHook = PresentScreen;
  MarkScreenDirty();
}

void RestoreEverything() {
  LoadMediaPicture("essentials.bmp", Display.SpriteSheet);
  LoadMediaPicture("staircases.bmp", Display.StaircaseSurface);
  Sys().ShowPointer(false);
  if (Screens.BriefingRunning) {
    ShowWindow(ZandrekWin());
    BlitPrimSurf();
  }
  if (Screens.GameRunning && !Screens.BriefingRunning) {
    ShowWindow(ZandrekWin());
    BlitPrimSurf();
    MakePlayfield();
    BlitPrimSurf();
  }
  if (Screens.AtStartMenu) {
    if (Window* w = FindWindow(kStartMenuWindow)) ShowWindow(*w);
    Sys().ShowPointer(true);
  }
  // A screen open for loading stayed up: the pointer is its only way out.
  if (Screens.LoadingGame) {
    Sys().ShowPointer(true);
    Sys().ConfinePointer({122, 107, 902, 662});
  }
  if (Screens.CreatingPlayer) {
    if (Window* w = FindWindow(kNewPlayerWindow)) ShowWindow(*w);
    Sys().ShowPointer(true);
  }
  if (Screens.VictoryRunning) {
    ShowWindow(ZandrekWin());
    BlitPrimSurf();
  }
  if (!Screens.AtStartMenu && !Screens.CreatingPlayer) AcquireKeyboard();
  MarkScreenDirty();
}

void Timer1Tick() {
  // Timer1's own tick is one action; anything deeper means another action
  // (a click, a key's command) is under way and let events run.
  const bool otherAction = ActionDepth() > 1 || Cmd.ProcessingKey;
  if (!Sys().HasDisplay()) {
    // A loss seen in the middle of an action waits for the action to end:
    // closing its screen under it would leave it working on a closed screen.
    if (otherAction || g_watching_display) return;
    HandleDisplayLoss();
    return;
  }
  // A key held through a step stays pending until the step's animation is
  // over: nothing may start in the middle of a step.
  if (!otherAction && !Steps.StepAnimating && KeyDispatcher && TakePendingKey()) DispatchPendingKey();
}

void Timer3Tick() {
  if (!Steps.RunStopped) RunStep();
}

void Timer4Tick() {
  if (Steps.StepAnimating && !Steps.ViewScrolled) AnimateStep();
}

void InstallTimerHandlers() {
  auto& t = MainTimers();
  t.Timer1.OnTick = Timer1Tick;
  t.Timer3.OnTick = Timer3Tick;
  t.Timer4.OnTick = Timer4Tick;
  // Each ticks only when its handler would act: a standing game sleeps. The
  // display's loss is an event, which wakes Timer1 for its next tick.
  t.Timer1.HasWork = [] { return KeyWaiting() || DisplayLost(); };
  t.Timer3.HasWork = [] { return !Steps.RunStopped; };
  t.Timer4.HasWork = [] { return Steps.StepAnimating && !Steps.ViewScrolled; };
  KeyDispatcher = ProcessKey;
  g_watching_display = false;
}

}  // namespace vx
