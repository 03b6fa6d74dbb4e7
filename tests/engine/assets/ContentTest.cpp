/*
 * Checks how objects and values are read from YAML. The fixture provides a small lantern template
 * whose fields cover references, an asset, a polymorphic value and an event list. The tests then
 * make instances of it with overrides, feed in mistakes to see what is reported, and write a value
 * out to read it back. The types have to be registered before content that names them is read.
 */
#include "engine/assets/Content.h"

#include "engine/assets/EventList.h"
#include "engine/assets/Reflect.h"
#include "engine/base/OrderedMap.h"
#include "support/TestRun.h"

namespace engine {
namespace {

BOOST_DEFINE_ENUM_CLASS(EFuel, OIL, WAX)

struct Wick : Polymorphic {
    float length = 1;
    DESCRIBE(Wick, (), length)
};

// Fields and pointers hold it as a Wick. The "type" key in the data is what selects this class.
struct BraidedWick : Wick {
    OrderedMap<EFuel, std::vector<int>> soaks;
    DESCRIBE(BraidedWick, (Wick), soaks)
};

struct Glass : Asset {
    Color tint;
    float thickness = 0;
    DESCRIBE(Glass, (), tint, thickness)
};

struct Lantern : Component {
    void Brighten(float amount) { brightness += amount; }

    float brightness = 1;
    Ref<Object> glow;
    Ref<Lantern> spare;
    Ref<Glass> glass;
    std::unique_ptr<Wick> wick;
    EventList onLit;
    DESCRIBE(Lantern, (), brightness, glow, spare, glass, wick, onLit, Brighten)
};

class ContentTest : public testing::Test {
protected:
    ContentTest() {
        TypeRegistry::Current().Add<Wick, BraidedWick, Glass, Lantern>();
        // "red" starts from "plain" in the same file: it keeps the thickness of 2 and sets its own
        // tint.
        Content::Provide("glasses.yaml", "{plain: {thickness: 2}, red: {base: ':plain', tint: red}}");
        Content::Provide("lantern.yaml", R"(
Lantern:
  glow: $Glow
  spare: lantern
  glass: glasses:red
  wick: {type: BraidedWick, length: 3, soaks: {WAX: [1, 2]}}
  onLit: [{target: ., call: Brighten, with: 2}, {target: ./Glow, call: SetActive, with: false}]
children: [{name: Glow}])");
    }

    test::TestRun run;
};

TEST_F(ContentTest, InstancesOverrideTheirTemplateAndClonesPointIntoThemselves) {
    // The override of the wick gives a length alone, so the class and the soaks of the template
    // have to survive it. "set" reaches a child by its name, and "copies" turns the one entry into
    // A and B, with B's brightness changed on top.
    Object& row = run.Spawn(R"(
layer: 6
children:
  - template: lantern
    Lantern: {wick: {length: 4}}
    set: {Glow: {scale: 2}}
    copies: [{name: A}, {name: B, Lantern: {brightness: 5}}])");
    const Ref<Lantern> second = row.Find("B")->GetComponent<Lantern>();
    // A reference within the template has to lead to B's own Glow, not to the template's or A's.
    EXPECT_EQ(second->glow, row.Find("B/Glow"));
    EXPECT_EQ(second->glow->LocalScale(), Vec3(2));
    EXPECT_EQ(second->glow->Layer(), 6);
    EXPECT_EQ(second->glass->thickness, 2);
    EXPECT_EQ(second->glass->tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(second->wick->length, 4);
    EXPECT_EQ(dynamic_cast<BraidedWick&>(*second->wick).soaks.at(EFuel::WAX).size(), 2u);
    // The spare was given as the template's name, so it points at the template itself, whose
    // object is inactive.
    EXPECT_FALSE(second->spare->Owner().IsActive());

    // The first handler adds 2 to B's brightness of 5. The second turns off the Glow below B, and
    // A's stays on.
    second->onLit();
    EXPECT_EQ(second->brightness, 7);
    EXPECT_FALSE(second->glow->IsActive());
    EXPECT_TRUE(row.Find("A/Glow")->IsActive());
}

TEST_F(ContentTest, MistakesNameTheFileTheLineAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {"Lantern: {colour: 1}", "colour: Lantern has no such field"},
        {"Lantern: {brightness: dim}", "brightness: expected a number"},
        {"Lantern: {glow: ./Nowhere}", "glow: there is no object ./Nowhere"},
        {"Lantern: {glass: ../lantern}", "glass: there is no object"},
        {"Lantern: {glass: glasses:blue}", "glass: there is no asset glasses:blue"},
        {"Lantern: {onLit: [{target: ., call: Dim}]}", "call: the target has no described method Dim"},
        {"Torch: {}", "Torch: there is no such key"},
        {"name: Twice", "name: the key is given twice"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([&] { run.Spawn(std::string("name: Broken\n") + yaml); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(std::string(".yaml:2: ") + message)));
    }
}

TEST_F(ContentTest, StoredValuesKeepTheirClassAndTolerateOtherVersions) {
    // The wick is stored without its length and with a field that its class lacks. Lenient reading
    // skips the extra field and leaves the length at its default of 1, while the soaks show that
    // the class was stored too.
    Node stored = WriteValue(Content::Template("lantern").GetComponent<Lantern>()->wick).Without("length");
    stored.Set("retired", Node::Bool(true));
    const auto wick = ReadValue<std::unique_ptr<Wick>>(stored, {.lenient = true});
    EXPECT_EQ(wick->length, 1);
    EXPECT_THAT(dynamic_cast<BraidedWick&>(*wick).soaks.at(EFuel::WAX), testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace engine
