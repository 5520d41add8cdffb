#pragma once

#include "Engine/render/Program.h"

#include <string>
#include <unordered_map>

namespace engine {

enum class BuiltinProgram : uint8_t {
    Quads,
    QuadsSeparateAlpha,
    /// Discards fragments whose alpha is not above `u_alphaThreshold`.
    QuadsAlphaTest,
    /// The primitive programs apply `u_modelView` themselves.
    Primitive,
    PrimitiveSeparateAlpha,
    PrimitiveAlphaTest,
    PrimitiveSeparateAlphaTest,
    Model,
};

/// The engine's own programs, those registered by name, and one shared state for each.
class ProgramCache {
public:
    static constexpr const char* kAlphaThreshold = "u_alphaThreshold";

    static ProgramCache& instance();

    Program& builtin(BuiltinProgram which);

    void add(const std::string& name, Program& program) { m_named[name] = &program; }
    Program* find(const std::string& name) const;

    /// The state that all users of a program share.
    ProgramState& sharedState(Program& program);
    ProgramState& sharedState(BuiltinProgram which) { return sharedState(builtin(which)); }

    /// Names the program that stands in for `program` on pictures with a separate alpha texture.
    void setSeparateAlphaCounterpart(Program& program, const std::string& name);
    Program* separateAlphaCounterpart(Program& program) const;

private:
    std::unordered_map<BuiltinProgram, Ref<Program>> m_builtins;
    std::unordered_map<std::string, Ref<Program>> m_named;
    std::unordered_map<Program*, Ref<ProgramState>> m_states;
    std::unordered_map<Program*, std::string> m_counterparts;
};

} // namespace engine
