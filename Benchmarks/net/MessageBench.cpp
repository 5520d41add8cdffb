#include "Benchmarks/Heap.h"
#include "net/CNetClient.h"
#include "net/Message.h"
#include "net/MessageSubject.h"

#include <benchmark/benchmark.h>

namespace {

struct Record {
    int32_t id = 0;
    uint8_t kind = 0;
    int64_t amount = 0;
    uint16_t level = 0;

    void fields(auto& io) { io(id, kind, amount, level); }
};

struct Records : Message<Records, 70> {
    std::string name;
    std::vector<Record> records;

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
    const Records message = sample(10);
    CNetClient* const client = MessageSubject::singleton()->getNetClient();
    const size_t before = allocationCount();
    for (auto _ : state) {
        sendMessage(message);
        client->ClearMsg();
    }
    if (allocationCount() != before)
        state.SkipWithError("sending allocated");
    state.SetLabel("target: no allocation");
}
BENCHMARK(PackAndQueue);

void DecodeList(benchmark::State& state)
{
    const std::string frame = sample(1000).toFrame();
    for (auto _ : state)
        benchmark::DoNotOptimize(Records::fromFrame(frame.data()).records.data());
    state.SetLabel("target: within 3 times DecodeListByHand");
}
BENCHMARK(DecodeList);

/// The yardstick for DecodeList, which should stay within three times this.
void DecodeListByHand(benchmark::State& state)
{
    const std::string frame = sample(1000).toFrame();
    for (auto _ : state) {
        const char* next = frame.data() + wire::kHeaderSize;
        const auto copy = [&next](auto& field) {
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
        benchmark::DoNotOptimize(records.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DecodeListByHand);

} // namespace
