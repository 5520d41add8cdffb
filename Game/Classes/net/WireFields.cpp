/*
 * Writes text cut or zero-padded to a fixed width, and reads it back up to the first zero byte.
 */
#include "net/WireFields.h"

#include <algorithm>

namespace wire {

void FixedText::fields(CIStream& out)
{
    const size_t kept = std::min(text.size(), width);
    out.writeBytes(text.data(), kept);
    out(Padding{width - kept});
}

void FixedText::fields(COStream& in)
{
    // When take() yields null, the text keeps its old value.
    if (const char* const bytes = in.take(width))
        text.assign(bytes, strnlen(bytes, width));
}

void Padding::fields(CIStream& out)
{
    for (size_t i = 0; i < width; ++i)
        out(uint8_t{0});
}

} // namespace wire
