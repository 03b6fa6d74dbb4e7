#pragma once

#include <string>
#include <vector>

namespace engine {

/// Small settings in one plain JSON file, "preferences.json" in the data folder.
///
/// Every change is written at once. A write that fails is logged and answers false; the change then holds for this
/// run and goes out with the next write. A missing key, or one that holds another type, reads as the fallback.
class Preferences {
public:
    static bool Has(const std::string& key);
    static std::vector<std::string> Keys();

    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");

    static bool SetInt(const std::string& key, int value);
    static bool SetFloat(const std::string& key, float value);
    static bool SetString(const std::string& key, const std::string& value);

    static bool Delete(const std::string& key);
    static bool DeleteAll();
};

}  // namespace engine
