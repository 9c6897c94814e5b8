// Test support: script the exact results of the next random draws.
// Include from tests only (it reports through GoogleTest).
//
// Two levels:
//
//  * ScriptedRandom forces RESULTS of draws. Each value in its queue is the
//    result of the next drawing call of RandomInt, RandomIntLong, RandomBelow,
//    RandomRange or RandomLong, in the order the game makes them. A value
//    is what that call returns (RandomInt(6) forced with 3 returns 3), so it
//    must lie in the call's range (RandomInt(n): 1..n; RandomBelow(n):
//    0..|n|-1; RandomRange(Lo, Hi): Lo..Hi, or Lo..Lo+|span|-1 for a negative
//    span; RandomLong: 16807..1680697780). Calls that draw nothing
//    (RandomInt(1) and below) take no value. RollDice, RandNormal and RandNor
//    draw through RandomInt, so they are scripted by their RandomInt results:
//    RandNormal(m, s) takes RandomInt(32767), then RandomInt(2) for the sign
//    (1 = minus), with RandomInt(s) in between when the first is 32767.
//
//        ScriptedRandom r{{3, 1, 6}};   // the next three draws give 3, 1, 6
//        ScriptedRandom r{3, ScriptedRandom::Any, 6};  // Any: a real draw
//
//    A draw with the queue empty, or a forced value outside the call's range,
//    fails the test (an out-of-range value is then clamped into the range so
//    the game goes on). Values left unused when the object goes out of scope
//    fail the test too. Scripts do not nest: one at a time.
//
//  * ScriptedUniform forces raw FRACTIONS of the uniform source (0 <= u < 1),
//    below every draw: one fraction per drawing call that no ScriptedRandom
//    forced. Meant for the random module's own tests (RandomLong's formula).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/random.h"

namespace vx {

class ScriptedRandom : public DrawScript {
 public:
  // Lets the draw at this place of the queue come from the real source.
  static constexpr long long Any = std::numeric_limits<long long>::min();

  ScriptedRandom(std::initializer_list<long long> values) : ScriptedRandom(std::vector<long long>(values)) {}
  explicit ScriptedRandom(const std::vector<long long>& values) : queue_(values.begin(), values.end()) {
    if (CurrentDrawScript()) ADD_FAILURE() << "ScriptedRandom: another draw script is already active";
    previous_ = CurrentDrawScript();
    SetDrawScript(this);
  }
  ~ScriptedRandom() override {
    SetDrawScript(previous_);
    if (!queue_.empty()) ADD_FAILURE() << "ScriptedRandom: " << queue_.size() << " forced value(s) never drawn: " << Rest();
  }
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  // Appends more forced values.
  void Push(std::initializer_list<long long> values) { queue_.insert(queue_.end(), values.begin(), values.end()); }
  size_t Remaining() const { return queue_.size(); }
  // Draws served so far, and the calls that made them ("RandomInt 1..6").
  size_t Served() const { return log_.size(); }
  const std::vector<std::string>& Log() const { return log_; }

  bool ForceDraw(const char* what, long long lo, long long hi, long long& value) override {
    std::ostringstream call;
    call << what << ' ' << lo << ".." << hi;
    log_.push_back(call.str());
    if (queue_.empty()) {
      ADD_FAILURE() << "ScriptedRandom: no forced value left for draw " << log_.size() << " (" << call.str() << ")";
      return false;
    }
    long long v = queue_.front();
    queue_.pop_front();
    if (v == Any) return false;
    if (v < lo || v > hi) {
      ADD_FAILURE() << "ScriptedRandom: forced value " << v << " for draw " << log_.size() << " lies outside "
                    << call.str();
      v = v < lo ? lo : hi;
    }
    value = v;
    return true;
  }

 private:
  std::string Rest() const {
    std::ostringstream s;
    for (long long v : queue_) {
      if (v == Any) s << "Any "; else s << v << ' ';
    }
    return s.str();
  }
  std::deque<long long> queue_;
  std::vector<std::string> log_;
  DrawScript* previous_ = nullptr;
};

class ScriptedUniform : public FractionScript {
 public:
  ScriptedUniform(std::initializer_list<double> values) : queue_(values.begin(), values.end()) {
    if (CurrentFractionScript()) ADD_FAILURE() << "ScriptedUniform: another fraction script is already active";
    previous_ = CurrentFractionScript();
    SetFractionScript(this);
  }
  ~ScriptedUniform() override {
    SetFractionScript(previous_);
    if (!queue_.empty()) ADD_FAILURE() << "ScriptedUniform: " << queue_.size() << " fraction(s) never drawn";
  }
  ScriptedUniform(const ScriptedUniform&) = delete;
  ScriptedUniform& operator=(const ScriptedUniform&) = delete;

  size_t Remaining() const { return queue_.size(); }

  bool ForceFraction(double& u) override {
    if (queue_.empty()) {
      ADD_FAILURE() << "ScriptedUniform: no fraction left";
      return false;
    }
    u = queue_.front();
    queue_.pop_front();
    if (!(u >= 0.0 && u < 1.0)) {
      ADD_FAILURE() << "ScriptedUniform: fraction " << u << " outside 0 <= u < 1";
      u = u < 0.0 || u != u ? 0.0 : 0.99999999;
    }
    return true;
  }

 private:
  std::deque<double> queue_;
  FractionScript* previous_ = nullptr;
};

}  // namespace vx
