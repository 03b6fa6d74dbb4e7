/*
 * Answers lookups from one shared `Language`, which pairs a language name with the table read for
 * it. Its constructor does all the loading, and `UpdateLanguage` replaces it as a whole, so name
 * and table always belong together. `GetString` returns copies, which outlive such a change.
 */
#include "framework/ui/localisation/I18n.h"

#include <fmt/args.h>

#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/storage/Preferences.h"
#include "framework/ui/localisation/I18nSettings.h"
#include "framework/ui/localisation/TranslationTable.h"

namespace VeskLib::I18n {
namespace {

struct Language {
    Language();

    std::string name;
    TranslationTable table;
};

// The preference is read only here, so a new override has no effect until `UpdateLanguage` builds
// another `Language`.
Language::Language() : name(engine::Preferences::GetString(kOverrideLanguageKey)) {
    if (name.empty()) name = kDefaultLanguage;
    const engine::Ref<I18nSettings> settings = Get<I18nSettings>();
    for (const std::string& path : engine::Content::List(settings->TranslationFolder, ".csv")) {
        // The listed paths lack their extension, so it is put back. Only the first character of
        // the separator setting counts.
        table.Add(engine::Content::ReadFile(path + ".csv").value(), settings->TranslationFileSeparator.at(0), name);
    }
}

engine::RunLocal<Language> s_language;
engine::RunLocal<engine::Event<>> s_onLanguageChanged;
engine::RunLocal<std::set<std::string>> s_missingKeys;

// The store only refers to the arguments, which outlive it here. They are all text by now, so a
// number format such as {0:.2f} in a translation throws.
std::string Format(const std::string& text, const Arguments& arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& argument : arguments) store.push_back(std::string_view(argument));
    return fmt::vformat(text, store);
}

}  // namespace

std::string GetString(const std::string& key, const Arguments& arguments) {
    std::string result = "{" + key + "}";
    const std::string* text = s_language->table.Find(key);
    if (!text) {
        // Kept as spelled by the caller, so "Ok" and "OK" make two entries although the lookup
        // ignores case.
        s_missingKeys->insert(key);
        return result;
    }
    // Without arguments the text skips the formatter, so braces in it need no escaping and a {0}
    // stays visible.
    if (arguments.empty()) return *text;
    try {
        return Format(*text, arguments);
    } catch (const fmt::format_error& error) {
        engine::Log::Error("The translation of {} can't be formatted: {}", key, error.what());
        return result;
    }
}

bool HasKey(const std::string& key) {
    return s_language->table.Find(key) != nullptr;
}

void UpdateLanguage() {
    *s_language = Language();
    // Raised after the new table is in place, so that listeners can call `GetString` right away.
    OnLanguageChanged()();
}

const std::string& LoadedLanguage() {
    return s_language->name;
}

const std::vector<std::string>& SupportedLanguages() {
    return s_language->table.Header();
}

engine::Event<>& OnLanguageChanged() {
    return *s_onLanguageChanged;
}

const std::set<std::string>& MissingKeys() {
    return *s_missingKeys;
}

}  // namespace VeskLib::I18n
