/*
 * Tests sounds from their recipes to what a listener hears. The first tests need no device: they
 * follow handles and counts as time passes. Those that open a loopback capture the mixed output
 * and measure its peaks and its pitch. The last test calls the note parser and the synthesiser
 * directly and looks at the samples.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Content.h"
#include "engine/audio/Notes.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/Synthesiser.h"
#include "engine/base/Time.h"
#include "support/TestRun.h"

namespace test {
namespace {

using namespace engine;
using testing::HasSubstr;

// The beep lasts 1 second, allows two voices at a time and needs 0.1 seconds between starts. The
// hum is a short loop with voices to spare.
constexpr const char* kSounds = R"(
TestBeep: {volume: 1, voices: 2, gap: 0.1, near: 10, far: 20, layers: [{freq: 500, length: 1}]}
TestHum: {loop: true, voices: 300, volume: 1, layers: [{freq: 200, length: 0.5, attack: 0.02}]}
)";

class Sounds : public testing::Test, public TestRun {
protected:
    struct Heard {
        float left = 0;  // peaks
        float right = 0;
        float frequency = 0;
    };

    Sounds() { Content::Provide("sounds/test.yaml", kSounds); }

    /// Runs a frame and listens, once the device has settled on what the frame told it.
    Heard Listen() {
        constexpr float kSeconds = 0.1f;
        Frames();
        Audio::Capture(kSeconds);
        const std::vector<float> samples = Audio::Capture(kSeconds);
        Heard heard;
        // Left and right samples alternate, so i - 2 is the left sample before this one.
        for (std::size_t i = 2; i < samples.size(); i += 2) {
            heard.left = std::max(heard.left, std::abs(samples[i]));
            heard.right = std::max(heard.right, std::abs(samples[i + 1]));
            // A rise through zero marks one cycle. In 0.1 seconds each one stands for 10 Hz, which
            // is why the tests allow an error of 11.
            if (samples[i - 2] < 0 && samples[i] >= 0) heard.frequency += 1 / kSeconds;
        }
        return heard;
    }
};

TEST_F(Sounds, GapsVoiceLimitsAndEndsHoldWithoutADeviceAndInAPause) {
    Time::SetScale(0);
    const SoundHandle first = Audio::Play("TestBeep");
    // No time has passed since the first beep, so the gap refuses this one.
    EXPECT_FALSE(Audio::Play("TestBeep").IsPlaying());
    Wait(0.15f);
    const SoundHandle second = Audio::Play("TestBeep");
    Wait(0.15f);
    // A third voice is one too many, so the oldest beep gives way. At pitch 4 the new one lasts a
    // quarter of a second and is over after the next wait, while the second beep is then 0.45
    // seconds old.
    const SoundHandle quick = Audio::Play("TestBeep", 1, 4);
    EXPECT_FALSE(first.IsPlaying());
    Wait(0.3f);
    EXPECT_FALSE(quick.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    Wait(0.7f);
    EXPECT_EQ(Audio::PlayingCount("TestBeep"), 0);
}

TEST_F(Sounds, LoopsLastUntilStoppedFadedOrLeftByTheirObject) {
    Object& trap = Object::Create("Trap");
    const SoundHandle faded = Audio::Play("TestHum");
    const SoundHandle attached = Audio::PlayOn("TestHum", trap);
    SoundSource& source =
        *Spawn("SoundSource: {sound: TestBeep, loop: true, playOnEnable: true}").GetComponent<SoundSource>();
    // Three seconds are longer than either sound, so whatever still plays after them is looping.
    // The beep does so because of its source, not its recipe.
    Wait(3);
    faded.FadeOut(1);
    Wait(0.9f);
    EXPECT_TRUE(faded.IsPlaying() && attached.IsPlaying() && source.IsPlaying());
    // Playing a source again must not add a second voice.
    source.Play();
    EXPECT_EQ(Audio::PlayingCount("TestBeep"), 1);
    // Three different ends fall together here: the source is disabled, the trap is destroyed and
    // the fade passes its full second.
    source.SetEnabled(false);
    Destroy(&trap);
    Wait(0.2f);
    EXPECT_FALSE(faded.IsPlaying() || attached.IsPlaying() || source.IsPlaying());
}

TEST_F(Sounds, MistakesAreReportedAndSpareTheRest) {
    Content::Provide("sounds/test_broken.yaml",
                     "TestBad: {layers: [{notes: C4 H4}]}\nTestBeep: {}\nTestOdd: {colour: 1}");
    // An empty name is let through without a word: the four errors below are the three faulty
    // entries and the missing sound.
    Audio::Play("");
    Audio::Play("TestMissing");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::AllOf(HasSubstr("test_broken"), HasSubstr("H4")),
                                     HasSubstr("another sound"), HasSubstr("colour"), HasSubstr("TestMissing")));
    // The second entry called TestBeep was refused, and the first one still works.
    EXPECT_TRUE(Audio::Play("TestBeep").IsPlaying());
}

TEST_F(Sounds, ADeviceHearsPitchPlaceAndMasterVolume) {
    ASSERT_TRUE(Audio::OpenLoopback());
    Spawn("{rotate: 90, SoundListener: {}}");
    Object& speaker = Object::Create("Speaker");
    speaker.SetPosition({0, 0, 5});  // on the listener's left
    const SoundHandle hum = Audio::PlayOn("TestHum", speaker);
    const Heard close = Listen();
    EXPECT_NEAR(close.frequency, 200, 11);
    // The speaker is to one side, so that ear has to hear it more than twice as loud as the other.
    EXPECT_GT(close.left, 2 * close.right);

    hum.SetPitch(2);
    speaker.SetPosition({0, 0, 55});
    const Heard distant = Listen();
    EXPECT_NEAR(distant.frequency, 400, 11);
    // The doubled pitch turns 200 Hz into 400, and at a distance of 55 the hum has half the
    // loudness that it had at 5.
    EXPECT_NEAR(distant.left, close.left / 2, 0.05f);

    Audio::SetMasterVolume(0);
    EXPECT_LT(Listen().left, 1e-4f);
    // The volume comes back first, so the silence that follows is due to StopAll.
    Audio::SetMasterVolume(1);
    Audio::StopAll("TestHum");
    EXPECT_LT(Listen().left, 1e-4f);
}

TEST_F(Sounds, AnUproarDoesNotClip) {
    ASSERT_TRUE(Audio::OpenLoopback());
    // Thirty full-volume hums would add up to far more than 1. Their pitches differ slightly, so
    // they drift in and out of step.
    for (int i = 0; i < 30; ++i) Audio::Play("TestHum", 1, 1 + i * 0.01f);
    EXPECT_THAT(Listen().left, testing::AllOf(testing::Gt(0.3f), testing::Le(1.0f)));
}

TEST(Synthesiser, ReadsNotesAndLoopsWithoutAClick) {
    const NoteSequence sequence = ParseNotes("A4 - . | Bb3+C#5 - - x .");
    // The bar line takes no step: three steps before it and five after make 8.
    EXPECT_EQ(sequence.steps, 8);
    const auto note = [](int start, int steps, float frequency) {
        return testing::FieldsAre(start, steps, testing::FloatNear(frequency, 0.1f));
    };
    // A "-" lengthens the note before it, so A4 lasts 2 steps. "+" starts two notes together, and
    // x is a hit without a pitch, given as 0.
    EXPECT_THAT(sequence.notes,
                testing::ElementsAre(note(0, 2, 440), note(3, 3, 233.1f), note(3, 3, 554.4f), note(6, 1, 0)));

    const SoundRecipe tune{
        .layers = {{.release = 0.2f, .notes = "C3 . E3 G3", .step = 0.11f, .repeat = 2}}, .echo = 0.4f, .loop = true};
    const std::vector<float> samples = Synthesise(tune);
    // Four steps of 0.11 seconds, played twice, make 0.88. The release and the echo must not
    // lengthen a loop.
    EXPECT_NEAR(samples.size(), 0.88f * kSampleRate, 1);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The index wraps around, so the last sample is also compared with the first, where a loop
        // would click.
        ASSERT_LT(std::abs(samples[i] - samples[(i + 1) % samples.size()]), 0.05f) << i;
    }
}

}  // namespace
}  // namespace test
