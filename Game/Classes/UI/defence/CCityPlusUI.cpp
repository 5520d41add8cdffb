/*
 * Fills a list with one cell for each configured city boost, running or not, and shows the
 * player's gold. The dialog looks up whether a boost is running by its type and hands the cell its
 * type, total and time left; the cell then draws itself from its config row and those values. A
 * delayed call makes the cell draw itself again when the time is up, and a click passes its
 * present values on to the detail dialog.
 */
#include "UI/defence/CCityPlusUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/defence/CCityPlusDetail.h"
#include "UI/framework/WidgetUtils.h"
#include "base/Countdown.h"
#include "base/Formatting.h"
#include "base/LongDelay.h"
#include "config/city/CCityPlusConfig.h"
#include "data/defence/CCityPlusManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

using namespace engine;

CCityPlusCell* CCityPlusCell::createCityPlusCell()
{
    return createFromFile<CCityPlusCell>(kLayout);
}

void CCityPlusCell::setRemainTime(int seconds)
{
    // The end is stored as a moment, not as a count, so nothing has to tick: after
    // setRemainTime(300), getRemainTime gives about 200 a hundred seconds later.
    m_endTime = endAfterSeconds(seconds);
}

int CCityPlusCell::getRemainTime() const
{
    return secondsUntil(m_endTime);
}

void CCityPlusCell::bindController(const Finder& find, const BindByName&, const BindByPtr& onClickPtr)
{
    safeVisible(find.get<Node>("m_pTextNum"), false);
    find(m_pImage, "m_pImage");
    find(m_pTextAdd, "m_pTextAdd");
    find(m_pTextExplanation, "m_pTextExplanation");
    find(m_pLayer, "m_pLayer");
    find(m_pLoadingBar, "m_pLoadingBar");
    find(m_pTextTime, "m_pTextTime");
    setTouchEnabled(true);
    onClickPtr(this, [this] { onClick(); });
}

void CCityPlusCell::refreshAfter(int seconds)
{
    m_refresh = callAfterSeconds(seconds, [this] { refreshUI(); });
}

void CCityPlusCell::refreshUI()
{
    const CityPlus* row = CCityPlusConfig::singleton()->getCityPlusData(m_type);
    if (!row || !m_pTextTime || !m_pLoadingBar)
        return;
    setImageTexture(m_pImage, row->Icon);
    setText(m_pTextAdd, "city_plus_ui_plus_name", tableText(row->NameTid));
    setText(m_pTextExplanation, "city_plus_ui_plus_text", tableText(row->TextTid));

    const int left = getRemainTime();
    // Either the time layer or the explanation is visible, not both. With no time left the
    // countdown below is not started.
    safeVisible(m_pLayer, left > 0);
    safeVisible(m_pTextExplanation, left <= 0);
    if (left <= 0)
        return;
    runBoostCountdown(m_pTextTime, m_pLoadingBar, left, m_totalSeconds);
}

void CCityPlusCell::onClick()
{
    CCityPlusDetail::showUI(false, {.type = m_type, .secondsLeft = getRemainTime(), .totalSeconds = m_totalSeconds});
}

CCityPlusUI::CCityPlusUI()
{
    CUserManager::singleton()->RegListener(this);
}

void CCityPlusUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pListView, "m_pListView");
    setText(find.get<Text>("m_pTextInfo"), "city_plus_ui_title");
    // Both the list and the gold label have to be bound before they are filled; initList and
    // updateGold return without effect on a null widget.
    initList();
    find(m_pTextGoldnum, "m_pTextGoldnum");
    updateGold();
}

void CCityPlusUI::initList()
{
    if (!m_pListView)
        return;
    m_pListView->removeAllItems();
    int index = 0;
    for (const CityPlus& row : CCityPlusConfig::singleton()->getAllConfig()) {
        const CityPlusData* running = CCityPlusManager::singleton()->getDataByCityPlusType(row.PlusType);
        const int left = running ? running->secondsLeft() : 0;
        CCityPlusCell* cell = CCityPlusCell::createCityPlusCell();
        // The type, total and time left must be set before refreshUI, which finds the config row
        // by the type and reads both times. A boost that is not running gets 0 for each, and
        // setAllTime turns that total into 1.
        cell->setPlusId(row.PlusType);
        cell->setAllTime(running ? running->totalTime : 0);
        cell->setRemainTime(left);
        cell->refreshAfter(left);
        cell->refreshUI();
        m_pListView->insertItem(cell, index++);
    }
}

void CCityPlusUI::updateGold()
{
    const PlayerUser* player = GetMainPlayer();
    if (!player || !m_pTextGoldnum)
        return;
    setText(m_pTextGoldnum, "main_currency_gold", FormatThousandsSeparator(player->getValue(AttributeNumber::Gold)));
}

void CCityPlusUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IBaseDialog::onMainPlayerAttrChange(attribute);
    if (m_pTextGoldnum)
        updateGold();
}
