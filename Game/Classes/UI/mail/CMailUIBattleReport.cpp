/*
 * Builds the level 2 page of a battle report: one vertical list of cells, plus the state of the
 * report bar. The mail's body is read into a report, the report into a view, and the cells are
 * filled from that view from top to bottom: title, loot, league resources, the two sides, the
 * wounded. The bar depends on the report's detail id and on whether the battle can be avenged.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/mail/CMailUI.h"
#include "UI/mail/battle/BattleReportView.h"
#include "UI/mail/battle/CMailBattleLeagueExpeditionUI.h"
#include "UI/mail/battle/CMailBattlePlayerCellUI.h"
#include "UI/mail/battle/CMailBattleResourceCellUI.h"
#include "UI/mail/battle/CMailBattleTitleCell.h"
#include "UI/mail/scout/CMailTxtContentCell.h"
#include "base/JsonDocument.h"
#include "config/text/TextConfigManager.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/mail/CMail.h"
#include "data/mail/ReportKinds.h"
#include "net/messages/expedition.h"

namespace {

/// The report kind of an expedition's battle, which may be avenged.

engine::ListView* addReportList(engine::Widget* page)
{
    auto* list = engine::create<engine::ListView>(page->getContentSize(), engine::ScrollDirection::Vertical);
    list->setItemsMargin(0);
    list->setItemAlignment(engine::ListView::ItemAlignment::Center);
    page->addChild(list);
    return list;
}

void appendText(engine::ListView* list, const TextInfo& text)
{
    CMailTxtContentCell* const cell = CMailTxtContentCell::create();
    cell->setData(text);
    cell->refreshUI();
    list->pushBackItem(cell);
}

} // namespace

void CMailUI::onBattleReportDetail(ListUpdate& entry, CMail* mail)
{
    engine::Widget* const page = getPageContainer(entry.level);
    if (page == nullptr)
        return;
    // Placed first, because addReportList() copies the page's size.
    placePage(entry.level, PageFrame::Level2);
    engine::ListView* const list = addReportList(page);
    // Every build starts from an empty bar, so that nothing of the report shown before (its detail, its revenge)
    // stays on it after a turn to the previous or next mail, or for a report that has no detail.
    m_detailId.clear();
    m_replayId.clear();
    m_revengeTarget = 0;
    safeVisible(m_pPanel1, false);
    safeVisible(m_pButtonInfo, false);
    if (mail == nullptr)
        return;
    BattleReport report;
    // A body that cannot be read leaves an empty list and a hidden bar.
    if (!base::loadJson(readMailBody(mail->getData()), report))
        return;
    const BattleReportView view = readBattleReportView(report, mail->getData());

    m_detailId = report.detail;
    // Without a detail id, both the bar and the detail button stay hidden as set above.
    if (!report.detail.empty()) {
        bool revenge = false;
        if (report.type == battlereport::kExpedition) {
            // An expedition without revenge info is treated like any other battle and gets the
            // plain detail button.
            if (const MSG_REVENGE_INFO* const info =
                    CLaunchExpedition::singleton()->getCurRevengeInfo(mail->getData().id)) {
                m_revengeTarget = mail->getData().id;
                // Before the revenge the cost shows and the button works; once revenged is true,
                // m_pTextFight replaces the cost and the button is disabled and grey.
                safeVisible(m_pPanelCost, !info->revenged);
                safeVisible(m_pTextFight, info->revenged);
                auto* const button = dynamic_cast<engine::Button*>(m_pButton2);
                safeEnableButton(button, !info->revenged);
                SetButtonGray(button, info->revenged);
                revenge = true;
            }
        }
        safeVisible(m_pButton3, false);
        safeVisible(m_pButton2, true);
        // Exactly one of the two shows: the bar when there is revenge info, the detail button when
        // there is none.
        safeVisible(m_pPanel1, revenge);
        safeVisible(m_pButtonInfo, !revenge);
    }

    CMailBattleTitleCell* const title = CMailBattleTitleCell::create();
    title->setData(view.title);
    title->setShowType(getShowType());
    title->setExpedition(view.expedition, view.revengeValue);
    title->setMail(mail, this);
    // Called after the setters, so the cell draws with all its data in place.
    title->refreshUI();
    list->pushBackItem(title);

    if (!view.plunder.empty())
        list->pushBackItem(CMailBattleResourceCellUI::create(view.plunder));
    if (!view.leagueResources.empty()) {
        CMailBattleLeagueExpeditionUI* const league = CMailBattleLeagueExpeditionUI::create();
        league->initUI(view.leagueAttacker, view.leagueResources);
        list->pushBackItem(league);
    }
    if (view.allDied) {
        // Has to follow the block above, which may just have shown this button. The text takes the
        // place of the cell with both sides.
        safeVisible(m_pButtonInfo, false);
        appendText(list, TextConfigManager::singleton()->getConfig("mail_battlefield_alldied"));
    } else {
        list->pushBackItem(CMailBattlePlayerCellUI::create(view.attacker, view.defender));
    }
    // Optional last row, added after either branch.
    if (view.wounded)
        appendText(list, *view.wounded);
}
