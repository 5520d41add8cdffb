#pragma once

#include "base/core/DataStream.h"

namespace playback {

/// A stream for a payload that is delivered and done with before the sender goes on, as every event between the
/// components is. Streams are lent from a stock and come back with their room, so that the events sent while a round
/// plays allocate nothing. Handlers may send events of their own meanwhile: each send has a stream of its own. Main
/// thread only.
class PayloadStream {
public:
    PayloadStream();
    ~PayloadStream();
    PayloadStream(const PayloadStream&) = delete;
    PayloadStream& operator=(const PayloadStream&) = delete;

    Core::DataStream* get() const { return m_stream; }

    /// Lays in spare streams, with their room, until `count` wait: as many as sends may be nested while a round
    /// plays, so that not even the first of them allocates.
    static void stock(size_t count);
    /// Streams waiting to be lent.
    static size_t spareCount();

private:
    Core::DataStream* m_stream;
};

} // namespace playback
