#include <cstdlib>

#include "platform/platform.h"
#include "platform/quit_signals.h"
#include "player/test_start.h"
#include "startup/startup.h"

int main() {
  // Before anything else starts: from here on a SIGTERM or SIGINT ends the
  // run cleanly, never by the signal's default action. (One that comes while
  // the system still loads the program cannot be caught by it.)
  vx::CatchQuitSignals();
  if (std::getenv(vx::kSayStagesVariable)) vx::SayStages(true);
  vx::TellStage("started");
  vx::SetPlatform(vx::MakeSdlPlatform());
  // A developer's prepared start; players never set it.
  if (const char* testStart = std::getenv(vx::kTestStartVariable)) vx::SetTestStart(testStart);
  vx::RunGame();
  return 0;
}
