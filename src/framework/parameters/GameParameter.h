#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/formula/Formula.h"

namespace engine {
class Node;
}

namespace VeskLib {

struct ParameterValue;

/// A parameter of any value type, as the manager, the command parser and the editor see it.
/// A parameter doesn't know its name, so the operations that touch the saved overrides are told it.
class IGameParameter {
public:
    IGameParameter() = default;
    IGameParameter(const IGameParameter&) = delete;
    IGameParameter& operator=(const IGameParameter&) = delete;
    virtual ~IGameParameter() = default;

    /// Setting the current value does nothing, but an array always counts as new. A value of another type is refused,
    /// though subscribers are still called. With `updateOverrideManager` the value is saved unless it is the default.
    virtual void SetValue(const std::string& name, const ParameterValue& value, bool updateOverrideManager) = 0;
    /// Lasts for this run and leaves the saved override alone. Throws for a value of another type.
    virtual void SetValueFromABTest(const ParameterValue& value) = 0;
    bool HasOverride(const std::string& name) const;
    void ResetToDefault(const std::string& name, bool updateOverrideManager);
    /// Makes the current value the default.
    virtual void ApplyToDefault(const std::string& name, bool updateOverrideManager) = 0;
    virtual ParameterValue GetValue() const = 0;
    virtual ParameterValue GetDefaultValue() const = 0;
    const std::string& GetDescription() const { return m_description; }
    void SetDescription(std::string description) { m_description = std::move(description); }
    virtual void ResetOnChangedEvent() = 0;
    bool IsABTestValue() const { return m_hasABTestValue; }

    /// Takes the shipped default from the settings asset.
    virtual void ReadDefault(const engine::Node& node) = 0;

protected:
    bool m_hasABTestValue = false;

private:
    std::string m_description = "No Description";
};

/// One tunable value, which converts to its `T`. It holds zero until the parameter manager has started.
/// `T` is one of the types of `ParameterValue`.
template <class T>
class GameParameter : public IGameParameter {
public:
    explicit GameParameter(T defaultValue = Zero());
    ~GameParameter() override;

    static T Zero() {
        if constexpr (std::is_same_v<T, engine::Color>) return engine::kClear;
        return T();
    }

    const T& Value() const { return m_value; }
    operator const T&() const { return m_value; }

    /// Subscribes a method or a lambda to `OnChanged` and calls it at once with the current value.
    template <class Owner, class Callback>
    void OnChangedWithCall(Owner* owner, Callback callback) {
        const typename engine::Event<const T&>::Subscriber subscriber(owner, std::move(callback));
        OnChanged.Add(subscriber);
        subscriber(m_value);
    }

    void SetValue(const std::string& name, const ParameterValue& value, bool updateOverrideManager) override;
    void SetValueFromABTest(const ParameterValue& value) override;
    void ApplyToDefault(const std::string& name, bool updateOverrideManager) override;
    ParameterValue GetValue() const override;
    ParameterValue GetDefaultValue() const override;
    void ResetOnChangedEvent() override;
    void ReadDefault(const engine::Node& node) override;

    T DefaultValue;
    engine::Event<const T&> OnChanged;

private:
    T m_value = Zero();
};

using FloatParameter = GameParameter<float>;
using IntParameter = GameParameter<int>;
using BoolParameter = GameParameter<bool>;
using ColorParameter = GameParameter<engine::Color>;
using IntArrayParameter = GameParameter<std::vector<int>>;
using FloatArrayParameter = GameParameter<std::vector<float>>;
using StringArrayParameter = GameParameter<std::vector<std::string>>;

/// A balance curve: `ZombieCoinFormula.Evaluate({{"zombie_level", 4}})`.
class FormulaParameter : public GameParameter<std::string> {
public:
    using GameParameter::GameParameter;

    /// The formula as it reads now; later edits of the parameter don't reach the copy.
    engine::Formula ToFormula() const { return engine::Formula(Value()); }
    float Evaluate(engine::FormulaVariables variables) const { return ToFormula().Evaluate(variables); }
    int EvaluateInt(engine::FormulaVariables variables) const { return ToFormula().EvaluateInt(variables); }
};

}  // namespace VeskLib
