#pragma once

#include <source_location>

#include "engine/base/Log.h"

/// A log whose lines begin with their caller: "Class.Method:12 text". A format that doesn't suit its values throws.
namespace Relay::MyLog {

struct CodePlace {
    std::string className;
    std::string methodName;
    unsigned line = 0;
};
CodePlace GetCodeFileNameAndLineNum(std::source_location where = std::source_location::current());
std::string GetLogHead(std::source_location where = std::source_location::current());

/// A message or a format, which notes where it was written.
struct Stamped {
    template <std::convertible_to<std::string_view> Text>
    Stamped(const Text& message, std::source_location caller = std::source_location::current())
        : text(message), where(caller) {}

    std::string_view text;
    std::source_location where;
};

template <class... Values>
void Write(engine::Severity severity, const Stamped& format, const Values&... values) {
    const std::string text =
        sizeof...(Values) == 0 ? std::string(format.text) : fmt::format(fmt::runtime(format.text), values...);
    engine::Log::Write(severity, GetLogHead(format.where) + " " + text);
}
void Log(const Stamped& format, const auto&... values) {
    Write(engine::Severity::Info, format, values...);
}
void LogWarning(const Stamped& format, const auto&... values) {
    Write(engine::Severity::Warning, format, values...);
}
void LogError(const Stamped& format, const auto&... values) {
    Write(engine::Severity::Error, format, values...);
}

}  // namespace Relay::MyLog
