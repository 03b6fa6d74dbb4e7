#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// The name of a shader's input, cheap to compare. Making one looks the name up, so keep those used every frame.
class PropertyId {
public:
    PropertyId(std::string_view name = {});
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const { return *m_name; }
    bool operator==(const PropertyId&) const = default;

private:
    const std::string* m_name;
};

inline const PropertyId kMainColor = "_Color";
inline const PropertyId kMainTexture = "_MainTex";

/// Values for shaders, by name. A shader takes each from the renderer's block, else from the material, else from the
/// global block, else from its own default.
class PropertyBlock {
public:
    struct Value {
        PropertyId id;
        Vec4 vector{};
        Ref<Texture> texture{};
    };

    void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value, 0, 0, 0)); }
    void SetColor(PropertyId id, Color color) { SetVector(id, color.ToVec4()); }
    void SetVector(PropertyId id, Vec4 value) { Entry(id).vector = value; }
    void SetTexture(PropertyId id, Ref<Texture> texture) { Entry(id).texture = texture; }
    void Remove(PropertyId id);
    void Clear() { m_values.clear(); }

    bool IsEmpty() const { return m_values.empty(); }
    const Value* Find(PropertyId id) const;

    /// Seen by every shader, for the rest of the run.
    static PropertyBlock& Globals();

    /// What is not set reads as zero, or as no texture.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;
    virtual Vec4 GetVector(PropertyId id) const;

    virtual ~PropertyBlock() = default;

private:
    Value& Entry(PropertyId id);

    std::vector<Value> m_values;
};

}  // namespace engine
