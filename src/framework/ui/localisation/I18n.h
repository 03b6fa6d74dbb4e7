#pragma once

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/Event.h"

/// The translation table in the player's language: simplified Chinese, unless the preferences override it.
/// It is loaded on first use. Keys ignore case.
namespace VeskLib::I18n {

inline constexpr const char* kOverrideLanguageKey = "i18n_override_language_key";
inline constexpr const char* kDefaultLanguage = "chinese simplified";

using Arguments = std::vector<std::string>;

/// The translation, with {0}, {1}... filled in when there are arguments. A missing key, or arguments that don't suit
/// the text, give the key in braces.
std::string GetString(const std::string& key, const Arguments& arguments = {});
template <class... Values>
requires(sizeof...(Values) > 0 && (fmt::is_formattable<Values>::value && ...)) std::string
    GetString(const std::string& key, const Values&... values) {
    return GetString(key, Arguments{fmt::format("{}", values)...});
}
bool HasKey(const std::string& key);

/// Chooses the language and reads the table again, then raises `OnLanguageChanged`.
void UpdateLanguage();
/// The language that was asked for, even if the table lacks it.
const std::string& LoadedLanguage();
/// The table's header row, which begins with the title of the key column.
const std::vector<std::string>& SupportedLanguages();
engine::Event<>& OnLanguageChanged();

/// Every key that `GetString` was asked for in this run and did not have.
const std::set<std::string>& MissingKeys();

}  // namespace VeskLib::I18n
