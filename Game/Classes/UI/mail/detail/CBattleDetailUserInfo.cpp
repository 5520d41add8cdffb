/*
 * Fills the head of a battle report for the attacker and the defender in turn. For each side the
 * detail's type decides how the report's name is read: as plain text, or as the id of a territory,
 * a monster or a guard row whose table entry gives the words and portrait. The name, league,
 * position and server found that way feed the labels, and the position and server stay in that
 * side's record. A tap on a coordinate label hands those stored values to the map, so it leads
 * where the label says.
 */
#include "UI/mail/detail/CBattleDetailUserInfo.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/mail/CMailUI.h"
#include "base/SSString.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/display/CLordHeadConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/mail/ReportKinds.h"

namespace {

using namespace battledetail;

// These two values are also the indexes into m_sides, so they have to stay 0 and 1.
constexpr int kAttacker = 0;
constexpr int kDefender = 1;

/// Which of getValue's counts each side shows, in its labels' order: the attacker has no traps.
constexpr int kAttackerCounts[] = {0, 1, 2, 3, 5};
// Each entry is an index for getValue, and its place is the label's place. The fifth label, at
// place 4, therefore shows survivors (5) for the attacker but lost traps (4) for the defender.
constexpr int kDefenderCounts[] = {0, 1, 2, 3, 4, 5};

/// A label shown in the style of the text id its layout gave it, with a text of its own.
void showInOwnStyle(engine::Text* label, const std::string& text)
{
    // The check comes before ownTextId, which needs the label too; a layout without it is simply
    // left alone.
    if (label)
        setStyledText(label, TextConfigManager::singleton()->getConfig(ownTextId(label).view()), SSString(text));
}

} // namespace

CBattleDetailUserInfo* CBattleDetailUserInfo::create()
{
    auto* info = createFromFile<CBattleDetailUserInfo>("ui/mail_battlefield_info_3.csb");
    info->setAnchorPoint({0.5F, 0.5F});
    return info;
}

void CBattleDetailUserInfo::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (int i = 1; i <= 6; ++i)
        find.get<engine::Text>("m_pTextBattlefieldatk" + std::to_string(i));
    for (int i = 1; i <= 5; ++i)
        find.get<engine::Text>("m_pTextBattlefielddef" + std::to_string(i));
    Side& attacker = m_sides[kAttacker];
    Side& defender = m_sides[kDefender];
    find(attacker.name, "m_pTextAtkname");
    find(defender.name, "m_pTextDefname");
    find(attacker.coordinate, "m_pTextCoordinate_1");
    find(defender.coordinate, "m_pTextCoordinate_2");
    // The handlers take nothing from the moment of binding: they read the side's stored position
    // when the tap comes, so refilling the block needs no new binding.
    onClick("m_pTextCoordinate_1", [this] { onClickLeftPosion(); });
    onClick("m_pTextCoordinate_2", [this] { onClickRightPosion(); });
    find(attacker.power, "m_pTextCombat_1");
    find(defender.power, "m_pTextCombat_2");
    // Labels go in by number, because initUI pairs counts[i] with entry i of the side's order
    // array. That loop is bounded by the labels and not by the array, so the limits here, 5 and 6,
    // must match the lengths of kAttackerCounts and kDefenderCounts.
    for (int i = 1; i <= 5; ++i)
        attacker.counts.push_back(find.get<engine::Text>("m_pTextAtk" + std::to_string(i)));
    for (int i = 1; i <= 6; ++i)
        defender.counts.push_back(find.get<engine::Text>("m_pTextDef" + std::to_string(i)));
    find(attacker.portrait, "m_pImageHeroiconAtk");
    find(defender.portrait, "m_pImageHeroiconDef");
}

uint32_t CBattleDetailUserInfo::getValue(const BattleReport::SideInfo& info, int index)
{
    switch (index) {
    case 0:
        return info.amount;
    case 1:
        return info.kill;
    case 2:
        return info.loss;
    case 3:
        return info.injured;
    case 4:
        return info.trap_loss;
    case 5:
        return info.survival;
    default:
        return 0;
    }
}

void CBattleDetailUserInfo::initUI(int type, const BattleReport::SideInfo& attacker,
                                   const BattleReport::SideInfo& defender)
{
    initUI(type, kAttacker, attacker);
    initUI(type, kDefender, defender);
}

void CBattleDetailUserInfo::initUI(int type, int side, const BattleReport::SideInfo& info)
{
    // Other values change nothing, and the check also keeps the index into m_sides in range.
    if (side != kAttacker && side != kDefender)
        return;
    Side& shown = m_sides[static_cast<size_t>(side)];
    // Stays empty when a table lacks the id, which the choice of label below allows for.
    std::string name;
    std::string league = info.leguage;

    if (side == kDefender && territoryDefends(type)) {
        // The report's name is here a territory id in decimal: "1203" is looked up as 1203. Name,
        // position and portrait all come from the table row, not from the report's posx and posy;
        // without a row, the position and portrait stay as they were.
        const auto territory = static_cast<int>(SSString::toInteger64(info.name.c_str()));
        if (const DominionInfo* const row = CDominionConfig::singleton()->getConfig(territory)) {
            name = tableText(row->TID).AsStdString();
            shown.position = {static_cast<float>(row->x), static_cast<float>(row->y)};
            setImageTexture(shown.portrait, row->Icon);
        }
        // An id of 0 means no guard row to look up. When a row is found, its short name replaces
        // the report's league; otherwise the report's own league stays.
        if (info.tf_dominon_id != 0) {
            if (const DominionNpcConfigData* const guards =
                    CDominionNpcConfig::singleton()->getinfo(info.tf_dominon_id))
                league = tableText(guards->LeagueShortName).AsStdString();
        }
    } else if (side == kDefender && type == kMonsterDefends) {
        // Unlike a territory, a monster's table row gives no place here, so the position is the
        // report's.
        shown.position = {static_cast<float>(info.posx), static_cast<float>(info.posy)};
        const auto monster = static_cast<uint32_t>(SSString::toInteger64(info.name.c_str()));
        const SMonsterConfigInfo* const row = CMonsterConfig::singleton()->getMonsterConfigInfo(monster);
        if (row != nullptr)
            setImageTexture(shown.portrait, row->image);
        // The text is built even without a row, then from an empty name and level 0.
        name = tableText("mail_monster_name", row != nullptr ? tableText(row->name).AsStdString() : std::string(),
                         row != nullptr ? row->lv : 0)
                   .AsStdString();
    } else if (side == kAttacker && type == kGuardsAttack) {
        // The attacker's name is a key of the guards' table, which supplies the leader's name and
        // portrait and the league; only the position is the report's.
        const auto key = static_cast<uint64_t>(SSString::toInteger64(info.name.c_str()));
        if (const DominionNpcConfigData* const guards = CDominionNpcConfig::singleton()->getinfo(key)) {
            name = tableText(guards->LeagueLeader).AsStdString();
            shown.position = {static_cast<float>(info.posx), static_cast<float>(info.posy)};
            setImageTexture(shown.portrait, guards->LeagueLeaderSmallIcon);
            league = tableText(guards->LeagueShortName).AsStdString();
        }
    } else {
        // Takes the remaining cases, among them the attacker of a territory or a monster, since
        // the branches above test the side as well as the type. The name is shown as written.
        name = info.name;
        shown.position = {static_cast<float>(info.posx), static_cast<float>(info.posy)};
        if (const LordHeadInfo* const head = CLordHeadConfig::singleton()->getHeadInfo(info.head))
            setImageTexture(shown.portrait, head->smallIcon);
    }
    shown.server = static_cast<int>(info.server_id);

    // League "ABC" and name "Rook" give "(ABC)Rook". A league without a name still gives "(ABC)";
    // the general text is used only when both are empty.
    std::string label;
    if (!league.empty())
        label = "(" + league + ")" + name;
    else if (!name.empty())
        label = name;
    else
        label = tableText("mail_battlefield_npc").AsStdString();
    showInOwnStyle(shown.name, label);
    runShowLongTextAction(shown.name);

    // Reads the stored position rather than the report's, because a territory's comes from its
    // table row. The casts drop the fraction that the float coordinates could carry.
    showInOwnStyle(shown.coordinate, tableText("map_coordinates", shown.server, static_cast<int>(shown.position.x),
                                               static_cast<int>(shown.position.y))
                                         .AsStdString());
    runShowLongTextAction(shown.coordinate);
    fillText(shown.power, info.power);

    const int* const order = side == kAttacker ? kAttackerCounts : kDefenderCounts;
    for (size_t i = 0; i < shown.counts.size(); ++i)
        fillText(shown.counts[i], getValue(info, order[i]));
}

void CBattleDetailUserInfo::onClickLeftPosion()
{
    const Side& side = m_sides[kAttacker];
    CMailUI::onMapFocus(side.position.x, side.position.y, side.server);
}

void CBattleDetailUserInfo::onClickRightPosion()
{
    const Side& side = m_sides[kDefender];
    CMailUI::onMapFocus(side.position.x, side.position.y, side.server);
}
