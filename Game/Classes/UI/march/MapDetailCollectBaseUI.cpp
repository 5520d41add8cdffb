/*
 * Fills the shared part of two field details and supplies the arithmetic behind their counters.
 * bindController must run first: it stores the widgets and copies of the text entries that
 * initFromInfo and the dialogs later format. A show then calls initFromInfo for the name, heroes,
 * boost time and force line, and figuresOf for one snapshot of the stay. The dialogs pass that
 * snapshot to runCounter, whose label actions add the time since the show, so nothing is looked up
 * again while a counter runs.
 */
#include "UI/march/MapDetailCollectBaseUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/hero/HeroCellTemplate.h"
#include "UI/defence/CCityPlusDetail.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CCustomTextAction.h"
#include "base/Countdown.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "base/Saturate.h"
#include "config/map/CResourceConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/defence/CCityPlusManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"
#include "net/messages/map.h"

#include <cmath>

namespace {

constexpr float kSecondsPerHour = 3600;
constexpr float kRateScale = 10000;

// Copies the text entry whose id the label carries, so that its template can be formatted again on
// later shows. A null label or an id without an entry gives nothing, which is why users of the
// stored entries test both the entry and the label.
std::optional<TextInfo> entryOf(const engine::Node* label)
{
    if (!label)
        return std::nullopt;
    const TextInfo* entry = TextConfigManager::singleton()->tryGetConfig(ownTextId(label).AsStdString());
    return entry ? std::optional<TextInfo>(*entry) : std::nullopt;
}

} // namespace

// With 3600 seconds in all, 1000 left at receipt and 300 passed since then, 700 remain and 2900
// are gone. The unsigned counts are widened to 64 bits before subtracting, as a 32-bit unsigned
// difference would wrap instead of going negative.
GatheringFigures gatheringFigures(uint32_t totalSeconds, uint32_t remainAtReceipt, int receivedAt, int now,
                                  uint32_t factor, const SResourceConfigInfo& field)
{
    GatheringFigures figures;
    // The server's figures may be anything: what is left never goes below nothing, nor what went by above the whole.
    figures.remain = saturate<int>(int64_t{remainAtReceipt} - secondsBetween(receivedAt, now));
    figures.elapsed = saturate<int>(int64_t{totalSeconds} - figures.remain);
    // The bonus argument is a share of the base: a factor of 100, a base of 36 and an argument of
    // 2 give 3600 an hour, worded as 3600 + 7200, and 3600 * 3 / 3600 = 3 experience a second.
    const float perHour = static_cast<float>(factor) * field.hero_exp_base;
    figures.experiencePerSecond = perHour * (field.hero_exp_arg + 1) / kSecondsPerHour;
    figures.trainingSpeed = FormatThousandsSeparator(static_cast<int64_t>(perHour));
    if (field.hero_exp_arg != 0)
        figures.trainingSpeed += " + " + FormatThousandsSeparator(static_cast<int64_t>(perHour * field.hero_exp_arg));
    return figures;
}

// A rate of 5000 over 3 seconds is 1.5 units and gives 1. Callers pass the whole time since the
// start rather than adding up small steps, so the cut fractions do not accumulate.
int64_t gatheredIn(uint32_t rate, float seconds)
{
    return static_cast<int64_t>(static_cast<float>(rate) / kRateScale * seconds);
}

void MapDetailCollectBaseUI::bindController(const Finder& find, const BindByName& onClick)
{
    // "m_pTextinfo", "m_pTextForce", "m_pTextTotal", "m_pTextDetails" and the two buttons' titles localise
    // themselves as the layout loads.
    m_forceText.initFromNode(find.get<engine::Text>("m_pTextForce_num"));
    find(m_pTextName, "m_pTextName");
    find(m_pTextTotal, "m_pTextTotal");
    find(m_pTextTotalnum, "m_pTextTotalnum");
    find(m_pTextSpeed, "m_pTextSpeed");
    find(m_pTextCollection, "m_pTextCollection");
    find(m_pTextTime, "m_pTextTime");
    find(m_pTextDetails, "m_pTextDetails");
    find(m_pTextExp_Hour, "m_pTextExp_Hour");
    find(m_pTextExp, "m_pTextExp");
    find(m_pButtonAdd, "m_pButtonAdd");
    find(m_pListView, "m_pListView");
    find(m_pImgIcon, "m_pImgIcon");
    // The entries are read only after the widgets are found, because entryOf takes the text id
    // from the label itself.
    m_nameEntry = entryOf(m_pTextName);
    m_speedEntry = entryOf(m_pTextSpeed);
    m_totalEntry = entryOf(m_pTextTotalnum);
    m_collectionEntry = entryOf(m_pTextCollection);
    if (m_collectionEntry && m_pTextCollection)
        m_collectionEntry->applyTo(m_pTextCollection, SSString());
    m_timeEntry = entryOf(m_pTextTime);
    if (m_timeEntry && m_pTextTime)
        m_timeEntry->applyTo(m_pTextTime, SSString());
    onClick("m_pButton", [this] { CloseSelf(); });
    onClick("m_pButtonAdd", [this] {
        openBoost();
        CloseSelf();
    });
}

void MapDetailCollectBaseUI::openBoost()
{
    // The manager keeps a boost's record after it ran out; only a running one gives the detail its times.
    const CityPlusData* boost = CCityPlusManager::singleton()->getDataByCityPlusType(kBoostKind);
    const int secondsLeft = boost ? boost->secondsLeft() : 0;
    if (secondsLeft <= 0) {
        // Without a running boost the detail is given 0 seconds left out of a total of 1, so the
        // total it receives is not zero.
        CCityPlusDetail::showUI(false, {.type = kBoostKind, .secondsLeft = 0, .totalSeconds = 1});
        return;
    }
    // The boost cannot be null here, since secondsLeft is above 0 only when a record was found.
    CCityPlusDetail::showUI(false, {.type = kBoostKind, .secondsLeft = secondsLeft, .totalSeconds = boost->totalTime});
}

// The time left is as old as the record, so the record's receive second goes along with it and the
// present second is read here. Call this at each show; a kept result does not age by itself.
std::optional<GatheringFigures> MapDetailCollectBaseUI::figuresOf(const SResourceSyncInfoBase& field)
{
    const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(field.typeId);
    const RurerevMap::ResourceCollectInfo* gathering =
        RurerevMap::getInstance()->getResourceCollectInfo(field.x, field.y);
    if (!row || !gathering)
        return std::nullopt;
    return gatheringFigures(gathering->totalTime, gathering->remainTime, static_cast<int>(gathering->receiveSecond),
                            SSTimer::getTimeCountSEC(), gathering->value, *row);
}

// Puts one counter on the label, replacing whatever ran there. A null label starts nothing, so
// with `closing` the dialog does not close through this call either.
void MapDetailCollectBaseUI::runCounter(engine::Text* label, float seconds,
                                        std::function<SSString(float elapsed)> textAt, bool closing)
{
    if (!label)
        return;
    // Besides preventing two counters from writing to one label, this drops a close still queued
    // from an earlier show, which would otherwise shut the dialog at the old stay's end.
    label->stopAllActions();
    // A stay that is already over has a negative time left, which counts as a duration of 0.
    engine::Action* counter = CCustomTextAction::create(std::max(0.0F, seconds), std::move(textAt));
    if (!closing) {
        label->runAction(counter);
        return;
    }
    // The close is chained behind the counter in one sequence, so it comes after the counter's end
    // and is cancelled together with it.
    label->runAction(engine::act::sequence(counter, engine::act::call([this] { CloseSelf(); })));
}

bool MapDetailCollectBaseUI::initFromInfo(const SResourceSyncInfoBase& field)
{
    // Each lookup needs the result of the one before, and a miss passes null down the chain.
    // Heroes that are not null therefore prove that the row and the gathering exist too, and the
    // row is used below without another test.
    const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(field.typeId);
    const RurerevMap::ResourceCollectInfo* gathering =
        row ? RurerevMap::getInstance()->getResourceCollectInfo(field.x, field.y) : nullptr;
    const std::vector<int>* heroes =
        gathering ? HeroQueueDataManager::singleton()->getExpeditionQueueByID(gathering->queueId) : nullptr;
    // The list is emptied before the early return, so a failed show does not keep the heroes of
    // the previous one.
    if (m_pListView)
        m_pListView->removeAllItems();
    if (!heroes)
        return false;

    const PlayerUser* self = GetMainPlayer();
    const int64_t selfId = self ? self->getJovID() : 0;
    if (m_pListView) {
        for (const int heroId : *heroes) {
            HeroCellTemplate* hero = HeroCellTemplate::create();
            // A cell without children has no content to fill, so the hero is left out of the list
            // rather than shown as a blank item.
            if (hero->getChildren().empty())
                continue;
            hero->setHeroID(selfId, heroId, *heroes);
            m_pListView->pushBackItem(hero);
        }
    }
    if (m_nameEntry && m_pTextName) {
        m_nameEntry->applyTo(m_pTextName,
                             SSStringForUI(m_nameEntry->text).format(row->lv, tableText(row->name), field.x, field.y));
    }
    if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(row->type); icon && m_pImgIcon)
        setImageTexture(m_pImgIcon, icon->Image);
    if (m_timeEntry && m_pTextTime) {
        // runCounter stops old actions only if it is called. Without a running boost it is not,
        // and the countdown of an earlier show would overwrite the zero time set next.
        m_pTextTime->stopAllActions();
        m_timeEntry->applyTo(m_pTextTime, SSStringForUI(m_timeEntry->text).format(FormateDateTime(0)));
        const CityPlusData* boost = CCityPlusManager::singleton()->getDataByCityPlusType(kBoostKind);
        const int boostLeft = boost ? boost->secondsLeft() : 0;
        if (boostLeft >= 1) {
            runCounter(
                m_pTextTime, static_cast<float>(boostLeft),
                [text = m_timeEntry->text, boostLeft](float elapsed) {
                    // The clamp comes before the cast because a negative float has no defined
                    // unsigned value. With 90 seconds left at the start and 30.4 elapsed, 59.6 is
                    // cut to 59.
                    const auto left = static_cast<uint32_t>(std::max(0.0F, static_cast<float>(boostLeft) - elapsed));
                    return SSStringForUI(text).format(FormateDateTime(left));
                },
                false);
        }
    }
    if (m_forceText.label)
        setString(m_forceText.label, m_forceText.filled(heroes->size(), kMostHeroes));
    return true;
}
