#pragma once

#include "engine/render/DrawState.h"
#include "engine/render/ShaderProgram.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// The text of assets/shaders/NAME.glsl, which holds both stages (docs/content/materials.md has the dialect).
/// Reading one needs no GPU; each set of features is compiled when it is first drawn with.
class Shader {
public:
    enum class PropertyType { Float, Color, Vector, Texture };
    struct Property {
        PropertyId id;
        PropertyType type;
        Vec4 defaultValue;
    };

    /// Lasts for the run. Throws a `ContentError` when the file, or one that it includes, is missing.
    static Shader& Find(const std::string& name);
    explicit Shader(std::string name);

    const std::string& Name() const { return m_name; }
    /// The uniforms whose names begin with an underscore, in the order of the text.
    const std::vector<Property>& Properties() const { return m_properties; }
    const Property* FindProperty(PropertyId id) const;
    /// What its materials start with.
    DrawState State() const { return m_state; }
    bool HasFeature(std::string_view feature) const;

    /// `features` are macros to define, separated by blanks. Throws a `ContentError` when the text doesn't compile.
    ShaderProgram& Program(const std::string& features);

private:
    void Include(const std::string& name, std::vector<std::string>& included);
    void ReadPragma(const std::string& setting, std::string value);
    std::string ReadUniform(const std::string& line);

    std::string m_name;
    std::string m_source;
    std::vector<Property> m_properties;
    DrawState m_state;
    std::map<std::string, ShaderProgram> m_programs;
};

}  // namespace engine
