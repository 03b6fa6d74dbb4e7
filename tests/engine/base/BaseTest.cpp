/*
 * Pins down the edge behaviour of the engine's basic maths, curves, random numbers, ordered map,
 * weak references and events. Each test builds its own values, so none depends on another having
 * run. Listener serves the last two tests as an object whose lifetime is tracked and which writes
 * down the calls it gets.
 */
#include "engine/base/Curve.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "support/TestRun.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {1e30, INT32_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, DegenerateInputGivesNoNaN) {
    Vec3 velocity = kZero;
    EXPECT_EQ(Normalized(kZero), kZero);
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
    EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
    EXPECT_EQ(SmoothDamp(kZero, kOne, velocity, 0, 0.02f), kOne);
    EXPECT_EQ(SmoothDamp(kZero, kOne, velocity, 1, 0), kZero);
}

TEST(Math, RotationsAreLeftHandedAndSurviveARoundTrip) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    // The pitch of 90 is gimbal lock, where several angle triples give one rotation, so the
    // rotations are compared and not the angles.
    for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(300, 200, 100), Vec3(90, 45, 10)}) {
        EXPECT_LT(Angle(Euler(ToEuler(Euler(angles))), Euler(angles)), 0.1f);
    }
}

TEST(Curve, IsStraightWithoutSlopesAndHoldsItsEnds) {
    EXPECT_FLOAT_EQ(Curve::Linear(2, 4).Evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Curve::Linear(2, 4).Evaluate(9), 4);
    // Zero slopes at both ends give 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ((Curve{{{0, 0, 0}, {1, 1, 0}}}).Evaluate(0.25f), 0.15625f);
}

TEST(Generator, ExcludesTheTopAndResumesFromASavedState) {
    Generator generator(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(generator.Range(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    Generator saved = generator;
    EXPECT_EQ(generator.Next(), saved.Next());
}

TEST(OrderedMap, KeepsInsertionOrderAcrossErasure) {
    OrderedMap<int, int> map;
    for (const int key : {5, 1, 9}) map[key] = key * 2;
    map.erase(5);
    // A key that was erased and added again goes to the back, not to its old place.
    map[5] = 0;
    EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(std::pair(1, 2), std::pair(9, 18), std::pair(5, 0)));
    EXPECT_EQ(map.at(9), 18);
}

struct Listener : Tracked {
    void First() { heard += "1"; }
    void Second() { heard += "2"; }
    std::string heard;
};

TEST(Ref, StaysEmptyWhenItsCounterIsReused) {
    auto listener = std::make_unique<Listener>();
    const Ref<Listener> ref = listener.get();
    listener.reset();
    // The new listener may get the memory or counter of the old one, and the old reference must
    // still not come back to life.
    listener = std::make_unique<Listener>();
    EXPECT_FALSE(ref);
    EXPECT_THROW(*ref, std::logic_error);
}

TEST(Event, ChangesDuringACallCountFromTheNextAndSubscriptionsEndWithTheirOwner) {
    Event<> event;
    auto listener = std::make_unique<Listener>();
    // The first call still reaches the First added below, although this handler removes it, and
    // gives "1". The list is then Second, First; with First removed, the second call adds "2".
    event.Add(listener.get(), [&] {
        event.RemoveAll(listener.get());
        event.Add(listener.get(), &Listener::Second);
        event.Add(listener.get(), &Listener::First);
    });
    event.Add(listener.get(), &Listener::First);
    event();
    event.Remove(listener.get(), &Listener::First);
    event();
    EXPECT_EQ(listener->heard, "12");
    listener.reset();
    EXPECT_TRUE(event.IsEmpty());
}

}  // namespace
}  // namespace engine
