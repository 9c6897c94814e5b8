#include "platform/platform.h"
#include "platform/startup.h"

int main() {
  vx::SetPlatform(vx::MakeSdlPlatform());
  vx::RunGame();
  return 0;
}
