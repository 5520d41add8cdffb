#pragma once

#include "Engine/core/Object.h"
#include "Engine/scene/Events.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace engine {

class Node;
class Program;
class ProgramState;
} // namespace engine

/// Owns the game's own GPU programs, greys node trees, and keeps the clock of animated shaders.
class ShaderMgr : public engine::Object {
public:
    static constexpr const char* kGray = "Gray";
    static constexpr const char* kGrayEtc = "GrayEtc";
    static constexpr const char* kRepeatTex = "RepeateTex";
    static constexpr const char* kRepeatTexEtc = "RepeateTexEtc";
    /// Exists only where the driver has advanced blend equations.
    static constexpr const char* kAdvancedBlend = "PositionTextureColor_noMVP_GL3";
    /// Compiled on first request, where the driver has framebuffer fetch.
    static constexpr const char* kPsOverlay = "PsOverlay";

    static ShaderMgr* singleton();
    /// Lets go of the one instance, so that the next `singleton()` makes a new one that reads the status file again
    /// at its init, as at a launch. The game never does; a test of the launch does, after other tests of its run.
    /// The program states handed out stay valid.
    static void destroyInstance();
    ~ShaderMgr() override;

    bool init();
    /// Lets go of the programs and the clock as the game ends, so that the next launch reads the shaders' state
    /// afresh and builds its programs anew.
    void shutDown();

    /// The shared state of a program, compiled now if that is allowed; null when there is none.
    engine::ProgramState* getOrCreateProgramState(const std::string& name);
    /// The shared state of a program that exists already, or null.
    engine::ProgramState* createProgramState(const std::string& name) const;

    /// Greys a node with its own parts and, if `recursive`, its children. Accepts null.
    void setGrayShader(engine::Node* node, bool recursive);
    void setDefaultShader(engine::Node* node, bool recursive);
    /// Whether the node, or one of its own parts, is drawn grey.
    bool isGray(const engine::Node* node) const;

    /// Milliseconds; starts again after 1,000,000.
    uint32_t getTime() const { return m_time; }
    void update(float seconds);

private:
    /// Reads the status file as a start does, for the check that every loader says what it could not read.
    friend struct ShaderStatusLoader;

    ShaderMgr() = default;

    void loadShader();
    void reloadShader();
    engine::Program& addProgram(const std::string& name);
    void readStatusFile();
    void setStatus(const std::string& name, const std::string& status);

    std::unordered_map<std::string, engine::Ref<engine::Program>> m_programs;
    /// Fragment sources of the programs that are compiled on demand.
    std::map<std::string, std::string> m_sources;
    std::map<std::string, std::string> m_statuses;
    engine::Subscription m_recreatedListener;
    uint32_t m_time = 0;
};
