#include <gmock/gmock.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "engine/runtime/Rehearsal.h"
#include "engine/scene/Scene.h"
#include "playtest/Session.h"

namespace engine {
namespace {

TEST(Rehearsal, NothingOfItShowsThroughTheLoadingScreen) {
    playtest::Session session({.screenSize = {180, 320}, .expectsShots = true});
    RenderTexture screen(session.Device().screenSize);
    const auto picture = [&] {
        Rendering::DrawFrame(screen);
        return screen.ReadPixels();
    };

    // The title has not faded in yet, and each drawing of this one frame rehearses something else.
    ASSERT_TRUE(session.WaitUntil([] { return Scenes::Active().Name() == "LoadingScene"; }, 5));
    const std::vector<PackedColor> first = picture();
    Scenes::FindFirst<Rehearsal>()->SetEnabled(true);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(picture() == first);
    EXPECT_THAT(session.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
