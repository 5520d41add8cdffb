/*
 * Shows a gathering as counters that start from the seconds already gone and run for the seconds
 * left. The shared part is filled first, then the fixed hourly rate and amount, and last the
 * collected units and the experience, each computed from the total elapsed time. The collection
 * counter is the one that closes the dialog.
 */
#include "UI/march/MapDetailCollectUI.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "base/Formatting.h"

void MapDetailCollectUI::initData(const ShowData& data)
{
    const SResourceSyncInfoBase& field = data.field;
    initFromInfo(field);
    const std::optional<GatheringFigures> figures = figuresOf(field);
    // This stops the show when the row or the gathering is missing. A missing hero march alone
    // does not, so the counters below still run then.
    if (!figures)
        return;
    const uint32_t rate = field.gatherRate;
    if (m_speedEntry && m_pTextSpeed) {
        // The hourly speed is the yield of 3600 seconds: a rate of 5000 gives 1800.
        m_speedEntry->applyTo(
            m_pTextSpeed, SSStringForUI(m_speedEntry->text).format(FormatThousandsSeparator(gatheredIn(rate, 3600))));
    }
    if (m_totalEntry && m_pTextTotalnum) {
        m_totalEntry->applyTo(m_pTextTotalnum,
                              SSStringForUI(m_totalEntry->text).format(FormatThousandsSeparator(field.amount)));
    }
    const auto elapsed = static_cast<float>(figures->elapsed);
    const auto remain = static_cast<float>(figures->remain);
    if (m_collectionEntry && m_pTextCollection) {
        runCounter(
            m_pTextCollection, remain,
            [text = m_collectionEntry->text, rate, elapsed](float more) {
                // With 100 seconds gone at the show and 20 more since, a rate of 5000 gives 60
                // units.
                return SSStringForUI(text).format(FormatThousandsSeparator(gatheredIn(rate, elapsed + more)));
            },
            true);
    }
    setText(m_pTextExp_Hour, "world_ore_info_train_speed", figures->trainingSpeed);
    if (m_pTextExp) {
        const float perSecond = figures->experiencePerSecond;
        const auto experienceAt = [perSecond, elapsed](float more) {
            return TextConfigManager::singleton()
                ->getConfig("world_ore_info_have_exp")
                .filled(FormatThousandsSeparator(static_cast<int64_t>(perSecond * (elapsed + more))));
        };
        setText(m_pTextExp, "world_ore_info_have_exp",
                FormatThousandsSeparator(static_cast<int64_t>(elapsed * perSecond)));
        // It runs as long as the collection counter but does not close, so that the close is
        // requested once.
        runCounter(m_pTextExp, remain, experienceAt, false);
    }
}
