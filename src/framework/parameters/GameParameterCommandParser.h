#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/parameters/ParameterValue.h"

namespace VeskLib {

class IGameParameter;

struct GameParameterParseResult {
    struct ParseSuccess {
        std::string ParameterName;  // as the catalogue spells it
        IGameParameter* Parameter;
        ParameterValue NewValue;
    };
    struct ParseError {
        std::string ParameterName;
        std::string ErrorMessage;
    };

    std::vector<ParseSuccess> ParseSuccesses;
    std::vector<ParseError> ParseErrors;
};

enum class EParameterApplyMode { AS_AB_TEST, AS_OVERRIDE };

/// Reads commands such as `PlayerScale=1.5; enablethemes = false; DailyMissionCooldown=[5;30;120]`.
/// Names match in any letter case, text that forms no pair is skipped, and a bad pair never stops the good ones.
class GameParameterCommandParser {
public:
    /// Changes no parameter.
    static GameParameterParseResult ParseCommand(std::string_view command);
    /// Parses one pair whose value may hold any character, and appends a success or an error.
    static void ParsePair(std::string_view name, std::string_view valueText, GameParameterParseResult& result);
    /// The same for a parameter that is already known.
    static void ParseParameter(const std::string& name, std::string_view valueText, IGameParameter& parameter,
                               GameParameterParseResult& result);
    /// Applies the good pairs and logs the bad ones. False only when a subscriber threw, which is logged too.
    static bool ApplyParametersFromCommand(std::string_view command, EParameterApplyMode applyMode);
    static bool Apply(const GameParameterParseResult& result, EParameterApplyMode applyMode);
};

}  // namespace VeskLib
