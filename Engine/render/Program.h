#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/Object.h"
#include "Engine/render/Gpu.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// What a vertex attribute means. The value is its location in every program.
enum class Attribute : uint8_t {
    Position,
    Color,
    TexCoord,
    TexCoord1,
    TexCoord2,
    TexCoord3,
    Normal,
    BlendWeight,
    BlendIndex,
};

/// The names that shaders give the attributes, by kind.
inline constexpr std::array<const char*, 9> kAttributeNames = {
    "a_position",  "a_color",  "a_texCoord",    "a_texCoord1",  "a_texCoord2",
    "a_texCoord3", "a_normal", "a_blendWeight", "a_blendIndex",
};

/// A vertex and a fragment shader. It is compiled when first used, and again after a context loss.
/// The engine fills the uniforms `u_projection`, `u_modelView`, `u_texture0` and `u_texture1` where they are declared.
class Program : public Object {
public:
    Program(std::string vertexSource, std::string fragmentSource);

    /// A shader file's text; empty, and recorded as a missing resource, when it cannot be read.
    static std::string readSource(const std::string& file);
    /// For quads, which arrive in world space; passes on `v_fragmentColor` and `v_texCoord`.
    static std::string quadVertexSource();

    /// Swaps the sources in place, so whatever refers to the program stays valid.
    void reset(std::string vertexSource, std::string fragmentSource);
    /// Compiles now if that is still to do; false, with the driver's message logged once, when it fails.
    /// Without a GL context there is nothing to fail.
    bool link();

    /// Marks a program that takes its alpha from texture unit 1.
    void setSeparateAlpha(bool separate) { m_separateAlpha = separate; }
    bool hasSeparateAlpha() const { return m_separateAlpha; }

    /// Makes the program current and fills the engine's uniforms; false when it does not compile.
    bool use(const Mat4& modelView);
    /// -1 for a uniform that the shaders do not use.
    int uniformLocation(const std::string& name);

private:
    std::string m_vertexSource;
    std::string m_fragmentSource;
    GpuHandle m_handle{GpuHandle::Kind::Program};
    std::unordered_map<std::string, int> m_locations;
    int m_projectionLocation = -1;
    int m_modelViewLocation = -1;
    bool m_failed = false;
    bool m_separateAlpha = false;
};

/// A program with values for its own uniforms. Nodes that share a state can be drawn in one call.
class ProgramState : public Object {
public:
    /// Where an attribute of float components lies in the bound vertex buffer.
    struct AttributeLayout {
        Attribute attribute = Attribute::Position;
        int components = 0;
        int stride = 0;
        int offset = 0;
    };

    explicit ProgramState(Program& program) : m_program(&program) {}

    Program* program() const { return m_program.get(); }

    void setUniform(const std::string& name, float value) { store(name, {value}, 1); }
    void setUniform(const std::string& name, Vec2 value) { store(name, {value.x, value.y}, 2); }
    void setUniform(const std::string& name, const Vec4& value) { store(name, value, 4); }
    /// The value last set, padded with zeros; null when there is none.
    const Vec4* uniform(const std::string& name) const;

    /// For custom commands that draw their own buffers.
    void addAttribute(const AttributeLayout& layout) { m_attributes.push_back(layout); }

    /// Makes the program current with these uniforms and attributes; false when it does not compile.
    bool apply(const Mat4& modelView);

private:
    struct Uniform {
        std::string name;
        Vec4 value;
        int components;
    };

    void store(const std::string& name, const Vec4& value, int components);

    Ref<Program> m_program;
    std::vector<Uniform> m_uniforms;
    std::vector<AttributeLayout> m_attributes;
};

} // namespace engine
