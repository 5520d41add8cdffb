#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

namespace gpu {

/// Whether a GL context exists. Without one nothing is uploaded, compiled or drawn.
bool available();
/// Names the present context; 0 when there is none. A GL object made under another number is gone.
unsigned generation();
bool hasExtension(std::string_view name);
int maxTextureSize();

/// A byte offset into the bound buffer, in the form that GL calls take it.
inline const void* bufferOffset(size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL wants it so
}

void contextAttached();
void contextDetached();

} // namespace gpu

/// Owns one GL object, and reads as empty once the context that made it is gone.
class GpuHandle {
public:
    enum class Kind : uint8_t { Texture, Buffer, Program };

    explicit GpuHandle(Kind kind) : m_kind(kind) {}
    ~GpuHandle() { reset(); }
    GpuHandle(const GpuHandle&) = delete;
    GpuHandle& operator=(const GpuHandle&) = delete;

    unsigned name() const { return m_generation == gpu::generation() ? m_name : 0; }
    explicit operator bool() const { return name() != 0; }

    /// Replaces the object by a new one and answers its name.
    unsigned create();
    void reset();

private:
    unsigned m_name = 0;
    unsigned m_generation = 0;
    Kind m_kind;
};

/// Vertices or indices that change seldom. They are uploaded when first bound, and again after a context loss.
class GpuBuffer {
public:
    enum class Target : uint8_t { Vertices, Indices };

    explicit GpuBuffer(Target target) : m_target(target) {}

    template <class T>
    void assign(const std::vector<T>& items)
    {
        assign(items.data(), items.size() * sizeof(T));
    }
    void assign(const void* data, size_t bytes);
    size_t byteCount() const { return m_bytes.size(); }

    void bind();
    void unbind() const;

private:
    std::vector<uint8_t> m_bytes;
    GpuHandle m_handle{GpuHandle::Kind::Buffer};
    Target m_target;
    bool m_dirty = true;
};

} // namespace engine
