/*
 * Builds the report page of a fight against a monster as one vertical list. The mail's body is
 * parsed into a report, the report is turned into a view, and the rows are filled from that view:
 * title, outcome, the two sides, then an optional note. Along the way it sets the ids that the
 * page's buttons use later.
 */
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/mail/CMailUI.h"
#include "UI/mail/battle/CMailBattlePlayerCellUI.h"
#include "UI/mail/battle/CMailBattleResourceCellUI.h"
#include "UI/mail/battle/CMailBattleTitleCell.h"
#include "UI/mail/battle/CMailMonsterFirstKillResourceCell.h"
#include "UI/mail/battle/CMailMonsterLoseCell.h"
#include "UI/mail/battle/MonsterBattleView.h"
#include "UI/mail/scout/CMailTxtContentCell.h"
#include "base/JsonDocument.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/mail/CMail.h"

void CMailUI::onMonsterExReportDetail(ListUpdate& entry, CMail* mail)
{
    engine::Widget* const page = getPageContainer(entry.level);
    if (page == nullptr)
        return;
    placePage(entry.level, PageFrame::Level2);
    auto* list = engine::create<engine::ListView>(page->getContentSize(), engine::ScrollDirection::Vertical);
    list->setItemsMargin(0);
    list->setItemAlignment(engine::ListView::ItemAlignment::Center);
    page->addChild(list);
    // The list is already on the page here, so a missing mail or an unreadable body leaves an
    // empty page and stops before the ids and buttons are touched.
    if (mail == nullptr)
        return;
    MonsterExBattleReport report;
    if (!base::loadJson(readMailBody(mail->getData()), report))
        return;
    const MonsterBattleView view = readMonsterBattleView(report, mail->getData());

    // onBtnDetail and onBtnRecord send these ids later; with a zero target onBtnRevenge only
    // closes the dialog.
    m_detailId = report.detail_id;
    m_replayId = report.record_id;
    m_revengeTarget = 0;
    safeVisible(m_pPanel1, true);
    safeVisible(m_pButton3, true);
    safeVisible(m_pButton2, false);
    safeVisible(m_pButtonInfo, false);
    // A monster cannot be avenged: nothing of the revenge button shows.
    safeVisible(m_pPanelCost, false);
    safeVisible(m_pTextFight, false);

    CMailBattleTitleCell* const title = CMailBattleTitleCell::create();
    title->setData(view.title);
    title->setShowType(getShowType());
    title->setMail(mail, this);
    title->refreshUI();
    list->pushBackItem(title);

    // A win adds a row only for rewards that exist, so one with neither first-kill rewards nor
    // drops goes straight from the title to the two sides. A defeat shows the monster's level
    // instead.
    if (report.bWin) {
        if (!view.firstKillRewards.empty()) {
            CMailMonsterFirstKillResourceCell* const firstKill = CMailMonsterFirstKillResourceCell::create();
            firstKill->flashUI(view.firstKillRewards);
            list->pushBackItem(firstKill);
        }
        if (!view.drops.empty())
            list->pushBackItem(CMailBattleResourceCellUI::create(view.drops));
    } else {
        CMailMonsterLoseCell* const lose = CMailMonsterLoseCell::create();
        lose->flashUI(view.level);
        list->pushBackItem(lose);
    }
    list->pushBackItem(CMailBattlePlayerCellUI::create(view.attacker, view.defender));
    if (view.saved) {
        CMailTxtContentCell* const note = CMailTxtContentCell::create();
        note->setData(*view.saved);
        note->refreshUI();
        list->pushBackItem(note);
    }
    CWorldTrendManager::singleton()->setMonsterExBattleReport(report);
}
