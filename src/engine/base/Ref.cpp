/*
 * Gives each `Tracked` a counter and raises it on destruction, so every `Lifetime` taken before
 * stops matching. Counters return to a free list and keep their count, so a new owner can't revive
 * old handles.
 */
#include "engine/base/Ref.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/StackTrace.h"

namespace engine {
namespace {

struct Counters {
    std::deque<std::uint32_t> all;  // a deque never moves them
    std::vector<std::uint32_t*> free;
};

/// Never destroyed: a handle in a static variable may be read while the process exits.
Counters& TheCounters() {
    static Counters& counters = *new Counters;
    return counters;
}

}  // namespace

Tracked::Tracked() {
    Counters& counters = TheCounters();
    if (counters.free.empty()) {
        m_counter = &counters.all.emplace_back();
    } else {
        m_counter = counters.free.back();
        counters.free.pop_back();
    }
}

Tracked::~Tracked() {
    ++*m_counter;
    TheCounters().free.push_back(m_counter);
}

void ThrowEmptyRef(const char* where) {
    const std::string signature = where;
    // From the bracket on, the signature names the handle's type; without a bracket nothing is
    // added.
    std::string message =
        "Used an empty reference " + signature.substr(std::min(signature.find('['), signature.size()));
    for (const std::string& caller : CaptureStack()) {
        // Skips the handle's own frames, so that the message names the code that used it.
        if (caller.starts_with("engine::ThrowEmptyRef") || caller.starts_with("engine::Ref<")) continue;
        message += " in " + caller;
        break;
    }
    throw std::logic_error(message);
}

}  // namespace engine
