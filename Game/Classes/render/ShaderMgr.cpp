/*
 * Builds the game's shader programs, hands out their shared states and switches node trees between
 * gray and normal looks. init loads the launch programs, while getOrCreateProgramState compiles
 * stored sources on first request and records the outcome in a status file that later runs read.
 * createProgramState only looks up what m_programs holds, so init must come before it. The same
 * map tells init whether it has already run. After the renderer is recreated, reloadShader resets
 * the programs in place.
 */
#include "render/ShaderMgr.h"

#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "Engine/render/Drawable.h"
#include "Engine/render/ProgramCache.h"
#include "Engine/scene/EventDispatcher.h"
#include "Engine/scene/Scheduler.h"
#include "base/SSTimer.h"
#include "base/Tinyxml_loader.h"

#include <tinyxml.h>

#include <algorithm>

using engine::Program;
using engine::ProgramCache;

namespace {

constexpr const char* kStatusFile = "shader.xml";
constexpr const char* kSuccess = "success";
constexpr const char* kFailed = "failed";
constexpr uint32_t kClockPeriod = 1'000'000;

constexpr const char* kRepeatFragmentSource = R"(
precision highp float;
uniform sampler2D u_texture0;
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;

void main()
{
    gl_FragColor = v_fragmentColor * texture2D(u_texture0, v_texCoord);
})";

// Colour comes from the first texture and alpha from the red channel of the second.
constexpr const char* kRepeatSeparateAlphaFragmentSource = R"(
precision highp float;
uniform sampler2D u_texture0;
uniform sampler2D u_texture1;
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;

void main()
{
    vec4 texel = vec4(texture2D(u_texture0, v_texCoord).rgb, texture2D(u_texture1, v_texCoord).r);
    gl_FragColor = v_fragmentColor * texel;
})";

constexpr const char* kAdvancedBlendVertexSource = R"(#version 300 es
uniform mat4 u_projection;
in vec4 a_position;
in vec2 a_texCoord;
in vec4 a_color;
out lowp vec4 v_fragmentColor;
out highp vec2 v_texCoord;

void main()
{
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

constexpr const char* kAdvancedBlendFragmentSource = R"(#version 300 es
#extension GL_KHR_blend_equation_advanced : require
precision mediump float;
uniform sampler2D u_texture0;
in lowp vec4 v_fragmentColor;
in highp vec2 v_texCoord;
layout(blend_support_all_equations) out;
out vec4 fragmentColor;

void main()
{
    fragmentColor = v_fragmentColor * texture(u_texture0, v_texCoord);
})";

std::string vertexSourceOf(const std::string& name)
{
    // The advanced blend fragment shader is written in GLSL ES 3.00, and GL links only shaders of
    // the same version, so it needs a vertex shader of its own.
    return name == ShaderMgr::kAdvancedBlend ? kAdvancedBlendVertexSource : Program::quadVertexSource();
}

/// For the programs that are built at launch.
std::string fragmentSourceOf(const std::string& name)
{
    if (name == ShaderMgr::kGray)
        return Program::readSource("resource/shader/shaderBlack_frag.fsh");
    if (name == ShaderMgr::kGrayEtc)
        return Program::readSource("resource/shader/shaderBlackETC_frag.fsh");
    if (name == ShaderMgr::kRepeatTex)
        return kRepeatFragmentSource;
    // Any name not tested above ends up with the advanced blend source, so another launch program
    // needs its own branch.
    return name == ShaderMgr::kRepeatTexEtc ? kRepeatSeparateAlphaFragmentSource : kAdvancedBlendFragmentSource;
}

std::string statusPath()
{
    return engine::FileSystem::instance().writableDir() + kStatusFile;
}

// The two states of one look; applyLook picks between them for each drawable.
struct Look {
    engine::ProgramState* plain;
    engine::ProgramState* separateAlpha;
};

void applyLook(engine::Node& node, const Look& look, bool recursive)
{
    if (auto* drawable = dynamic_cast<engine::Drawable*>(&node)) {
        // The choice follows the program in use now. This is why loadShader marks the
        // separate-alpha programs: a node turned gray with kGrayEtc is still recognised when
        // setDefaultShader switches it back.
        const bool separateAlpha = drawable->getProgramState()->program()->hasSeparateAlpha();
        drawable->setProgramState(separateAlpha ? look.separateAlpha : look.plain);
    }
    if (recursive) {
        for (engine::Node* child : node.getChildren())
            applyLook(*child, look, true);
    }
    // Internal children are parts of the node itself, so they change even when recursive is false;
    // the flag still decides about their own children.
    for (engine::Node* part : node.getInternalChildren())
        applyLook(*part, look, recursive);
}

} // namespace

namespace {

/// Never destroyed by the game: the programs it hands out are drawn with until the process ends.
engine::Ref<ShaderMgr>& instance()
{
    static auto& held = *new engine::Ref<ShaderMgr>;
    return held;
}

} // namespace

ShaderMgr* ShaderMgr::singleton()
{
    engine::Ref<ShaderMgr>& held = instance();
    // Also creates a fresh manager if one is asked for after destroyInstance.
    if (!held)
        held = new ShaderMgr;
    return held;
}

void ShaderMgr::destroyInstance()
{
    instance().reset();
}

ShaderMgr::~ShaderMgr()
{
    // The scheduled clock callback captures this, so it must not outlive the manager.
    engine::Scheduler::instance().unscheduleAll(this);
}

bool ShaderMgr::init()
{
    // A filled m_programs marks the manager as initialised, which makes repeated calls cheap and
    // keeps a second subscription from being made. shutDown empties it, so init can run again.
    if (!m_programs.empty())
        return true;
    m_recreatedListener = engine::EventDispatcher::instance().subscribe(engine::kEventRendererRecreated,
                                                                        [this](void*) { reloadShader(); });
    engine::Scheduler::instance().schedule(this, "clock", 0, [this](float seconds) { update(seconds); });
    loadShader();
    return true;
}

void ShaderMgr::shutDown()
{
    engine::Scheduler::instance().unschedule(this, "clock");
    m_recreatedListener.reset();
    m_programs.clear();
    m_sources.clear();
    m_statuses.clear();
    m_time = 0;
}

engine::ProgramState* ShaderMgr::getOrCreateProgramState(const std::string& name)
{
    const auto source = m_sources.find(name);
    // A name that is already built, or has no stored source, needs no compiling: the first returns
    // its state, the second null unless it was built at launch.
    if (m_programs.contains(name) || source == m_sources.end())
        return createProgramState(name);

    // Some drivers crash while compiling. The mark made beforehand keeps every later run from trying again.
    if (!m_statuses.contains(name))
        setStatus(name, kFailed);
    else if (m_statuses[name] != kSuccess)
        return nullptr;

    // On a first attempt the status on disk is failed at this point. If the process dies here, the
    // next run reads that mark and returns null before reaching this line.
    const auto program = engine::makeRef<Program>(vertexSourceOf(name), source->second);
    // A failed link leaves the status as it was. After a first attempt that is failed, so later
    // calls give up; a status of success from an earlier run stays and allows another try.
    if (!program->link())
        return nullptr;
    m_programs[name] = program;
    ProgramCache::instance().add(name, *program);
    // Skips rewriting the file when an earlier run has already recorded success.
    if (m_statuses[name] != kSuccess)
        setStatus(name, kSuccess);
    return createProgramState(name);
}

engine::ProgramState* ShaderMgr::createProgramState(const std::string& name) const
{
    const auto program = m_programs.find(name);
    return program == m_programs.end() ? nullptr : &ProgramCache::instance().sharedState(*program->second);
}

void ShaderMgr::setGrayShader(engine::Node* node, bool recursive)
{
    // Calls init first because createProgramState would return null for both gray programs before
    // they are loaded.
    if (node && init())
        applyLook(*node, {createProgramState(kGray), createProgramState(kGrayEtc)}, recursive);
}

void ShaderMgr::setDefaultShader(engine::Node* node, bool recursive)
{
    if (!node)
        return;
    ProgramCache& programs = ProgramCache::instance();
    const Look normal{&programs.sharedState(engine::BuiltinProgram::Quads),
                      &programs.sharedState(engine::BuiltinProgram::QuadsSeparateAlpha)};
    applyLook(*node, normal, recursive);
}

bool ShaderMgr::isGray(const engine::Node* node) const
{
    if (!node)
        return false;
    if (const auto* drawable = dynamic_cast<const engine::Drawable*>(node)) {
        const engine::ProgramState* state = drawable->getProgramState();
        // Comparing pointers is enough because applyLook assigns the very states that
        // createProgramState returns. A drawable answers for itself, without asking its internal
        // children.
        return state == createProgramState(kGray) || state == createProgramState(kGrayEtc);
    }
    const auto& parts = node->getInternalChildren();
    // A node that is not drawable counts as gray as soon as one internal child does; its ordinary
    // children are not asked.
    return std::any_of(parts.begin(), parts.end(), [this](const engine::Node* part) { return isGray(part); });
}

void ShaderMgr::update(float)
{
    const uint32_t now = SSTimer::getTimeCountMS();
    // Wraps the clock to keep it small: 1000000 stays as it is, 1000001 becomes 1 and 2500000
    // becomes 500000.
    m_time = now <= kClockPeriod ? now : now % kClockPeriod;
}

void ShaderMgr::loadShader()
{
    // The statuses have to be known before anything is compiled on request. setStatus also writes
    // the file from m_statuses alone, so entries not read first would be lost.
    readStatusFile();

    ProgramCache& programs = ProgramCache::instance();
    for (const auto& [name, counterpart] : {std::pair(kGray, kGrayEtc), std::pair(kRepeatTex, kRepeatTexEtc)}) {
        // The counterpart is added first, so its name is already in ProgramCache when the plain
        // program is linked to it.
        addProgram(counterpart).setSeparateAlpha(true);
        programs.setSeparateAlphaCounterpart(addProgram(name), counterpart);
    }
    if (engine::gpu::hasExtension("GL_EXT_shader_framebuffer_fetch") ||
        engine::gpu::hasExtension("GL_ARM_shader_framebuffer_fetch")) {
        // Only the source is stored here; getOrCreateProgramState compiles it when it is first
        // wanted. Without one of the extensions there is no source, and that call returns null.
        m_sources.emplace(kPsOverlay, Program::readSource("resource/shader/shaderPsOverlay_frag.fsh"));
    }
    if (engine::gpu::hasExtension("GL_KHR_blend_equation_advanced"))
        addProgram(kAdvancedBlend);
}

void ShaderMgr::reloadShader()
{
    for (const auto& [name, program] : m_programs) {
        const auto stored = m_sources.find(name);
        // Programs compiled on request have their source in m_sources, the launch programs get
        // theirs by name. Resetting the same object keeps the states already handed out attached
        // to it.
        program->reset(vertexSourceOf(name), stored == m_sources.end() ? fragmentSourceOf(name) : stored->second);
    }
}

Program& ShaderMgr::addProgram(const std::string& name)
{
    Program& program = *(m_programs[name] = engine::makeRef<Program>(vertexSourceOf(name), fragmentSourceOf(name)));
    // kGray is not added to ProgramCache under its name; createProgramState still finds it through
    // m_programs.
    if (name != kGray)
        ProgramCache::instance().add(name, program);
    return program;
}

// Merges the file into m_statuses, where an entry read here replaces one of the same name. A file
// that cannot be loaded changes nothing, and entries lacking either attribute are skipped.
void ShaderMgr::readStatusFile()
{
    const auto document = Tinyxml_loader::loadOwnFile(statusPath());
    if (!document)
        return;

    const TiXmlElement* entry = document->RootElement()->FirstChildElement("shader");
    for (; entry; entry = entry->NextSiblingElement("shader")) {
        const char* name = entry->Attribute("name");
        const char* status = entry->Attribute("stat");
        if (name && status)
            m_statuses[name] = status;
    }
}

// Writes the whole file anew from the map on each change. getOrCreateProgramState relies on the
// write being done before it starts to compile.
void ShaderMgr::setStatus(const std::string& name, const std::string& status)
{
    m_statuses[name] = status;

    TiXmlElement root("root");
    for (const auto& [program, programStatus] : m_statuses) {
        TiXmlElement entry("shader");
        entry.SetAttribute("name", program.c_str());
        entry.SetAttribute("stat", programStatus.c_str());
        root.InsertEndChild(entry);
    }
    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", "yes"));
    document.InsertEndChild(root);

    TiXmlPrinter printer;
    document.Accept(&printer);
    engine::FileSystem::write(statusPath(), printer.CStr());
}

struct ShaderStatusLoader {
    static void load() { ShaderMgr::singleton()->readStatusFile(); }
};

namespace {

// Registered during static initialisation. The path and the loader are passed as functions, so
// neither the file system nor the manager is needed until they are called.
const engine::ContentLoaders::Registration shaderStatus({
    .name = "the shaders' status",
    .file = statusPath,
    .load = ShaderStatusLoader::load,
});

} // namespace
