#include "engine/render/Shader.h"

#include "engine/assets/Content.h"
#include "engine/base/RunLocal.h"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

RunLocal<std::map<std::string, Shader>> g_shaders;

/// Reads "0.5", "vec4(1.0)" or "vec4(1.0, 0.5, 0.0, 1.0)".
Vec4 ParseConstant(std::string text) {
    const std::size_t open = text.find('(');
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(open == std::string::npos ? text : text.substr(open + 1));
    Vec4 value(0);
    int count = 0;
    for (float number = 0; count < 4 && numbers >> number;) value[count++] = number;
    // A single number in brackets fills the vector, as in GLSL: "vec4(1.0)" gives 1, 1, 1, 1. A
    // bare "0.5" gives 0.5, 0, 0, 0. Reading stops at the closing bracket or semicolon, which is
    // no number.
    return count == 1 && open != std::string::npos ? Vec4(value.x) : value;
}

Shader::PropertyType TypeOfUniform(const std::string& type, const std::string& name) {
    using enum Shader::PropertyType;
    if (type == "float") return Float;
    if (type.starts_with("vec"))
        return name.find("Color") != std::string::npos || name.find("color") != std::string::npos ? Color : Vector;
    return Texture;
}

template <class Enum>
bool ReadSetting(Enum& setting, const std::string& name) {
    const std::optional<Enum> value = ParseEnum<Enum>(name);
    // An unknown name leaves the setting as it was, and the caller learns of it from the answer.
    setting = value.value_or(setting);
    return value.has_value();
}

}  // namespace

Shader& Shader::Find(const std::string& name) {
    // The shader is built only if the name is new. Entries of a map don't move, so the reference
    // stays good as others are added; if the constructor throws, nothing is stored and the next
    // call reads the file again.
    return g_shaders->try_emplace(name, name).first->second;
}

Shader::Shader(std::string name) : m_name(std::move(name)) {
    std::vector<std::string> included;
    Include(m_name, included);
}

void Shader::Include(const std::string& name, std::vector<std::string>& included) {
    // A file goes in once however often it is named. It is noted before it is read, so files that
    // include each other come to an end too.
    if (std::ranges::find(included, name) != included.end()) return;
    included.push_back(name);
    const std::optional<std::string> text = Content::ReadFile("shaders/" + name + ".glsl");
    if (!text) throw ContentError("shaders/" + name + ".glsl: there is no such shader");

    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        std::string first, second, third;
        std::istringstream(line) >> first >> second >> third;
        // Cuts off the quotes or angle brackets: "include/blit" in quotes becomes the name
        // include/blit, looked up under shaders/ like any other.
        if (first == "#include" && second.size() > 2)
            Include(second.substr(1, second.size() - 2), included);
        else if (first == "#pragma")
            ReadPragma(second, third);
        else
            m_source += (first == "uniform" ? ReadUniform(line) : line) + '\n';
    }
}

void Shader::ReadPragma(const std::string& setting, std::string value) {
    // Lets the text use lower case for enum names that begin with a capital.
    if (!value.empty()) value[0] = char(std::toupper(value[0]));
    const bool known = (setting == "blend" && ReadSetting(m_state.blend, value)) ||
                       (setting == "depth" && ReadSetting(m_state.depth, value)) ||
                       (setting == "cull" && ReadSetting(m_state.cull, value));
    if (!known) throw ContentError("shaders/" + m_name + ".glsl: unknown #pragma " + setting + " " + value);
}

/// Notes a property and answers the line without its default, which GLSL ES doesn't allow.
std::string Shader::ReadUniform(const std::string& line) {
    const std::size_t end = line.find_first_of("=;");
    if (end == std::string::npos) return line;
    std::string type, name;
    std::istringstream words(line.substr(0, end));
    // Shifts the words along until the last two remain, so a precision before the type falls away:
    // "uniform highp vec4 _Tint" ends with type vec4 and name _Tint.
    for (std::string word; words >> word;) type = std::exchange(name, word);
    const bool hasDefault = line[end] == '=';
    // Without a default or a leading underscore a uniform isn't listed as a property. When a name
    // is declared twice, the first declaration counts.
    if ((hasDefault || name.starts_with('_')) && !FindProperty(name))
        m_properties.push_back(
            {name, TypeOfUniform(type, name), hasDefault ? ParseConstant(line.substr(end + 1)) : Vec4(0)});
    return line.substr(0, end) + ';';
}

const Shader::Property* Shader::FindProperty(PropertyId id) const {
    const auto found = std::ranges::find(m_properties, id, &Property::id);
    return found != m_properties.end() ? &*found : nullptr;
}

bool Shader::HasFeature(std::string_view feature) const {
    const std::string name(feature);
    // Finds "#ifdef NAME" and "#ifndef NAME" at the end of a line, and "defined(NAME)". The line
    // end and the bracket keep FOG from matching FOGGY, but a blank or a comment after the name
    // also hides the test.
    return std::ranges::any_of(std::array{"def " + name + '\n', "defined(" + name + ')'},
                               [&](const std::string& test) { return m_source.find(test) != std::string::npos; });
}

ShaderProgram& Shader::Program(const std::string& features) {
    // The string is the key as it stands, so "A B" and "B A" are linked separately. After a failed
    // Link the entry stays unlinked, and the next call tries again.
    ShaderProgram& program = m_programs[features];
    if (!program.IsLinked()) {
        std::string defines;
        std::istringstream names(features);
        for (std::string name; names >> name;) defines += "#define " + name + '\n';
        program.Link(m_name, defines + m_source);
    }
    return program;
}

}  // namespace engine
