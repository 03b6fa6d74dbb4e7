/*
 * Listens to the game through a loopback audio device and measures what it hears. Record advances
 * the game and the device in step and keeps one channel; Peak, Energy, Loudness and Steps turn the
 * samples into numbers to hold against limits. One test plays every sound of the library by
 * itself, the other a crowded fight.
 */
#include <numeric>
#include <span>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synthesiser.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/ZombieSpawner.h"
#include "support/GameFixture.h"
#include "support/ShippedLevels.h"
#include "support/TestRun.h"

namespace game {
namespace {

using namespace engine;
using Samples = std::vector<float>;

/// Runs frames while the loopback device plays, and answers the left channel.
Samples Record(float seconds, const std::function<void()>& runFrame) {
    Samples left;
    // Whole frames are recorded, so the result may run a little past the time asked for.
    while (left.size() < seconds * kSampleRate) {
        runFrame();
        const Samples stereo = Audio::Capture(playtest::Session::kFrame);
        // Left and right samples alternate, so every second one belongs to the left channel.
        for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    }
    return left;
}

float Peak(std::span<const float> samples) {
    // The projection only decides which sample wins; max still returns it with its sign, hence the
    // outer abs. The samples must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

float Energy(std::span<const float> samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f);
}

/// Of the loudest tenth of a second, in decibels below full scale.
float Loudness(std::span<const float> samples) {
    constexpr std::size_t kWindow = kSampleRate / 10;
    float most = 0;
    // The window moves on by a tenth of its length, so a short burst is not split between two
    // windows and underrated. Samples shorter than one window leave the energy at 0, which gives
    // minus infinity.
    for (std::size_t i = 0; i + kWindow <= samples.size(); i += kWindow / 10) {
        most = std::max(most, Energy(samples.subspan(i, kWindow)));
    }
    // Energy divided by the window's length is the mean square: a steady 0.1 gives 0.01, and so
    // -20 dB.
    return 10 * std::log10(most / kWindow);
}

/// From each sample to the next: what is left is the treble, and any click.
Samples Steps(const Samples& samples) {
    Samples steps(samples.size());
    // The first element is the first sample itself, so a sound that starts abruptly counts as a
    // step from silence.
    std::adjacent_difference(samples.begin(), samples.end(), steps.begin());
    return steps;
}

TEST(ShippedSounds, NoneIsFaintLoudOrShrillAndLoopsJoinWithoutAClick) {
    test::TestRun run;
    ASSERT_TRUE(Audio::OpenLoopback());
    const auto frame = [&] { run.Frames(); };
    for (const auto& [name, group] : LoadSoundLibrary()) {
        SCOPED_TRACE(name);
        const SoundHandle sound = Audio::Play(name);
        const Samples heard = Record(group.duration + 0.2f, frame);
        sound.Stop();
        // Lets the stopped sound die away, so that its tail is not measured as part of the next
        // one.
        Record(0.2f, frame);

        EXPECT_LT(Peak(heard), 0.7f);
        EXPECT_THAT(Loudness(heard), testing::AllOf(testing::Gt(-43), testing::Lt(-12)));
        EXPECT_LT(Loudness(Steps(heard)), -24) << "too much treble";
        if (!group.recipe.loop) continue;
        const Samples round = Synthesise(group.recipe);
        const Samples steps = Steps(round);
        // The jump from the loop's last sample back to its first may be hardly larger than the
        // steps within its last hundredth of a second; a larger one would be heard as a click on
        // every round.
        EXPECT_LE(std::abs(round.front() - round.back()), Peak(std::span(steps).last(kSampleRate / 100)) + 0.01f);
    }
}

using SoundMixTest = GameFixture;

TEST_F(SoundMixTest, AFightWithThreeHundredZombiesLeavesHeadroom) {
    constexpr int kZombies = 300;
    const auto arm = [](GameSaveData& save) {
        save.AllWeaponData[WeaponType::QUAD_ROCKET_LAUNCHER].Unlocked = true;
        save.CurrentWeapon = WeaponType::QUAD_ROCKET_LAUNCHER;
    };
    Boot({.level = test::levels::FirstOfWorld("worlds/fortress"), .prepare = arm});
    ASSERT_TRUE(Audio::OpenLoopback());
    StartLevel();
    // Enough health to outlast three hundred zombies for the whole recording.
    Player().Health = Player().MaxHealth = 1e6f;
    const auto spawners = Scenes::FindAll<ZombieSpawner>();
    const ZombieRoster& zombies = Shortcuts::Get<CrowdController>()->Zombies();
    int sent = 0;
    int most = 0;
    const Samples heard = Record(15, [&] {
        most = std::max(most, zombies.Count());
        // One zombie is sent per frame while there are fewer than 300, which also replaces the
        // fallen. The spawners take turns, and every tenth zombie sent is a KAMIKAZE.
        if (zombies.Count() < kZombies) {
            ++sent;
            spawners[sent % spawners.size()]->SpawnZombie(sent % 10 ? EZombieType::NORMAL : EZombieType::KAMIKAZE);
        }
        Game().Frames();
    });

    // Without this the sound limits could be met by a fight that never grew crowded.
    EXPECT_GE(most, kZombies);
    EXPECT_LT(Peak(heard), 0.9f);
    EXPECT_THAT(Loudness(heard), testing::AllOf(testing::Gt(-25), testing::Lt(-8)));
}

}  // namespace
}  // namespace game
