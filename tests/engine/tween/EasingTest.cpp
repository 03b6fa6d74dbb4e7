/*
 * Compares easing curves with known values and samples value noise for smoothness, range and
 * repeatability. The curve test names just the "in" type of each family and reaches the other two
 * by adding to its enum value, so it depends on the order in, out, in-out. The remaining easing
 * checks cover times outside 0 to 1 and a type outside the enum.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include "engine/base/Describe.h"
#include "engine/tween/ValueNoise.h"

namespace engine {
namespace {

using enum EasingType;

TEST(Easing, EveryFamilyPassesThroughItsKnownPoints) {
    const struct {
        EasingType in;
        // Out mirrors in: for QUAD, 1 - 0.75² = 0.4375. In-out at an eighth is half of in at a
        // quarter, 0.0625 / 2 = 0.03125, except for BACK, which has a value of its own.
        float inAtQuarter, outAtQuarter, inOutAtEighth;
    } families[] = {
        {QUAD_IN, 0.0625f, 0.4375f, 0.03125f},         {CUBIC_IN, 0.015625f, 0.578125f, 0.0078125f},
        {QUARTIC_IN, 0.003906f, 0.683594f, 0.001953f}, {QUINTIC_IN, 0.000977f, 0.762695f, 0.000488f},
        {SIN_IN, 0.076120f, 0.382683f, 0.038060f},     {EXP_IN, 0.005524f, 0.823223f, 0.002762f},
        {CIRC_IN, 0.031754f, 0.661438f, 0.015877f},    {ELASTIC_IN, 0.003906f, 1.125f, 0.001953f},
        {BACK_IN, -0.064137f, 0.817410f, -0.053006f},  {BOUNCE_IN, 0.027344f, 0.472656f, 0.013672f},
    };
    for (const auto& family : families) {
        SCOPED_TRACE(EnumName(family.in));
        const auto out = static_cast<EasingType>(static_cast<int>(family.in) + 1);
        const auto inOut = static_cast<EasingType>(static_cast<int>(family.in) + 2);
        EXPECT_NEAR(Easing::Ease(family.in, 0.25f), family.inAtQuarter, 1e-5);
        EXPECT_NEAR(Easing::Ease(out, 0.25f), family.outAtQuarter, 1e-5);
        EXPECT_NEAR(Easing::Ease(inOut, 0.125f), family.inOutAtEighth, 1e-5);
        // The second half of in-out is the first turned about the middle.
        EXPECT_NEAR(Easing::Ease(inOut, 0.875f), 1 - family.inOutAtEighth, 1e-5);
    }
}

TEST(Easing, ClampsToItsEndsUnlessAskedNotTo) {
    for (EasingType type : EnumValues<EasingType>()) {
        // This curve does not quite reach its ends: it misses by half of 2^-10, below 0 at the
        // start and above 1 at the finish.
        const float miss = type == ELASITC_INOUT ? 0.000488f : 0;
        EXPECT_NEAR(Easing::Ease(type, -1), -miss, 1e-6) << EnumName(type);
        EXPECT_NEAR(Easing::Ease(type, 2), 1 + miss, 1e-6) << EnumName(type);
    }
    EXPECT_EQ(Easing::EaseUnclamped(QUAD_IN, 2), 4);
    EXPECT_THROW(Easing::Ease(static_cast<EasingType>(31), 0), std::out_of_range);
}

TEST(ValueNoise, IsSmoothFillsItsRangeAndDependsOnTheSeed) {
    const ValueNoise noise(7, 0.5f);
    float low = 0, high = 0;
    for (float y = -200; y < 200; y += 0.02f) {
        const float value = noise.Sample(3, y);
        // Smoothstep between -1 and 1 climbs at most 1.5 × 2 = 3 per cell; at half a cell per
        // unit, a step of 0.02 can change it by 0.03.
        ASSERT_NEAR(value, noise.Sample(3, y + 0.02f), 0.031f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_TRUE(low >= -1 && low < -0.7f && high > 0.7f && high <= 1) << low << " " << high;
    // A second generator with the same seed must agree, so the noise cannot depend on shared
    // state.
    EXPECT_EQ(noise.Sample(1, 2), ValueNoise(7, 0.5f).Sample(1, 2));
    EXPECT_NE(noise.Sample(1, 2), ValueNoise(8, 0.5f).Sample(1, 2));
}

}  // namespace
}  // namespace engine
