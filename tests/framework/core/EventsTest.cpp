/*
 * Checks the small parts that pass events around: a holder for one global instance, a prioritised
 * callback list, a chain of steps that can halt, and a set of tokens. Callbacks can be tied to an
 * owner and are skipped once it has died. Misuse and thrown exceptions end up in the run's error
 * log, which the tests take and compare.
 */
#include "framework/core/events/BlockerAction.h"
#include "framework/core/events/OrderedAction.h"
#include "framework/core/events/TokenStack.h"
#include "framework/core/registry/Singleton.h"
#include "support/TestRun.h"

namespace VeskLib {
namespace {

using testing::ElementsAre;
using enum EBlockerActionStepResult;

struct Owner : engine::Tracked {};

TEST(Singleton, RefusesNullAndEmptiesWithItsInstanceOrItsRun) {
    test::TestRun run;
    {
        Owner owner;
        InitSingleton(&owner);
        // Null is refused with an error and leaves the first owner registered; the end of the
        // block then destroys that owner and empties the holder.
        InitSingleton<Owner>(nullptr);
        EXPECT_TRUE(Singleton<Owner>::IsEqualsTo(&owner));
        EXPECT_THAT(run.TakeErrors(), ElementsAre("Singleton: Owner was initialized with a null value!"));
    }
    EXPECT_FALSE(IsSingletonSet<Owner>());
    Singleton<Owner>::Create();
    EXPECT_TRUE(IsSingletonSet<Owner>());
    run.Restart();
    EXPECT_ANY_THROW(Get<Owner>()->Life());
}

TEST(OrderedAction, RunsFromTheHighestPriorityWithItsRuleForEquals) {
    // Letters name the callbacks in order of adding. One that equals the current highest priority
    // goes before it, so 5, 5 gives ba; one that equals a lower priority goes after its equals, so
    // 0, 5, 0 gives bac.
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{100, 0, 10000}, "cab"}, {{5, 5}, "ba"}, {{0, 5, 0}, "bac"}, {{0, 5, 9, 5, 5}, "cbdea"}};
    for (const auto& [priorities, expected] : cases) {
        OrderedAction<> action;
        std::string order;
        char name = 'a';
        for (int priority : priorities) action.Add({nullptr, [&order, name = name++] { order += name; }}, priority);
        action.Invoke();
        EXPECT_EQ(order, expected);
    }
}

TEST(OrderedAction, OutlivesCallbacksThatThrowLeaveOrDie) {
    test::TestRun run;
    OrderedAction<int> action;
    Owner leaver;
    std::vector<int> heard;
    action.Add({nullptr, [&](int value) { heard.push_back(value); }}, 0);
    action.Add({nullptr, [](int) { throw std::runtime_error("thrown"); }}, 1);
    action.Add({&leaver,
                [&](int value) {
                    // Removes itself while the list is being run; the owner alone identifies the
                    // entry, as the callback passed is empty.
                    action.Remove({&leaver, {}});
                    heard.push_back(-value);
                }},
               2);
    // The temporary owner dies at the end of this statement, so the entry is already orphaned when
    // Invoke() reaches it.
    action.Add({std::make_unique<Owner>().get(), [](int) { FAIL() << "its owner is gone"; }}, 3);
    action.Invoke(1);
    action.Invoke(2);
    EXPECT_THAT(heard, ElementsAre(-1, 1, 2));
    // One error for each Invoke(): the throw is logged and the callback of lower priority still
    // runs.
    EXPECT_EQ(run.TakeErrors().size(), 2u);
}

struct Step : engine::Tracked, IBlockerActionStep<int> {
    EBlockerActionStepResult OnBlockerState(BlockerAction<int>& chain, int) override {
        ++calls;
        // Moves the chain on from inside the step, before the chain has seen its answer.
        if (resumesAtOnce) chain.NextStep();
        return answer;
    }
    EBlockerActionStepResult answer = PASS;
    bool resumesAtOnce = false;
    int calls = 0;
};

TEST(BlockerAction, WaitsForABlockingStepAndCompletesOnce) {
    // A step that both resumes and passes asks twice to go on; the last step and the completion
    // must still run once.
    for (auto [answer, atOnce] : {std::pair{BLOCK, false}, {BLOCK, true}, {PASS, true}, {PASS, false}}) {
        std::vector<int> completions;
        BlockerAction<int> chain([&](int value) { completions.push_back(value); });
        Step first, middle, last;
        middle.answer = answer;
        middle.resumesAtOnce = atOnce;
        chain.RegisterStep(&last, -1);
        chain.RegisterStep(&first, 1);
        chain.RegisterStep(&middle, 0);
        chain.Invoke(7);
        if (answer == BLOCK && !atOnce) {
            EXPECT_EQ(last.calls + completions.size(), 0u);
            chain.NextStep();
        }
        EXPECT_THAT(completions, ElementsAre(7));
        EXPECT_THAT((std::array{first.calls, middle.calls, last.calls}), testing::Each(1));
    }
}

TEST(TokenStack, ReportsOnlyTheFirstAndTheLastToken) {
    test::TestRun run;
    TokenStack stack;
    std::vector<bool> changes;
    stack.OnChanged.Add(nullptr, [&](bool held) {
        changes.push_back(held);
        // Holds for both events: the first is raised before its token is stored, the last after
        // its token has gone.
        EXPECT_FALSE(stack.HasToken());
    });
    engine::Object& a = engine::Object::Create("A");
    engine::Object& b = engine::Object::Create("B");
    for (engine::Object* token : {&a, &b, &a}) stack.AddToken(token);
    for (engine::Object* token : {&a, &b, &b}) stack.RemoveToken(token);
    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_THAT(run.TakeErrors(), ElementsAre("Stack: Trying to add the same token multiple timeA",
                                              "Stack: Trying to remove a token which is not stored B"));
}

}  // namespace
}  // namespace VeskLib
