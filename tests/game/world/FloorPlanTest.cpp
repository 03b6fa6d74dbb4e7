/*
 * Feeds faulty floor plans to FloorPlan and checks that each is refused with a ContentError whose
 * text names the mistake.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/world/plan/FloorPlan.h"

namespace game {
namespace {

TEST(FloorPlan, NamesTheMistakeInAPlan) {
    // The first and second texts are spliced into the entries of rooms A and B. The doubled
    // backslash reaches the YAML parser as \n, which makes "A B" and "A A" two rows of the map.
    const struct {
        const char* map;
        const char* first;
        const char* second;
        const char* complaint;
    } cases[] = {
        {"A B\\nA A", "", "from: A", "must fill one rectangle"},
        {"A", "", "from: A", "must fill one rectangle"},
        {"A B C", "", "from: A", "there is no room C"},
        {"A . B", "", "from: A", "share no wall"},
        {"A B", "", "from: B", "listed earlier"},
        {"A B", "barricades: [north 2]", "from: A", "the number of a cell"},
        {"A B", "", "from: A, barricades: [west]", "would open into First"},
        {"A . B", "barricades: [east]", "from: A, circle: [0, 0]", "Second blocks the way from the east"},
    };
    for (const auto& [map, first, second, complaint] : cases) {
        const engine::Node plan = engine::ParseYaml(
            fmt::format("{{map: \"{}\", rooms: {{A: {{name: First, {}}}, B: {{name: Second, id: b, cost: 1, {}}}}}}}",
                        map, first, second),
            "plan");
        // Parsing happens outside this lambda, so only an error thrown by Expand can satisfy the
        // check.
        EXPECT_THAT([&] { FloorPlan().Expand(plan); },
                    testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace game
