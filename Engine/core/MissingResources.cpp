/*
 * Keeps a list of distinct missing entries, shared by all threads under one mutex, until `take`
 * empties it.
 */
#include "Engine/core/MissingResources.h"

#include "Engine/core/Log.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace engine {
namespace {

/// Names can come from the server, so the ledger must not grow without end.
constexpr size_t kMaxEntries = 1000;

std::mutex ledgerMutex;
std::vector<std::string> ledger;
// A depth, not a flag, so that nested Optional scopes work; each thread has its own.
thread_local int optionalDepth = 0;

} // namespace

void MissingResources::report(std::string_view kind, std::string_view name)
{
    if (optionalDepth > 0)
        return;
    std::string entry = std::string(kind).append(": ").append(name);
    const std::lock_guard lock(ledgerMutex);
    if (ledger.size() >= kMaxEntries || std::find(ledger.begin(), ledger.end(), entry) != ledger.end())
        return;
    // Logged with the ledger locked, so a log sink must not call `report` or `take`.
    log("missing %s", entry.c_str());
    ledger.push_back(std::move(entry));
}

std::vector<std::string> MissingResources::take()
{
    const std::lock_guard lock(ledgerMutex);
    return std::exchange(ledger, {});
}

MissingResources::Optional::Optional()
{
    ++optionalDepth;
}

MissingResources::Optional::~Optional()
{
    --optionalDepth;
}

} // namespace engine
