/*
 * Draws canvases into an offscreen target and checks single pixels by which of their channels are
 * bright. A test shows its objects, calls Draw to run the frame and refresh the pixels, and then
 * asks At; a later change to the scene is seen only after another Draw. Coordinates count from the
 * bottom left.
 */
#include "CanvasFixture.h"
#include "engine/assets/Content.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"

namespace engine {
namespace {

struct CanvasDrawing : CanvasFixture {
    // Runs after the base constructor, so this smaller size replaces the 1000 by 2000 set there
    // and matches the target.
    CanvasDrawing() { Device::Current().screenSize = kSize; }

    void Draw() {
        run.Frames();
        RenderTexture target(kSize);
        Rendering::DrawFrame(target);
        pixels = target.ReadPixels();
    }
    /// "r", "g", "b", "rg", ...: the channels that are bright.
    std::string At(int x, int y) const {
        std::string bright;
        for (int channel = 0; channel < 3; ++channel) {
            // The threshold of 100 out of 255 lets dimmed white, such as the group with alpha 0.2,
            // count as dark.
            if (pixels[static_cast<std::size_t>(y * kSize.x + x)][channel] > 100) bright += "rgb"[channel];
        }
        return bright;
    }

    static constexpr PixelSize kSize{200, 400};
    Window window = Window::Offscreen(kSize);
    std::vector<PackedColor> pixels;
};

TEST_F(CanvasDrawing, FillsMasksAndGroupsShowTheRightParts) {
    Show(R"(
- {Image: {color: black}}
- {RectTransform: {anchor: bottom_left, size: 100}, Image: {color: "#f00", fill: clockwise, fillAmount: 0.625}}
- RectTransform: {anchor: bottom_right, size: 100}
  Image: {fill: top, fillAmount: 0.5}
  Mask: {showGraphic: false}
  children: [{RectTransform: {size: [50, 300]}, Image: {color: "#0f0"}}]
- {RectTransform: {anchor: top_left, size: 100}, CanvasGroup: {alpha: 0.2}, children: [{Image: {}}]}
- {RectTransform: {anchor: top_right, size: 100}, Image: {}, LinearGradient: {gradient: ["#f00", "#0f0", "#00f"]}})");
    Draw();
    // The fill of 0.625 is 225 degrees clockwise from the top. Seen from the centre (50, 50), the
    // point (40, 10) lies at about 194 degrees and is lit, while (10, 40) at about 256 is not.
    EXPECT_THAT((std::array{At(75, 75), At(75, 25), At(40, 10), At(10, 40), At(25, 75)}),
                testing::ElementsAre("r", "r", "r", "", ""));
    // The mask is filled only from y 50 to 100, and the green child spans x 125 to 175. The last
    // three points miss, in turn, the filled half, the mask's square and the child.
    EXPECT_THAT((std::array{At(150, 75), At(150, 25), At(150, 110), At(110, 75)}),
                testing::ElementsAre("g", "", "", ""));
    EXPECT_EQ(At(50, 350), "");
    EXPECT_THAT((std::array{At(150, 305), At(150, 350), At(150, 395)}), testing::ElementsAre("r", "g", "b"));
}

TEST_F(CanvasDrawing, AModelStandsBetweenTwoCanvases) {
    Show(R"(
- {Canvas: {sortingOrder: 2}, RectTransform: {size: 20}, Image: {color: "#00f"}}
- {scale: 100, Model: {asset: {shapes: [{box: 1, color: "#0f0"}]}, sortingLayer: UI, sortingOrder: 1}}
- {Image: {color: "#f00"}})");
    Draw();
    // Blue comes first in the list yet ends on top, so sortingOrder decides. The box reaches 50
    // pixels from the centre, which leaves red at y 300.
    EXPECT_THAT((std::array{At(100, 200), At(100, 230), At(100, 300)}), testing::ElementsAre("b", "g", "r"));
}

TEST_F(CanvasDrawing, SpritesTextsAndMasksShareOneDraw) {
    Instantiate(Content::Template("templates/canvas_sampler"));
    Draw();
    EXPECT_EQ(Gpu::Stats().drawCalls, 1);
}

TEST_F(CanvasDrawing, ATypewriterShowsCharactersInTheirFinalPlaces) {
    Show("- {Image: {color: black}}\n- {name: Line, Text: {text: '■<color=#0f0>■', size: 100}}");
    The<Text>("Line").visibleCharacters = 1;
    Draw();
    // Two characters of 100 fill the width of 200. The first must already stand in the left half,
    // not be centred alone.
    EXPECT_THAT((std::array{At(50, 200), At(150, 200)}), testing::ElementsAre("rgb", ""));
    The<Text>("Line").visibleCharacters = 2;
    Draw();
    EXPECT_EQ(At(150, 200), "g");
}

}  // namespace
}  // namespace engine
