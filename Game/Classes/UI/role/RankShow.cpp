#include "UI/role/RankShow.h"

#include "base/core/DataStream.h"

void writeRankShow(Core::DataStream& stream, const RankShow& show)
{
    stream.Write(show.type, show.ownPosition, show.titleId);
    stream.WritePointer(show.places);
}

RankShow readRankShow(const Core::DataStream& stream)
{
    RankShow show;
    stream.Read(show.type, show.ownPosition, show.titleId);
    show.places = stream.ReadPointer<const std::vector<RankInfo>>();
    return show;
}
