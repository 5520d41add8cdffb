/*
 * Reuses the gathering detail's widgets for a training stay, hiding those that have no use here.
 * The shared part is filled first and its labels are then given training texts: the collection
 * label counts the time trained, and the time label counts experience. Both counters start from
 * the same snapshot of the stay, and the one for the time trained closes the dialog.
 */
#include "UI/march/MapDetailTrainUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "base/Formatting.h"

namespace {

// Negative seconds become 0 before the unsigned cast, and a fraction is cut: 59.9 is worded as 59
// seconds.
SSString trainedFor(float seconds)
{
    return FormatTime(static_cast<uint32_t>(std::max(0.0F, seconds)), E_FormateTimeType::Seconds);
}

} // namespace

void MapDetailTrainUI::initData(const ShowData& data)
{
    const SResourceSyncInfoBase& field = data.field;
    initFromInfo(field);
    safeVisible(m_pImgIcon, false);
    safeVisible(m_pTextTotalnum, false);
    const std::optional<GatheringFigures> figures = figuresOf(field);
    if (!figures)
        return;
    // A training ground's amount is the length of its stay in seconds.
    setText(m_pTextDetails, "world_ore_info_text1");
    setText(m_pTextTotal, "world_ore_info_num_train", FormatTime(field.amount, E_FormateTimeType::Seconds));
    setText(m_pTextSpeed, "world_ore_info_train_speed", figures->trainingSpeed);
    const auto elapsed = static_cast<float>(figures->elapsed);
    const auto remain = static_cast<float>(figures->remain);
    if (m_pTextCollection) {
        setText(m_pTextCollection, "world_ore_info_train_speed_have", trainedFor(elapsed));
        runCounter(
            m_pTextCollection, remain,
            [elapsed](float more) {
                // The entry is looked up by its key at each step, so the lambda holds nothing but
                // the seconds gone at the start. With 120 of them and 0.7 more, the label still
                // words 120.
                return TextConfigManager::singleton()
                    ->getConfig("world_ore_info_train_speed_have")
                    .filled(trainedFor(std::floor(elapsed + more)));
            },
            true);
    }
    safeVisible(m_pTextExp, false);
    safeVisible(m_pButtonAdd, false);
    safeVisible(m_pTextExp_Hour, false);
    // initFromInfo may have started the boost countdown on this label. runCounter stops it, so the
    // experience text is not overwritten by the boost's time.
    if (m_pTextTime) {
        const float perSecond = figures->experiencePerSecond;
        setText(m_pTextTime, "world_ore_info_have_exp",
                FormatThousandsSeparator(static_cast<int64_t>(elapsed * perSecond)));
        runCounter(
            m_pTextTime, remain,
            [perSecond, elapsed](float more) {
                return TextConfigManager::singleton()
                    ->getConfig("world_ore_info_have_exp")
                    .filled(FormatThousandsSeparator(static_cast<int64_t>(perSecond * (elapsed + more))));
            },
            false);
    }
}
