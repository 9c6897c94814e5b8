#include "platform/platform.h"
#include "startup/startup.h"

int main() {
  vx::SetPlatform(vx::MakeSdlPlatform());
  vx::RunGame();
  return 0;
}
