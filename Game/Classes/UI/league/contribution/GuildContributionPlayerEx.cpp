/*
 * Splits a member's combined contribution into its war and resource parts, as amounts and as
 * percentages of the sum. Binding saves the text id of each of the four widgets, and each fill
 * writes into those.
 */
#include "UI/league/contribution/GuildContributionPlayerEx.h"

#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "base/Formatting.h"

namespace {

// Indexes m_texts, m_textIds and kNames alike, so all three must keep one order.
enum Figure { kWarfare, kWarfareShare, kResource, kResourceShare };
constexpr const char* kNames[] = {"m_pTextwarfare_value", "m_pTextwarfare_proportion_value", "m_pTextresource_value",
                                  "m_pTextresource_proportion_value"};

} // namespace

void GuildContributionPlayerEx::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (size_t i = 0; i < m_texts.size(); ++i) {
        m_textIds[i] = findSavedText(find, m_texts[i], kNames[i]).AsStdString();
    }
}

void GuildContributionPlayerEx::setRankInfo(const GuildContributInfo& entry, GuildContributRankType,
                                            GuildContributRankTimelimit period)
{
    const int64_t warfare = entry.warfare(period);
    const int64_t resource = entry.resource(period);
    // The base of both shares. As each is truncated, they need not add up to 100: 1 and 2 of 3
    // give 33 and 66.
    const int64_t whole = entry.comprehensive(period);
    setText(m_texts[kWarfare], m_textIds[kWarfare], SSString(FormateNumber(warfare)));
    setText(m_texts[kResource], m_textIds[kResource], SSString(FormateNumber(resource)));
    setText(m_texts[kWarfareShare], m_textIds[kWarfareShare], league_contribution::sharePercent(warfare, whole));
    setText(m_texts[kResourceShare], m_textIds[kResourceShare], league_contribution::sharePercent(resource, whole));
}
