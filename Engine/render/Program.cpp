/*
 * Builds GL programs from source on first use and remembers success or failure.
 * ProgramState::apply calls Program::use, which links if needed, makes the program current and
 * sets the matrices; only then does the state send its own uniforms and attribute layouts. Handles
 * and uniform locations belong to one linking, so link looks the locations up afresh each time it
 * builds.
 */
#include "Engine/render/Program.h"

#include "Engine/core/Log.h"
#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "Engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

namespace {

constexpr GLsizei kMessageLength = 1024;

bool compileInto(GLuint program, GLenum type, const std::string& source)
{
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        char message[kMessageLength] = "";
        glGetShaderInfoLog(shader, kMessageLength, nullptr, message);
        log("cannot compile a %s shader: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment", message);
    }
    // GL only marks an attached shader for deletion and keeps it while the program holds it. One
    // that failed to compile was never attached and goes at once.
    glDeleteShader(shader);
    return compiled;
}

bool linkShaders(GLuint program)
{
    // Bindings take effect only at the next link, so they must come first. They let an Attribute's
    // value serve as its location in every program.
    for (GLuint location = 0; location < kAttributeNames.size(); ++location)
        glBindAttribLocation(program, location, kAttributeNames[location]);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[kMessageLength] = "";
        glGetProgramInfoLog(program, kMessageLength, nullptr, message);
        log("cannot link a program: %s", message);
    }
    return linked;
}

} // namespace

Program::Program(std::string vertexSource, std::string fragmentSource)
    : m_vertexSource(std::move(vertexSource)), m_fragmentSource(std::move(fragmentSource))
{}

std::string Program::readSource(const std::string& file)
{
    const auto source = FileSystem::instance().read(file, "the shader loader");
    if (!source)
        MissingResources::report("shader", file);
    return source.value_or("");
}

std::string Program::quadVertexSource()
{
    return R"(
uniform mat4 u_projection;
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;

void main()
{
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";
}

void Program::reset(std::string vertexSource, std::string fragmentSource)
{
    m_vertexSource = std::move(vertexSource);
    m_fragmentSource = std::move(fragmentSource);
    // Dropping the handle and the failure mark makes the next link compile the new sources, even
    // if the old ones failed.
    m_handle.reset();
    m_failed = false;
}

bool Program::link()
{
    // True without a GPU even though no handle exists, which is why use tests the handle as well.
    if (m_handle || !gpu::available())
        return true;
    // A failure is remembered until reset, so a broken shader is not compiled and logged again on
    // every draw.
    if (m_failed)
        return false;

    const GLuint program = m_handle.create();
    m_failed = !compileInto(program, GL_VERTEX_SHADER, m_vertexSource) ||
               !compileInto(program, GL_FRAGMENT_SHADER, m_fragmentSource) || !linkShaders(program);
    if (m_failed) {
        m_handle.reset();
        return false;
    }

    // Locations cached from an earlier handle may differ in the new program.
    m_locations.clear();
    m_projectionLocation = glGetUniformLocation(program, "u_projection");
    m_modelViewLocation = glGetUniformLocation(program, "u_modelView");
    // glUniform1i writes to the current program, so this must precede it. The program keeps its
    // sampler units, so setting them once per link is enough. GL ignores location -1, which covers
    // shaders without these uniforms.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture0"), 0);
    glUniform1i(glGetUniformLocation(program, "u_texture1"), 1);
    return true;
}

bool Program::use(const Mat4& modelView)
{
    if (!link() || !m_handle)
        return false;
    glUseProgram(m_handle.name());
    glUniformMatrix4fv(m_projectionLocation, 1, GL_FALSE, Renderer::instance().projection().m);
    glUniformMatrix4fv(m_modelViewLocation, 1, GL_FALSE, modelView.m);
    return true;
}

int Program::uniformLocation(const std::string& name)
{
    if (!m_handle)
        return -1;
    // One lookup both finds and inserts. A result of -1 is cached too, so an unused name asks the
    // driver only once.
    const auto [entry, added] = m_locations.try_emplace(name);
    if (added)
        entry->second = glGetUniformLocation(m_handle.name(), name.c_str());
    return entry->second;
}

const Vec4* ProgramState::uniform(const std::string& name) const
{
    for (const Uniform& uniform : m_uniforms) {
        if (uniform.name == name)
            return &uniform.value;
    }
    return nullptr;
}

void ProgramState::store(const std::string& name, const Vec4& value, int components)
{
    // Replacing in place keeps each name in the list once; the component count may change with the
    // value.
    for (Uniform& uniform : m_uniforms) {
        if (uniform.name == name) {
            uniform.value = value;
            uniform.components = components;
            return;
        }
    }
    m_uniforms.push_back({name, value, components});
}

bool ProgramState::apply(const Mat4& modelView)
{
    // Must succeed first: the calls below act on the current program, and locations need its
    // handle.
    if (!m_program->use(modelView))
        return false;

    for (const Uniform& uniform : m_uniforms) {
        const GLint location = m_program->uniformLocation(uniform.name);
        const Vec4& value = uniform.value;
        // setUniform stores 1, 2 or 4 components, so the last branch means 4.
        if (uniform.components == 1)
            glUniform1f(location, value.x);
        else if (uniform.components == 2)
            glUniform2f(location, value.x, value.y);
        else
            glUniform4f(location, value.x, value.y, value.z, value.w);
    }
    for (const AttributeLayout& layout : m_attributes) {
        const auto location = static_cast<GLuint>(layout.attribute);
        glEnableVertexAttribArray(location);
        // The offset counts from the start of the buffer bound at this moment, so the caller binds
        // its vertex buffer before apply. The arrays are left enabled afterwards.
        glVertexAttribPointer(location, layout.components, GL_FLOAT, GL_FALSE, layout.stride,
                              gpu::bufferOffset(layout.offset));
    }
    return true;
}

} // namespace engine
