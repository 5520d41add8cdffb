/*
 * Shows the reward tiers of one of two sub-tabs as a list of LeagueRewardCell. Initialize binds
 * the layout and lights the first sub-tab. A click goes through onTabClicked, which switches
 * m_subTab and rebuilds the list from LeagueDataManager; refreshList is also the way in for new
 * server data.
 */
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/quest/LeagueRecruitUI.h"
#include "UI/league/quest/LeagueRewardCell.h"
#include "data/league/LeagueDataManager.h"

#include <algorithm>
#include <cstring>

using namespace engine;

namespace {

constexpr const char* kPointsMarker = "m_pImage_Btn1";
constexpr const char* kRanksMarker = "m_pImage_Btn2";

} // namespace

Node* LeagueRecruitUI::CRward::Initialize()
{
    Node* root = Read("ui/task_main_cell_5.csb");
    const Finder find(*this);
    find(m_pText_1, "m_pText_1");
    fillText(m_pText_1);
    for (const char* caption : {"m_pTextBtn_1", "m_pTextBtn_2"})
        fillText(find.optional<Text>(caption));
    find(m_pImage_Btn1, kPointsMarker);
    find(m_pImage_Btn2, kRanksMarker);
    find(m_pListView_1, "ListView_1");
    // The last value is an index into the message's lists, not the row's position: the second
    // button stands at position 1 but reads list 2.
    static constexpr SubTab kSubTabs[] = {{"m_pPanel_Btn1", kPointsMarker, 0}, {"m_pPanel_Btn2", kRanksMarker, 2}};
    m_subTabs.bind(find, BindByName(*this), kSubTabs,
                   [this](const SubTab& tab) { onTabClicked(nullptr, tab.subTab, tab.highlight); });
    // Matches the initial m_subTab of 0; onTabClicked would return early for that value and light
    // nothing.
    m_subTabs.light(0);
    return root;
}

void LeagueRecruitUI::CRward::onTabClicked(Node*, uint8_t subTab, const char* marker)
{
    if (subTab == m_subTab)
        return;
    m_subTab = subTab;
    // Compares the text, not the pointer, because the ranking tab passes a literal of its own.
    m_subTabs.light(m_subTabs.find([marker](const SubTab& tab) { return std::strcmp(marker, tab.highlight) == 0; }));
    setText(m_pText_1, std::strcmp(marker, kPointsMarker) == 0 ? "guild_call_reward_1" : "guild_call_reward_2");
    refreshList(LeagueDataManager::getInstance()->getQuestRewardInfo());
}

void LeagueRecruitUI::CRward::refreshList(const CMSG_RESPONSE_LEAGUE_QUEST_AWARD_INFO& info)
{
    if (m_subTab >= CMSG_RESPONSE_LEAGUE_QUEST_AWARD_INFO::kListCount)
        return;
    // A copy, so the reversal below leaves the order in the message alone.
    std::vector<SActionAwardInfo> tiers = info.lists[m_subTab];
    const uint64_t points = LeagueDataManager::getInstance()->getOwnerQuestInfo().points;
    if (!m_pListView_1)
        return;
    m_pListView_1->removeAllItems();
    std::reverse(tiers.begin(), tiers.end());
    for (const SActionAwardInfo& tier : tiers) {
        LeagueRewardCell* cell = LeagueRewardCell::create();
        // Only list 0 is measured against the player's points. initData also sets the cell's
        // height, so it runs before the cell enters the list.
        cell->initData(tier, m_subTab == 0 && points >= static_cast<uint32_t>(tier.from));
        m_pListView_1->pushBackItem(cell);
    }
}
