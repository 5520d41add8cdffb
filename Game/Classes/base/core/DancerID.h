#pragma once

#include <cstdint>
#include <tuple>

namespace Core {

/// The address of a dancer or of a named event channel.
struct DancerID {
    /// As `id`: the address is a named channel's.
    static constexpr int32_t kChannel = -1;

    uint64_t ownerId = 0;
    int32_t id = 0;
    int32_t queueId = 0;

    bool operator==(const DancerID&) const = default;
    bool operator<(const DancerID& other) const { return key() < other.key(); }

private:
    /// Compared unsigned, so the reserved ids sort last.
    std::tuple<uint64_t, uint32_t, uint32_t> key() const { return {ownerId, id, queueId}; }
};

/// The owner of the ids that belong to no player. Under it, ids -2 to -5 are single dancers of battle playback.
constexpr uint64_t kReservedOwnerId = 0xFFFFFFFF;

/// Addresses every named channel and every dancer.
constexpr DancerID kBroadcastID{kReservedOwnerId, DancerID::kChannel, -1};
/// The two reserved named channels.
constexpr DancerID kFirstChannelID{kReservedOwnerId - 1, DancerID::kChannel, -1};
constexpr DancerID kSecondChannelID{kReservedOwnerId - 2, DancerID::kChannel, -1};

} // namespace Core
