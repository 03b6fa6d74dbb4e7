/*
 * Tests the game parameters from their shipped definitions to their use: parsing text into values,
 * overriding them by command, replacing them with remote values, saving them across a restart and
 * reading them through references. Most tests start an AppRun, which supplies the live parameter
 * list, and change it through Override, SetValue or the manager. Errors are logged instead of
 * thrown in most of these paths, so the tests take them from the run and compare them exactly. A
 * restart builds the state again from what was saved, which tells lasting overrides from passing
 * values.
 */
#include <set>

#include "engine/assets/Content.h"
#include "engine/assets/Reflect.h"
#include "framework/parameters/GameParameterABApplier.h"
#include "framework/parameters/GameParameterCommandParser.h"
#include "framework/parameters/GameParameterList.h"
#include "framework/parameters/GameParameterReference.h"
#include "framework/parameters/IRemoteValues.h"
#include "framework/parameters/ParameterText.h"
#include "support/AppRun.h"

namespace VeskLib {
namespace {

using Manager = GameParametersManager;
using testing::ElementsAre;

// The result stays true when single pairs are bad, since those are just logged. It turns false
// when applying a value throws, as with the failing subscriber further down.
bool Override(std::string_view command) {
    return GameParameterCommandParser::ApplyParametersFromCommand(command, EParameterApplyMode::AS_OVERRIDE);
}

// Stands in for a remote source whose readiness the test switches by hand. Keys look like "S_TEST"
// for the parameter Test, and a key that is absent gives an empty optional, not an empty text.
struct RemoteValues : engine::Tracked, IRemoteValues {
    bool IsReady() const override { return ready; }
    std::optional<std::string> FindString(const std::string& key) const override {
        return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
    }

    bool ready = false;
    std::map<std::string, std::string> values;
};

TEST(GameParameters, AllShipWithAValueAndADescription) {
    const test::AppRun run;
    const engine::Node& shipped = engine::Content::Document("settings/GameParameterList");
    std::set<std::string> categories;
    for (const auto& [category, name, parameter] : GameParameters().Entries()) {
        categories.insert(category);
        // The shipped document has to hold the value itself, because a parameter missing there
        // could otherwise pass on the value it has in code.
        EXPECT_TRUE(shipped.At(name).Find("DefaultValue")) << name;
        EXPECT_NE(parameter->GetDescription(), "No Description") << name;
        EXPECT_EQ(parameter->GetValue(), parameter->GetDefaultValue()) << name;
    }
    EXPECT_EQ(GameParameters().Entries().size(), 423u) << "so that none goes missing: count a new one here too";
    EXPECT_EQ(categories.size(), 28u);
}

TEST(GameParameters, FormulasUseOnlyTheVariablesThatTheirReadersSet) {
    const test::AppRun run;
    // Parameters whose names start with one of these prefixes are evaluated with another main
    // variable than "level". A name starting with "NPCDamage" gets "game_level", for example. When
    // a new reader sets a different variable, it needs an entry here.
    const std::pair<const char*, std::string> otherReaders[] = {{"ZombieLevel", "difficulty"},
                                                                {"ZombieCoin", "zombie_level"},
                                                                {"Kamikaze", "zombie_level"},
                                                                {"NPCDamage", "game_level"},
                                                                {"Drone", "drone_level"}};
    const GameParameterList fallbacks;
    // Both a newly constructed list and the live one are walked, so formulas are checked in the
    // two places they can come from.
    for (const GameParameterList* list : {&fallbacks, &std::as_const(GameParameters())}) {
        for (const auto& entry : list->Entries()) {
            const auto* formula = dynamic_cast<FormulaParameter*>(entry.parameter);
            if (!formula) continue;
            std::string main = "level";
            for (const auto& [prefix, variable] : otherReaders) {
                if (entry.name.starts_with(prefix)) main = variable;
            }
            // Offers the variable under its real name just to parameters whose name contains the
            // part. For others it is passed under a blank name, so a formula that uses a variable
            // its reader does not set cannot be evaluated and fails the test.
            const auto only = [&](const char* part, const char* variable) {
                return engine::FormulaVariable(entry.name.find(part) != std::string::npos ? variable : "", 2);
            };
            EXPECT_NO_THROW(engine::Formula(formula->DefaultValue)
                                .Evaluate({{main, 3},
                                           only("Factor", "zombie_level"),
                                           only("UpgradePrice", "upgrade_mult"),
                                           only("Repair", "coin_mult"),
                                           only("Repair", "barricade_amount"),
                                           only("Drone", "wave_level"),
                                           only("Drone", "zombie_health")}))
                << entry.name;
        }
    }
}

TEST(GameParameters, ChangesAreAnnouncedAndRecorded) {
    const test::AppRun run;
    IntParameter& parameter = GameParameters().Test;
    std::vector<int> heard;
    // Subscribing also calls back at once with the present value, which puts the first -3 in the
    // list.
    parameter.OnChangedWithCall(&heard, [&](int value) { heard.push_back(value); });

    parameter.SetValueFromABTest(5);
    // Writing the 5 that the A/B test already set notifies again, hence the second 5, but neither
    // clears the A/B mark nor records an override. The string has the wrong type for an int
    // parameter and is turned away without a notification.
    parameter.SetValue("Test", 5, true);
    parameter.SetValue("Test", std::string("refused"), true);
    EXPECT_TRUE(parameter.IsABTestValue());
    EXPECT_FALSE(parameter.HasOverride("Test"));

    parameter.SetValue("Test", 6, true);
    EXPECT_FALSE(parameter.IsABTestValue());
    EXPECT_TRUE(parameter.HasOverride("Test"));
    // The parameter starts out as -3, so this puts it back to its default. The override is then
    // dropped instead of being stored as equal to the default.
    parameter.SetValue("Test", -3, true);
    EXPECT_FALSE(parameter.HasOverride("Test"));
    EXPECT_THAT(heard, ElementsAre(-3, 5, 5, 6, -3));
}

TEST(GameParameters, OverridesSurviveARestartAndStaleOnesGo) {
    test::AppRun run;
    // Eight pairs in the looser forms the parser takes: names in any case, a decimal comma, blanks
    // around the equals sign, and either blanks or semicolons between pairs. Semicolons and blanks
    // inside brackets belong to the value, so "[A b;7]" stays in one piece.
    Override(
        "playerscale=7,25 Test = 9;PlayerColor=#ff000080; EnableThemes=FALSE; RifleUpgradeCost=[1;2];"
        "TryWeaponOrderWeaponName=[A b;7] NPCDamageFormula=if([game_level]==1,2,3) NotificationSendTimes=[8]");
    std::vector<ParameterValue> before;
    for (const auto& entry : GameParameters().Entries()) before.push_back(entry.parameter->GetValue());
    EXPECT_EQ(Manager::GetOverrideCount(), 8);
    // These three go straight into the stored overrides: one under a name in the wrong case, one
    // equal to its default and one of the wrong type. None may alter a value after the restart,
    // and the count goes from 8 to 9 instead of 11, so two of them are discarded on loading.
    Manager::AddOverride("playerscale", 2.0f);
    Manager::AddOverride("UziUpgradeCost", GameParameters().UziUpgradeCost.GetDefaultValue());
    Manager::AddOverride("TankCooldown", true);

    run.Restart();
    // Values are matched by position, which relies on the list giving its entries in the same
    // order in both runs.
    for (std::size_t i = 0; const auto& entry : GameParameters().Entries()) {
        EXPECT_EQ(entry.parameter->GetValue(), before[i++]) << entry.name;
    }
    EXPECT_EQ(GameParameters().PlayerScale, 7.25f);
    EXPECT_EQ(Manager::GetOverrideCount(), 9);
    // Resetting clears the stored entry as well, even though the value in use was the default
    // already.
    GameParameters().TankCooldown.ResetToDefault("TankCooldown", true);
    EXPECT_FALSE(Manager::HasOverride("TankCooldown"));
}

TEST(GameParameters, BadPairsAreReportedAndChangeNothing) {
    test::AppRun run;
    // Pairs without a name, a value or an equals sign are skipped silently, so three of the six
    // pieces log nothing. An unknown name and a bare 360 for an int array are each logged, and
    // Test=4 still applies although it comes after them.
    EXPECT_TRUE(Override("noise; Nothing=1; DailyMissionCooldown=360; =; Test=4; PlayerScale="));
    const std::string prefix = "GameParameterCommandParser encountered an error with ";
    EXPECT_THAT(run.TakeErrors(),
                ElementsAre(prefix + "Nothing: Parameter not found",
                            prefix + "DailyMissionCooldown: Failed to parse parameter type int[] with value 360"));
    EXPECT_EQ(GameParameters().Test, 4);
    EXPECT_EQ(Manager::GetOverrideCount(), 1);

    // A subscriber that throws is caught inside the parser: the caller gets false and one error is
    // logged.
    GameParameters().Test.OnChanged.Add(&run, [](int) { throw std::runtime_error("subscriber"); });
    EXPECT_FALSE(Override("Test=5"));
    EXPECT_EQ(run.TakeErrors().size(), 1u);
}

TEST(GameParameters, ValueTexts) {
    // The expected value doubles as the sample that tells the parser which type to produce. Quotes
    // are kept as part of a string, and a fourth number after a Vec3 is ignored, so "1,2.5,3,4"
    // gives (1, 2.5, 3).
    const std::pair<const char*, ParameterValue> good[] = {{" +1e2 ", 100.0f},
                                                           {"-7", -7},
                                                           {" True", true},
                                                           {"\"a;b\"", std::string("\"a;b\"")},
                                                           {"1,2.5,3,4", engine::Vec3(1, 2.5f, 3)},
                                                           {"1, 2", Vec2Int{1, 2}},
                                                           {"[5]", std::vector{5}},
                                                           {"[]", std::vector<std::string>{""}}};
    for (const auto& [text, value] : good) EXPECT_EQ(ParseValueLike(value, text), value) << text;

    // Here the second member just supplies the type. Numbers beyond the range of float or int are
    // refused instead of clamped, a Vec3 needs three parts, and one bad element spoils a whole
    // array. The text "[]" is good for strings above but not for ints.
    const std::pair<const char*, ParameterValue> bad[] = {{"nan", 0.0f},
                                                          {"1e99", 0.0f},
                                                          {"1.5", 0},
                                                          {"99999999999", 0},
                                                          {"yes", true},
                                                          {"#12", engine::kWhite},
                                                          {"1,2", engine::Vec3()},
                                                          {"[]", std::vector{1}},
                                                          {"[", std::vector{1}},
                                                          {"[1;x]", std::vector{1}}};
    for (const auto& [text, like] : bad) EXPECT_FALSE(ParseValueLike(like, text)) << text;
}

TEST(GameParameters, RemoteValuesApplyOnceAndAreNotSaved) {
    test::AppRun run;
    Override("Test=1");
    RemoteValues remote;
    remote.values = {{"S_TEST", "2"}, {"S_PLAYERSCALE", "big"}, {"S_NPCFIRERATEFORMULA", "[level] * 9"}};
    // The source is registered before the applier is spawned, so the applier finds it from its
    // first frame.
    InitSingleton<IRemoteValues>(&remote);
    run.Spawn("GameParameterABApplier: {}");
    run.Frames(2);
    // While the source is not ready, the saved override of 1 stays in force.
    EXPECT_EQ(GameParameters().Test, 1);

    remote.ready = true;
    // Three frames pass, yet the bad "big" is logged once, which shows that the values are applied
    // a single time. The remote 2 wins over the override, and the formula gives 2 * 9 = 18.
    run.Frames(3);
    EXPECT_EQ(GameParameters().Test, 2);
    EXPECT_EQ(GameParameters().NPCFireRateFormula.Evaluate({{"level", 2}}), 18);
    EXPECT_THAT(run.TakeErrors(), ElementsAre("PlayerScale Failed to parse parameter type float with value big"));
    run.Restart();
    // The override of 1 comes back after the restart, so the remote 2 was neither saved nor
    // written over it.
    EXPECT_EQ(GameParameters().Test, 1);
}

TEST(GameParameters, ReferencesResolveOnceAndReadZeroWhenTheyCannot) {
    test::AppRun run;
    const auto reference = engine::ReadValue<GameParameterReference<int>>(engine::Node::Text("Test"));
    EXPECT_EQ(reference, -3);
    Override("Test=8");
    // The reference reads the parameter at each use, so it follows the change from -3 to 8 without
    // being made again.
    EXPECT_EQ(reference, 8);

    const GameParameterReference<int> empty, unknown("Nothing"), mistyped("PlayerScale");
    EXPECT_THROW(mistyped.GetValue(), std::logic_error);
    // Converted to int, a reference that cannot be resolved reads as 0, although GetValue throws
    // for the mistyped one. The unknown one is used twice but logs one error, because the failed
    // lookup is remembered.
    EXPECT_EQ(empty + unknown + unknown + mistyped, 0);
    EXPECT_THAT(run.TakeErrors(), ElementsAre("Failed to find game parameterNothing"));
}

}  // namespace
}  // namespace VeskLib
