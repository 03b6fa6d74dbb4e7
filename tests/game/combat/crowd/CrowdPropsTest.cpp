/*
 * Builds four small components from YAML snippets and watches each in a booted game, without
 * starting a level. The tests go through Spawn, which registers the snippet as a template and puts
 * one instance at kField. A test then samples the component directly, or lets game time pass and
 * reads the animator or the count of playing sounds.
 */
#include <set>

#include "CrowdFixture.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Content.h"
#include "engine/audio/Audio.h"

namespace game {
namespace {

using namespace engine;

/// The small components around the fight, each on a template of its own.
class CrowdPropsTest : public CrowdFixture {
protected:
    void SetUp() override { Boot(); }
    static Object& Spawn(const std::string& yaml) {
        Content::Provide("prop.yaml", yaml);
        return Instantiate(Content::Template("prop"), kField, kNoRotation);
    }
};

TEST_F(CrowdPropsTest, AnArcSpawnerCoversItsArcAndNoMore) {
    const Object& arc = Spawn("ZombieSpawnerArc: {m_radius: 5, m_angle: 90, m_anglesRange: 60}");
    std::set<float> angles;
    for (int i = 0; i < 200; ++i) {
        const Vec3 offset = arc.GetComponent<ZombieSpawner>()->PickSpawnPoint() - kField;
        EXPECT_NEAR(Length(offset), 5, 0.001f);
        angles.insert(SignedAngle(kRight, offset, kUp));
    }
    // A range of 60 degrees centred on right gives -30 to 30. The tolerance accepts -30.01 to
    // -27.99 here, and the mirror image below, so the 200 picks must come close to both edges
    // without passing them.
    EXPECT_NEAR(*angles.begin(), -29, 1.01f);
    EXPECT_NEAR(*angles.rbegin(), 29, 1.01f);
}

TEST_F(CrowdPropsTest, AFinishedStateHandsOverToEachOfItsIdlesAtRandom) {
    // B and C reuse A's definition through the YAML anchor, so each state can hand over to B or C.
    // Nothing leads back to A, so it has to be seen before its first clip ends.
    Content::Provide("idles.yaml", R"(
        layers:
          Base:
            states:
              A: &idle {clip: animations/zombie:run, behaviours: [{type: ChooseRandomAnimOnExit, m_idleNames: [B, C]}]}
              B: *idle
              C: *idle)");
    const auto animator =
        Spawn("{Model: {asset: models/zombies/normal}, Animator: {controller: idles}}").GetComponent<Animator>();
    std::set<std::string> seen;
    for (int frame = 0; frame < 900; ++frame) {
        Game().Frames();
        seen.emplace(animator->CurrentState(0).name);
    }
    EXPECT_THAT(seen, testing::ElementsAre("A", "B", "C"));
}

TEST_F(CrowdPropsTest, ALoadTestFigurePlaysItsClip) {
    const Object& figure =
        Spawn("{Model: {asset: models/zombies/normal}, Animator: {}, ZombieAnimator: {clip: animations/zombie:run}}");
    Game().Wait(0.2);
    EXPECT_GT(figure.GetComponent<Animator>()->CurrentState(0).normalizedTime, 0);
}

TEST_F(CrowdPropsTest, TheRotorFadesWhileTheHelicopterStays) {
    Spawn("template: templates/player/helicopter");
    // The waits add up: the rotor still plays 2.5 seconds after the spawn and is silent at 4.5.
    Game().Wait(2.5);
    EXPECT_EQ(Audio::PlayingCount("Helicopter_Rotor"), 1);
    Game().Wait(2);
    EXPECT_EQ(Audio::PlayingCount("Helicopter_Rotor"), 0);
}

}  // namespace
}  // namespace game
