/*
 * Runs the ProvingGround scene as one long scenario: a crowd walks up to a wall, then a button is
 * scrolled into reach and drops a ragdoll. Positions, a picture and the log are checked along the
 * way.
 */
#include <gmock/gmock.h>

#include "engine/animation/CrowdFigure.h"
#include "engine/base/Build.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "playtest/Elements.h"
#include "playtest/Session.h"

namespace engine {
namespace {

TEST(ProvingGround, ACrowdPressesOnTheWallAndAScrolledButtonDropsARagdoll) {
    playtest::Session session({.scene = "ProvingGround", .assetFolders = {Build::SourceFolder() / "tests/assets"}});
    session.Wait(12);
    const auto figures = Scenes::FindAll<CrowdFigure>();
    // Also keeps the loop below from passing on an empty list.
    ASSERT_EQ(figures.size(), 300u);
    for (const Ref<CrowdFigure>& figure : figures) {
        ASSERT_THAT(figure->Position().z, testing::AllOf(testing::Gt(-2.1f), testing::Lt(14)));
    }

    EXPECT_FALSE(playtest::CanTap("Blast"));
    // The button cannot be tapped until this drag has scrolled it into view; the second of waiting
    // lets the scrolling settle.
    session.Drag({0.25f, 0.03f}, {0.25f, 0.25f}, 0.3);
    session.Wait(1);
    session.Tap("Blast");
    session.Wait(3);
    // Hips between 0 and 0.6 high mean that the figure lies on the ground, neither standing nor
    // fallen through.
    EXPECT_THAT(Scenes::Find("Ragdoll")->FindDescendant("Hips")->Position().y, testing::FloatNear(0.3f, 0.3f));
    EXPECT_GT(std::filesystem::file_size(session.Shot(session.Device().DataFolder() / "field.png")), 50'000u);
    EXPECT_EQ(Text::MissingGlyphCount(), 0);
    EXPECT_THAT(session.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
