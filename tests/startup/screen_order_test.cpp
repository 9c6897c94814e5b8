// The game's screens that take keys, in the order start-up installs.
#include <set>
#include <string>

#include "commands/dispatcher.h"
#include "core/screens.h"
#include "core/state.h"
#include "core/windows.h"
#include "platform/ui.h"
#include "render/render_test.h"
#include "startup/startup.h"

namespace vx {
namespace {

class GameScreensTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    Display.MediaFolder = VEXHOLM_SOURCE_DIR "/media";
  }
};

// A key row is one key under several names: a guard that stopped one name
// of it and let another through would make the key depend on the keypad.
TEST_F(GameScreensTest, EveryScreenStopsAKeyRowWholeOrNotAtAll) {
  for (const Screen* s : GameScreenOrder().TopFirst) {
    for (const KeyRow& row : KeyTable()) {
      std::set<bool> blocked;
      for (std::string_view name : row.Names)
        if (!name.empty()) blocked.insert(s->Guard.Blocks(name));
      EXPECT_EQ(blocked.size(), 1u) << s->Window << " splits the row of " << row.Names[0];
    }
  }
}

// The flags are mirrors the screens write: opening puts a screen's up, the
// display loss's close and Esc put it down again, with its window.
TEST_F(GameScreensTest, EachScreenWritesItsOwnFlagAndShowsItsWindow) {
  std::set<std::string> windows;
  for (const Screen* s : GameScreenOrder().TopFirst) {
    SCOPED_TRACE(s->Window);
    EXPECT_TRUE(windows.insert(s->Window).second) << "installed twice";
    ASSERT_TRUE(s->IsOpen);
    ASSERT_TRUE(s->Close) << "a lost display closes every screen";
    EXPECT_FALSE(s->IsOpen());
    if (!s->Open) continue;
    s->Open();
    EXPECT_TRUE(s->IsOpen());
    ASSERT_NE(FindWindow(s->Window), nullptr);
    EXPECT_TRUE(FindWindow(s->Window)->Visible);
    s->Close();
    EXPECT_FALSE(s->IsOpen());
    EXPECT_FALSE(FindWindow(s->Window)->Visible);
    if (!s->Esc) continue;
    s->Open();
    s->Esc();
    EXPECT_FALSE(s->IsOpen());
    EXPECT_FALSE(FindWindow(s->Window)->Visible);
  }
}

}  // namespace
}  // namespace vx
