/*
 * Creates the built-in programs and the shared states on first request and keeps them, so later
 * requests get the same object. Variants come from one fragment source with different defines put
 * in front. Programs registered by name are kept apart from the built-in ones, and separate-alpha
 * counterparts are found through those names.
 */
#include "Engine/render/ProgramCache.h"

namespace engine {

namespace {

// Unlike the quad shader, whose vertices arrive in world space, this one applies the model-view
// matrix itself.
constexpr const char* kPrimitiveVertexSource = R"(
uniform mat4 u_projection;
uniform mat4 u_modelView;
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;

void main()
{
    gl_Position = u_projection * u_modelView * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

// The defines that build puts in front select the optional parts. Separate alpha comes from the
// red channel of the second texture and replaces the first one's before the test. The test also
// discards alpha equal to the threshold, so 0 drops fully transparent texels.
constexpr const char* kFragmentSource = R"(
precision mediump float;
uniform sampler2D u_texture0;
uniform sampler2D u_texture1;
uniform float u_alphaThreshold;
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;

void main()
{
    vec4 texel = texture2D(u_texture0, v_texCoord);
#ifdef SEPARATE_ALPHA
    texel.a = texture2D(u_texture1, v_texCoord).r;
#endif
#ifdef ALPHA_TEST
    if (texel.a <= u_alphaThreshold)
        discard;
#endif
    gl_FragColor = v_fragmentColor * texel;
})";

// Blends up to four of 24 joint matrices per vertex; the weights need to add up to 1 to keep the
// model's scale. The normal gets w = 0 so that translation does not affect it. With u_light.w at
// 0.5, a surface facing the light has brightness 1, one side-on 0.5 and one facing away 0.
constexpr const char* kModelVertexSource = R"(
uniform mat4 u_projection;
uniform mat4 u_modelView;
uniform mat4 u_joints[24];
uniform vec4 u_color;
uniform vec4 u_light; // the direction towards it, then the brightness of shadow
attribute vec4 a_position;
attribute vec3 a_normal;
attribute vec2 a_texCoord;
attribute vec4 a_blendWeight;
attribute vec4 a_blendIndex;
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;

void main()
{
    mat4 toWorld = u_modelView * (u_joints[int(a_blendIndex.x)] * a_blendWeight.x +
                                  u_joints[int(a_blendIndex.y)] * a_blendWeight.y +
                                  u_joints[int(a_blendIndex.z)] * a_blendWeight.z +
                                  u_joints[int(a_blendIndex.w)] * a_blendWeight.w);
    float facing = dot(normalize((toWorld * vec4(a_normal, 0.0)).xyz), normalize(u_light.xyz));
    gl_Position = u_projection * toWorld * a_position;
    v_fragmentColor = vec4(u_color.rgb * mix(u_light.w, 1.0, facing), u_color.a);
    v_texCoord = a_texCoord;
})";

Ref<Program> build(BuiltinProgram which)
{
    const std::string separateAlpha = "#define SEPARATE_ALPHA\n";
    const std::string alphaTest = "#define ALPHA_TEST\n";
    const auto variant = [&](const std::string& vertexSource, const std::string& options) {
        auto program = makeRef<Program>(vertexSource, options + kFragmentSource);
        // Looks only at the beginning of the options, so separateAlpha has to come first when
        // options are combined.
        program->setSeparateAlpha(options.starts_with(separateAlpha));
        return program;
    };

    switch (which) {
    case BuiltinProgram::Quads:
        // Leaves the switch for the plain quad program at the end, which also answers any value
        // not listed.
        break;
    case BuiltinProgram::QuadsSeparateAlpha:
        return variant(Program::quadVertexSource(), separateAlpha);
    case BuiltinProgram::QuadsAlphaTest:
        return variant(Program::quadVertexSource(), alphaTest);
    case BuiltinProgram::Primitive:
        return variant(kPrimitiveVertexSource, "");
    case BuiltinProgram::PrimitiveSeparateAlpha:
        return variant(kPrimitiveVertexSource, separateAlpha);
    case BuiltinProgram::PrimitiveAlphaTest:
        return variant(kPrimitiveVertexSource, alphaTest);
    case BuiltinProgram::PrimitiveSeparateAlphaTest:
        return variant(kPrimitiveVertexSource, separateAlpha + alphaTest);
    case BuiltinProgram::Model:
        return variant(kModelVertexSource, "");
    }
    return variant(Program::quadVertexSource(), "");
}

} // namespace

ProgramCache& ProgramCache::instance()
{
    // Never deleted, so the cached programs are not released during exit.
    static auto* cache = new ProgramCache;
    return *cache;
}

Program& ProgramCache::builtin(BuiltinProgram which)
{
    // The first request inserts a null entry, which is filled at once.
    Ref<Program>& program = m_builtins[which];
    if (!program)
        program = build(which);
    return *program;
}

Program* ProgramCache::find(const std::string& name) const
{
    const auto entry = m_named.find(name);
    return entry == m_named.end() ? nullptr : entry->second.get();
}

ProgramState& ProgramCache::sharedState(Program& program)
{
    // One state per program address. A uniform set on it therefore shows in everything drawn with
    // the shared state.
    Ref<ProgramState>& state = m_states[&program];
    if (!state)
        state = makeRef<ProgramState>(program);
    return *state;
}

void ProgramCache::setSeparateAlphaCounterpart(Program& program, const std::string& name)
{
    // The shared state holds the program, so its address is never reused by another.
    sharedState(program);
    m_counterparts[&program] = name;
}

Program* ProgramCache::separateAlphaCounterpart(Program& program) const
{
    const auto entry = m_counterparts.find(&program);
    // The name is resolved at each call, so the counterpart may be registered later or replaced.
    // Null means that no name was set or that nothing is registered under it.
    return entry == m_counterparts.end() ? nullptr : find(entry->second);
}

} // namespace engine
