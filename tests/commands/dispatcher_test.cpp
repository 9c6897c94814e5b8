/*
 * Checks how the dispatcher handles key names through Press and the timer ticks: which keys are
 * held off altogether, the handler and exit each name reaches, which open screens guard which
 * keys, and how confusion, paralysis and sleep replace a key before it is served. A fault observer
 * collects handlers that throw or finish without an exit. The last tests follow a death from
 * inside a step or the monsters' turn until RunUnwound ends the game. Fresh restores plain play on
 * open floor at 60,40 between cases. Dispatch.Count is not reset by it, so the count keeps rising
 * through a test.
 */
#include "commands/dispatcher.h"

#include <stdexcept>

#include "command_test.h"
#include "core/windows.h"
#include "dungeon/builder.h"
#include "monsters/combat.h"
#include "platform/events.h"
#include "render/walk.h"
#include "startup/main_window.h"

namespace vx {
namespace {

// Every name the dispatcher knows, and some it must not mistake for one.
const char* const kKnownKeys[] = {
    "DIK_UP",     "DIK_NUMPAD8", "DIK_DOWN",  "DIK_NUMPAD2", "DIK_LEFT",  "DIK_NUMPAD4", "DIK_RIGHT", "DIK_NUMPAD6",
    "DIK_NUMPAD5", "DIK_NUMPAD7", "DIK_NUMPAD9", "DIK_NUMPAD1", "DIK_NUMPAD3", "DIK_A", "DIK_B", "DIK_C",
    "DIK_D",      "DIK_E",       "DIK_F",     "DIK_G",       "DIK_H",     "DIK_I",       "DIK_J",     "DIK_K",
    "DIK_L",      "DIK_M",       "DIK_O",     "DIK_P",       "DIK_Q",     "DIK_R",       "DIK_S",     "DIK_T",
    "DIK_U",      "DIK_W",       "DIK_X",     "DIK_ESC",     "DIK_GRAVE", "DIK_1  On main keyboard", "DIK_F1",
    "DIK_F2",     "DIK_F5",      "DIK_F8",    "DIK_F11",     "DIK_F12",   "DIK_SPACE",   "DIK_LCTRL", "DIK_RCTRL",
    "In Trouble"};
// These near misses must not match: letters with no row, lower case, a single space where the
// main-keyboard 1 has two, a bare DIK_1 and a stray leading letter.
const char* const kUnknownKeys[] = {"DIK_N", "DIK_V", "DIK_Y", "DIK_Z", "DIK_F3", "DIK_RETURN", "DIK_LSHIFT",
                                    "DIK_1", "DIK_1 On main keyboard", "dik_a", "DIK_NUMPAD0", "vDIK_NUMLOCK"};

class DispatcherTest : public CommandTest {
 protected:
  // Back to plain play on open floor between two keys.
  void Fresh() {
    // Clears every hold the first test sets, along with the afflictions, so each case starts able
    // to dispatch.
    ResetCommandCells();
    Screens = ScreenFlags{};
    Screens.GameRunning = true;
    Shops.ShopConfirmPending = false;
    World.PlayerDeadFlag = false;
    Player.ConfusedTurns = Player.ParalysedTurns = Player.AsleepTurns = 0;
    FloorEverywhere();
    PlaceAndCentre(60, 40);
    Messages = MessageState{};
    Recorded().clear();
    MainTimers().Timer1.SetEnabled(false);
    MainTimers().Timer4.SetEnabled(false);
    // Esc has just closed a screen: it opens no quit dialog.
    Screens.LastScreenClose = static_cast<double>(sys->now) / 1000.0;
  }
};

TEST_F(DispatcherTest, WhileTheKeysAreHeldNothingHappensAndNoDrawIsMade) {
  struct Hold {
    const char* what;
    void (*set)();
  };
  const Hold holds[] = {
      {"run in progress", [] { Steps.RunStopped = false; }},
      {"fade-in", [] { Screens.FadeInRunning = true; }},
      {"quit dialog", [] { Screens.ExitOpen = true; }},
      {"about box", [] { Screens.AboutOpen = true; }},
      {"briefing", [] { Screens.BriefingRunning = true; }},
      {"victory", [] { Screens.VictoryRunning = true; }},
      {"start menu", [] { Screens.AtStartMenu = true; }},
      {"character creation", [] { Screens.CreatingPlayer = true; }},
      {"saving", [] { Screens.SavingGame = true; }},
      {"loading", [] { Screens.LoadingGame = true; }},
      {"dead", [] { World.PlayerDeadFlag = true; }},
  };
  // Every known and unknown name is tried under each hold.
  std::vector<std::string> keys(std::begin(kKnownKeys), std::end(kKnownKeys));
  keys.insert(keys.end(), std::begin(kUnknownKeys), std::end(kUnknownKeys));
  for (const Hold& h : holds) {
    for (const std::string& key : keys) {
      Fresh();
      h.set();
      // A confused player would draw a random key if the dispatch went on.
      Player.ConfusedTurns = 3;
      // The arrival flags are set to show that a held key leaves them untouched.
      Arrival.WentDown = Arrival.WentUp = true;
      // No draws are scripted: a held key must not draw, even with the player confused.
      ScriptedRandom none{std::vector<long long>{}};
      Press(key);
      EXPECT_FALSE(Cmd.ProcessingKey) << h.what << " " << key;
      EXPECT_EQ(Dispatch.Count, 0) << h.what << " " << key;
      // The name stays pending in Input.DIKey.
      EXPECT_EQ(Input.DIKey, key) << h.what;
      EXPECT_TRUE(Arrival.WentDown && Arrival.WentUp) << h.what << " " << key;
      EXPECT_EQ(Player.PlayerX, 60) << h.what << " " << key;
      EXPECT_TRUE(Recorded().empty()) << h.what << " " << key;
    }
  }
  Fresh();
  ScriptedRandom none{std::vector<long long>{}};
  // An empty name dispatches nothing, even without a hold.
  Press("");
  EXPECT_EQ(Dispatch.Count, 0) << "an empty key name";
}

TEST_F(DispatcherTest, EachKeyNameReachesItsHandlerWithOrWithoutATurn) {
  // Plain play below ground, off the stairs, with an empty pack. `monsters`:
  // the turn lets them act (no step animating, no screen left open).
  struct Route {
    const char* key;
    const char* handler;
    DispatchExit exit;
    bool monsters;
  };
  const auto T = DispatchExit::Turn, N = DispatchExit::NoTurn;
  const Route routes[] = {
      {"DIK_UP", "DirectionKey", T, false},       {"DIK_NUMPAD8", "DirectionKey", T, false},
      {"DIK_DOWN", "DirectionKey", T, false},     {"DIK_NUMPAD2", "DirectionKey", T, false},
      {"DIK_LEFT", "DirectionKey", T, false},     {"DIK_NUMPAD4", "DirectionKey", T, false},
      {"DIK_RIGHT", "DirectionKey", T, false},    {"DIK_NUMPAD6", "DirectionKey", T, false},
      {"DIK_NUMPAD5", "WaitTurn", T, true},       {"DIK_NUMPAD7", "DirectionKey", T, false},
      {"DIK_NUMPAD9", "DirectionKey", T, false},  {"DIK_NUMPAD1", "DirectionKey", T, false},
      {"DIK_NUMPAD3", "DirectionKey", T, false},  {"DIK_A", "AimCommand", N, false},
      {"DIK_B", "BuyCommand", N, false},          {"DIK_C", "CloseCommand", N, false},
      {"DIK_D", "DisarmDownOrDrop", N, false},    {"DIK_E", "EatCommand", N, false},
      {"DIK_F", "PassTurn", T, true},             {"DIK_G", "GetCommand", N, false},
      {"DIK_H", "PassTurn", T, true},             {"DIK_I", "ViewPack", N, false},
      {"DIK_J", "JamCommand", N, false},          {"DIK_K", "ShowKeyboardPicture", T, false},
      {"DIK_L", "LearnCommand", T, true},         {"DIK_M", "CastCommand", N, false},
      {"DIK_O", "OpenCommand", N, false},         {"DIK_P", "PeerIntoGem", N, false},
      {"DIK_Q", "QuaffCommand", N, false},        {"DIK_R", "ReadCommand", N, false},
      {"DIK_S", "SearchOrSell", T, true},         {"DIK_T", "TunnelOrTakeOff", N, false},
      {"DIK_U", "GoUpStairs", T, true},           {"DIK_W", "WearCommand", N, false},
      {"DIK_X", "SwapWeapons", T, true},          {"DIK_ESC", "CloseScreensOrQuit", T, true},
      {"DIK_GRAVE", "RunCommand", N, false},      {"DIK_1  On main keyboard", "RunCommand", N, false},
      {"DIK_F1", "ShowHelp", T, false},           {"DIK_F2", "ShowAbout", T, false},
      {"DIK_F5", "SaveGameCommand", N, false},    {"DIK_F8", "LoadGameCommand", T, false},
      {"DIK_F11", "PassTurn", T, true},           {"DIK_F12", "PassTurn", T, true},
      {"DIK_SPACE", "SelectListRow", N, false},   {"DIK_LCTRL", "PassTurn", T, true},
      {"DIK_RCTRL", "PassTurn", T, true},         {"In Trouble", "InTrouble", T, true},
  };
  // The route table must have the same count as kKnownKeys, so a name added there without a route
  // fails here.
  ASSERT_EQ(std::size(routes), std::size(kKnownKeys));
  int count = 0;
  for (const Route& r : routes) {
    Fresh();
    Press(r.key);
    // The count rises by one for each key, since Fresh leaves it alone.
    EXPECT_EQ(Dispatch.Count, ++count) << r.key;
    EXPECT_STREQ(Dispatch.Handler, r.handler) << r.key;
    EXPECT_EQ(Dispatch.Exit, r.exit) << r.key;
    EXPECT_FALSE(Dispatch.Guarded) << r.key;
    EXPECT_FALSE(Cmd.ProcessingKey) << r.key;
    // One LevelObjects record means the monsters took a turn. A direction key's step animates, so
    // its monsters wait.
    EXPECT_EQ(CountOf("LevelObjects"), r.monsters ? 1 : 0) << r.key;
  }
  // Unknown names reach no handler, end with no turn and show nothing.
  for (const char* key : kUnknownKeys) {
    Fresh();
    Press(key);
    EXPECT_STREQ(Dispatch.Handler, "") << key;
    EXPECT_EQ(Dispatch.Exit, N) << key;
    EXPECT_FALSE(Cmd.ProcessingKey) << key;
    EXPECT_TRUE(Recorded().empty()) << key;
    EXPECT_TRUE(MessagesShown().empty()) << key;
  }
}

TEST_F(DispatcherTest, AnOpenScreenStopsTheKeysItGuardsWithoutATurnOrADraw) {
  // Letters: H help, K keyboard picture, I pack, S shop, P spells, A a step
  // being animated, C a purchase waiting for its confirmation.
  struct Guard {
    const char* key;
    const char* screens;
  };
  const Guard guards[] = {
      {"DIK_UP", "HKAC"},    {"DIK_NUMPAD8", "HKAC"},  {"DIK_DOWN", "HKAC"},   {"DIK_NUMPAD2", "HKAC"},
      {"DIK_LEFT", "HKAIS"}, {"DIK_NUMPAD4", "HKAIS"}, {"DIK_RIGHT", "HKAIS"}, {"DIK_NUMPAD6", "HKAIS"},
      {"DIK_NUMPAD5", "HKIPS"}, {"DIK_NUMPAD7", "HKAIPS"}, {"DIK_NUMPAD9", "HKAIPS"}, {"DIK_NUMPAD1", "HKAIPS"},
      {"DIK_NUMPAD3", "HKAIPS"}, {"DIK_A", "HKS"},   {"DIK_B", "HK"},     {"DIK_C", "HKS"},     {"DIK_D", "HKS"},
      {"DIK_E", "HKSP"},     {"DIK_F", ""},         {"DIK_G", "HKS"},     {"DIK_H", ""},       {"DIK_I", "HKS"},
      {"DIK_J", "HKSP"},      {"DIK_K", "HSP"},      {"DIK_L", "HKISP"},  {"DIK_M", "HKISP"},   {"DIK_O", "HKISP"},
      {"DIK_P", "HKISP"},    {"DIK_Q", "HKISP"},    {"DIK_R", "HKISP"},  {"DIK_S", "HKIP"},   {"DIK_T", "HKISP"},
      {"DIK_U", "HKISP"},    {"DIK_W", "HKISP"},    {"DIK_X", "S"},       {"DIK_ESC", ""},     {"DIK_GRAVE", "HKISP"},
      {"DIK_1  On main keyboard", "HKISP"}, {"DIK_F1", "KISP"}, {"DIK_F2", "HKISP"}, {"DIK_F5", "HKISP"},
      {"DIK_F8", "HKISP"},   {"DIK_F11", ""},       {"DIK_F12", ""},     {"DIK_SPACE", "HK"}, {"DIK_LCTRL", "HKISP"},
      {"DIK_RCTRL", "HKISP"}, {"In Trouble", ""},
  };
  // The guard table must have the same count as kKnownKeys, so every name gets a guard row.
  ASSERT_EQ(std::size(guards), std::size(kKnownKeys));
  struct Screen {
    char letter;
    void (*open)();
  };
  const Screen screens[] = {
      {'H', [] { Screens.HelpOpen = true; }},      {'K', [] { Screens.KeyboardOpen = true; }},
      {'I', [] { Screens.InventoryOpen = true; }}, {'S', [] { Screens.ShopOpen = true; }},
      {'P', [] { Screens.SpellsOpen = true; }},    {'A', [] { Steps.StepAnimating = true; }},
      {'C', [] { Shops.ShopConfirmPending = true; }},
  };
  for (const Guard& g : guards) {
    for (const Screen& s : screens) {
      Fresh();
      s.open();
      // A key is guarded only by the screens whose letters its string lists. X is guarded by the
      // shop alone, and F, H, Esc, F11, F12 and In Trouble by none.
      const bool guarded = std::string(g.screens).find(s.letter) != std::string::npos;
      // The draw count is taken before the press, so a guarded key can be shown to draw nothing.
      const uint64_t draws = RandomDrawCount();
      Press(g.key);
      EXPECT_EQ(Dispatch.Guarded, guarded) << g.key << " with " << s.letter;
      EXPECT_FALSE(Cmd.ProcessingKey) << g.key << " with " << s.letter;
      // Unguarded pairs are checked only for the flags above, while their handlers run as usual.
      if (!guarded) continue;
      EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn) << g.key << " with " << s.letter;
      EXPECT_EQ(RandomDrawCount(), draws) << g.key << " with " << s.letter;
      EXPECT_TRUE(Recorded().empty()) << g.key << " with " << s.letter;
      EXPECT_TRUE(MessagesShown().empty()) << g.key << " with " << s.letter;
      EXPECT_EQ(Player.PlayerX, 60) << g.key << " with " << s.letter;
      EXPECT_EQ(Cmd.Direction, "") << g.key << " with " << s.letter;
    }
  }
}

TEST_F(DispatcherTest, ConfusionReplacesAnyKeyButEscWithTheDrawnDirection) {
  // Walls all round: every direction is a blocked step, so the served key
  // shows in the record and the only other draw is the turn's curse roll.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx || dy) Put(60 + dx, 40 + dy, NamedTiles.Wall, "Wall", false);
  // Draw k picks drawn[k − 1], laid out like the numeric keypad from 1 to 9, with 5 being the wait
  // key.
  const char* const drawn[] = {"DIK_NUMPAD1", "DIK_DOWN",  "DIK_NUMPAD3", "DIK_LEFT",   "DIK_NUMPAD5",
                               "DIK_RIGHT",   "DIK_NUMPAD7", "DIK_UP",    "DIK_NUMPAD9"};
  for (int k = 1; k <= 9; ++k) {
    for (const char* pressed : {"DIK_B", "DIK_UP", "DIK_S", "DIK_F11"}) {
      ResetCommandCells();
      Messages = MessageState{};
      Player.ConfusedTurns = 5;
      // The first scripted draw picks the direction; the second, of any value, is the turn's curse
      // roll.
      ScriptedRandom r{k, ScriptedRandom::Any};
      Press(pressed);
      EXPECT_EQ(Dispatch.Key, drawn[k - 1]) << pressed << " draw " << k;
      EXPECT_EQ(Input.DIKey, drawn[k - 1]) << "the replaced name stays pending";
      EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
      EXPECT_EQ(Player.PlayerX, 60);
      // Confusion counts down by one for each replaced key.
      EXPECT_EQ(Player.ConfusedTurns, 4);
      // Draw 5 serves the wait key, whose message shows.
      if (k == 5) {
        EXPECT_EQ(LastMessage(), ">You wait.");
      }
    }
  }
  // Esc is pressed under confusion, paralysis and sleep together.
  Player.ConfusedTurns = 5;
  Player.ParalysedTurns = 2;
  Player.AsleepTurns = 2;
  // Esc ends a turn: its only draw is the worn curse's roll, no direction.
  ScriptedRandom curse{50};
  Press("DIK_ESC");
  EXPECT_EQ(curse.Log(), std::vector<std::string>{"RandomInt 1..100"});
  EXPECT_EQ(Dispatch.Key, "DIK_ESC");
  EXPECT_STREQ(Dispatch.Handler, "CloseScreensOrQuit");
  // Esc is served as itself, and the paralysis is not counted down.
  EXPECT_EQ(Player.ParalysedTurns, 2);
}

TEST_F(DispatcherTest, ParalysisAndSleepTurnEveryKeyButEscIntoALostTurn) {
  struct Case {
    int16_t paralysed, asleep;
    int16_t paralysedAfter, asleepAfter;
    std::vector<std::string> messages;
  };
  // Each affliction counts down by one per key, and its message shows only on the key that brings
  // it to 0. For example, 3 and 1 become 2 and 0 with only the waking message.
  const Case cases[] = {
      {1, 0, 0, 0, {">You are no longer paralysed."}},
      {0, 1, 0, 0, {">You wake up."}},
      {1, 1, 0, 0, {">You are no longer paralysed.", ">You wake up."}},
      {3, 1, 2, 0, {">You wake up."}},
      {1, 4, 0, 3, {">You are no longer paralysed."}},
      {2, 2, 1, 1, {}},
  };
  for (const Case& c : cases) {
    for (const char* key : {"DIK_RIGHT", "DIK_Q", "DIK_F11", "DIK_SPACE"}) {
      Fresh();
      Player.ParalysedTurns = c.paralysed;
      Player.AsleepTurns = c.asleep;
      Press(key);
      // Whatever was pressed, the name pending afterwards is In Trouble.
      EXPECT_EQ(Input.DIKey, "In Trouble") << key;
      EXPECT_STREQ(Dispatch.Handler, "InTrouble");
      EXPECT_EQ(Dispatch.Exit, DispatchExit::Turn);
      EXPECT_EQ(CountOf("LevelObjects"), 1) << "a turn in which the monsters act";
      EXPECT_EQ(Player.ParalysedTurns, c.paralysedAfter);
      EXPECT_EQ(Player.AsleepTurns, c.asleepAfter);
      EXPECT_EQ(MessagesShown(), c.messages) << c.paralysed << "," << c.asleep << " " << key;
      EXPECT_EQ(Player.PlayerX, 60);
    }
  }
  // Confused and paralysed: the random key is drawn, then lost.
  Fresh();
  Player.ConfusedTurns = 3;
  Player.ParalysedTurns = 2;
  // Draw 6 would be DIK_RIGHT, but the paralysis turns it into a lost turn, so the player stays on
  // 60.
  ScriptedRandom r{6, ScriptedRandom::Any};
  Press("DIK_A");
  EXPECT_EQ(Dispatch.Key, "In Trouble");
  EXPECT_EQ(Player.PlayerX, 60);
  EXPECT_EQ(Player.ParalysedTurns, 1);
}

// The two ways out are the only ones: a handler that forgets to finish, or
// that throws, still leaves the keys free.
struct FaultWatch {
  static std::vector<std::string>& Seen() {
    // A function-local static lets the observer lambda reach the list without a capture.
    static std::vector<std::string> seen;
    return seen;
  }
  FaultWatch() {
    Seen().clear();
    // Each fault the dispatcher reports is appended as text.
    DispatchFaultObserver = [](const std::string& what) { Seen().push_back(what); };
  }
  // Unset on scope exit, so the observer does not outlive the test.
  ~FaultWatch() { DispatchFaultObserver = nullptr; }
};

TEST_F(DispatcherTest, AHandlerThatEndsWithoutAnExitIsCaughtAndTheKeysAreFreed) {
  FaultWatch watch;
  // A one-row table whose handler does nothing, so it never sets an exit.
  const KeyRow table[] = {{{"DIK_Q"}, "Forgetful", [] {}, 0, 0}};
  Press("DIK_Q");  // the game's table: no fault
  EXPECT_TRUE(FaultWatch::Seen().empty());
  // Q opened the pack, whose guard would stop Q in any table.
  Screens.InventoryOpen = false;
  // The key is set by hand, and the custom table is dispatched directly instead of through Press.
  Input.DIKey = "DIK_Q";
  ProcessKeyWith(table);
  EXPECT_FALSE(Cmd.ProcessingKey);
  // The missing exit counts as one fault and still frees ProcessingKey.
  EXPECT_EQ(Dispatch.Faults, 1);
  ASSERT_EQ(FaultWatch::Seen().size(), 1u);
  EXPECT_STREQ(Dispatch.Handler, "Forgetful");
}

TEST_F(DispatcherTest, AnExceptionInAHandlerIsCaughtAtTheTickAndTheKeysAreFreed) {
  FaultWatch watch;
  Calls.CastSpell = [] { throw std::runtime_error("no such spell"); };
  Cmd.Pending.Set(PendingCommand::Cast);
  // With Cast waiting, right goes to CastSpell, which throws inside Timer1Tick.
  Input.DIKey = "DIK_RIGHT";
  Input.NoKeyPending = false;
  Timer1Tick();
  EXPECT_FALSE(Cmd.ProcessingKey);
  EXPECT_EQ(Dispatch.Faults, 1);
  ASSERT_EQ(FaultWatch::Seen().size(), 1u);
  // The observed fault text carries the exception's message.
  EXPECT_NE(FaultWatch::Seen()[0].find("no such spell"), std::string::npos);
  // The next tick takes a key again.
  Calls.CastSpell = [] { Cmd.Pending.Clear(PendingCommand::Cast); };
  Timer1Tick();
  // A count of 2 includes the tick that faulted.
  EXPECT_EQ(Dispatch.Count, 2);
  EXPECT_FALSE(Cmd.CastMode());
}

TEST_F(DispatcherTest, NoKeyIsTakenInTheMiddleOfAStep) {
  // The end of a slowness gives the monsters an extra turn at once, which
  // switches Timer1 on during the step's animation.
  MonstersTurn = [] { MainTimers().Timer1.SetEnabled(true); };
  // Slowness at 1 runs out on this step.
  Player.SlowedTurns = 1;
  Press("DIK_RIGHT");
  ASSERT_TRUE(Steps.StepAnimating);
  ASSERT_TRUE(MainTimers().Timer1.Enabled());
  const int dispatched = Dispatch.Count;
  // The key is put straight into Input while the step still animates and Timer1 is on.
  Input.DIKey = "DIK_U";
  Timer1Tick();
  EXPECT_EQ(Dispatch.Count, dispatched) << "the key waits for the step to end";
  EXPECT_EQ(Input.DIKey, "DIK_U");
  // NoKeyPending stays false: the key is kept for later, not dropped.
  EXPECT_FALSE(Input.NoKeyPending);
  for (int tick = 0; tick < 4; ++tick) {
    // Four Timer4 intervals end the step.
    sys->now += kTimer4Step;
    Timer4Tick();
  }
  ASSERT_FALSE(Steps.StepAnimating);
  Timer1Tick();
  EXPECT_EQ(Dispatch.Count, dispatched + 1);
  // U, set during the step, is served now.
  EXPECT_STREQ(Dispatch.Handler, "GoUpStairs");
}

TEST_F(DispatcherTest, ADeathInsideTheStepEndsTheActionAndTheGameEndsWhenItHasUnwound) {
  CreateWindow(kStartMenuWindow);
  // Stepping onto the trap at 61,40 kills the player from inside the step.
  Calls.TriggerTrap = [](int16_t, int16_t) { KillPlayer(); };
  Cell(61, 40).TrapKind = 3;
  Player.AfraidTurns = 2;
  Player.ConfusedTurns = 0;
  {
    // No turn is counted down and no draw made: the search after the step
    // and the curse roll would each draw.
    ScriptedRandom none{std::vector<long long>{}};
    Press("DIK_RIGHT");
  }
  EXPECT_FALSE(Cmd.ProcessingKey);
  // The death leaves the step with no turn: the player stays on 60, fear stays at 2 and no
  // animation starts.
  EXPECT_EQ(Dispatch.Exit, DispatchExit::NoTurn);
  EXPECT_EQ(Player.PlayerX, 60);
  EXPECT_EQ(Player.AfraidTurns, 2);
  EXPECT_FALSE(Steps.StepAnimating);
  // No key is pending afterwards.
  EXPECT_TRUE(Input.NoKeyPending);
  EXPECT_TRUE(Screens.GameRunning) << "the game ends once the actions have unwound";
  // RunUnwound ends the game: the start menu is shown and the depth goes back to 0.
  RunUnwound();
  EXPECT_FALSE(Screens.GameRunning);
  EXPECT_TRUE(Screens.AtStartMenu);
  EXPECT_TRUE(FindWindow(kStartMenuWindow)->Visible);
  EXPECT_EQ(World.CurrentDepth, 0);
  // Keys are not taken any more.
  const int dispatched = Dispatch.Count;
  Press("DIK_LEFT");
  EXPECT_EQ(Dispatch.Count, dispatched);
}

TEST_F(DispatcherTest, ADeathInTheMonstersTurnEndsTheUpkeepThere) {
  // The monsters' turn records itself and kills the player.
  MonstersTurn = [] {
    Record("LevelObjects");
    KillPlayer();
  };
  // Slowness running out gives the monsters an extra turn before fear and
  // the rest are counted down.
  Player.SlowedTurns = 1;
  Player.AfraidTurns = 1;
  Player.HastedTurns = 1;
  ScriptedRandom none{std::vector<long long>{}};
  Press("DIK_F11");
  EXPECT_FALSE(Cmd.ProcessingKey);
  EXPECT_EQ(CountOf("LevelObjects"), 1);
  // Only the slowness message shows. Fear and haste, each at 1, are not counted down after the
  // death.
  EXPECT_EQ(Player.AfraidTurns, 1);
  EXPECT_EQ(Player.HastedTurns, 1);
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">Things slow down around you."});
  RunUnwound();
  EXPECT_FALSE(Screens.GameRunning);
}

}  // namespace
}  // namespace vx
