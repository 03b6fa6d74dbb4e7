/*
 * Checks helpers for colours, enums, shaders, transforms and cameras. Pure functions are compared
 * with worked values, some at compile time. Components are spawned from text, run for some frames
 * and then read back through the objects they act on.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Quality.h"
#include "engine/render/Camera.h"
#include "framework/core/utilities/ColorUtil.h"
#include "framework/core/utilities/EnumHelper.h"
#include "framework/core/utilities/ShaderPropertyRetriever.h"
#include "framework/core/utilities/TransformExt.h"
#include "support/AppRun.h"

namespace VeskLib {

// Has to stand in the namespace around EnumHelper, outside the unnamed one, and before the first
// lookup of this pair of types.
template <>
inline constexpr std::array EnumHelper::kAttributes<char, engine::Severity>{std::pair{engine::Severity::Error, 'E'}};
static_assert(*EnumHelper::GetAttributeOfType<char>(engine::Severity::Error) == 'E');
static_assert(!EnumHelper::GetAttributeOfType<char>(engine::Severity::Info));

namespace {

using engine::Color;
using engine::Vec3;

TEST(ColorHSV, SurvivesARoundTripAndIgnoresWhatCannotBeSeen) {
    // Includes low and zero alpha and a grey, which has no hue; the bytes must come back
    // unchanged.
    for (glm::u8vec4 color : {glm::u8vec4(255, 0, 0, 255), {20, 200, 90, 7}, {90, 20, 200, 0}, {77, 77, 77, 77}}) {
        EXPECT_EQ(ColorHSV(color).ToRGB32(), color);
    }
    EXPECT_EQ(ColorHSV(Color{0, 1, 0}).ToString(), "HSVA: (0.333, 1.000, 1.000, 1.000)");
    // Black hides hue and saturation, and grey hides hue, so those parts do not count in a
    // comparison.
    EXPECT_EQ(ColorHSV(0.1f, 1, 0), ColorHSV(0.7f, 0.5f, 0));
    EXPECT_EQ(ColorHSV(0.1f, 0, 0.5f), ColorHSV(0.7f, 0, 0.5f));
    EXPECT_NE(ColorHSV(0.1f, 1, 0.5f), ColorHSV(0.7f, 1, 0.5f));
}

TEST(ColorUtil, BlendsHuesTheShortWayAndHoldsTheEndKeys) {
    // From 0.9 up through 1 to 0.1 is 0.2, and a quarter of that is 0.05, which gives 0.95; the
    // long way would give 0.7.
    const ColorHSV blend = ColorUtil::LerpHSV(ColorHSV(0.9f, 0, 1), ColorHSV(0.1f, 1, 1), 0.25f);
    EXPECT_NEAR(blend.h, 0.95f, 1e-5);
    EXPECT_EQ(blend.s, 0.25f);
    const engine::Gradient greenToBlue{{{0.2f, {0, 1, 0}}, {0.8f, {0, 0, 1}}}};
    // Before 0.2 and after 0.8 the end keys hold; -1.5 reads like 0.5, halfway between hues 1/3
    // and 2/3.
    for (auto [time, hue] : {std::pair{0.0f, 1 / 3.0f}, {0.9f, 2 / 3.0f}, {0.5f, 0.5f}, {-1.5f, 0.5f}}) {
        EXPECT_NEAR(ColorUtil::EvaluateHSV(greenToBlue, time).h, hue, 1e-5) << time;
    }
}

TEST(Utilities, BillboardsSpinnersAndScalesWorkInWorldSpace) {
    test::AppRun run;
    engine::Object& root = run.Spawn(R"(
rotate: 90
scale: 2
children:
  - {name: Eye, Camera: {}}
  - {name: Plane, at: [0, 0, -1], Billboard: {}, rotate: 45}
  - {name: Point, at: [0, 0, -1], BillboardUI: {m_faceCameraPosition: true}}
  - {name: Spinner, Rotate: {m_rotationAxis: [0, 0, 1], m_speed: 90, m_rotationSpace: WORLD}}
)");
    run.Wait(1);
    // Raised by hand, so that objects which turn when a camera draws have turned before the
    // checks.
    engine::Camera::OnWillDraw()(*engine::Camera::Main());
    EXPECT_NEAR(root.Find("Plane")->Forward().x, 1, 1e-4);
    EXPECT_NEAR(root.Find("Point")->Forward().x, -1, 1e-4);
    // A quarter turn about the world's z axis takes the forward it inherits from x to y; about its
    // own z axis forward would not move.
    EXPECT_NEAR(root.Find("Spinner")->Forward().y, 1, 1e-3);
    TransformExt::SetGlobalScale(*root.Find("Eye"), Vec3(3));
    // The parent is scaled by 2, so 3 in the world is 1.5 locally.
    EXPECT_NEAR(root.Find("Eye")->LocalScale().x, 1.5f, 1e-4);
}

TEST(Utilities, ListsAShadersPropertiesOfOneType) {
    test::TestRun run;
    const auto textures = ShaderPropertyRetriever::GetCompatibleProperties(engine::Shader::Find("transition_mask"),
                                                                           engine::Shader::PropertyType::Texture);
    EXPECT_THAT(textures.Names, testing::ElementsAre("_MainTex", "_MaskTexture"));
}

TEST(Utilities, CameraHelpersFollowTheirComponents) {
    test::AppRun run;
    engine::Object& eye = run.Spawn("{Camera: {}, DepthTexture: {}}");
    const engine::Ref<engine::Object> aid = &run.Spawn("{Camera: {}, DestroyCamera: {}}");
    run.Frames(2);
    EXPECT_FALSE(aid);
    EXPECT_TRUE(eye.GetComponent<engine::Camera>()->rendersDepthTexture);
    eye.SetActive(false);
    EXPECT_FALSE(eye.GetComponent<engine::Camera>()->rendersDepthTexture);
}

TEST(Utilities, TheResolutionManagerDrawsThreeTenthsOfTheScreen) {
    // The size is passed in as the app is set up, before the manager is spawned: 1080 x 0.3 is 324
    // and 2340 x 0.3 is 702.
    test::AppRun run([] { engine::Device::Current().screenSize = {1080, 2340}; });
    run.Spawn("ScreenResolutionManager: {}");
    run.Frames();
    EXPECT_EQ(engine::Quality::Current().resolution, glm::ivec2(324, 702));
}

}  // namespace
}  // namespace VeskLib
