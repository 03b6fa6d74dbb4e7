/*
 * Checks the game's own content against the code that reads it: assets and templates must load,
 * formulas must evaluate, and the sounds and translation keys that are named must exist. Names are
 * gathered from two sides, by walking the maps of the content files and by searching the source
 * text with regular expressions. Both end up in sets, which are then checked name by name. The
 * searches go by naming habits, so a new habit for fields or calls may need a new pattern here.
 * Some tests therefore first demand that a few known names were found.
 */
#include <fstream>
#include <regex>
#include <set>

#include "engine/assets/Content.h"
#include "engine/assets/Reflect.h"
#include "engine/audio/Audio.h"
#include "engine/base/Build.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Text.h"
#include "engine/storage/Csv.h"
#include "framework/ui/localisation/I18n.h"
#include "game/combat/crowd/ZombieType.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using namespace engine;
using Names = std::set<std::string>;

/// The classes that the things in a folder may be, where they don't say so themselves.
const std::map<std::string, std::vector<std::string>> kClassesByFolder = {
    {"animations", {"AnimationClip", "AnimatorController", "CrowdRig"}},
    {"currencies", {"GCurrency"}},
    {"effects", {"CameraShakeProfile"}},
    {"levels", {"ZombieGameLevel"}},
    {"materials", {"Material"}},
    {"missions", {"MissionList"}},
    {"models", {"ModelAsset"}},
    {"settings", {"Asset"}},
    {"shakes", {"CameraShakeProfile"}},
    {"sprites", {"Sprite"}},
    {"textures", {"Texture"}},
    {"worlds", {"WorldDefinition"}},
};

/// The paths of what a file holds: itself, or its entries. An entry that is a list is a piece of something else.
std::vector<std::string> ThingsIn(const std::string& file) {
    // A top-level field with one of these names belongs to the thing that the file describes, and
    // is not a thing in itself.
    static const Names kListFields = {"children", "shapes", "layers", "tracks", "objects", "MissionDefinitions"};
    if (file.starts_with("settings") || file.starts_with("views")) return {file};
    std::vector<std::string> entries;
    for (const Node& entry : Content::Document(file).Entries()) {
        const bool isField = entry.IsScalar() || kListFields.contains(entry.Key());
        // In a template file a top-level key that names a registered type is a component, which
        // makes the whole file one template.
        const bool isComponent = file.starts_with("templates") && TypeRegistry::Current().Find(entry.Key());
        if (isField || isComponent) return {file};
        // An entry gets a path such as "materials/common:gold". One field or component among the
        // entries is enough to treat the file as a whole instead.
        if (entry.IsMap()) entries.push_back(file + ":" + entry.Key());
    }
    return entries;
}

/// Calls `visit` with every map of every file.
void WalkContent(const std::function<void(const Node&)>& visit) {
    // Held in a std::function so that it can call itself. A map is visited before what lies inside
    // it, lists are passed through, and single values end the descent.
    const std::function<void(const Node&)> walk = [&](const Node& node) {
        if (node.IsScalar()) return;
        if (node.IsMap()) visit(node);
        for (const Node& child : node.IsMap() ? node.Entries() : node.Items()) walk(child);
    };
    for (const std::string& file : Content::List("")) walk(Content::Document(file));
}

/// The texts that content gives to the fields that `isWanted` picks.
Names ValuesInContent(const std::function<bool(const Node& field, const Node& map)>& isWanted) {
    Names values;
    WalkContent([&](const Node& map) {
        for (const Node& field : map.Entries()) {
            // Empty texts name nothing and are dropped, so the filters need not deal with them.
            if (field.IsScalar() && !field.AsText().empty() && isWanted(field, map)) values.insert(field.AsText());
        }
    });
    return values;
}

// The pattern must have a first group, since that is what gets collected. Text and pattern have to
// outlive the loop because the iterator refers to both.
void CollectMatches(const std::string& text, const std::regex& pattern, Names& found) {
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        found.insert((*match)[1]);
    }
}

/// The first group of every match in the lines of the sources that contain `clue`.
Names MatchesInCode(const std::string& clue, const std::string& pattern) {
    const std::regex expression(pattern);
    Names found;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Build::SourceFolder() / "src")) {
        if (!file.is_regular_file()) continue;
        // Works line by line, so a call broken across lines is not found. The plain search for the
        // clue spares most lines the slower expression, and lines that are wholly comments are
        // left out.
        std::ifstream source(file.path());
        for (std::string line; std::getline(source, line);) {
            const bool isComment = Trim(line).starts_with("//");
            if (!isComment && line.find(clue) != std::string::npos) CollectMatches(line, expression, found);
        }
    }
    return found;
}

/// Nothing when it loads as one of those classes, else what each of them said.
std::string TroubleLoading(const std::string& path, const std::vector<std::string>& classes) {
    std::string trouble;
    for (const std::string& name : classes) {
        try {
            const TypeInfo* type = TypeRegistry::Current().Find(name);
            // A class name that is not registered is tried as a plain Asset.
            Content::LoadAsset(path, type ? *type->type : typeid(Asset));
            // The first class that fits settles it, and the complaints of those tried before are
            // thrown away.
            return {};
        } catch (const ContentError& error) {
            trouble += fmt::format("\nas {}: {}", name, error.what());
        }
    }
    return trouble;
}

// Boots the game before each test, so that registered types, parameters and translations are in
// place.
class ShippedContentTest : public GameFixture {
    void SetUp() override { Boot(); }
};

TEST_F(ShippedContentTest, EveryAssetAndTemplateLoads) {
    // A template that others start from may refer to what lies around it there, and is read along with them.
    Names bases;
    // Gathered from all files before anything is loaded, because a base may be used by a file that
    // comes later. Paths are resolved from where they are written, since they may be relative.
    WalkContent([&](const Node& map) {
        if (const Node* base = map.Find("template")) bases.insert(Content::ResolvePath(base->AsText(), *base));
    });
    for (const std::string& file : Content::List("")) {
        const std::string folder = file.substr(0, file.find('/'));
        if (folder == "sounds") continue;
        if (folder == "scenes") {
            const std::string text = Content::ReadFile(file + ".yaml").value();
            // A scene lists its contents under "objects", a template under "children". Renaming
            // the field in a copy under another path lets the scene be loaded as a template and
            // leaves the original as it is.
            Content::Provide("as_template/" + file + ".yaml",
                             std::regex_replace(text, std::regex("objects:"), "children:"));
            EXPECT_NO_THROW(Content::Template("as_template/" + file)) << file;
            continue;
        }
        for (const std::string& path : ThingsIn(file)) {
            if (folder != "templates" && folder != "views") {
                // A new content folder must be entered in the table above, or the test stops here
                // and asks for it.
                ASSERT_TRUE(kClassesByFolder.contains(folder)) << "what kind of thing is " << path << "?";
                EXPECT_EQ(TroubleLoading(path, kClassesByFolder.at(folder)), "") << path;
            } else if (!bases.contains(path)) {
                EXPECT_NO_THROW(Content::Template(path)) << path;
            }
        }
    }
    EXPECT_THAT(Audio::Groups(), testing::Not(testing::IsEmpty()));  // listing them reads every recipe
}

TEST_F(ShippedContentTest, EveryFormulaHasAValueEarlyAndLateInTheGame) {
    Names formulas = ValuesInContent([](const Node& field, const Node&) { return field.Key().ends_with("Formula"); });
    // Formulas also live in the game parameters, where the type tells them apart and not the field
    // name.
    for (const auto& entry : Shortcuts::GameParameters().Entries()) {
        if (const auto* formula = dynamic_cast<VeskLib::FormulaParameter*>(entry.parameter)) {
            formulas.insert(formula->Value());
        }
    }
    ASSERT_THAT(formulas, testing::Not(testing::IsEmpty()));
    for (const std::string& text : formulas) {
        // The values run from nothing to far into the game. Zero is among them to catch formulas
        // that have no result there, such as a division by the level.
        for (const int n : {0, 1, 3, 40, 200}) {
            // The names that a formula may use. One that needs a further variable will find no
            // value for it until it is added to this list.
            const FormulaVariables variables = {{"level", n},        {"game_level", n},       {"difficulty", n},
                                                {"zombie_level", n}, {"drone_level", n},      {"zombie_health", n},
                                                {"wave_level", n},   {"barricade_amount", n}, {"upgrade_mult", 1.5},
                                                {"coin_mult", 1.5}};
            EXPECT_NO_THROW(Formula(text).Evaluate(variables)) << text << " at " << n;
        }
    }
}

TEST_F(ShippedContentTest, EverySoundThatIsNamedExists) {
    // Finds the fields whose value is handed to a play call: "Audio::Play(config.hitSound)" gives
    // "hitSound". Content fields of the same name are then taken to hold sound names.
    const Names playedFields = MatchesInCode("Audio::Play", R"(Audio::Play\w*\((?:\w+(?:\.|->))*(\w+)[,)])");
    Names sounds = ValuesInContent([&](const Node& field, const Node& map) {
        // In a map that describes a call, the argument is a sound when PlaySound is called; the
        // other fields of such a map are ruled out.
        if (const Node* call = map.Find("call")) return call->AsText() == "PlaySound" && field.Key() == "with";
        // Texts with one of these characters are references or paths and not plain names.
        const bool isReference = field.AsText().find_first_of("$./") != std::string::npos;
        return !isReference && (playedFields.contains(field.Key()) || ToLower(field.Key()).ends_with("sound") ||
                                field.Key().ends_with("SoundNPC"));
    });
    // Names written straight into the code, first as an argument of a call, then on the next line
    // as a value assigned to something ending in "sound" or "soundName".
    sounds.merge(MatchesInCode("Audio::", R"re(Audio::(?:Play\w*|StopAll)\("([^"]+)")re"));
    sounds.merge(MatchesInCode("ound", R"re([sS]ound(?:Name)? = "([^"]+)")re"));
    // If a search stopped matching, the loop below would pass without having looked at much. These
    // known names make such a failure visible.
    ASSERT_THAT(sounds, testing::IsSupersetOf({"UI_Button_OK", "UI_Golden_Reveal", "Unlock_Section"}));
    for (const std::string& sound : sounds) EXPECT_TRUE(Audio::Exists(sound)) << sound;
}

TEST_F(ShippedContentTest, EveryTranslationKeyThatIsNamedExists) {
    // Fields that end in "key" but do not name a translation.
    static const Names kOtherKeys = {"m_encryptionKey", "m_previewInfoKey"};
    const Names texts = ValuesInContent([](const Node& field, const Node& map) {
        // In the full form of this component just one field holds the text. The short form, a
        // plain value, is covered by the last condition, where "remove" is an instruction and not
        // a key.
        if (map.Key() == "TranslateText") return field.Key() == "m_text";
        const bool isKey = ToLower(field.Key()).ends_with("key") && !kOtherKeys.contains(field.Key());
        return isKey || field.AsText().starts_with("ui_") ||
               (field.Key() == "TranslateText" && field.AsText() != "remove");
    });
    // The last character may not be an underscore, which leaves out beginnings such as
    // "ui_zombies_name_" that the code completes later. The names completed from the two enums are
    // added further down.
    Names keys = MatchesInCode("\"ui_", R"re("(ui_\w*[a-z0-9])")re");
    keys.merge(MatchesInCode("(\"", R"re((?:SetTextFast|GetString|ShowTip)\("([^"]*[^_"])"[,)])re"));
    const std::regex tag(R"re(<i18n="([^"]+)")re");
    for (const std::string& text : texts) {
        // A text with a bracket is markup, and the keys are inside its tags. Otherwise the whole
        // text is the key.
        text.find('<') == std::string::npos ? void(keys.insert(text)) : CollectMatches(text, tag, keys);
    }
    for (const auto zombie : EnumValues<EZombieType>()) keys.insert("ui_zombies_name_" + EnumName(zombie));
    for (const auto upgrade : EnumValues<EUpgradeType>()) keys.insert("ui_upgrade_name_" + EnumName(upgrade));
    ASSERT_THAT(keys, testing::IsSupersetOf({"ui_unlock_in_world", "ui_premium_weapons", "weapon_rifle", "金币不足"}));
    for (const std::string& key : keys) EXPECT_TRUE(VeskLib::I18n::HasKey(key)) << key;
}

TEST_F(ShippedContentTest, EveryTextIsInBothLanguagesWithTheSameArgumentsAndKnownGlyphs) {
    // Matches placeholders with one digit, such as {0}.
    const std::regex argument(R"((\{\d\}))");
    Text& label = Object::Create("Label").AddComponent<Text>();
    for (const std::string& file : Content::List("translations", ".csv")) {
        for (const CsvRecord& row : ParseCsv(Content::ReadFile(file + ".csv").value())) {
            if (row.front().empty() || row.front().starts_with('#')) continue;
            SCOPED_TRACE(file + ": " + row.front());
            // Has to stop the test, because the columns are read by index below.
            ASSERT_EQ(row.size(), 3u);
            // Sets, so that a translation may change the order of its arguments or repeat one:
            // "{1} and {0}" agrees with "{0}和{1}".
            std::array<Names, 2> arguments;
            for (const int language : {0, 1}) {
                const std::string& text = row[language + 1];
                EXPECT_NE(text, "");
                CollectMatches(text, argument, arguments[language]);
                label.SetText(text);
                // The count itself is not needed. Asking for it makes the label work through its
                // characters, so that those without a glyph are noticed by the check at the end.
                label.CharacterCount();
            }
            EXPECT_EQ(arguments[0], arguments[1]);
        }
    }
    EXPECT_EQ(Text::MissingGlyphCount(), 0);
}

}  // namespace
}  // namespace game
