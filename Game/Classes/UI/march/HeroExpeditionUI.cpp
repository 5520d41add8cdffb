#include "UI/march/HeroExpeditionUI.h"

#include "base/core/DataStream.h"

Core::DataStream HeroExpeditionUI::writeShowData(const ShowData& data)
{
    Core::DataStream stream;
    stream.WritePointer(data.dispatch ? &data.dispatch : nullptr);
    stream.Write(int32_t{data.marchKind}, data.distance, int32_t{data.resourceKind});
    if (data.heroLimit)
        stream.Write(int32_t{*data.heroLimit});
    return stream;
}

HeroExpeditionUI::ShowData HeroExpeditionUI::readShowData(const Core::DataStream& stream, ShowData current)
{
    stream.Seek(0);
    ShowData data = std::move(current);
    data.resourceKind = 0;
    const auto* const dispatch = stream.ReadPointer<const DispatchCallback>();
    data.dispatch = dispatch ? *dispatch : DispatchCallback{};
    int32_t value = 0;
    if (stream.Read(value))
        data.marchKind = value;
    stream.Read(data.distance);
    if (stream.Read(value))
        data.resourceKind = value;
    if (stream.Read(value))
        data.heroLimit = value;
    return data;
}

HeroExpeditionUI::ShowData HeroExpeditionUI::readShowData(const Core::DataStream& stream)
{
    return readShowData(stream, ShowData{});
}
