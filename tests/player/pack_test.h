// Fixture for the pack commands' rules: the shipped data on an open floor
// round the player at (60, 40), the item pictures' keys, the outside
// routines and the main window's labels recorded.
#pragma once

#include "player/pack_fixture.h"
#include "render/render_test.h"

namespace vx {

class PackTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    FloorEverywhere();
    PlaceAndCentre(60, 40);
    World.CurrentDepth = 5;
    Player.MaxWeight = 20;
    ItemIcons.Keys = ShippedIconKeys();
    RecordPackCalls();
    RecordLabels();
    sys->played.clear();
  }
  void TearDown() override { PackRecord().clear(); }
};

}  // namespace vx
