/*
 * Checks that a pooled health bar follows its zombie, eases towards the new health and starts
 * afresh when the pool gives it to another.
 */
#include "game/combat/health/HealthBar.h"

#include "CrowdFixture.h"
#include "game/world/hub/MasterPoolReference.h"

namespace game {
namespace {

using HealthBarTest = CrowdFixture;

TEST_F(HealthBarTest, FollowsItsEntityAndLeavesNoReactionToTheNext) {
    BeginEmptyLevel();
    const HealthBar& source = *Shortcuts::Get<MasterPoolReference>()->TankHealthBar;
    const engine::Ref<ZombieInfo> zombie = Place(kField);
    HealthBar& bar = HealthBar::AttachTo(*zombie, source);

    // Only the launch is reported and no hit, so the bar must already count damage that is still
    // on its way.
    zombie->ShotLaunched(zombie->MaxHealth / 2);
    zombie->ZombieObject->SetPosition(kField * 2.0f);
    Game().Wait(0.1);
    EXPECT_THAT(bar.ShownHealth(), testing::AllOf(testing::Gt(0.55f), testing::Lt(0.95f)));
    Game().Wait(1);
    EXPECT_NEAR(bar.ShownHealth(), 0.5f, 0.01f);
    EXPECT_EQ(bar.Position(), zombie->GetHealthBarPosition());

    bar.OnDamageTaken();
    bar.OnKilled();
    Game().Wait(0.05);
    // The bar must be returned in the middle of its reaction, or the final scale check would prove
    // nothing.
    ASSERT_NE(bar.Owner().LocalScale(), engine::kOne);
    bar.ReturnToPool(source);
    ASSERT_EQ(&HealthBar::AttachTo(*Place(kField), source), &bar);
    Game().Wait(1);
    EXPECT_EQ(bar.Owner().LocalScale(), engine::kOne);
    EXPECT_EQ(bar.ShownHealth(), 1);
}

}  // namespace
}  // namespace game
