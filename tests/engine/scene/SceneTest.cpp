/*
 * Checks how objects come alive, run routines, load and end, mostly by reading a shared diary.
 * Diarist components add "name.event " to it from their callbacks, and TakeDiary hands the text
 * over and empties it, so each comparison covers just what happened since the last one. The order
 * inside the text is therefore the order of the calls. SceneTest registers the component types
 * first, because the spawned YAML refers to them by name.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Content.h"
#include "engine/assets/Reflect.h"
#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "support/TestRun.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

RunLocal<std::string> g_diary;

std::string TakeDiary() {
    return std::exchange(*g_diary, {});
}

class Diarist : public Component {
public:
    // Notes before it waits, so the first tick costs no time: n steps give ticks at 0, 1, up to n
    // - 1 seconds.
    Routine Count(int steps) {
        for (int i = 0; i < steps; ++i) {
            Note("tick");
            co_yield Seconds(1);
        }
    }
    // Waits for the whole inner routine, its last second included, before it throws.
    Routine CountAndFail() {
        Routine count = Count(1);
        co_yield count;
        throw std::runtime_error("tripped");
    }

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("end"); }
    void Note(const char* what) { *g_diary += Name() + "." + what + " "; }
};

class EarlyDiarist : public Diarist {
public:
    static constexpr int kExecutionOrder = -1;
};

// The reference is never set, so each Update throws.
class Stumbler : public Component {
    void Update() override { m_nothing->SetActive(false); }
    Ref<Object> m_nothing;
};

class SceneTest : public testing::Test {
protected:
    test::TestRun run{{.registerTypes = [](TypeRegistry& types) { types.Add<Diarist, EarlyDiarist, Stumbler>(); }}};
};

TEST_F(SceneTest, ATreeComesAliveByExecutionOrderBeforeAnyOfItStarts) {
    const Ref<Object> root = &run.Spawn(
        "{name: a, Diarist: {}, children: [{name: b, EarlyDiarist: {}}, {name: c, active: false, Diarist: {}}]}");
    run.Frames();
    // The child b goes first because its order is -1. Waking and enabling go in pairs per
    // component, and starting waits until both are awake. The inactive c writes nothing, neither
    // here nor when it is destroyed.
    EXPECT_EQ(TakeDiary(), "b.awake b.on a.awake a.on b.start a.start ");

    // Destruction waits for the frame, so the reference still holds here, and b, doomed twice
    // over, must end once.
    Destroy(root);
    Destroy(root->Find("b"));
    EXPECT_TRUE(root);
    run.Frames();
    EXPECT_FALSE(root);
    EXPECT_EQ(TakeDiary(), "b.off a.off b.end a.end ");
}

TEST_F(SceneTest, AThrowingComponentIsLoggedAndTheFrameGoesOn) {
    run.Spawn("{name: Clumsy, Stumbler: {}}");
    run.Frames(2);
    EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("Stumbler on Clumsy"), HasSubstr("empty reference")));
}

TEST_F(SceneTest, RoutinesFollowScaledTimeAndEndWithTheirObject) {
    const Ref<Diarist> diarist = run.Spawn("{name: a, Diarist: {}}").GetComponent<Diarist>();
    run.Frames();
    TakeDiary();
    const RoutineHandle handle = diarist->Run(diarist->Count(5));
    Time::SetScale(0.5f);
    // At half speed this is 1.25 scaled seconds, enough for the ticks at 0 and 1.
    run.Wait(2.5f);
    EXPECT_EQ(TakeDiary(), "a.tick a.tick ");

    diarist->Owner().SetActive(false);
    // Switching the object on again does not revive the routine, so the one tick below belongs to
    // CountAndFail.
    diarist->Owner().SetActive(true);
    EXPECT_FALSE(handle.IsRunning());
    diarist->Run(diarist->CountAndFail());
    run.Wait(5);
    EXPECT_EQ(TakeDiary(), "a.off a.on a.tick ");
    EXPECT_THAT(run.TakeErrors(), ElementsAre("tripped"));
}

Routine Sum(int first, int second) {
    *g_diary = std::to_string(first + second);
    co_return;
}

TEST_F(SceneTest, AFreeRoutineRunsWhateverItsArguments) {
    Sum(1, 2).Advance();
    EXPECT_EQ(TakeDiary(), "3");
}

TEST_F(SceneTest, AHeldSceneWaitsAndKeptObjectsOutliveAReplacement) {
    Content::Provide("scenes/Next.yaml", "objects: [{name: n, Diarist: {}}]");
    const Ref<Object> kept = &Object::Create("kept");
    const Ref<Object> dropped = &Object::Create("dropped");
    Scenes::KeepAcrossLoads(*kept);
    const auto load = Scenes::Load("scenes/Next");
    // Loading stops at kReadyProgress while this is false, and the new scene's Diarist must not
    // wake.
    load->allowActivation = false;
    run.Frames(3);
    EXPECT_EQ(load->progress, SceneLoad::kReadyProgress);
    EXPECT_EQ(TakeDiary(), "");

    load->allowActivation = true;
    run.Frames();
    EXPECT_TRUE(load->isDone && kept && !dropped);
    EXPECT_EQ(Scenes::Active().Name(), "Next");
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndKeepTheirPoseWhenReparented) {
    Object& parent = run.Spawn("{at: [1, 0, 0], rotate: 90, scale: 2, children: [{name: c, at: [0, 0, 1]}]}");
    Object& child = *parent.Find("c");
    const unsigned version = child.TransformVersion();
    parent.SetPosition({1, 5, 0});
    EXPECT_NE(child.TransformVersion(), version);
    // The child's (0, 0, 1) doubles to (0, 0, 2), turns by 90 degrees to (2, 0, 0) and moves by
    // (1, 5, 0).
    EXPECT_LT(Distance(child.Position(), {3, 5, 0}), 1e-5f);
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), {3, 5, 0}), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace engine
