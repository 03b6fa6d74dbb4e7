/*
 * Reads function and type names from the running program and makes them legible.
 */
#include "engine/base/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

constexpr int kMaxFrames = 24;

std::string Demangle(const char* symbol) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                      std::free);
    // A name that can't be demangled comes back null and is used raw.
    return name ? name.get() : symbol;
}

}  // namespace

std::vector<std::string> CaptureStack() {
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    std::vector<std::string> names;
    // Frame 0 is this function itself. Frames without a known symbol are left out.
    for (int i = 1; i < count; ++i) {
        Dl_info info;
        if (dladdr(frames[i], &info) && info.dli_sname) names.push_back(Demangle(info.dli_sname));
    }
    return names;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = Demangle(type.name());
    // Searching back from the first `<` ignores scopes in template arguments: `a::B<c::D>` gives
    // `B<c::D>`.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
