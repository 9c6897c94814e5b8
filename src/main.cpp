#include <cstdlib>

#include "platform/platform.h"
#include "player/test_start.h"
#include "startup/startup.h"

int main() {
  vx::SetPlatform(vx::MakeSdlPlatform());
  // A developer's prepared start; players never set it.
  if (const char* testStart = std::getenv(vx::kTestStartVariable)) vx::SetTestStart(testStart);
  vx::RunGame();
  return 0;
}
