#pragma once

#include <stdexcept>
#include <string>

#include "engine/assets/Node.h"
#include "engine/base/Log.h"
#include "framework/parameters/GameParameter.h"
#include "framework/parameters/GameParametersManager.h"

namespace engine {
struct Reader;
}

namespace VeskLib {

/// A field that content fills with a parameter's name (`m_unlockCost: RifleUnlockCost`) and code reads as its value.
/// The name is looked up once, on first use. An unresolved reference reads as zero.
template <class T>
class GameParameterReference {
public:
    GameParameterReference() = default;
    explicit GameParameterReference(std::string name) : m_variableName(std::move(name)) {}

    /// The first use logs an unknown name, and throws for a parameter of another value type.
    GameParameter<T>* Parameter() const {
        if (!std::exchange(m_initialized, true) && !m_variableName.empty()) Resolve();
        return m_parameter;
    }
    T GetValue() const { return Parameter() ? m_parameter->Value() : GameParameter<T>::Zero(); }
    operator T() const { return GetValue(); }
    void ResetParameter() { *this = GameParameterReference(m_variableName); }

    void Read(const engine::Node& node, const engine::Reader&) {
        *this = GameParameterReference(node.IsNull() ? "" : node.AsText());
    }
    engine::Node Write() const { return engine::Node::Text(m_variableName); }

private:
    void Resolve() const {
        IGameParameter* found = GameParametersManager::Find(m_variableName);
        if (!found) return engine::Log::Error("Failed to find game parameter{}", m_variableName);
        m_parameter = dynamic_cast<GameParameter<T>*>(found);
        if (!m_parameter) throw std::logic_error("The game parameter " + m_variableName + " has another value type");
    }

    mutable bool m_initialized = false;
    mutable GameParameter<T>* m_parameter = nullptr;
    std::string m_variableName;
};

}  // namespace VeskLib
