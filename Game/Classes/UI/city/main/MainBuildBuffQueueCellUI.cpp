/*
 * Shows one running boost with a countdown, a draining bar and a timer that hides the time when it
 * is over. initData can be called again on the same cell, so it stops the actions and the timer of
 * the previous fill before it starts new ones. Taps on the button and on the background both end
 * in the callback given with the last fill.
 */
#include "UI/city/main/MainBuildBuffQueueCellUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"

#include <cstdint>

using namespace engine;

namespace {

/// Longer boosts hide their time when the two days are over and the next refill shows it again.
constexpr int kLongestHideDelay = 172'800;
constexpr unsigned kThreeTimeParts = 3;

} // namespace

MainBuildBuffQueueCellUI::MainBuildBuffQueueCellUI()
{
    // One timer serves the cell for its whole life; initData pauses and restarts it with each
    // fill.
    m_hideTime = DelayCaller::create([this](int) { safeVisible(m_pTextTime, false); });
}

MainBuildBuffQueueCellUI* MainBuildBuffQueueCellUI::createCell()
{
    return createFromFile<MainBuildBuffQueueCellUI>(SB_CCB_FILE_MAIN_QUEUE_BUILD_BUFF_CELL);
}

void MainBuildBuffQueueCellUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    if (auto* background = find.get<ImageView>("Image_1"))
        background->setTouchEnabled(true);
    find(m_pLoadingBarBlue, "m_pLoadingBarBlue");
    if (m_pLoadingBarBlue)
        m_pLoadingBarBlue->setPercent(0);
    find(m_pImgIcon, "m_pImgIcon");
    find(m_pTextWork, "m_pTextWork");
    find(m_pTextTime, "m_pTextTime");
    onClick("m_pBtnFree", [this] { onClickButton(); });
    onClick("Image_1", [this] { onClickButton(); });
}

void MainBuildBuffQueueCellUI::initData(const Stu_BuildBuffCfg& row, int remaining, int total,
                                        std::function<void()> onTap)
{
    m_onTap = std::move(onTap);
    m_row = row;
    setImageTexture(m_pImgIcon, row.Icon);
    setText(m_pTextWork, "queue_name_0", tableText(row.NameTid));
    runShowLongTextAction(m_pTextWork);

    safeVisible(m_pTextTime, remaining >= 1);
    if (remaining < 1) {
        // A row filled again after its boost ran out shows what a new row would.
        if (m_pTextTime)
            m_pTextTime->stopAllActions();
        if (m_pLoadingBarBlue) {
            m_pLoadingBarBlue->stopAllActions();
            m_pLoadingBarBlue->setPercent(0);
        }
        // Otherwise a hide left from the previous fill would still be pending.
        m_hideTime->pause();
        return;
    }
    if (m_pTextTime) {
        m_pTextTime->stopAllActions();
        m_pTextTime->runAction(CTimeTextCounterAction::create(remaining, 0, kThreeTimeParts));
    }
    if (m_pLoadingBarBlue) {
        // Both come from the server; the difference is taken wide so that no pair of them overflows.
        const int64_t done = int64_t{total} - remaining;
        // With 600 in total and 450 remaining, 150 are done, elapsed is 25 and the bar runs from
        // 75 to 0 in 450 seconds. A total not above the remaining time counts as 1 percent, so the
        // bar starts at 99. Since remaining is at least 1 here, the division is reached only with
        // a total of 2 or more.
        const float elapsed = done < 1 ? 1.f : static_cast<float>(done) / static_cast<float>(total) * 100.f;
        m_pLoadingBarBlue->stopAllActions();
        m_pLoadingBarBlue->runAction(CArcLoadingBarProgressAction::create(100 - elapsed, 0, remaining));
    }
    m_hideTime->pause();
    // The cap comes before the multiplication: 172,800 * 1000 fits an int, while more than
    // 2,147,483 seconds would overflow it.
    m_hideTime->start(std::min(remaining, kLongestHideDelay) * 1000);
}

void MainBuildBuffQueueCellUI::onClickButton()
{
    // Calling an empty std::function throws, so a cell without a callback ignores the tap.
    if (m_onTap)
        m_onTap();
}
