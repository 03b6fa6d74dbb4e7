/*
 * Tests figures that take their poses from a crowd rig's baked table instead of from bones of
 * their own. The first test follows a figure's clock through fades and changes of speed, the
 * second compares the table with what an animator does to real bones, and the third counts what
 * drawing many figures costs.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/CrowdFigure.h"
#include "engine/animation/CrowdRig.h"
#include "engine/assets/Content.h"
#include "engine/platform/Window.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/Rendering.h"
#include "support/TestRun.h"

using namespace engine;

namespace {

constexpr int kRun = 2, kFeast = 4;
constexpr const char* kFigure = "CrowdFigure: {rig: animations/crowd:normal}";

TEST(Crowd, AFigureKeepsItsPlaceThroughChangesOfSpeedAndPausesAtTheEnd) {
    test::TestRun run;
    CrowdFigure& figure = *run.Spawn(kFigure).GetComponent<CrowdFigure>();
    const float length = Content::Load<CrowdRig>("animations/crowd:normal")->Clip(kFeast).Length();
    figure.CrossFade(kFeast, 0.2f);
    // SetFrame counts in frames, so the seconds are converted. The clip then has one second left
    // to run.
    figure.SetFrame((length - 1) * CrowdRig::kFramesPerSecond);
    run.Wait(0.1f);
    EXPECT_NEAR(figure.PoseRows().z, 0.5f, 0.1f);
    run.Wait(0.4f);
    // Half a second is left, and a speed of 0 keeps it through the wait. At speed 2 the next 0.2
    // seconds use up 0.4, and the 0.1 after that reaches the end.
    figure.SetSpeed(0);
    run.Wait(2);
    figure.SetSpeed(2);
    run.Wait(0.2f);
    EXPECT_FALSE(figure.IsPaused());
    run.Wait(0.1f);
    EXPECT_TRUE(figure.IsPaused());

    figure.Play(kRun);
    run.Wait(2);
    EXPECT_FALSE(figure.IsPaused());
    // The refused clip must leave the figure on the one it was playing.
    EXPECT_THROW(figure.Play(6), std::out_of_range);
    EXPECT_EQ(figure.CurrentClip(), kRun);
}

TEST(Crowd, TheBakedPoseIsTheOneAnAnimatorGivesTheBones) {
    test::TestRun run;
    Object& single = run.Spawn("{Model: {asset: models/zombies/normal}, Animator: {clip: animations/zombie:feast}}");
    single.GetComponent<Animator>()->Advance(1);
    const Ref<CrowdRig> rig = Content::Load<CrowdRig>("animations/crowd:normal");
    // The table is as wide as one pose, so the row number times the width leads to the pose at
    // second 1.
    const auto* row = reinterpret_cast<const Vec4*>(rig->Poses().Bytes().data()) +
                      RoundToInt(rig->RowAt(kFeast, 1)) * rig->Poses().Size().x;

    for (const Bone& bone : Content::Load<ModelAsset>("models/zombies/normal")->Bones()) {
        // A bone takes three vectors, the rows of its matrix. The step comes first because the
        // pose begins with three that belong to none of these bones.
        row += 3;
        // A point off the bone's origin is compared, so a wrong rotation shows up as well as a
        // wrong position.
        const Vec4 tip(bone.position + kOne, 1);
        const Vec3 baked(glm::dot(row[0], tip), glm::dot(row[1], tip), glm::dot(row[2], tip));
        EXPECT_LT(Distance(baked, single.FindDescendant(bone.name)->TransformPoint(kOne)), 0.001f) << bone.name;
    }
}

TEST(Crowd, MoreFiguresAndEffectsTakeNoMoreDrawsAndThoseOutOfSightNoTriangles) {
    const auto window = Window::Offscreen({64, 64});
    test::TestRun run;
    run.Spawn("{at: [0, 1, -10], Camera: {}}");
    const auto addAndDraw = [&](int count, float x) {
        for (int i = 0; i < count; ++i) {
            run.Spawn(kFigure).SetPosition({x, 0, i});
            run.Spawn("template: templates/effects/smoke").SetPosition({x, 0, i});
        }
        run.Frames();
        Rendering::DrawFrame({64, 64});
        return Gpu::Stats();
    };
    const DrawStats one = addAndDraw(1, 0);
    // These twenty pairs stand far to the side of the camera, so they may add next to no
    // triangles. The twenty added after them are in view: they need more triangles but not one
    // more draw call.
    EXPECT_LT(addAndDraw(20, 500).triangles, one.triangles + 10);
    const DrawStats many = addAndDraw(20, 0);
    EXPECT_EQ(many.drawCalls, one.drawCalls);
    EXPECT_GT(many.triangles, one.triangles + 20 * 100);
}

}  // namespace
