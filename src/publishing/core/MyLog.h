#pragma once

#include <locale>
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
inline unsigned GetCodeLineNum(std::source_location where = std::source_location::current()) {
    return where.line();
}
std::string GetLogHead(std::source_location where = std::source_location::current());

/// A message or a format, which notes where it was written.
struct Stamped {
    template <std::convertible_to<std::string_view> Text>
    Stamped(const Text& message, std::source_location caller = std::source_location::current())
        : text(message), where(caller) {}

    std::string_view text;
    std::source_location where;
};

/// The forms of one level. A locale formats the values marked "L"; a context only says whom the line is about.
template <engine::Severity Level>
struct Writer {
    void operator()(const Stamped& format, const auto&... values) const { Write(" ", {}, format, values...); }
    void operator()(const std::locale& locale, const Stamped& format, const auto&... values) const {
        Write("", locale, format, values...);
    }
    void operator()(const engine::Tracked* /*context*/, const Stamped& format, const auto&... values) const {
        Write(" ", {}, format, values...);
    }
    void operator()(const engine::Tracked* /*context*/, const std::locale& locale, const Stamped& format,
                    const auto&... values) const {
        Write(" ", locale, format, values...);
    }

private:
    static void Write(const char* gap, const std::locale& locale, const Stamped& format, const auto&... values) {
        const std::string text = sizeof...(values) == 0 ? std::string(format.text)
                                                        : fmt::vformat(locale, fmt::string_view(format.text),
                                                                       fmt::make_format_args(values...));
        engine::Log::Write(Level, GetLogHead(format.where) + gap + text);
    }
};

inline constexpr Writer<engine::Severity::Info> Log;
inline constexpr Writer<engine::Severity::Warning> LogWarning;
inline constexpr Writer<engine::Severity::Error> LogError;

}  // namespace Relay::MyLog
