/*
 * Prints a message on standard error if it reaches the threshold, then tells the subscribers of
 * one event, unless they are already being told of another.
 */
#include "engine/base/Log.h"

#include <cstdio>

#include "engine/base/StackTrace.h"

namespace engine::Log {
namespace {

Severity g_printThreshold = Severity::Info;
bool g_telling = false;

// Indexed by the value of `Severity`, so both must keep the same order.
constexpr std::string_view kPrefixes[] = {"", "warning: ", "error: ", "exception: "};

}  // namespace

void Write(Severity severity, std::string text) {
    if (severity >= g_printThreshold) {
        std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<int>(severity)], text).c_str(), stderr);
    }
    if (g_telling) return;  // a listener that logs would never stop

    LogMessage message{severity, std::move(text), {}};
    if (severity >= Severity::Error) message.stackTrace = fmt::format("{}", fmt::join(CaptureStack(), "\n"));
    g_telling = true;
    // A `std::exception` from a listener comes back into `Write` while the flag is set, so it is
    // printed but not told.
    Guarded([&] { OnMessage()(message); });
    g_telling = false;
}

void SetPrintThreshold(Severity severity) {
    g_printThreshold = severity;
}

Event<const LogMessage&>& OnMessage() {
    static Event<const LogMessage&> event;
    return event;
}

void Exception(const std::exception& error) {
    Write(Severity::Exception, error.what());
}

}  // namespace engine::Log
