/*
 * Turns command text into typed parameter values in two stages, so that reading and applying stay
 * apart. ParseCommand cuts the text into names and values from front to back, ParsePair finds the
 * parameter, and ParseParameter converts the text to the type the parameter holds now. The outcome
 * gathers in a GameParameterParseResult, and parameters change only when Apply walks it.
 */
#include "framework/parameters/GameParameterCommandParser.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "framework/parameters/GameParameterList.h"
#include "framework/parameters/ParameterText.h"

namespace VeskLib {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";
constexpr std::string_view kValueEnds = "; \t\r\n\f\v";
constexpr std::string_view kNameEnds = "=; \t\r\n\f\v";

// When nothing but the given characters is left, the search yields npos and the minimum empties
// the view.
void Skip(std::string_view& text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

// A length of npos takes the whole rest, because substr clamps it, so callers can pass a failed
// search straight in.
std::string_view TakeFront(std::string_view& text, std::size_t length) {
    const std::string_view front = text.substr(0, length);
    text.remove_prefix(front.size());
    return front;
}

/// A list or a quoted text that holds a ";" runs to its closing mark; any other value ends at a blank or a ";".
std::string_view TakeValue(std::string_view& text) {
    if (text.starts_with('[') || text.starts_with('"')) {
        const std::size_t close = text.find(text.front() == '[' ? ']' : '"', 1);
        // In "[5;30;120]" the first ";" is at 2 and the bracket closes at 9, so ten characters are
        // taken, marks included. Without this case the value would end as "[5".
        if (close != std::string_view::npos && text.find(';') < close) return TakeFront(text, close + 1);
    }
    return TakeFront(text, text.find_first_of(kValueEnds));
}

}  // namespace

GameParameterParseResult GameParameterCommandParser::ParseCommand(std::string_view command) {
    GameParameterParseResult result;
    while (!command.empty()) {
        Skip(command, kNameEnds);
        const std::string_view name = TakeFront(command, command.find_first_of(kNameEnds));
        Skip(command, kBlanks);
        // A word without "=" is dropped, and the loop still advances because the word has been
        // consumed: "foo PlayerScale=2" sets only PlayerScale.
        if (!command.starts_with('=')) continue;
        command.remove_prefix(1);
        Skip(command, kBlanks);
        // For "a=;b=1" the first value is empty and makes neither a success nor an error; the next
        // round skips the ";" and reads b.
        if (const std::string_view value = TakeValue(command); !value.empty()) ParsePair(name, value, result);
    }
    return result;
}

void GameParameterCommandParser::ParsePair(std::string_view name, std::string_view valueText,
                                           GameParameterParseResult& result) {
    const std::string wanted = engine::ToLower(name);
    for (const auto& entry : GameParameters().Entries()) {
        if (engine::ToLower(entry.name) == wanted)
            return ParseParameter(entry.name, valueText, *entry.parameter, result);
    }
    result.ParseErrors.push_back({std::string(name), "Parameter not found"});
}

void GameParameterCommandParser::ParseParameter(const std::string& name, std::string_view valueText,
                                                IGameParameter& parameter, GameParameterParseResult& result) {
    const ParameterValue current = parameter.GetValue();
    // The current value serves only as the model for the type.
    if (const auto value = ParseValueLike(current, valueText)) {
        result.ParseSuccesses.push_back({name, &parameter, *value});
    } else {
        result.ParseErrors.push_back(
            {name, fmt::format("Failed to parse parameter type {} with value {}", current.TypeName(), valueText)});
    }
}

bool GameParameterCommandParser::ApplyParametersFromCommand(std::string_view command, EParameterApplyMode applyMode) {
    return Apply(ParseCommand(command), applyMode);
}

bool GameParameterCommandParser::Apply(const GameParameterParseResult& result, EParameterApplyMode applyMode) {
    // A throw leaves the lambda at once: pairs applied before it keep their new values, and later
    // ones are not reached.
    return engine::Guarded([&] {
        for (const auto& [name, parameter, value] : result.ParseSuccesses) {
            if (applyMode == EParameterApplyMode::AS_OVERRIDE) parameter->SetValue(name, value, true);
            if (applyMode == EParameterApplyMode::AS_AB_TEST) parameter->SetValueFromABTest(value);
        }
        for (const auto& [name, message] : result.ParseErrors) {
            engine::Log::Error("GameParameterCommandParser encountered an error with {}: {}", name, message);
        }
    });
}

}  // namespace VeskLib
