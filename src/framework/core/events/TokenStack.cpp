/*
 * Keeps a list of distinct tokens and raises OnChanged only when it goes from empty to held or
 * back. AddToken and RemoveToken refuse a call that doesn't fit the list, logging an error that
 * NameOf makes readable.
 */
#include "framework/core/events/TokenStack.h"

#include "engine/assets/Asset.h"
#include "engine/base/Log.h"
#include "engine/base/StackTrace.h"
#include "engine/scene/Object.h"

namespace VeskLib {
namespace {

using Token = engine::Ref<const engine::Tracked>;

// A null token fails every cast, since dynamic_cast of null gives null, and ends up as "null".
std::string NameOf(const engine::Tracked* token) {
    if (const auto* object = dynamic_cast<const engine::Object*>(token)) return object->Name();
    if (const auto* component = dynamic_cast<const engine::Component*>(token)) return component->Name();
    if (const auto* asset = dynamic_cast<const engine::Asset*>(token)) return asset->Name();
    return token ? engine::ShortTypeName(typeid(*token)) : "null";
}

}  // namespace

void TokenStack::AddToken(const engine::Tracked* token) {
    if (Holds(token)) {
        return engine::Log::Error("{}Trying to add the same token multiple time{}", m_errorPrefix, NameOf(token));
    }
    // Listeners run before the token is stored, so HasToken still answers false inside the
    // callback.
    if (m_tokens.empty()) OnChanged(true);
    m_tokens.emplace_back(token);
}

void TokenStack::RemoveToken(const engine::Tracked* token) {
    if (std::erase(m_tokens, Token(token)) == 0) {
        return engine::Log::Error("{}Trying to remove a token which is not stored {}", m_errorPrefix, NameOf(token));
    }
    // Reached only after a real removal, so a mistaken call on an empty list doesn't raise the
    // event.
    if (m_tokens.empty()) OnChanged(false);
}

bool TokenStack::Holds(const engine::Tracked* token) const {
    return std::find(m_tokens.begin(), m_tokens.end(), Token(token)) != m_tokens.end();
}

}  // namespace VeskLib
