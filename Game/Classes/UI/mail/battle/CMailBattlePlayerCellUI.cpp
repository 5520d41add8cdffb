/*
 * Fills the two columns of a battle report, attacker on the left and defender on the right.
 * Binding collects each column's widgets into a Side, and refreshUI runs the same fillSide over
 * both, with a table of text ids for each. The name tables, the text id tables and the array of
 * figures share one index order, so a change to one has to be made in all. The position last
 * filled in is kept in the Side for the taps that show it on the map.
 */
#include "UI/mail/battle/CMailBattlePlayerCellUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/mail/CMailUI.h"
#include "base/Formatting.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/display/CLordHeadConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/text/AttributeFormatting.h"
#include "config/text/TextConfigManager.h"

namespace {

// These index m_sides and match the rows of the widget name tables: row 0 holds the attacker's
// names, row 1 the defender's.
constexpr int kLeft = 0;
constexpr int kRight = 1;
/// Counts are shown in full, every digit grouped, as power is.
constexpr auto kInFull = AttributeNumber::BattlePower;

// Finds the picture for a side by reading head as an id in the table its kind calls for. Guards
// are recognised only on the left, monsters and territories only on the right; in other cases head
// is looked up as a lord's portrait. An id without a row gives an empty string.
std::string portraitOf(const PlayerData& data, bool left)
{
    if (left && data.kind == PlayerData::kLeagueGuards) {
        const auto* guards = CDominionNpcConfig::singleton()->getinfo(static_cast<uint64_t>(data.head));
        return guards != nullptr ? guards->LeagueLeaderSmallIcon : std::string();
    }
    if (!left && data.kind == PlayerData::kMonster) {
        const auto* monster = CMonsterConfig::singleton()->getMonsterConfigInfo(static_cast<uint32_t>(data.head));
        return monster != nullptr ? monster->image : std::string();
    }
    if (!left && data.kind == PlayerData::kTerritory) {
        const auto* territory = CDominionConfig::singleton()->getConfig(data.head);
        return territory != nullptr ? territory->Icon : std::string();
    }
    const LordHeadInfo* const head = CLordHeadConfig::singleton()->getHeadInfo(data.head);
    return head != nullptr ? head->smallIcon : std::string();
}

} // namespace

CMailBattlePlayerCellUI* CMailBattlePlayerCellUI::create(const PlayerData& left, const PlayerData& right)
{
    auto* cell = createFromFile<CMailBattlePlayerCellUI>("ui/mail_battlefield_3.csb");
    cell->refreshUI(left, right);
    return cell;
}

void CMailBattlePlayerCellUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // The columns follow the counts array in fillSide: kills, lost, wounded, survivors, traps,
    // troops. The attacker's null entry leaves counts[4] unbound, as that side has no traps to
    // report.
    static constexpr const char* kCounts[2][6] = {
        {"m_pTextAtkone", "m_pTextAtktwo", "m_pTextAtkthree", "m_pTextAtkfour", nullptr, "m_pTextAtk6"},
        {"m_pTextDefone", "m_pTextDeftwo", "m_pTextDefthree", "m_pTextDeffour", "m_pTextDeffive", "m_pTextDef6"}};
    static constexpr const char* kOthers[2][4] = {
        {"m_pImageHeroiconAtk", "m_pTextAtkname", "m_pTextCoordinate_1", "m_pTextCombat_1"},
        {"m_pImageHeroiconDef", "m_pTextDefname", "m_pTextCoordinate_2", "m_pTextCombat_2"}};
    for (size_t side = 0; side < 2; ++side) {
        Side& shown = m_sides[side];
        find(shown.portrait, kOthers[side][0]);
        find(shown.name, kOthers[side][1]);
        find(shown.coordinate, kOthers[side][2]);
        find(shown.power, kOthers[side][3]);
        for (size_t i = 0; i < 6; ++i) {
            // A null name must be skipped here, since it stands for a line that this side doesn't
            // have.
            if (kCounts[side][i] != nullptr)
                find(shown.counts[i], kCounts[side][i]);
        }
    }
    for (int i = 1; i <= 6; ++i) {
        find.get<engine::Text>("m_pTextBattlefieldatk" + std::to_string(i));
        find.get<engine::Text>("m_pTextBattlefielddef" + std::to_string(i));
    }
    // The attacker has no traps: neither the value nor its caption shows, and the line keeps its place so that both
    // sides' lines stay level.
    safeVisible(find.get<engine::Text>("m_pTextAtkfive"), false);
    safeVisible(find.get<engine::Text>("m_pTextBattlefieldatk5"), false);
    // The handlers capture only the cell and read the position at the time of the tap, so they
    // stay right after another refreshUI.
    onClick("m_pTextCoordinate_1", [this] { onClickLeftPosion(); });
    onClick("m_pTextCoordinate_2", [this] { onClickRightPosion(); });
}

/// The text ids of one side: name, position, power, then kills, lost, wounded, survivors, traps lost and troops.
struct CMailBattlePlayerCellUI::SideTexts {
    const char* name;
    const char* map;
    const char* fight;
    const char* counts[6];
};

namespace {

// The null at index 4 keeps fillSide from writing the trap line, in step with the null in the
// widget names.
constexpr CMailBattlePlayerCellUI::SideTexts kAttackerTexts = {
    "mail_battlefield_atk_name",
    "mail_battlefield_atk_map",
    "mail_battlefield_atk_fight",
    {"mail_battlefield_atk_des_1_num", "mail_battlefield_atk_des_2_num", "mail_battlefield_atk_des_3_num",
     "mail_battlefield_atk_des_4_num", nullptr, "mail_battlefield_atk_des_6_num"}};
constexpr CMailBattlePlayerCellUI::SideTexts kDefenderTexts = {
    "mail_battlefield_def_name",
    "mail_battlefield_def_map",
    "mail_battlefield_def_fight",
    {"mail_battlefield_def_des_1_num", "mail_battlefield_def_des_2_num", "mail_battlefield_def_des_3_num",
     "mail_battlefield_def_des_4_num", "mail_battlefield_def_des_5_num", "mail_battlefield_def_des_6_num"}};

} // namespace

void CMailBattlePlayerCellUI::refreshUI(const PlayerData& left, const PlayerData& right)
{
    fillSide(m_sides[kLeft], left, kAttackerTexts, true);
    fillSide(m_sides[kRight], right, kDefenderTexts, false);
}

void CMailBattlePlayerCellUI::fillSide(Side& side, const PlayerData& data, const SideTexts& texts, bool left)
{
    // An empty path leaves the picture the layout came with.
    if (const std::string picture = portraitOf(data, left); !picture.empty())
        setImageTexture(side.portrait, picture);
    setText(side.name, texts.name, data.name);
    runShowLongTextAction(side.name);
    if (side.coordinate) {
        // The position is built in two steps: "map_coordinates" is filled with server, x and y,
        // and the result is then set under the side's own map entry, which gives the style.
        const TextInfo& coordinate = TextConfigManager::singleton()->getConfig(texts.map);
        const SSString format = TextConfigManager::singleton()->getText("map_coordinates");
        setStyledText(side.coordinate, coordinate, SSStringForUI(format).format(data.server_id, data.posx, data.posy));
        runShowLongTextAction(side.coordinate);
    }
    setText(side.power, texts.fight, FormatThousandsSeparator(data.power));
    // The order is tied to texts.counts and side.counts: index 4 has to stay the traps, because
    // that is the one the attacker leaves out.
    const uint32_t counts[6] = {data.kill, data.loss, data.injured, data.survival, data.trap_loss, data.amount};
    for (size_t i = 0; i < 6; ++i) {
        if (texts.counts[i] != nullptr)
            setText(side.counts[i], texts.counts[i], getFormatValue(kInFull, counts[i]));
    }
    // Kept outside the check on the coordinate text, so the stored position always matches the
    // data last shown.
    side.x = static_cast<float>(data.posx);
    side.y = static_cast<float>(data.posy);
    side.server = data.server_id;
}

// Uses what the last fillSide stored; until then the position and server are 0.
void CMailBattlePlayerCellUI::onClickLeftPosion()
{
    const Side& side = m_sides[kLeft];
    CMailUI::onMapFocus(side.x, side.y, static_cast<int>(side.server));
}

void CMailBattlePlayerCellUI::onClickRightPosion()
{
    const Side& side = m_sides[kRight];
    CMailUI::onMapFocus(side.x, side.y, static_cast<int>(side.server));
}
