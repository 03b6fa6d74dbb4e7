#pragma once

#include "engine/assets/Node.h"
#include "framework/core/collections/SerializableDictionary.h"
#include "framework/core/save/ModuleRecord.h"

namespace VeskLib {

/// The debug overlay's switches that survive a restart. It lives here because services read it too.
struct DebugManagerSaveData : ModuleRecord<DebugManagerSaveData> {
    /// A tag that is missing, or of another type, gives the fallback.
    bool GetBool(const std::string& tag, bool fallback = false) const {
        const engine::Node* value = Find(tag, engine::Node::Kind::Bool);
        return value ? value->AsBool() : fallback;
    }
    float GetFloat(const std::string& tag, float fallback = 0) const {
        const engine::Node* value = Find(tag, engine::Node::Kind::Number);
        return value ? value->AsFloat() : fallback;
    }
    void Set(const std::string& tag, bool value) { DebugManagerTag[tag] = engine::Node::Bool(value); }
    void Set(const std::string& tag, float value) { DebugManagerTag[tag] = engine::Node::Number(value); }

    SerializableDictionary<std::string, engine::Node> DebugManagerTag;

private:
    const engine::Node* Find(const std::string& tag, engine::Node::Kind kind) const {
        const engine::Node* value = DebugManagerTag.Find(tag);
        return value && value->GetKind() == kind ? value : nullptr;
    }

    DESCRIBE(DebugManagerSaveData, (), DebugManagerTag)
};

}  // namespace VeskLib
