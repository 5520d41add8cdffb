#pragma once

#include "net/messages/rank.h"

#include <string>
#include <vector>

namespace Core {
class DataStream;
}

/// What a show of the ranking carries.
struct RankShow {
    int32_t type = 0;
    int32_t ownPosition = 0;
    std::string titleId;
    /// Null for none; it lasts only as long as the show.
    const std::vector<RankInfo>* places = nullptr;
};

/// In this order: the type and the own place (32 bits each), the title's text id, and the places as a pointer at
/// full width.
void writeRankShow(Core::DataStream& stream, const RankShow& show);
RankShow readRankShow(const Core::DataStream& stream);
