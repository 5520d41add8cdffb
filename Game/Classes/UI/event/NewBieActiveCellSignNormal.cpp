/*
 * Fills a newcomer row according to its type and opens that type's dialog on a tap. createCell
 * sets the type and picture once and then calls initByType, which later refreshes call alone. The
 * method chosen there shows one of two text layers, writes the progress held by the data managers
 * and sets the gift marker. Both layers start hidden and a filling hides neither, so a row must
 * keep its type for life.
 */
#include "UI/event/NewBieActiveCellSignNormal.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/reward/RewardPlaces.h"
#include "UI/daily/CDailyMainUI.h"
#include "UI/event/NewBieChargeUI.h"
#include "UI/event/NewBieFlowerUI.h"
#include "UI/event/NewBieInvestUI.h"
#include "UI/event/NewBieSignUI.h"
#include "UI/event/NewBieTaskUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/league/war/LeagueDominionWarActivityUI.h"
#include "config/enums/AttributeNumber.h"
#include "config/event/CNewBieMainConfig.h"
#include "config/quest/QuestConfig.h"
#include "data/daily/CDailySignManager.h"
#include "data/daily/TaskDataManager.h"
#include "data/event/NewBieAcitveManager.h"
#include "data/player/PlayerUser.h"

#include <functional>
#include <map>

using namespace engine;

namespace {

constexpr unsigned kQuestTimeParts = 3;
constexpr int kLeagueWarRow = 51;

// What a tap opens, by row type. The dialogs are touched when an entry is called, not while this
// table is built at program start.
const std::map<int, std::function<void()>> m_mapAllfunClick = {
    {NewBieActiveCellSignNormal::NewcomerSign, [] { NewBieSignUI::showUI(false); }},
    {NewBieActiveCellSignNormal::Flowers, [] { NewBieFlowerUI::showUI(false); }},
    {NewBieActiveCellSignNormal::Quests, [] { NewBieTaskUI::showUI(false); }},
    {NewBieActiveCellSignNormal::Investment, [] { NewBieInvestUI::showUI(false); }},
    {NewBieActiveCellSignNormal::TopUp, [] { NewBieChargeUI::showUI(false); }},
    {NewBieActiveCellSignNormal::MonthlySign, [] { CDailyMainUI::showUI(false); }},
    {kLeagueWarRow, [] { LeagueDominionWarActivityUI::showUI(false); }},
};

} // namespace

// With tiers of 100, 500 and 1000, an amount of 100 gives 500, since a tier just reached no longer
// counts, and 1000 or more gives 1000. The first match wins, so the tiers have to rise in value in
// the config's order.
int64_t nextTopUpTarget(int64_t amount)
{
    const auto& tiers = CNewBieMainConfig::singleton()->getAllCharge();
    // Without tiers there is nothing to reach.
    if (tiers.empty())
        return 0;
    for (const auto& [id, tier] : tiers) {
        // A tier of 0 passes the comparison for a negative amount alone, and the last tier is
        // returned in its place.
        if (tier.Value > amount)
            return tier.Value != 0 ? tier.Value : tiers.rbegin()->second.Value;
    }
    return tiers.rbegin()->second.Value;
}

NewBieActiveCellSignNormal* NewBieActiveCellSignNormal::createCell(int rowId)
{
    auto* row = createFromFile<NewBieActiveCellSignNormal>("ui/activity_22_day_list_2.csb");
    // The type has to be set before initByType, which chooses the filling by it.
    row->m_newBieType = rowId;
    const NewBieMainData* data = CNewBieMainConfig::singleton()->getData(rowId);
    // The picture depends on the type alone, so it is set here and not at each filling. A type
    // without config data keeps the layout's picture.
    if (row->m_pimg_activity_icon && data)
        setImageTexture(row->m_pimg_activity_icon, data->Image);
    row->initByType();
    return row;
}

void NewBieActiveCellSignNormal::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pimg_activity_icon, "m_pimg_activity_icon");
    onClick("m_pimg_activity_icon", [this] { clickBtn(); });
    find(m_pLayer_normal, "m_pLayer_normal");
    find(m_pLayer_activity3, "m_pLayer_activity3");
    m_pLayer_activity4 = find.optional<Node>("m_pLayer_activity4");
    find(m_pText_activityname, "m_pText_activityname");
    find(m_pText_activitydes1, "m_pText_activitydes1");
    find(m_pText_activitydes2, "m_pText_activitydes2");
    find(m_pText_activity3name, "m_pText_activity3name");
    find(m_pText_activity3des1, "m_pText_activity3des1");
    find(m_pText_activity3des2, "m_pText_activity3des2");
    find(m_pimg_activity_gift, "m_pimg_activity_gift");
    m_pBtnActivityHelp = find.optional<Node>("m_pBtnActivityHelp");
    // Everything starts hidden, and the filling then shows the one layer its type uses. A type
    // that initByType does not know therefore shows neither text layer.
    for (Node* hidden : {m_pLayer_normal, m_pLayer_activity3, m_pLayer_activity4, m_pBtnActivityHelp})
        safeVisible(hidden, false);
}

// Runs for new rows and again for kept ones, so each filling has to set whatever may have changed,
// including a gift marker that must disappear.
void NewBieActiveCellSignNormal::initByType()
{
    switch (m_newBieType) {
    case MonthlySign:
        initSign();
        break;
    case NewcomerSign:
        initSevenSign();
        break;
    case Flowers:
        initHalenFlower();
        break;
    case Quests:
        initDio();
        break;
    case Investment:
        initVc();
        break;
    case TopUp:
        initGold();
        break;
    default:
        break;
    }
}

// Taps beside the picture end here too, because the event list passes them to the picture's click.
// A type without an entry ignores them.
void NewBieActiveCellSignNormal::clickBtn() const
{
    if (const auto found = m_mapAllfunClick.find(m_newBieType); found != m_mapAllfunClick.end())
        found->second();
}

// Shows the layer that the sign-in, flower and quest rows share. They put their progress into the
// first description after this call, so the second one is hidden.
void NewBieActiveCellSignNormal::showNormal(const char* nameId)
{
    safeVisible(m_pLayer_normal, true);
    safeVisible(m_pText_activitydes2, false);
    setText(m_pText_activityname, nameId);
    runShowLongTextAction(m_pText_activityname);
}

// Shows the layer that the investment and top-up rows share. The first description is a fixed
// text; the caller writes the numbers into the second.
void NewBieActiveCellSignNormal::showSecond(const char* nameId, const char* firstId)
{
    safeVisible(m_pLayer_activity3, true);
    setText(m_pText_activity3name, nameId);
    setText(m_pText_activity3des1, firstId);
    for (Text* label : {m_pText_activity3name, m_pText_activity3des1, m_pText_activity3des2})
        runShowLongTextAction(label);
}

void NewBieActiveCellSignNormal::initSign()
{
    const CDailySignManager& sign = *CDailySignManager::singleton();
    showNormal("activity_main_6_actname");
    setText(m_pText_activitydes1, "activity_main_6_actdes1", sign.getCurrentIndex(), sign.getAllSignNum());
    runShowLongTextAction(m_pText_activitydes1);
    // The gift shows as long as today's sign-in is still to be done.
    safeVisible(m_pimg_activity_gift, !sign.isTodaySigned());
}

void NewBieActiveCellSignNormal::initSevenSign()
{
    const NewBieAcitveManager& events = *NewBieAcitveManager::singleton();
    showNormal("activity_main_5_actname");
    setText(m_pText_activitydes1, "activity_main_5_actdes1", events.getCurrentSignCount(), events.getAllSignCount());
    runShowLongTextAction(m_pText_activitydes1);
    safeVisible(m_pimg_activity_gift, events.isTodyCanSign());
}

void NewBieActiveCellSignNormal::initHalenFlower()
{
    const NewBieAcitveManager& events = *NewBieAcitveManager::singleton();
    showNormal("activity_main_2_actname");
    safeVisible(m_pText_activitydes1, true);
    // Shows what is left for today: with a flower count of 5 and 2 of them used, the row says 3.
    setText(m_pText_activitydes1, "activity_main_2_actdes1",
            CNewBieMainConfig::singleton()->getFlowerCount() - events.getTodayFlowerCount());
    runShowLongTextAction(m_pText_activitydes1);
    safeVisible(m_pimg_activity_gift, events.isCanSendFlower());
}

void NewBieActiveCellSignNormal::initDio()
{
    const TaskDataManager& quests = *TaskDataManager::singleton();
    showNormal("activity_main_1_actname");
    if (m_pText_activitydes1) {
        // The score is filled once; only the time in the text runs on.
        const SSString text = tableText("activity_main_1_actdes1", quests.getNewBieValue(),
                                        QuestConfig::singleton()->getMaxNewBieCount()) +
                              "  " + tableText("activity_main_1_actdes2");
        setText(m_pText_activitydes1, "activity_main_1_actdes1");
        // A kept row still runs a counter whose text holds the old score. It would go on writing
        // that over the new one.
        m_pText_activitydes1->stopAllActions();
        // The counter gets the joined text with the score already in it and counts the remaining
        // time down to 0.
        m_pText_activitydes1->runAction(
            CTimeTextCounterAction::create(text, quests.getNewBieRemainTime(), 0, kQuestTimeParts));
    }
    safeVisible(m_pimg_activity_gift, quests.isHaveRewardNewBieQuest());
}

void NewBieActiveCellSignNormal::initVc()
{
    const NewBieAcitveManager& events = *NewBieAcitveManager::singleton();
    showSecond("activity_main_3_actname", "activity_main_3_actdes1");
    setText(m_pText_activity3des2, "activity_main_3_actdes2", events.getCurrentGetMoney(),
            CNewBieMainConfig::singleton()->getInvestTotal());
    if (m_pText_activity3des1)
        layOut(m_pText_activity3des1);
    safeVisible(m_pimg_activity_gift, events.isHaveRewardNotGet());
}

void NewBieActiveCellSignNormal::initGold()
{
    const PlayerUser* player = GetMainPlayer();
    // Without a player the sum counts as 0, so the row names the first tier above 0.
    const int64_t amount = player ? player->getValue(AttributeNumber::GoldCharged) : 0;
    showSecond("activity_main_4_actname", "activity_main_4_actdes1");
    // With 300 topped up and tiers of 100 and 500, the row shows 300 against 500. Once the last
    // tier is passed, the sum may be larger than the target.
    setText(m_pText_activity3des2, "activity_main_4_actdes2", amount, nextTopUpTarget(amount));
    if (m_pText_activity3des1)
        layOut(m_pText_activity3des1);
    safeVisible(m_pimg_activity_gift, NewBieAcitveManager::singleton()->isHaveChargeNotGet());
}
