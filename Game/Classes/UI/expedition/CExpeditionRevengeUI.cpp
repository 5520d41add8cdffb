/*
 * Shows the revenge list with its ticks and the award boxes, all read from CLaunchExpedition,
 * which also takes the requests for search, award and deletion. Rows hold only a position and look
 * their entry up again on each click, while the dialog keeps ticks by mail id and turns them into
 * positions just before a deletion. List events redraw the table and point events redraw the score
 * with its boxes. The rows need their host set before a tick can reach the dialog.
 */
#include "UI/expedition/CExpeditionRevengeUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/expedition/MatchedPlayerPanel.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/lists/SimpleTable.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "config/display/CLordHeadConfig.h"
#include "config/expedition/CRevengeConfig.h"
#include "data/mail/CMailManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

#include <algorithm>

namespace {

// Has to agree with the size of m_boxes and with the 20 percent that awardBar gives each box.
constexpr int kBoxes = 5;
constexpr int kReadyBoxEffect = 1159;
// Positions from this one on cannot be ticked: isSelected reports them as unticked, selectByIndex
// ignores them and select-all stops before them.
constexpr unsigned kSelectable = 128;

const MSG_REVENGE_INFO* entryAt(unsigned index)
{
    return CLaunchExpedition::singleton()->getRevengeInfoByIndex(index);
}

/// The server's number and, where it is known, its name.
SSString serverText(int serverId)
{
    const SServerInfo* server = CUserManager::singleton()->getServerInfo(serverId);
    return server ? SSStringForUI(SSString("{1} {2}")).format(serverId, server->serverName)
                  : SSStringForUI::fromVariant(serverId).text();
}

} // namespace

// Counts thresholds from the front and stops at the first one not reached, so the list has to
// ascend. With 10, 30, 60, 100, 150 and 45 points, two are reached and the way to the third is 15
// of 30, or 50 percent. That fills 10 of the box's 20 percent, so the bar stands at 50.
AwardBar awardBar(const std::vector<int>& thresholds, uint32_t points)
{
    AwardBar bar;
    while (bar.reached < thresholds.size() && points >= static_cast<uint32_t>(thresholds[bar.reached]))
        ++bar.reached;
    unsigned step = 0;
    if (bar.reached < thresholds.size()) {
        const auto previous = bar.reached == 0 ? 0U : static_cast<unsigned>(thresholds[bar.reached - 1]);
        const auto next = static_cast<unsigned>(thresholds[bar.reached]);
        // The loop ended with points below next and not below previous, so the divisor is above
        // zero. The share is at most 99 percent, which makes the step at most 19: the bar meets a
        // box's mark only when its threshold is reached.
        step = (points - previous) * 100U / (next - previous) / 5U;
    }
    bar.percent = bar.reached * 20U + step;
    return bar;
}

void CRevengeCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pTextLabeltitle, "m_pTextLabeltitle");
    find(m_pTextKill, "m_pTextKill");
    find(m_pTextFight, "m_pTextFight");
    find(m_pTextCost, "m_pTextCost");
    find(m_pCheckBoxCheck, "m_pCheckBoxCheck");
    find(m_pNodeCost, "m_pNodeCost");
    find(m_pButton_1, "Button_1");
    find.get("Image_1");
    fillText(m_pTextCost, CRevengeConfig::singleton()->getResourceCost().second);
    onClick("m_pPanelCheckBox", [this] { onClickSel(); });
    onClick("Button_1", [this] { onClickSearch(); });
    onClick("Image_1", [this] { onViewMail(); });
}

void CRevengeCell::showInfo(unsigned index, bool selected)
{
    // Rows are filled again for other entries, so the state of the last one must not linger when
    // this position has no entry.
    m_revenged = false;
    const MSG_REVENGE_INFO* entry = entryAt(index);
    setVisible(entry != nullptr);
    if (entry) {
        if (const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(entry->head))
            setPicture(m_pImageIcon, head->smallIcon);

        const TextConfigManager& texts = *TextConfigManager::singleton();
        // The label keeps its own configured look; only the colour comes from the win or lose
        // entry.
        TextInfo look = texts.getConfig(ownTextId(m_pTextLabeltitle).view());
        look.color = texts.getConfig(entry->win ? "mail_list_color_win" : "mail_list_color_lose").color;
        look.hasColor = true;
        setStyledText(m_pTextLabeltitle, look,
                      texts.getText(entry->win ? "guild_revenge_labeltitle_win" : "guild_revenge_labeltitle_lose"));

        const SSString target = tableText("guild_revenge_label_target", serverText(entry->server_id),
                                          taggedName(entry->short_l_name, entry->name));
        setStyledText(m_pTextKill, texts.getConfig(ownTextId(m_pTextKill).view()),
                      tableText("mail_type_22_0", entry->title_value_1, entry->title_value_2, target));

        // An entry already revenged shows the fight text in place of the cost. The flag is kept
        // because onClickSearch tests it itself and does not rely on the grey button.
        m_revenged = entry->revenged != 0;
        SetButtonGray(m_pButton_1, m_revenged);
        safeVisible(m_pNodeCost, !m_revenged);
        safeVisible(m_pTextFight, m_revenged);
    }
    if (m_pCheckBoxCheck)
        m_pCheckBoxCheck->setSelected(selected);
    m_index = index;
}

void CRevengeCell::onClickSel()
{
    if (!m_host || !m_pCheckBoxCheck)
        return;
    // The click arrives on the panel around the check box, so the new state is worked out here as
    // the opposite of the one shown.
    const bool on = !m_pCheckBoxCheck->isSelected();
    m_host->selectByIndex(m_index, on);
    m_pCheckBoxCheck->setSelected(on);
}

void CRevengeCell::onClickSearch()
{
    const PlayerUser* self = GetMainPlayer();
    if (m_revenged || !self)
        return;
    const NumberValue& cost = CRevengeConfig::singleton()->getResourceCost();
    const auto attribute = static_cast<AttributeNumber>(cost.first);
    // Having exactly the cost is enough. With less, the player is offered the resource and no
    // request goes out, so the search has to be clicked again after buying.
    if (self->getValue(attribute) < cost.second) {
        CMessageBoxMgr::singleton()->buyResource(attribute);
        return;
    }
    if (const MSG_REVENGE_INFO* entry = entryAt(m_index))
        CLaunchExpedition::singleton()->requestRevengePlayer(entry->mail_id);
}

void CRevengeCell::onViewMail()
{
    const MSG_REVENGE_INFO* entry = entryAt(m_index);
    // The battle report can be gone while its revenge entry is still listed; the player then gets
    // a tip instead.
    if (entry && !CMailManager::singleton()->openMailById(entry->mail_id))
        CSystemTip::showTid("msg_mail_battledetail_delete");
}

CExpeditionRevengeUI::CExpeditionRevengeUI()
{
    CLaunchExpedition::singleton()->RegListener(this);
}

void CExpeditionRevengeUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pLoadingBarBar, "m_pLoadingBarBar");
    find(m_pListViewAll, "m_pListViewAll");
    find(m_pImage_49, "Image_49");
    find(m_pTextRevengesceore, "m_pTextRevengesceore");
    find(m_pTextNonehint, "m_pTextNonehint");
    // Widget names count from 1 and the array from 0: Text_3 belongs to m_boxes[2], and a click on
    // m_pImageOpen3 passes 2.
    for (int n = 1; n <= kBoxes; ++n) {
        AwardBox& box = m_boxes[n - 1];
        const std::string number = std::to_string(n);
        find(box.threshold, "Text_" + number);
        find(box.closed, "m_pImageClose" + number);
        find(box.open, "m_pImageOpen" + number);
        find(box.shadow, "m_pImageShadow" + number);
        find(box.effect, "m_pNode_" + number);
        onClick("m_pImageOpen" + number, [this, n] { onBtnAward(n - 1); });
    }
    onClick("m_pButtonDelall", [this] { onBtnDelete(); });
    onClick("m_pButtonTwo", [this] { onBtnSelAll(); });

    m_table = createTable(
        m_pListViewAll,
        [this] {
            CRevengeCell* cell = CRevengeCell::create();
            cell->setHost(this);
            return cell;
        },
        [] { return CLaunchExpedition::singleton()->getRevengeCount(); },
        [this](CRevengeCell& cell, int index) {
            cell.showInfo(static_cast<unsigned>(index), isSelected(static_cast<unsigned>(index)));
        });
}

void CExpeditionRevengeUI::initControls()
{
    safeVisible(m_pImage_49, m_allSelected);
    const std::vector<int>& thresholds = CRevengeConfig::singleton()->getAwardPoint();
    // Bounded by both sizes, so a configuration with more or fewer thresholds than boxes stays
    // within both arrays.
    for (size_t k = 0; k < thresholds.size() && k < m_boxes.size(); ++k)
        setText(m_boxes[k].threshold, "guild_revenge_rewardscore", thresholds[k]);
    updateScore();
    safeVisible(m_pTextNonehint, CLaunchExpedition::singleton()->getRevengeCount() == 0);
}

void CExpeditionRevengeUI::onExpeditionEvent(E_EXPEDITION_EVENT_TYPE event)
{
    if (event == E_EXPEDITION_EVENT_REVENGE_LIST) {
        // The ticks stay with their entries; a select-all does not take in entries that came since.
        m_allSelected = false;
        safeVisible(m_pImage_49, false);
        updateTableView();
    } else if (event == E_EXPEDITION_EVENT_REVENGE_POINT) {
        updateScore();
    }
}

bool CExpeditionRevengeUI::isSelected(unsigned index) const
{
    const MSG_REVENGE_INFO* entry = entryAt(index);
    // The tick is found by mail id, so it follows its entry when the list shifts. An entry pushed
    // to position 128 or beyond reads as unticked although its id is still kept.
    return index < kSelectable && entry && std::ranges::find(m_ticked, entry->mail_id) != m_ticked.end();
}

void CExpeditionRevengeUI::selectByIndex(unsigned index, bool on)
{
    const MSG_REVENGE_INFO* entry = entryAt(index);
    if (index >= kSelectable || !entry)
        return;
    // Removing the id first keeps it in the list at most once, even when an entry is ticked twice.
    std::erase(m_ticked, entry->mail_id);
    if (on)
        m_ticked.push_back(entry->mail_id);
    else
        m_allSelected = false;
}

// Translates ticks into positions at the moment of the call. If the mails are 7, 8, 9 and only 9
// is ticked, bit 2 is set; after a new entry arrives in front, it is bit 3. With select-all on,
// the bits are set without looking at the ticks, which is why unticking a row has to clear that
// flag.
CLaunchExpedition::Selection CExpeditionRevengeUI::selection() const
{
    CLaunchExpedition::Selection bits;
    if (m_allSelected)
        return bits.set();
    for (unsigned i = 0; i < kSelectable; ++i)
        bits[i] = isSelected(i);
    return bits;
}

// The request names no box, so the index is not used. Nothing is redrawn here; the boxes change
// when updateBox next runs, as on a point event.
void CExpeditionRevengeUI::onBtnAward(int)
{
    CLaunchExpedition::singleton()->requestAward();
}

void CExpeditionRevengeUI::onBtnSelAll()
{
    m_allSelected = !m_allSelected;
    // The ticks are filled besides the flag, so that the rows draw as ticked and the others stay
    // chosen when one is unticked later.
    m_ticked.clear();
    if (m_allSelected) {
        const auto& entries = CLaunchExpedition::singleton()->getRevengeInfoVec();
        for (size_t i = 0; i < entries.size() && i < kSelectable; ++i)
            m_ticked.push_back(entries[i].mail_id);
    }
    safeVisible(m_pImage_49, m_allSelected);
    updateTableView();
}

void CExpeditionRevengeUI::onBtnDelete()
{
    // Taken before the reset below, since selection reads both the ticks and the flag.
    const CLaunchExpedition::Selection chosen = selection();
    m_ticked.clear();
    m_allSelected = false;
    safeVisible(m_pImage_49, false);
    CLaunchExpedition::singleton()->deleteRevenge(chosen);
    // The rows that moved up are drawn again without ticks, also when nothing was deleted.
    updateTableView();
}

void CExpeditionRevengeUI::updateTableView()
{
    safeVisible(m_pTextNonehint, CLaunchExpedition::singleton()->getRevengeCount() == 0);
    // The table exists only once bindController has run.
    if (m_table)
        m_table->reloadDataInPlace();
}

void CExpeditionRevengeUI::updateScore()
{
    fillText(m_pTextRevengesceore, CLaunchExpedition::singleton()->getRevengePoint());
    updateBox();
}

void CExpeditionRevengeUI::updateBox()
{
    const CLaunchExpedition& expedition = *CLaunchExpedition::singleton();
    const AwardBar bar = awardBar(CRevengeConfig::singleton()->getAwardPoint(), expedition.getRevengePoint());
    setProgress(m_pLoadingBarBar, bar.percent);
    // The progress is used as the number of boxes already taken, and boxes are claimed in order.
    // With 3 reached and 1 claimed, box 0 shows its shadow, box 1 is open, box 2 is closed in
    // colour, and boxes 3 and 4 are closed and grey.
    const auto claimed = static_cast<unsigned>(expedition.getRewardProgress());
    for (unsigned j = 0; j < m_boxes.size(); ++j) {
        AwardBox& box = m_boxes[j];
        const bool reached = j < bar.reached;
        const bool next = reached && j == claimed;
        const bool taken = reached && j < claimed;
        safeVisible(box.closed, !next && !taken);
        SetSpriteGray(box.closed, !reached);
        safeVisible(box.open, next);
        safeVisible(box.shadow, taken);
        SetSpriteGray(box.open, false);
        SetSpriteGray(box.shadow, false);
        if (!box.effect)
            continue;
        if (!next)
            box.effect->removeAllChildren();
        else if (box.effect->getChildrenCount() == 0)
            IEffect::createFromID(kReadyBoxEffect, box.effect);
    }
}
