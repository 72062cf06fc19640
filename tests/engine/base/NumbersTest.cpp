/*
 * Checks that Saturate cuts toward zero, stops at the target type's ends and turns NaN into 0.
 */
#include "engine/base/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace Tarnvale {
namespace {

TEST(Numbers, SaturateSurvivesWhatACastDoesNot) {
    EXPECT_EQ(Saturate(-2.9), -2);
    EXPECT_EQ(Saturate(1e300), INT32_MAX);
    EXPECT_EQ(Saturate(-INFINITY), INT32_MIN);
    EXPECT_EQ(Saturate(NAN), 0);
    // 2^63 is one past INT64_MAX, which no double holds exactly.
    EXPECT_EQ(Saturate<std::int64_t>(9223372036854775808.0), INT64_MAX);
}

}  // namespace
}  // namespace Tarnvale
