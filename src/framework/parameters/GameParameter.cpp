/*
 * Implements tunable values that keep a default beside the current value and tell subscribers
 * about changes. SetValue and ApplyToDefault keep the saved overrides in GameParametersManager in
 * step when asked to, while values from an A/B test bypass them. The flag m_hasABTestValue records
 * where the current value came from.
 */
#include "framework/parameters/GameParameter.h"

#include "engine/assets/Reflect.h"
#include "framework/parameters/GameParametersManager.h"
#include "framework/parameters/ParameterValue.h"

namespace VeskLib {

bool IGameParameter::HasOverride(const std::string& name) const {
    return GameParametersManager::HasOverride(name);
}

void IGameParameter::ResetToDefault(const std::string& name, bool updateOverrideManager) {
    // SetValue returns early if the value already equals the default, so the removal below can't
    // be left to it.
    SetValue(name, GetDefaultValue(), updateOverrideManager);
    // An override may be stored although the parameter stands at its default: a refused one, or one that a remote
    // value covers.
    if (updateOverrideManager) GameParametersManager::RemoveOverride(name);
}

template <class T>
GameParameter<T>::GameParameter(T defaultValue) : DefaultValue(std::move(defaultValue)) {}

template <class T>
GameParameter<T>::~GameParameter() = default;

template <class T>
void GameParameter<T>::SetValue(const std::string& name, const ParameterValue& value, bool updateOverrideManager) {
    const T* accepted = std::get_if<T>(&value);
    if (accepted) {
        if (!kIsParameterArray<T> && *accepted == m_value) return;
        m_value = *accepted;
        // Only a value really taken ends the A/B state; setting a non-array to what it already
        // holds has returned above.
        m_hasABTestValue = false;
    }
    OnChanged(m_value);
    if (!updateOverrideManager) return;
    // The default needs no saved entry: with a default of 5, setting 7 stores 7, and setting 5
    // again removes it.
    if (m_value == DefaultValue) {
        GameParametersManager::RemoveOverride(name);
    } else if (accepted) {
        GameParametersManager::AddOverride(name, m_value);
    }
}

template <class T>
void GameParameter<T>::SetValueFromABTest(const ParameterValue& value) {
    // A value of another type throws here, before anything has changed. One equal to the current
    // value leaves the flag as it was and calls nobody.
    if (std::get<T>(value) == m_value) return;
    m_value = std::get<T>(value);
    m_hasABTestValue = true;
    OnChanged(m_value);
}

template <class T>
void GameParameter<T>::ApplyToDefault(const std::string& name, bool updateOverrideManager) {
    // The current value stays the same, so subscribers aren't called, and a saved override would
    // now only repeat the default.
    DefaultValue = m_value;
    if (updateOverrideManager) GameParametersManager::RemoveOverride(name);
}

template <class T>
ParameterValue GameParameter<T>::GetValue() const {
    return m_value;
}

template <class T>
ParameterValue GameParameter<T>::GetDefaultValue() const {
    return DefaultValue;
}

template <class T>
void GameParameter<T>::ResetOnChangedEvent() {
    OnChanged.Clear();
}

template <class T>
void GameParameter<T>::ReadDefault(const engine::Node& node) {
    // Fills the default alone; the current value doesn't follow until something sets it.
    engine::ReadValue(DefaultValue, node);
}

// The member templates are defined in this source file, so every value type in use needs its
// instantiation here, or its users fail to link.
template class GameParameter<float>;
template class GameParameter<int>;
template class GameParameter<bool>;
template class GameParameter<std::string>;
template class GameParameter<engine::Color>;
template class GameParameter<engine::Vec2>;
template class GameParameter<engine::Vec3>;
template class GameParameter<Vec2Int>;
template class GameParameter<Vec3Int>;
template class GameParameter<std::vector<int>>;
template class GameParameter<std::vector<float>>;
template class GameParameter<std::vector<std::string>>;

}  // namespace VeskLib
