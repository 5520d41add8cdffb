/*
 * Converts one field to its wire bytes and back; the encoded view points into a per-thread buffer
 * that the next encoding on that thread overwrites.
 */
#include "Sandbox/server/KeptFields.h"

namespace sandbox::keptform {

std::string_view encodeLeaf(const std::function<void(CIStream&)>& write, bool& failed)
{
    // One buffer serves every field: a field is copied out before the next is written.
    thread_local std::string buffer(kLargestLeaf, '\0');
    CIStream out(buffer.data(), static_cast<uint16_t>(buffer.size()));
    write(out);
    failed = out.error() != CIStream::None;
    return failed ? std::string_view() : std::string_view(buffer.data(), out.position());
}

bool decodeLeaf(std::string_view bytes, const std::function<void(COStream&)>& read)
{
    if (bytes.size() > kLargestLeaf)
        return false;
    thread_local std::string frame;
    frame.assign(wire::kHeaderSize, '\0');
    frame.append(bytes);
    // The stream is given only a pointer, so the frame carries its own length: kHeaderSize + 3 for
    // a 3-byte field.
    const auto length = static_cast<uint16_t>(frame.size());
    std::memcpy(frame.data(), &length, sizeof length);
    COStream in(frame.data());
    in.take(wire::kHeaderSize);
    read(in);
    // Leftover bytes mean that another layout was written, so they fail the field too.
    return in.error() == COStream::None && in.remaining() == 0;
}

} // namespace sandbox::keptform
