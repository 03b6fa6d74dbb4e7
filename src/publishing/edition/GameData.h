#pragma once

#include "engine/platform/DateTime.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "publishing/core/Texts.h"

namespace Relay {

/// The preferences, with flags, dates and whole records beside their numbers and texts.
class GameData : public engine::Preferences {
public:
    static bool GetBool(const std::string& name, bool fallback = false) { return GetInt(name, fallback) == 1; }
    static bool SetBool(const std::string& name, bool value) { return SetInt(name, value); }

    static std::optional<engine::DateTime> TryGetDateTime(const std::string& name) {
        return engine::DateTime::Parse(GetString(name));
    }
    static engine::DateTime GetDateTime(const std::string& name, engine::DateTime fallback) {
        return TryGetDateTime(name).value_or(fallback);
    }
    static bool SetDateTime(const std::string& name, engine::DateTime date) { return SetString(name, date.ToString()); }

    /// A blank entry gives a default value; one that can't be read throws.
    template <class T>
    static T LoadData(const std::string& key) {
        const std::string text = GetString(key);
        return IsBlank(text) ? T{} : engine::FromJson<T>(text, key);
    }
    static bool SaveData(const std::string& key, const auto& data) { return SetString(key, engine::ToJson(data)); }
};

}  // namespace Relay
