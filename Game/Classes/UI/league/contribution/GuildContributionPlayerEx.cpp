#include "UI/league/contribution/GuildContributionPlayerEx.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "base/Formatting.h"

#include <cstdio>

namespace {

enum Figure { kWarfare, kWarfareShare, kResource, kResourceShare };
constexpr const char* kNames[] = {"m_pTextwarfare_value", "m_pTextwarfare_proportion_value", "m_pTextresource_value",
                                  "m_pTextresource_proportion_value"};

} // namespace

void GuildContributionPlayerEx::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (size_t i = 0; i < m_texts.size(); ++i) {
        find(m_texts[i], kNames[i]);
        if (m_texts[i])
            m_textIds[i] = ownTextId(m_texts[i]).AsStdString();
        else
            std::puts("saveString ,pLabel is a nil value");
    }
}

void GuildContributionPlayerEx::setRankInfo(const GuildContributInfo& entry, GuildContributRankType,
                                            GuildContributRankTimelimit period)
{
    const int64_t warfare = entry.warfare(period);
    const int64_t resource = entry.resource(period);
    const int64_t whole = entry.comprehensive(period);
    setText(m_texts[kWarfare], m_textIds[kWarfare], SSString(FormateNumber(warfare)));
    setText(m_texts[kResource], m_textIds[kResource], SSString(FormateNumber(resource)));
    setText(m_texts[kWarfareShare], m_textIds[kWarfareShare], league_contribution::sharePercent(warfare, whole));
    setText(m_texts[kResourceShare], m_textIds[kResourceShare], league_contribution::sharePercent(resource, whole));
}
