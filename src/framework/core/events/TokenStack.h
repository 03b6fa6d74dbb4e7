#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace VeskLib {

/// A switch that is on while any owner asks for it. A token is an object, a component or an asset; it is held until it
/// is removed, even if it is destroyed first.
class TokenStack {
public:
    /// `errorPrefix` goes in front of the two errors: a token added twice, and one removed that isn't held.
    explicit TokenStack(const char* errorPrefix = "Stack: ") : m_errorPrefix(errorPrefix) {}

    void AddToken(const engine::Tracked* token);
    void RemoveToken(const engine::Tracked* token);
    bool HasToken() const { return !m_tokens.empty(); }
    bool Holds(const engine::Tracked* token) const;

    /// True just before the first token is stored, false just after the last has gone.
    engine::Event<bool> OnChanged;

private:
    const char* m_errorPrefix;
    std::vector<engine::Ref<const engine::Tracked>> m_tokens;
};

}  // namespace VeskLib
