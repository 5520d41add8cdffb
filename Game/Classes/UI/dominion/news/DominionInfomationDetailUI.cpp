/*
 * Turns one news entry of a territory into a sentence, an icon and an age, and sizes the cell to
 * the sentence. Both initData and measure first bring the cell back to its layout's look and then
 * call present, which parses the entry's JSON and picks the record form or the quiet form. The
 * wording of records is in dominionNewsLine, which touches no widget. The cell keeps the type,
 * content and report id of the entry it shows last, and its two buttons work from these. The
 * restore step must come before present, since the new size is computed from the current one.
 */
#include "UI/dominion/news/DominionInfomationDetailUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/dominion/DominionInfomationShareUI.h"
#include "UI/framework/WidgetUtils.h"
#include "base/Formatting.h"
#include "base/JsonDocument.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/dominion/DominionInfomationConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/chat/ChatShareWriter.h"
#include "data/dominion/DominionInfomationManager.h"
#include "data/mail/CMailManager.h"
#include "net/messages/leagueBattle.h"

#include <utility>

namespace {

/// Which confirmation the share pop-up gives: a report's.
constexpr int kReportTip = 1;

// An id below the offset names no computer's league. The test also keeps the unsigned subtraction
// from wrapping; an id of offset + 3 looks up entry 3.
const DominionNpcConfigData* npcLeague(const base::JsonReader& record, std::string_view key)
{
    const uint64_t id = record.getUInt64(key);
    if (id < kNpcLeagueIdOffset)
        return nullptr;
    return CDominionNpcConfig::singleton()->getinfo(id - kNpcLeagueIdOffset);
}

/// A league's name as the record gives it, or that of the computer's league that it names instead.
std::string leagueName(const base::JsonReader& record, std::string_view nameKey, std::string_view npcKey,
                       std::string* leaderName = nullptr)
{
    // A name in the record wins. The leader is written only when a computer's league is found, so
    // the caller's value survives otherwise.
    std::string name = record.getString(nameKey);
    if (!name.empty())
        return name;
    if (const DominionNpcConfigData* npc = npcLeague(record, npcKey)) {
        name = tableText(npc->LeagueName).AsStdString();
        if (leaderName)
            *leaderName = tableText(npc->LeagueLeader).AsStdString();
    }
    return name;
}

} // namespace

DominionNewsLine dominionNewsLine(DominionLatestType type, const base::JsonReader& record,
                                  const std::string& dominionName)
{
    using enum DominionLatestType;
    // The order of the values is that of the placeholders in each text, so it differs by kind: a
    // victory gives the attacker first, a victory over a neutral territory gives the territory
    // first.
    DominionNewsLine line;
    const auto attacker = [&](std::string* leader = nullptr) {
        return leagueName(record, "attacker_league_name", "attacker_npc_league_id", leader);
    };
    const auto defender = [&] { return leagueName(record, "defender_league_name", "defender_npc_league_id"); };
    switch (type) {
    case Victory:
        line.textId = "dominion_record_victory";
        line.values = {attacker(), dominionName};
        break;
    case NeutralVictory:
        line.textId = "record_victory_neutral";
        line.values = {dominionName, attacker()};
        break;
    case Defeat:
        line.textId = "dominion_record_fail";
        line.values = {attacker(), defender(), dominionName};
        break;
    case Captured: {
        std::string leader = record.getString("attacker_name");
        // Has to run before the values are listed, because for a computer's league it replaces the
        // leader read from the record.
        const std::string league = attacker(&leader);
        line.textId = "captured_territory";
        line.values = {league, leader, dominionName};
        break;
    }
    case BuildingUpgraded:
        line.textId = "building_upgrade";
        line.values = {record.getString("league_name"), dominionName, std::to_string(record.getInt("level"))};
        // Building news returns here, before the report id is read, so it never offers the detail
        // button.
        return line;
    case BuildingDegraded:
        line.textId = "building_degradation";
        line.values = {dominionName, std::to_string(record.getInt("level"))};
        return line;
    default:
        // An unknown kind gives an empty line with no text id and no detail.
        return {};
    }
    // Without a report there is nothing for the detail button to ask for.
    line.reportId = record.getString("battle_report_id");
    line.hasDetail = !line.reportId.empty();
    return line;
}

DominionInfomationDetailUI* DominionInfomationDetailUI::createCell()
{
    return createFromFile<DominionInfomationDetailUI>("ui/alliance_standings_list.csb");
}

void DominionInfomationDetailUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImgBg, "m_pImgBg");
    find(m_pBtnDetail, "m_pBtnDetail");
    find(m_pTextContent, "m_pTextContent");
    find(m_pTextTime, "m_pTextTime");
    onClick("m_pBtnDetail", [this] { onClickRebortDetail(); });
    onClick("m_pBtnShare", [this] { onClickShare(); });
}

// The first call records the layout's sizes, text, picture and visibility, so it must come before
// anything alters the cell. Each later call puts them back, but only if an entry changed something
// since.
void DominionInfomationDetailUI::takeOrRestoreLayoutLook()
{
    if (!m_layout.taken) {
        m_layout.taken = true;
        m_layout.cell = getContentSize();
        if (m_pTextContent) {
            m_layout.content = m_pTextContent->getContentSize();
            m_layout.contentArea = m_pTextContent->getTextAreaSize();
            m_layout.contentText = m_pTextContent->getString();
        }
        if (m_pImgBg)
            m_layout.picture = m_pImgBg->getPicture();
        m_layout.detailShown = m_pBtnDetail && m_pBtnDetail->isVisible();
        m_layout.timeShown = m_pTextTime && m_pTextTime->isVisible();
        return;
    }
    // Reads the flag and clears it in one step, so two restores in a row do the work once.
    if (!std::exchange(m_changed, false))
        return;
    m_reportId.clear();
    if (m_pTextContent) {
        m_pTextContent->setTextAreaSize(m_layout.contentArea);
        m_pTextContent->setString(m_layout.contentText);
        // The content size goes last, so that it holds whatever setting the area and the text did
        // to it.
        m_pTextContent->setContentSize(m_layout.content);
    }
    if (m_pImgBg && !m_layout.picture.empty())
        setPicture(m_pImgBg, m_layout.picture.c_str());
    safeVisible(m_pBtnDetail, m_layout.detailShown);
    safeVisible(m_pTextTime, m_layout.timeShown);
    if (engine::Node* root = getRootNode())
        root->setContentSize(m_layout.cell);
    setContentSize(m_layout.cell);
    layoutUI();
}

void DominionInfomationDetailUI::initData(const DominionLatestInfo& entry)
{
    takeOrRestoreLayoutLook();
    // The time is set before present, which may hide the label again for a quiet entry.
    setText(m_pTextTime, "tid_chat_main_time", FormateDateFromNow(static_cast<uint32_t>(entry.time)));
    present(entry);
}

float DominionInfomationDetailUI::measure(const DominionLatestInfo& entry)
{
    takeOrRestoreLayoutLook();
    present(entry);
    return getContentSize().height;
}

void DominionInfomationDetailUI::present(const DominionLatestInfo& entry)
{
    // The report id is cleared first, so an entry that cannot be shown does not leave the detail
    // button asking for the previous entry's report.
    m_reportId.clear();
    m_content = entry.content;
    m_type = entry.type;

    const base::JsonDocument json(entry.content);
    if (!json.isParsed()) {
        // The quiet form needs nothing from the record, so it is shown even when the content does
        // not parse. Any other kind then keeps the layout's look.
        if (m_type == DominionLatestType::NotUnderAttack)
            presentQuiet();
        return;
    }
    // Relies on the order of the enum: the record kinds lie together from Victory to
    // BuildingDegraded.
    if (m_type >= DominionLatestType::Victory && m_type <= DominionLatestType::BuildingDegraded)
        presentRecord(json.root());
    else if (m_type == DominionLatestType::NotUnderAttack)
        presentQuiet();
}

bool DominionInfomationDetailUI::presentRecord(const base::JsonReader& record)
{
    const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(record.getInt("dominion_id"));
    // Leaves before m_changed is set, as nothing on the cell has been altered yet.
    if (!dominion || !m_pTextContent)
        return false;
    const DominionNewsLine line = dominionNewsLine(m_type, record, tableText(dominion->TID).AsStdString());
    m_changed = true;
    m_reportId = line.reportId;
    safeVisible(m_pBtnDetail, line.hasDetail);
    setIcon(m_type);
    // A copy, so that filling in the values leaves the shared config entry as it was.
    TextInfo text = TextConfigManager::singleton()->getConfig(line.textId);
    text.text = text.filled(std::vector<SSString>(line.values.begin(), line.values.end()));
    setTextDolayout(text);
    return true;
}

void DominionInfomationDetailUI::presentQuiet()
{
    m_changed = true;
    setIcon(DominionLatestType::NotUnderAttack);
    // A quiet entry carries no territory of its own, so the id comes from the news manager. If it
    // has no config row, the text stays the layout's while the icon is still set.
    const int dominionId = DominionInfomationManager::singleton()->getDominionId();
    if (const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(dominionId)) {
        TextInfo text = TextConfigManager::singleton()->getConfig("not_under_attack");
        text.text = text.filled(std::vector<SSString>{tableText(dominion->TID)});
        setTextDolayout(text);
    }
    safeVisible(m_pBtnDetail, false);
    safeVisible(m_pTextTime, false);
}

void DominionInfomationDetailUI::setIcon(DominionLatestType type)
{
    const char* icon = DominionInfomationConfig::singleton()->getIconFile(static_cast<unsigned>(type));
    // Without an icon for the kind the picture stays as it is.
    if (icon && m_pImgBg)
        setPicture(m_pImgBg, icon);
}

void DominionInfomationDetailUI::setTextDolayout(const TextInfo& text)
{
    if (!m_pTextContent)
        return;
    // Both sizes are read before the text goes in, as the growth is measured against them.
    const engine::Size cell = getContentSize();
    const engine::Size before = m_pTextContent->getContentSize();
    // Keeps the width and lets go of the height, so that the rendered height below follows the
    // wrapped text.
    m_pTextContent->setTextAreaSize({before.width, 0});
    setStyledText(m_pTextContent, text, text.text);
    // The label keeps at least the room that the layout gave it, so that a sentence of one line leaves the cell as
    // the layout has it, whatever a line measures.
    const float height = std::max(before.height, m_pTextContent->getRenderedSize().height);
    m_pTextContent->setContentSize({before.width, height});
    // The cell grows by exactly what the label grows. With a cell of 80 and a label of 30, a text
    // rendered at 50 gives 100, and one rendered at 24 leaves 80. Without the restore between
    // entries, the 100 would be the start for the next one.
    const engine::Size grown{cell.width, cell.height + (height - before.height)};
    // The root node and the cell itself both take the new size before the layout runs again.
    if (engine::Node* root = getRootNode())
        root->setContentSize(grown);
    setContentSize(grown);
    layoutUI();
}

void DominionInfomationDetailUI::onClickRebortDetail()
{
    if (!m_reportId.empty())
        CMailManager::singleton()->requestDetailBattle(m_reportId.c_str(), 0);
}

void DominionInfomationDetailUI::onClickShare()
{
    Stu_DominionInfomationShareUI_Info info;
    info.kind = 0;
    info.mode = kReportTip;
    // Type and content are copied into the callback, so the share text stays that of the tapped
    // entry even if the table reuses this cell for another one meanwhile.
    info.write = [type = m_type, content = m_content](MyEnumShareType, std::string& out) {
        out = createDominionInfomationShare(type, content);
    };
    DominionInfomationShareUI::showUI(false, info);
}
