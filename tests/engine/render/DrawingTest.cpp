/*
 * Draws small scenes into an offscreen picture and checks single pixels or the counts of draw
 * calls and triangles. The camera of the fixture maps one world unit to one pixel, so positions in
 * the scene are also pixel coordinates. A test spawns its models, and PixelAt draws a complete
 * frame and reads one pixel back. Statistics read afterwards belong to the latest frame, so some
 * tests call PixelAt just to draw.
 */
#include "engine/assets/Content.h"
#include "engine/base/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "engine/render/Shader.h"
#include "support/TestRun.h"

namespace engine {
namespace {

constexpr PixelSize kSize{64, 64};
constexpr PackedColor kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kNight{0, 0, 0, 255};

/// A camera that shows x and y from 0 to 64 as pixels, on black.
class Drawing : public testing::Test {
protected:
    Drawing() { SpawnCamera(); }

    // Kept apart from the constructor because a restarted run needs a new camera. The orthographic
    // size is half the height, so 32 shows 64 units around (32, 32), and a smaller z is nearer.
    void SpawnCamera() {
        camera = run.Spawn(
                        "{at: [32, 32, -50], Camera: {orthographic: true, orthographicSize: 32, "
                        "backgroundColor: black, hiddenLayers: [8]}}")
                     .GetComponent<Camera>();
    }
    // Unlit, so the colour reaches the picture unchanged. The square covers 8 units to each side
    // of its position, and the extra text goes into the material's map.
    Model& Square(Vec3 at, const std::string& color, const std::string& more = "") {
        Object& square =
            run.Spawn(fmt::format("{{scale: 16, Model: {{asset: 'models/basic:quad', color: '{}', "
                                  "material: {{features: [UNLIT], {}}}}}}}",
                                  color, more));
        square.SetPosition(at);
        return *square.GetComponent<Model>();
    }
    static PackedColor PixelAt(int x, int y) {
        RenderTexture picture(kSize);
        Rendering::DrawFrame(picture);
        return picture.ReadPixels()[static_cast<std::size_t>(y * kSize.x + x)];
    }

    // Declared before the run, so the graphics context exists before the run starts and, as
    // members are destroyed in reverse, outlasts it.
    std::unique_ptr<Window> window{new Window(Window::Offscreen(kSize))};
    test::TestRun run;
    Ref<Camera> camera;
};

TEST_F(Drawing, DepthOrderAndLayersDecideWhatShows) {
    Square({8, 8, 0}, "#f00");
    Square({8, 8, 5}, "#0f0");
    Square({8, 8, -5}, "#00f").Owner().SetLayer(8);
    // The blue square would be nearest, but the camera hides layer 8.
    EXPECT_EQ(PixelAt(8, 8), kRed);

    Square({40, 40, 0}, "#f00", "blend: Alpha");
    Model& far = Square({40, 40, 5}, "#0f0", "blend: Alpha");
    EXPECT_EQ(PixelAt(40, 40), kRed);
    // Among blended models the sorting order comes before distance, so the farther one is now
    // drawn last.
    far.sortingOrder = 1;
    EXPECT_EQ(PixelAt(40, 40), kGreen);
    far.Owner().SetLocalScale({-16, 16, 16});
    // A negative scale reverses the winding of the triangles, which could otherwise cull the
    // front.
    EXPECT_EQ(PixelAt(40, 40), kGreen) << "a mirrored model keeps its front";
}

TEST_F(Drawing, ModelsSortAmongCanvases) {
    const auto veil = [&](int order, const char* color) {
        run.Spawn(
            fmt::format("{{Canvas: {{sortingOrder: {}}}, children: [{{Image: {{color: '{}'}}}}]}}", order, color));
    };
    // Models on the UI layer share one sequence with the canvases: the orders 1 to 4 alternate
    // between the two.
    const auto model = [&](int order, float z, const char* color) {
        Model& square = Square({8, 8, z}, color);
        square.sortingLayer = SortingLayer::UI;
        square.sortingOrder = order;
    };
    veil(1, "#f00");
    model(2, -100, "#0f0");
    EXPECT_EQ(PixelAt(8, 8), kGreen);
    veil(3, "#f00");
    EXPECT_EQ(PixelAt(8, 8), kRed);
    // Far behind the first model in depth, so it shows only if that depth no longer counts.
    model(4, 100, "#00f");
    EXPECT_EQ(PixelAt(8, 8), kBlue) << "the covered model's depth is forgotten";
}

TEST_F(Drawing, LikeModelsShareADrawAndUnseenOnesCostNothing) {
    for (int index = 0; index < 50; ++index) {
        run.Spawn("Model: {asset: 'models/basic:cube', castsShadows: false}").SetPosition(Vec3(index * 2 + 1, 8, 0));
    }
    PixelAt(0, 0);
    EXPECT_EQ(Gpu::Stats().drawCalls, 1);
    // The cubes stand at x = 1, 3, 5 and so on. Those from 1 to 63 are in view, which makes 32
    // with 12 triangles each.
    EXPECT_EQ(Gpu::Stats().triangles, 32 * 12);

    Rendering::DrawNow(ModelAsset::Sphere(), Material::Default(), Mat4(1), 100);
    // The one draw of the frame plus 100 repeats.
    EXPECT_EQ(Gpu::Stats().drawCalls, 101) << "draws for timing are never merged or culled";
}

TEST_F(Drawing, InstancedBarsFillByTheirValuesForOneFrame) {
    Material bar("health_bar");
    bar.SetColor("_BackColor", {0, 0, 1, 1});
    const std::array places{Compose({32, 8, 0}, kNoRotation, {60, 10, 1}),
                            Compose({32, 40, 0}, kNoRotation, {60, 10, 1})};
    Rendering::DrawInstanced(ModelAsset::Quad(), bar, places, std::array{0.3f, 0.9f});
    // The bars run from x = 2 to 62. A value of 0.3 fills up to 20 and 0.9 up to 56, so x = 40
    // shows the background of the first and the filling of the second.
    EXPECT_EQ(PixelAt(40, 8), kBlue);
    EXPECT_GT(PixelAt(40, 40).g, 200);
    EXPECT_EQ(Gpu::Stats().drawCalls, 1);
    // The queued bars survived two drawings above; it is the next frame of the run that drops
    // them.
    run.Frames();
    EXPECT_EQ(PixelAt(40, 40), kNight);
}

TEST_F(Drawing, FogFlashAndDissolveChangeTheSurface) {
    Model& square = Square({8, 8, 0}, "#f00");
    square.Properties().SetFloat("_LastDamageTime", Time::Now());
    // Damage at this very moment flashes the red square almost white, which raises its green
    // channel; a quarter of a second later that is over.
    EXPECT_GT(PixelAt(8, 8).g, 200);
    run.Wait(0.25f);
    EXPECT_EQ(PixelAt(8, 8), kRed);

    run.Spawn("Atmosphere: {fog: true, fogColor: '#00f', fogStart: 10, fogEnd: 50}");
    // The square is 50 from the camera, exactly where the fog becomes solid.
    EXPECT_EQ(PixelAt(8, 8), kBlue);
    square.SetMaterial(Content::Load<Material>("materials/common:dissolve"));
    square.Properties().SetFloat("_Dissolve", 1);
    EXPECT_EQ(PixelAt(8, 8), kNight);
}

TEST_F(Drawing, OverlappingShadowsDarkenTheGroundOnce) {
    // Looks straight down, so pixels now stand for x and z.
    camera->Owner().SetPose({32, 50, 32}, Euler(90, 0, 0));
    camera->backgroundColor = kWhite;
    // The light falls at 45 degrees towards +x, so a shadow lands as far along x as its caster is
    // high: -10 + 30 and -20 + 40 both give 20.
    run.Spawn("Atmosphere: {sunAngles: [45, 90, 0], shadowColor: '#808080'}");
    // Both hang outside the view, and their shadows fall into it.
    run.Spawn("{at: [-10, 30, 20], scale: [8, 1, 8], Model: {asset: 'models/basic:cube'}}");
    run.Spawn("{at: [-20, 40, 20], scale: [8, 1, 8], Model: {asset: 'models/basic:cube'}}");
    // 128 is the shadow colour applied once to white; applied twice it would be about 64.
    EXPECT_NEAR(PixelAt(20, 20).r, 128, 1);
    EXPECT_EQ(PixelAt(40, 20).r, 255);
}

TEST_F(Drawing, ShapesShareADrawAndOnlySomeAreDrawnAgainForShadowOrOutline) {
    camera->Owner().SetPose({32, 50, 32}, Euler(90, 0, 0));
    run.Spawn("Atmosphere: {sunAngles: [45, 90, 0], shadowColor: '#808080'}");
    run.Spawn(R"({at: [32, 0, 32], Model: {asset: {shapes: [
        {box: 1, repeat: {count: 8}, shadow: false},
        {box: 1, repeat: {count: 4}, shadow: false, outline: 0.1},
        {box: 1},
        {box: 1, repeat: {count: 2}, outline: 0.1}]}}})");
    PixelAt(0, 0);
    // One draw for the surfaces, one for the outlines and one for the shadows.
    EXPECT_EQ(Gpu::Stats().drawCalls, 3);
    // 8 + 4 + 1 + 2 boxes in all; the groups of 4 and 2 have outlines, and the groups of 1 and 2
    // cast shadows.
    const int all = 15, outlined = 6, casting = 3;
    EXPECT_EQ(Gpu::Stats().triangles, 12 * (all + outlined + casting));
}

TEST_F(Drawing, AnOffScreenCameraFillsItsTextureAndAnOutlineGrowsIt) {
    Square({32, 32, 0}, "#f00");
    RenderTexture& bare = RenderTexture::GetTemporary(kSize);
    RenderTexture& outlined = RenderTexture::GetTemporary(kSize);
    camera->targetTexture = &bare;
    camera->backgroundColor = kClear;
    camera->rendersDepthTexture = true;
    camera->Render();
    Material outliner("Hidden/UI_3D_Outline_Low");
    outliner.SetFloat("_OutlineSize", 4);
    outliner.SetColor("_OutlineColor", {0, 0, 1, 1});
    Rendering::Blit(bare, outlined, &outliner);

    const std::vector<PackedColor> pixels = outlined.ReadPixels();
    // The square ends at x = 40. Pixel 42 lies within the outline of 4, and pixel 46 is beyond it
    // and stays transparent.
    EXPECT_EQ(pixels[32 * 64 + 38], kRed);
    EXPECT_EQ(pixels[32 * 64 + 42], kBlue);
    EXPECT_EQ(pixels[32 * 64 + 46].a, 0);
    EXPECT_TRUE(PropertyBlock::Globals().GetTexture("_CameraDepthTexture"));
    RenderTexture::ReleaseTemporary(&bare);
    // A released texture is handed out again for the next request of the same size.
    EXPECT_EQ(&RenderTexture::GetTemporary(kSize), &bare);
}

TEST_F(Drawing, ThePictureOutlastsContextsAndRuns) {
    const auto spawnIcon = [&] {
        run.Spawn(
            "{at: [32, 32, 0], scale: 64, Model: {asset: 'models/basic:quad', material: {features: [UNLIT, "
            "TEXTURED], _MainTex: {type: ModelPicture, model: {shapes: [{box: 1, color: '#0f0'}]}, material: "
            "'materials/common:unlit'}}}}");
    };
    spawnIcon();
    const PackedColor before = PixelAt(32, 32);
    EXPECT_GT(before.g, 200);
    EXPECT_EQ(before.r, 0);

    // The context goes away with everything on it. A frame without a window must do no harm, and
    // the new window must get the same picture.
    window.reset();
    run.Runtime().Frame(test::kFrame, Runtime::Drawing::On);
    window.reset(new Window(Window::Offscreen(kSize)));
    EXPECT_EQ(PixelAt(32, 32), before);

    run.Restart();
    // The restart removed the spawned objects, so both the camera and the icon are made again.
    SpawnCamera();
    spawnIcon();
    EXPECT_EQ(PixelAt(32, 32), before);
}

TEST_F(Drawing, EveryShaderAndFeatureCompiles) {
    for (const std::string& path : Content::List("shaders", ".glsl")) {
        // Included pieces are no programs of their own.
        if (path.find("/include/") != std::string::npos) continue;
        // The name is the path without its first folder. Compiling needs the context of the
        // fixture's window.
        EXPECT_NO_THROW(Shader::Find(path.substr(path.find('/') + 1)).Program("")) << path;
    }
    // Combinations that the loop above, with no features switched on, doesn't reach.
    const std::pair<const char*, const char*> variants[] = {
        {"model", "TEXTURED RECOLOR DISSOLVE BUBBLE FADE STRIPES BLOTCHES RAINBOW SPARKLES ADDITIVE"},
        {"model", "SKINNED OUTLINE DISSOLVE OPAQUE"},
        {"ground", "TILES"},
        {"ground", "PLANKS"},
        {"ground", "WAVES"},
        {"shadow", "SKINNED BLOB"}};
    for (const auto& [shader, features] : variants) EXPECT_NO_THROW(Shader::Find(shader).Program(features)) << features;
}

}  // namespace
}  // namespace engine
