#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace engine {

enum class Severity { Info, Warning, Error, Exception };

struct LogMessage {
    Severity severity;
    std::string text;
    std::string stackTrace;  ///< Empty below `Severity::Error`.
};

/// The process-wide log. It outlives runs, so that a driver hears about start-up and shut-down too.
namespace Log {

void Write(Severity severity, std::string text);
/// Messages from this severity up are also printed on standard error.
void SetPrintThreshold(Severity severity);
Event<const LogMessage&>& OnMessage();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}
void Exception(const std::exception& error);

}  // namespace Log

/// Runs `action`; what it throws is logged and goes no further. Answers whether it ran to its end.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return false;
    }
}

}  // namespace engine
