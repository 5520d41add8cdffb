/*
 * Lends streams from one shared list: construction takes the last spare or allocates one, and
 * destruction empties it and puts it back.
 */
#include "playback/events/PayloadStream.h"

#include <memory>
#include <vector>

namespace playback {

namespace {

std::vector<std::unique_ptr<Core::DataStream>>& spareStreams()
{
    static std::vector<std::unique_ptr<Core::DataStream>> spare;
    return spare;
}

} // namespace

PayloadStream::PayloadStream()
{
    auto& spare = spareStreams();
    if (spare.empty()) {
        m_stream = new Core::DataStream;
        return;
    }
    m_stream = spare.back().release();
    spare.pop_back();
}

PayloadStream::~PayloadStream()
{
    m_stream->Reset();
    spareStreams().emplace_back(m_stream);
}

void PayloadStream::stock(size_t count)
{
    auto& spare = spareStreams();
    spare.reserve(count);
    // Streams on loan are not counted: with 3 waiting and a count of 8, five are added; with 8
    // waiting, none.
    while (spare.size() < count)
        spare.push_back(std::make_unique<Core::DataStream>());
}

size_t PayloadStream::spareCount()
{
    return spareStreams().size();
}

} // namespace playback
