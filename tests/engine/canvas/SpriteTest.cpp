/*
 * Rasterises small vector drawings written in YAML and compares the covered area, or the colour of
 * a pixel, with values worked out by hand. Broken drawings must fail with an error that names
 * their file.
 */
#include "engine/canvas/Sprite.h"

#include "engine/assets/TypeInfo.h"
#include "support/TestRun.h"

namespace engine {
namespace {

// The fields are pasted in front of the layers, so they must end with a comma. "art.yaml" is the
// name that error messages have to repeat.
Bitmap Draw(const std::string& layers, const std::string& fields = "") {
    Sprite sprite;
    sprite.Read(ParseYaml("{size: [20, 20], " + fields + "layers: [" + layers + "]}", "art.yaml"), {});
    return sprite.Art().Rasterise({60, 60});
}

/// In drawing units.
float CoveredArea(const Bitmap& bitmap) {
    float area = 0;
    // The 20 units are drawn on 60 pixels, so a square unit is 9 pixels. Summing alpha counts
    // partly covered edge pixels by their share.
    for (const glm::u8vec4& pixel : bitmap.pixels) area += pixel.a / 255.0f / 9;
    return area;
}

TEST(Sprite, ShapesCoverTheirTrueArea) {
    // Shapes are cut off at the drawing's edge: the second rectangle keeps 10.5 by 17.5. Both
    // squares of the first path run the same way round, so the hole needs the even-odd rule. The
    // quadratic curve covers two thirds of its triangle, 18 * 36 / 2 * 2 / 3 = 216.
    const std::pair<std::string, float> cases[] = {
        {"{circle: [10, 10, 8], fill: red}", kPi * 64},
        {"{rect: [-5, 2.5, 15.5, 30], fill: red}", 10.5f * 17.5f},
        {"{rect: [5, 5, 10, 10], grow: 2, fill: red}", 180 + kPi * 4},
        {"{line: [5, 10, 15, 10], stroke: red, width: 4}", 40 + kPi * 4},
        {"{path: 'M2 2h16v16H2z M6 6l8 0 0 8-8 0z', fill: red}", 256 - 64},
        {"{path: 'M10 10V2A8 8 0 1 1 2 10z', fill: red}", kPi * 48},
        {"{path: 'M10 10V2A8 8 0 0 0 2 10z', fill: red}", kPi * 16},
        {"{path: 'M1 19Q10 -17 19 19', fill: red}", 216},
        {"{rect: [9, 1, 2, 4], repeat: 4, fill: red}", 32},
        {"{rect: [0, 0, 10, 20], fill: red}, {circle: [10, 10, 4], erase: true}", 200 - kPi * 8},
        {"{rect: [0, 0, 10, 20], fill: red}, {circle: [10, 10, 4], fill: blue, clip: true}", 200},
    };
    for (const auto& [layers, area] : cases) EXPECT_NEAR(CoveredArea(Draw(layers)), area, 1.2f) << layers;
    // An outline of 3 widens the radius from 5 to 8.
    EXPECT_NEAR(CoveredArea(Draw("{circle: [10, 10, 5], fill: red}", "outline: 3, ")), kPi * 64, 1.2f);
}

TEST(Sprite, GradientsRunDownwardsOrAsTurned) {
    EXPECT_GT(Draw("{rect: [0, 0, 20, 20], fill: [red, blue]}").At(58, 1).r, 240);
    EXPECT_GT(Draw("{rect: [0, 0, 20, 20], fill: [red, blue], angle: 90}").At(58, 1).b, 240);
}

TEST(Sprite, MistakesNameTheirFile) {
    for (const char* layer :
         {"{circle: [1, 2], fill: red}", "{circle: [1, 2, 3]}", "{fill: red}", "{path: 'M1 2 L3', fill: red}",
          "{path: '1 2', fill: red}", "{path: 'M1 2z3', fill: red}"}) {
        EXPECT_THAT([&] { Draw(layer); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("art.yaml")))
            << layer;
    }
}

}  // namespace
}  // namespace engine
