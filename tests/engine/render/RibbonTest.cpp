/*
 * Steps trails and laser beams through simulated time and checks what they would show. The trail
 * test moves its object once a frame and reads the points left over; the beam test switches, aims
 * and waits, reading the same three flags after each step.
 */
#include "engine/render/LaserBeam.h"
#include "engine/render/TrailRenderer.h"
#include "support/TestRun.h"

namespace engine {
namespace {

TEST(TrailRenderer, LingersForItsTimeAndForgetsWhenPooled) {
    test::TestRun run;
    Object& bullet = run.Spawn("TrailRenderer: {time: 0.11}");
    const Ref<TrailRenderer> trail = bullet.GetComponent<TrailRenderer>();
    for (int x = 1; x <= 20; ++x) {
        bullet.SetPosition(Vec3(x, 0, 0));
        run.Frames();
    }
    // The last point is the oldest. At sixty frames a second, x = 14 is six frames or 0.1 s old,
    // within 0.11; x = 13 would be 0.117 s old.
    EXPECT_EQ(trail->Points().back().x, 14);

    bullet.SetActive(false);
    bullet.SetPosition(kZero);
    bullet.SetActive(true);
    run.Frames();
    EXPECT_THAT(trail->Points(), testing::Each(kZero));
}

TEST(LaserBeam, ChargesUpThenEndsAtItsHitOrItsLength) {
    test::TestRun run;
    Object& gun = run.Spawn(R"(
LineRenderer: {}
LaserBeam: {m_line: ., m_chargeUpEffect: ./Glow, m_hitEffect: ./Sparks, m_chargeUpTime: 0.2, maxLength: 9}
children: [{name: Glow}, {name: Sparks}])");
    const Ref<LaserBeam> beam = gun.GetComponent<LaserBeam>();
    const auto shown = [&] {
        return std::array{gun.Find("Glow")->IsActive(), beam->Line().IsEnabled(), gun.Find("Sparks")->IsActive()};
    };
    EXPECT_EQ(shown(), (std::array{false, false, false}));

    beam->SwitchOn();
    beam->Aim(kRight, Vec3(4, 0, 0));
    EXPECT_EQ(shown(), (std::array{true, false, false}));
    run.Wait(0.25f);
    EXPECT_EQ(shown(), (std::array{true, true, true}));
    EXPECT_LT(Distance(gun.Find("Sparks")->Position(), {4, 0, 0}), 1e-4f);

    // Without a hit point the sparks go out and the line runs its full 9 units, with no frame
    // needed in between.
    beam->Aim(-kRight, {});
    EXPECT_EQ(shown(), (std::array{true, true, false}));
    EXPECT_LT(Distance(beam->Line().points.back(), {-9, 0, 0}), 1e-4f);
    beam->SwitchOff();
    EXPECT_EQ(shown(), (std::array{false, false, false}));
}

}  // namespace
}  // namespace engine
