// Test support for the level builder: a game with the shipped tables, a
// rock map to draw fixtures on, and draw scripts that force some draws and
// let the others run.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/random.h"
#include "kit/shipped_gamedata.h"
#include "core/state.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "game_test.h"

namespace vx {

class DungeonTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseShippedGameData();
  }
  // A dungeon build at `depth` has started: empty lists, all rock.
  void StartLevel(int depth) {
    World.CurrentDepth = static_cast<int16_t>(depth);
    StartBuild();
    FillWithRock();
  }
  // Lays a picture with its top-left square at (left, top). ' ' rock, '%'
  // quartz, '#' wall, ';' wall tile over a paved square, '.' paved floor,
  // ',' "Floor" tile, '+' door, 'S' secret door, '*' torch, '{' fountain,
  // '&' rock heap, '<' '>' stairs.
  static void Lay(int left, int top, const std::vector<std::string>& rows);
  // A room registered as the newest one, walls drawn and floor paved.
  static void AddTestRoom(int x1, int y1, int x2, int y2);
};

// Draws over a range listed with Always get that value; the other draws
// take the values of `queue` in order and, once it is used up, run freely.
class ForcedDraws : public DrawScript {
 public:
  explicit ForcedDraws(std::vector<long long> queue = {}) : queue_(queue.begin(), queue.end()) {
    previous_ = CurrentDrawScript();
    SetDrawScript(this);
  }
  ~ForcedDraws() override { SetDrawScript(previous_); }
  ForcedDraws(const ForcedDraws&) = delete;
  ForcedDraws& operator=(const ForcedDraws&) = delete;

  ForcedDraws& Always(long long lo, long long hi, long long value) {
    always_[{lo, hi}] = value;
    return *this;
  }
  bool ForceDraw(const char*, long long lo, long long hi, long long& value) override {
    auto it = always_.find({lo, hi});
    if (it != always_.end()) {
      value = it->second;
      return true;
    }
    if (queue_.empty()) return false;
    if (queue_.front() < lo || queue_.front() > hi)
      ADD_FAILURE() << "forced value " << queue_.front() << " outside " << lo << ".." << hi;
    value = std::clamp(queue_.front(), lo, hi);
    queue_.pop_front();
    return true;
  }
  size_t Remaining() const { return queue_.size(); }

 private:
  std::deque<long long> queue_;
  std::map<std::pair<long long, long long>, long long> always_;
  DrawScript* previous_ = nullptr;
};

// `count` copies of `value`, for long runs of identical forced draws.
inline std::vector<long long> Repeat(long long value, size_t count) { return std::vector<long long>(count, value); }
inline std::vector<long long> Join(std::initializer_list<std::vector<long long>> parts) {
  std::vector<long long> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace vx
