/*
 * Numbers GL contexts and ties GL objects to them. Each attached context gets a new number, and a
 * `GpuHandle` made under another number reads as empty. `GpuBuffer` keeps its bytes in memory, so
 * `bind` can upload them again when that happens.
 */
#include "Engine/render/Gpu.h"

#include <GLES2/gl2.h>

#include <string>

namespace engine {

namespace gpu {

namespace {

unsigned contextsMade = 0;
unsigned currentGeneration = 0;
int largestTexture = 0;

} // namespace

bool available()
{
    return currentGeneration != 0;
}

unsigned generation()
{
    return currentGeneration;
}

bool hasExtension(std::string_view name)
{
    const GLubyte* names = available() ? glGetString(GL_EXTENSIONS) : nullptr;
    if (!names)
        return false;
    // Spaces around both sides make only whole names match, not the beginning of a longer one.
    const std::string spaced = ' ' + std::string(reinterpret_cast<const char*>(names)) + ' ';
    return spaced.find(' ' + std::string(name) + ' ') != std::string::npos;
}

int maxTextureSize()
{
    return largestTexture;
}

void contextAttached()
{
    // The count does not restart on detaching, so handles of a lost context do not match the next
    // one.
    currentGeneration = ++contextsMade;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
}

void contextDetached()
{
    currentGeneration = 0;
}

} // namespace gpu

unsigned GpuHandle::create()
{
    reset();
    m_generation = gpu::generation();
    switch (m_kind) {
    case Kind::Texture:
        glGenTextures(1, &m_name);
        break;
    case Kind::Buffer:
        glGenBuffers(1, &m_name);
        break;
    case Kind::Program:
        m_name = glCreateProgram();
        break;
    }
    return m_name;
}

void GpuHandle::reset()
{
    // After a context loss `name()` is 0 and nothing is deleted; the old number could belong to
    // another object in the new context.
    if (name() != 0) {
        switch (m_kind) {
        case Kind::Texture:
            glDeleteTextures(1, &m_name);
            break;
        case Kind::Buffer:
            glDeleteBuffers(1, &m_name);
            break;
        case Kind::Program:
            glDeleteProgram(m_name);
            break;
        }
    }
    m_name = 0;
}

namespace {

GLenum glTarget(GpuBuffer::Target target)
{
    return target == GpuBuffer::Target::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
}

} // namespace

void GpuBuffer::assign(const void* data, size_t bytes)
{
    const auto* first = static_cast<const uint8_t*>(data);
    m_bytes.assign(first, first + bytes);
    m_dirty = true;
}

void GpuBuffer::bind()
{
    // A new GL buffer has no contents, so even unchanged bytes must be uploaded.
    if (!m_handle) {
        m_handle.create();
        m_dirty = true;
    }
    glBindBuffer(glTarget(m_target), m_handle.name());
    if (m_dirty)
        glBufferData(glTarget(m_target), static_cast<GLsizeiptr>(m_bytes.size()), m_bytes.data(), GL_STATIC_DRAW);
    m_dirty = false;
}

void GpuBuffer::unbind() const
{
    glBindBuffer(glTarget(m_target), 0);
}

} // namespace engine
