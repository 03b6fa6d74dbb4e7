/*
 * Binds a shader with its state, textures and values for the next draws, and reads those settings
 * from an asset node. For each uniform `Choose` looks in the draw's overrides, then in the
 * material, then in the globals; `GetVector` supplies the shader's default when all three have
 * nothing. Reading takes the shader first and the blend second, because each resets settings that
 * the later entries refine.
 */
#include "engine/render/Material.h"

#include "engine/assets/Reflect.h"
#include "engine/base/RunLocal.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

RunLocal<std::map<std::string, Material>> g_defaults;

int UsualQueue(Blend blend) {
    return blend == Blend::Opaque ? Queue::kOpaque : Queue::kTransparent;
}

const char* FeatureOf(Blend blend) {
    // The blanks keep the name apart from the features joined on before and after it.
    return blend == Blend::Opaque ? " OPAQUE " : blend == Blend::Additive ? " ADDITIVE " : " ";
}

void SetUniform(const ShaderProgram::Uniform& uniform, Vec4 value) {
    constexpr std::array kSetters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    // Takes 1 to 4 components only, as the count less one is the index. A 2-component uniform
    // reads x and y from the start of the vector.
    kSetters[std::size_t(uniform.components - 1)](uniform.location, 1, &value.x);
}

}  // namespace

Material::Material(const std::string& shader) {
    SetShader(shader);
}

Material& Material::Default(const std::string& shader) {
    // Builds a material only for a shader not met before. References into a map stay valid as it
    // grows, so callers may hold on to theirs.
    return g_defaults->try_emplace(shader, shader).first->second;
}

// Overwrites the whole state and the queue, so it has to run before anything else sets them.
void Material::SetShader(const std::string& name) {
    m_shader = &Shader::Find(name);
    state = m_shader->State();
    queue = UsualQueue(state.blend);
}

Vec4 Material::GetVector(PropertyId id) const {
    if (const Value* value = Find(id)) return value->vector;
    if (const Shader::Property* property = m_shader->FindProperty(id)) return property->defaultValue;
    return Vec4(id == kMainColor ? 1.0f : 0.0f);
}

const PropertyBlock::Value* Material::Choose(PropertyId id, const PropertyBlock* overrides) const {
    const Value* value = overrides ? overrides->Find(id) : nullptr;
    value = value ? value : Find(id);
    return value ? value : Globals().Find(id);
}

ShaderProgram& Material::Bind(const Extras& extras) const {
    // The extra state replaces the material's as a whole. It is settled before the program is
    // chosen, because the blend also picks the shader's feature.
    const DrawState wanted = extras.state.value_or(state);
    ShaderProgram& program = m_shader->Program(m_features + FeatureOf(wanted.blend) + extras.features);

    // All textures are made ready first, because making one may bind other things.
    std::vector<std::pair<int, unsigned>> textures;
    for (const ShaderProgram::Uniform& uniform : program.Uniforms()) {
        if (uniform.components != 0) continue;
        const Value* value = Choose(uniform.id, extras.properties);
        textures.emplace_back(uniform.location,
                              (value && value->texture ? *value->texture : Texture::White()).Upload());
    }

    // Has to come before the uniform calls below, which write to the program in use.
    program.Use();
    wanted.Apply();
    for (GLint unit = 0; const auto& [location, name] : textures) {
        glActiveTexture(GL_TEXTURE0 + GLenum(unit));
        glBindTexture(GL_TEXTURE_2D, name);
        glUniform1i(location, unit++);
    }
    for (const ShaderProgram::Uniform& uniform : program.Uniforms()) {
        // Textures count 0 components and were bound above; a uniform with a count below 0 is set
        // by neither loop.
        if (uniform.components <= 0) continue;
        const Value* value = Choose(uniform.id, extras.properties);
        SetUniform(uniform, value ? value->vector : GetVector(uniform.id));
    }
    return program;
}

void Material::Read(const Node& node, const Reader& reader) {
    if (const Node* shader = node.Find("shader")) {
        try {
            SetShader(shader->AsText());
        } catch (const ContentError& error) {
            shader->Fail(error.what());
        }
    }
    // Read ahead of the loop, wherever it stands in the node, so that explicit entries have the
    // last word: `Alpha` gives queue 3000 and turns `Write` into `Test`, yet a `depth` or `queue`
    // entry still overrides that.
    if (const Node* blend = node.Find("blend")) {
        ReadValue(state.blend, *blend);
        queue = UsualQueue(state.blend);
        if (state.blend != Blend::Opaque && state.depth == DepthMode::Write) state.depth = DepthMode::Test;
    }
    for (const Node& entry : node.Entries()) {
        const std::string& key = entry.Key();
        if (key == "depth") {
            ReadValue(state.depth, entry);
        } else if (key == "cull") {
            ReadValue(state.cull, entry);
        } else if (key == "queue") {
            ReadValue(queue, entry);
        } else if (key == "features") {
            m_features.clear();
            for (const Node& feature : entry.Items()) {
                if (!m_shader->HasFeature(feature.AsText())) feature.Fail("the shader has no such feature");
                m_features += feature.AsText() + ' ';
            }
        } else if (key != "shader" && key != "blend") {
            ReadProperty(entry, reader);
        }
    }
}

void Material::ReadProperty(const Node& entry, const Reader& reader) {
    using Type = Shader::PropertyType;
    const std::string& name = entry.Key();
    const Shader::Property* property = m_shader->FindProperty(name);
    // Such names pass even if the shader lacks them, because `Mesh::BindPalette` looks them up in
    // the material: "_WoodColor" is accepted.
    const bool isPaletteEntry = name.starts_with('_') && name.ends_with("Color");
    if (!property && !isPaletteEntry) entry.Fail("the shader has no such property");

    // An undeclared palette entry is read as a colour. Short lists given for a vector are filled
    // up with zeros, so [3, 4] becomes (3, 4, 0, 0).
    const Type type = property ? property->type : Type::Color;
    if (type == Type::Texture)
        SetTexture(name, ReadValue<Ref<Texture>>(entry, reader));
    else if (type == Type::Float)
        SetFloat(name, entry.AsFloat());
    else if (type == Type::Color || (entry.IsScalar() && !entry.IsNumeric()))
        SetColor(name, ReadValue<Color>(entry));
    else if (entry.IsList() && entry.Items().size() == 2)
        SetVector(name, Vec4(ReadValue<Vec2>(entry), 0, 0));
    else if (entry.IsList() && entry.Items().size() == 3)
        SetVector(name, Vec4(ReadValue<Vec3>(entry), 0));
    else
        SetVector(name, ReadValue<Vec4>(entry));
}

}  // namespace engine
