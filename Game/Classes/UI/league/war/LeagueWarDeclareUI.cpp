/*
 * Lets the player pick a gathering time and, for a territory, the gold option, and reports both to
 * the opener through onConfirm. The opener's parameters choose the layout and steer what
 * bindController shows, prices and blocks, so they have to be stored before either runs. The
 * gathering times are a leading part of kChoices, and a choice and its index convert by position
 * in that array. A league that cannot pay still sees the window, but the confirm button then
 * answers with a message.
 */
#include "UI/league/war/LeagueWarDeclareUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "base/SSTimer.h"
#include "config/dominion/CDominionConfig.h"
#include "config/league/LeagueWarConfigManager.h"
#include "config/settings/CGlobalConfig.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"

#include <iterator>
#include <span>
#include <string>

namespace {

/// The gathering times, as many as the layout lists.
constexpr LeagueWarDeclareUI::Choice kChoices[] = {
    {"m_pBtnSelect_0", "m_pBtnSelect_0"},
    {"m_pBtnSelect_1", "m_pBtnSelect_1"},
    {"m_pBtnSelect_2", "m_pBtnSelect_2"},
    {"m_pBtnSelect_3", "m_pBtnSelect_3"},
};

} // namespace

// A set-up cost of 0 or more wins, so 0 declares for free; with -1 the table row decides. From it
// comes the second value of one of four pairs: war or peace time, with or without a territory
// held.
int64_t declarationCost(int64_t setUp, uint32_t leagueKey, bool warActive, bool holdsDominion)
{
    if (setUp >= 0)
        return setUp;
    const LeagueWarConfigManager::DomAttackCost* row = LeagueWarConfigManager::singleton()->getDomAttackCost(leagueKey);
    if (warActive)
        return holdsDominion ? row->Battle_Time.second : row->Battle_Time_NoDominion.second;
    return holdsDominion ? row->Peace_Time.second : row->Peace_Time_NoDominion.second;
}

const char* LeagueWarDeclareUI::getUIFilePath() const
{
    // The flag beats the target: with it set, even a territory gets this layout.
    if (m_param.alternativeLayout)
        return "ui/guild_masswar_ptp_1.csb";
    return m_param.dominionId != 0 ? "ui/guild_masswar.csb" : "ui/guild_masswar_ptp.csb";
}

int LeagueWarDeclareUI::getSelected() const
{
    // The selected entry points into kChoices itself, so its distance from the start is the index:
    // the third box gives 2. With nothing selected, 5 fails the test below and kNoneSelected is
    // the answer.
    const Choice* const chosen = m_choices.selected();
    const auto index = chosen ? static_cast<int>(chosen - kChoices) : kNoneSelected;
    return index < 4 ? index : kNoneSelected;
}

void LeagueWarDeclareUI::setSelected(int index)
{
    m_choices.light(index < 0 ? TabBar<Choice>::npos : static_cast<size_t>(index));
}

void LeagueWarDeclareUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    const int goldCost = CGlobalConfig::singleton()->Gold_cost;
    // In a layout that lists a fourth gathering time the box of that name is a choice, not the gold option.
    if (!find.optional<engine::Text>("m_pTextSelect_3"))
        m_goldBox = find.optional<engine::CheckBox>("m_pBtnSelect_3");
    if (auto* gold = find.optional<engine::Text>("m_pTextKinggold"))
        fillText(gold, goldCost);
    // Without enough gold the box starts clear and a tap brings up the message instead of a tick;
    // holding exactly the cost is enough.
    if (m_goldBox && m_param.dominionId != 0 && GetMainPlayer()->getValue(AttributeNumber::Gold) < goldCost) {
        m_goldBox->setSelected(false);
        // Runs before the box toggles itself, so that it stays clear.
        m_goldBox->onClick([box = m_goldBox] {
            box->setSelected(true);
            CMessageBoxMgr::singleton()->showConfirm("no_gold_tips", nullptr, "item_pop_btn_01");
        });
    }
    safeVisible(find.optional<engine::Node>("m_pPanelDel"), m_param.deletePanel);
    // Without the gathering times the window closes up around what is left.
    if (auto* frame = find.optional<engine::Node>("m_pImageFrame"); frame && !m_param.deletePanel)
        engine::layOut(frame->getParent());
    onClick("m_pBtnOK", [this] { confirm(); });

    // Null for a target that is no territory and for a territory without a table row; neither
    // shows a price here or blocks the confirm.
    const DominionInfo* dominion = m_param.dominionId != 0
                                       ? CDominionConfig::singleton()->getConfig(static_cast<int>(m_param.dominionId))
                                       : nullptr;
    if (dominion) {
        const LeagueDataManager* league = LeagueDataManager::singleton();
        uint32_t remaining = 0;
        const bool active =
            LeagueWarConfigManager::singleton()->getActiveRemainTime(SSTimer::getServerTime(), remaining);
        const int64_t cost = declarationCost(m_param.cost, league->getLeagueInfo().dominionAttacks, active,
                                             league->getDominionCount() > 0);
        auto* price = find.get<engine::Text>("m_pTextOK");
        setString(price, std::to_string(static_cast<uint32_t>(cost)));
        // Owning exactly the cost is enough. Too little colours the price red and sets the flag
        // that confirm checks.
        if (cost > league->getLeagueInfo().money) {
            setTextColor(price, engine::Color{255, 20, 20, 255});
            m_blocked = true;
        }
    }

    // The times are the boxes that stand beside a label; a box without one is the gold option.
    size_t times = 0;
    // Stops at the first gap. With labels 0 to 2 and a box 3 without a label, `times` ends at 3
    // and the fourth box stays out of the choices.
    while (times < std::size(kChoices) && find.optional<engine::Text>("m_pTextSelect_" + std::to_string(times)) &&
           find.optional<engine::CheckBox>(kChoices[times].button))
        ++times;
    m_choices.bind(find, onClick, std::span(kChoices).first(times), nullptr, TabBar<Choice>::Look::TickedBox);
    setSelected(0);
}

void LeagueWarDeclareUI::confirm()
{
    if (m_blocked) {
        CMessageBoxMgr::singleton()->showConfirm("no_mithril_tips", nullptr, "item_pop_btn_01");
        return;
    }
    // A layout without the gold box counts it as not taken.
    const bool gold = m_param.dominionId != 0 && m_goldBox && m_goldBox->isSelected();
    if (m_param.onConfirm)
        engine::callCopyOf(m_param.onConfirm, getSelected(), gold);
    close();
}
