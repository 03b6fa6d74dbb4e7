#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/DrawState.h"
#include "engine/render/PropertyBlock.h"

#include <memory>

namespace engine {

class Node;
class Shader;
class ShaderProgram;
struct Reader;

/// A shader with values for its properties. A loaded material is shared by all who refer to it; code that makes or
/// clones one owns it, and hands out `Ref`s.
class Material : public Asset, public PropertyBlock {
public:
    /// What one draw adds to the material.
    struct Extras {
        const PropertyBlock* properties = nullptr;
        std::string features{};  ///< Separated by blanks.
        std::optional<DrawState> state{};
    };

    /// Takes the shader by its name under assets/shaders, with the state that it asks for.
    explicit Material(const std::string& shader = "model");
    std::unique_ptr<Material> Clone() const { return std::make_unique<Material>(*this); }
    /// The run's plain material of a shader.
    static Material& Default(const std::string& shader = "model");

    Shader& GetShader() const { return *m_shader; }
    /// What is not set reads as the shader's default; a main colour that neither gives is white.
    Vec4 GetVector(PropertyId id) const override;
    Color MainColor() const { return GetColor(kMainColor); }
    void SetMainColor(Color color) { SetColor(kMainColor, color); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture(kMainTexture, texture); }

    /// Makes the next draws use it. Needs a GPU session. Bind before uploading to a mesh that others share: a texture
    /// may draw itself here.
    ShaderProgram& Bind(const Extras& extras) const;
    ShaderProgram& Bind() const { return Bind({}); }

    void Read(const Node& node, const Reader& reader);

    DrawState state;
    int queue = Queue::kOpaque;

private:
    void SetShader(const std::string& name);
    void ReadProperty(const Node& entry, const Reader& reader);
    const Value* Choose(PropertyId id, const PropertyBlock* overrides) const;

    Shader* m_shader = nullptr;
    std::string m_features;
};

}  // namespace engine
