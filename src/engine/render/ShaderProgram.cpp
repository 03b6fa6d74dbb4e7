/*
 * Compiles one shader text into a GL program and sets its uniforms. Link builds both stages from
 * the same text, told apart by a macro, and then lists the uniforms that have a location. The
 * setters look names up in that list and act on whichever program is current, so Link and then Use
 * must come before them.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/assets/Node.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

constexpr GLsizei kLongestText = 2048;

/// Answers the compiler's complaints; none when it succeeded.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    // GLSL wants #version ahead of everything else, so it goes in front of the text, which may
    // itself begin with the defines of the features. GL joins the three strings.
    const char* texts[] = {
        "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n",
        stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(texts), texts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char complaints[kLongestText] = {};
    if (!compiled) glGetShaderInfoLog(shader, kLongestText, nullptr, complaints);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion and frees it once it is no longer attached, so
    // the program can still link.
    glDeleteShader(shader);
    return complaints;
}

int ComponentsOf(GLenum type) {
    // The position in the array is the answer: 0 for a sampler, 1 for a float, up to 4 for a vec4.
    // Types not found here, such as integers and matrices, give -1.
    constexpr GLenum kByComponents[] = {GL_SAMPLER_2D, GL_FLOAT, GL_FLOAT_VEC2, GL_FLOAT_VEC3, GL_FLOAT_VEC4};
    const auto found = std::ranges::find(kByComponents, type);
    return found != std::end(kByComponents) ? int(found - kByComponents) : -1;
}

}  // namespace

void ShaderProgram::Link(const std::string& name, const std::string& source) {
    const GLuint program = m_program.Name();
    std::string complaints = AttachStage(program, GL_VERTEX_SHADER, source);
    // A failed stage doesn't throw by itself; the link fails after it, and one error then reports
    // both stages and the linker.
    complaints += AttachStage(program, GL_FRAGMENT_SHADER, source);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[kLongestText] = {};
        glGetProgramInfoLog(program, kLongestText, nullptr, log);
        // Gives up the program before throwing, so that IsLinked doesn't take the failed one for
        // ready.
        m_program.Release();
        throw ContentError("shaders/" + name + ".glsl: " + complaints + log);
    }
    ListUniforms();
}

void ShaderProgram::ListUniforms() {
    const GLuint program = m_program.Name();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    m_uniforms.clear();
    for (GLuint index = 0; index < GLuint(count); ++index) {
        char text[kLongestText] = {};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, kLongestText, nullptr, &length, &type, text);
        const std::string_view name = text;
        // GL reports an array as "name[0]". The bracket is cut off so that the setters find it by
        // its plain name, and its components become -1.
        const std::size_t bracket = name.find('[');
        if (const GLint location = glGetUniformLocation(program, text); location >= 0)  // not of a block
            m_uniforms.push_back({name.substr(0, bracket), location, bracket == name.npos ? ComponentsOf(type) : -1});
    }
}

void ShaderProgram::Use() {
    glUseProgram(m_program.Name());
}

int ShaderProgram::Location(PropertyId id) const {
    const auto found = std::ranges::find(m_uniforms, id, &Uniform::id);
    // GL ignores a uniform call with location -1, which is why the setters needn't check.
    return found != m_uniforms.end() ? found->location : -1;
}

void ShaderProgram::SetInt(PropertyId id, int value) const {
    glUniform1i(Location(id), value);
}

void ShaderProgram::SetFloats(PropertyId id, std::span<const float> values) const {
    if (!values.empty()) glUniform1fv(Location(id), GLsizei(values.size()), values.data());
}

void ShaderProgram::SetVectors(PropertyId id, std::span<const Vec4> values) const {
    // An empty span has no first element to take the address of.
    if (!values.empty()) glUniform4fv(Location(id), GLsizei(values.size()), &values[0].x);
}

void ShaderProgram::SetMatrix(PropertyId id, const Mat4& value) const {
    // GLM keeps its columns one after another as GL expects, so no transpose is asked for.
    glUniformMatrix4fv(Location(id), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine
