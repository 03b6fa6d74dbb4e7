/*
 * Checks the conversion between world and screen for both kinds of lens, and which camera counts
 * as the main one.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "support/TestRun.h"

namespace engine {
namespace {

TEST(Camera, ConvertsBetweenTheWorldAndTheScreen) {
    test::TestRun run;
    // Both look straight down and see 10 units either way along z at the ground.
    for (const char* lens : {"fieldOfView: 90", "orthographic: true, orthographicSize: 10"}) {
        const Ref<Camera> camera =
            run.Spawn(fmt::format("{{at: [0, 10, 0], rotate: [90, 0, 0], Camera: {{{}}}}}", lens))
                .GetComponent<Camera>();
        const Vec3 world(2, 0, 5);
        // 20 units fill the height of the screen, so a unit is a twentieth of it. World x goes
        // right, z goes up, and the third value is the distance of 10 from the camera.
        const Vec3 screen(Screen::Size() / 2.0f + Vec2(2, 5) * (Screen::Size().y / 20), 10);
        EXPECT_LT(Distance(camera->WorldToScreenPoint(world), screen), 0.01f) << lens;
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(screen), world), 0.001f) << lens;
        const Ray ray = camera->ScreenPointToRay(Vec2(screen));
        // Follows the ray to height 0. The two lenses start their rays differently but must meet
        // the ground at the same point.
        EXPECT_LT(Distance(ray.origin - ray.direction * (ray.origin.y / ray.direction.y), world), 0.001f) << lens;
    }
}

TEST(Camera, TheMainOneIsTaggedOrElseFirst) {
    test::TestRun run;
    Object& plain = run.Spawn("Camera: {}");
    Object& tagged = run.Spawn("{tag: MainCamera, Camera: {}}");
    // The tag wins although this camera was spawned second.
    EXPECT_EQ(&Camera::Main()->Owner(), &tagged);
    Destroy(&tagged);
    // Lets the destroyed camera go before the main one is looked up again.
    run.Frames();
    EXPECT_EQ(&Camera::Main()->Owner(), &plain);
}

}  // namespace
}  // namespace engine
