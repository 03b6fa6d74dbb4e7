/*
 * Drives a camera manager through simulated frames and reads back the resulting pose. One test
 * blends between followers, the other shakes the camera. The rig has to be spawned before its
 * manager is looked up, which the order of the fixture's members ensures.
 */
#include "engine/base/Time.h"
#include "framework/core/camera/CameraShake.h"
#include "framework/core/camera/VCameraManager.h"
#include "support/AppRun.h"

namespace VeskLib {
namespace {

class GameCameraTest : public testing::Test {
protected:
    CameraHandler* Handler(const char* name) { return rig.Find(name)->GetComponent<CameraHandler>(); }
    CameraInfo Pose() { return cameras.GetCurrentCameraInfo(); }

    test::AppRun run;
    engine::Object& rig = run.Spawn(R"(
VCameraManager: {m_camera: ./Eye, m_startCameraHandler: ./A}
children:
  - {name: Eye, Camera: {}}
  - {name: A, CameraFollower: {m_baseFov: 40}}
  - {name: B, at: [10, 0, 0], CameraFollower: {m_baseFov: 80}}
  - {name: C, at: [0, 10, 0], CameraFollower: {}}
)");
    VCameraManager& cameras = *Get<VCameraManager>();
};

TEST_F(GameCameraTest, SwitchesByFramesAndDoesNotJumpWhenInterrupted) {
    cameras.SwitchToNewCamera(Handler("B"), 1, EasingType::LINEAR);
    run.Frames(25);
    // Frames last 0.02 s, so 25 of them are half the blend: halfway from 0 to 10 and from 40 to
    // 80.
    EXPECT_NEAR(Pose().Position.x, 5, 1e-3);
    EXPECT_NEAR(Pose().Fov, 60, 1e-3);
    cameras.SwitchToNewCamera(Handler("C"), 1, EasingType::LINEAR);
    run.Frames();
    // The new blend starts from the pose reached so far, so one frame moves x by about 0.1.
    EXPECT_NEAR(Pose().Position.x, 5, 0.15f);
    run.Frames(51);
    EXPECT_EQ(Pose().Position, engine::Vec3(0, 10, 0));
    EXPECT_EQ(cameras.CurrentHandler().Get(), Handler("C"));
}

TEST_F(GameCameraTest, TraumaShakesWithinItsLimitsAndFadesOnGameTime) {
    CameraShakeProfile profile;
    profile.MaxYaw = 20;
    profile.MaxPitch = profile.MaxRoll = 0;
    profile.AddTrauma(1);  // no shake is registered yet
    CameraShake& shake = rig.AddComponent<CameraShake>();
    run.Frames();
    // Trauma is capped at 1 and fades by 1 a second: half is left after 0.5 s, and the stopped
    // clock keeps it there.
    profile.AddTrauma(5);
    run.Wait(0.5f);
    engine::Time::SetScale(0);
    run.Wait(1);
    EXPECT_NEAR(shake.Trauma(profile), 0.5f, 0.02f);

    engine::Time::SetScale(1);
    float widest = 0;
    for (int frame = 0; frame < 35; ++frame) {
        run.Frames();
        widest = std::max(widest, engine::Angle(Pose().Rotation, engine::kNoRotation));
    }
    // Half of 20 degrees would be 10; the limit near 5 fits trauma squared, 20 x 0.25.
    EXPECT_TRUE(widest > 0.5f && widest <= 5.1f) << widest;
    EXPECT_EQ(Pose().Rotation, engine::kNoRotation);
}

}  // namespace
}  // namespace VeskLib
