#include "dungeon/feature_calls.h"

namespace vx {

FeatureServices FeatureCalls;

}  // namespace vx
