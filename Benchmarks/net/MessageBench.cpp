/*
 * Checks the cost of the message layer in both directions. Sending is held to no allocations at
 * all, and decoding a list of 1000 records is compared with a reader written by hand for the same
 * frame. That reader repeats the layout given by the fields methods, so a change to Record has to
 * be made in both places.
 */
#include "Benchmarks/Bounds.h"
#include "Benchmarks/Heap.h"
#include "net/CNetClient.h"
#include "net/Message.h"
#include "net/MessageSubject.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

struct Record {
    int32_t id = 0;
    uint8_t kind = 0;
    int64_t amount = 0;
    uint16_t level = 0;

    // The order here is the order in the frame, with no padding: 4 + 1 + 8 + 2 = 15 bytes a
    // record.
    void fields(auto& io) { io(id, kind, amount, level); }
};

struct Records : Message<Records, 70> {
    std::string name;
    std::vector<Record> records;

    // The list comes before the name, unlike the members, with its count in a uint16_t, so at most
    // 65535 records fit.
    void fields(auto& io) { io(listOf<uint16_t>(records), name); }
};

Records sample(size_t count)
{
    Records message;
    message.name = "a name too long for a short string's own buffer";
    message.records.assign(count, {1, 2, 3, 4});
    return message;
}

void PackAndQueue(benchmark::State& state)
{
    bench::bound("allocations", bench::AtMost, 0, bench::Count);
    const Records message = sample(10);
    CNetClient* const client = MessageSubject::singleton()->getNetClient();
    // Counted from here to leave out the sample and the client lookup. The counter is a total, so
    // a single allocation in any iteration breaks the bound.
    const size_t before = allocationCount();
    for (auto _ : state) {
        sendMessage(message);
        client->ClearMsg();
    }
    state.counters["allocations"] = static_cast<double>(allocationCount() - before);
}
BENCHMARK(PackAndQueue);

/// The records of a frame read by hand, field by field: what any decoder must do at least.
void decodeByHand(const std::string& frame)
{
    const char* next = frame.data() + wire::kHeaderSize;
    const auto copy = [&next](auto& field) {
        // Copied with memcpy because fields in the packed frame need not be aligned for their
        // types.
        std::memcpy(&field, next, sizeof field);
        next += sizeof field;
    };
    uint16_t count = 0;
    copy(count);
    std::vector<Record> records(count);
    for (Record& record : records) {
        copy(record.id);
        copy(record.kind);
        copy(record.amount);
        copy(record.level);
    }
    // Makes the compiler treat the records as used, or it could drop the whole decoding.
    benchmark::DoNotOptimize(records.data());
    benchmark::ClobberMemory();
}

/// The message's own decoding and the one by hand take turns, so that a busy machine slows both alike; the
/// benchmark's time is the message's own.
void DecodeList(benchmark::State& state)
{
    bench::bound("x by hand", bench::AtMost, 3, bench::Time);
    using Clock = std::chrono::steady_clock;
    const std::string frame = sample(1000).toFrame();
    Clock::duration ours{};
    Clock::duration byHand{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(Records::fromFrame(frame.data()).records.data());
        ours += Clock::now() - start;
        state.PauseTiming();
        const auto handStart = Clock::now();
        decodeByHand(frame);
        byHand += Clock::now() - handStart;
        state.ResumeTiming();
    }
    // Sums of 30 ms and 12 ms give 2.5, within the bound of 3. The zero check avoids a division by
    // zero.
    state.counters["x by hand"] =
        byHand.count() == 0 ? 0 : static_cast<double>(ours.count()) / static_cast<double>(byHand.count());
}
BENCHMARK(DecodeList);

/// The yardstick for DecodeList, alone.
void DecodeListByHand(benchmark::State& state)
{
    bench::baseline("DecodeList");
    const std::string frame = sample(1000).toFrame();
    for (auto _ : state)
        decodeByHand(frame);
}
BENCHMARK(DecodeListByHand);

} // namespace
