// The detections and the location magic. Monsters, treasure, objects and
// evil creatures near the player are revealed by marking their squares seen,
// which lasts for the level. Hidden traps and secret doors get marker
// pictures over the view for a moment, and the location staffs plot chests,
// objects and stairs as dots on the mini-map until its next repaint.
//
// Reaches are counted per axis from the player (a square, not a circle).
// Things off the map (the monster list's head, the dead, taken objects) are
// never marked, and the view's cells are read only where they lie on the map.
#pragma once

#include <cstdint>

#include "magic/effects.h"
#include "platform/surface.h"

namespace vx {

// How far a detection scroll reaches (ScrollFx.SpellRange); treasure and
// objects are found 10 squares further than the range.
constexpr int16_t kDetectionScrollRange = 12;
constexpr int16_t kTreasureReachBeyondRange = 10;

// Mini-map dot colours.
constexpr Color kTreasureDot{245, 202, 74};
constexpr Color kStairsDownDot{0, 238, 0};
constexpr Color kStairsUpDot{0, 0, 238};

// Marks every monster nearer than ScrollFx.SpellRange on both axes (only the
// invisible ones while ScrollFx.DetectInvisibleOnly), then shows the view for
// a second with every monster in it drawn, invisible or out of sight.
void DetectMonsters(const EffectArgs& args);
// Gold, gems, chests and altars; every object. Both reach SpellRange + 9.
void DetectTreasure(const EffectArgs& args);
void DetectObjects(const EffectArgs& args);
// Marks the evil monsters standing in the view.
void DetectEvil(const EffectArgs& args);
// Flashes a marker over each secret door, floor trap and trapped object in
// the view, each with its sound, for a second; nothing changes.
void FindHiddenTrapsDoors(const EffectArgs& args);
// Markers over the floor traps and trapped objects in the view, one sound
// for them all, left until the caller's next redraw.
void LocateTraps(const EffectArgs& args);
// Mini-map dots: chests; rings, potions, devices, scrolls, armour and
// weapons; and every staircase on the level, seen or not.
void ShowChestsOnMap(const EffectArgs& args);
void ShowObjectsOnMap(const EffectArgs& args);
void ShowStairsOnMap(const EffectArgs& args);

}  // namespace vx
