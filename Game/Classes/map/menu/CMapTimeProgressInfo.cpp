/*
 * Fills a row of the march panel from one Data value, which can be done again on the same row. The
 * number of seconds decides whether countdown and arc show and run, while button and icon depend
 * on their own pictures. setBelowText takes over the countdown's text widget afterwards, so it has
 * to follow initData to last.
 */
#include "map/menu/CMapTimeProgressInfo.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "config/map/CClientMapConfig.h"

namespace {

constexpr unsigned kTimeParts = 3;

} // namespace

CMapTimeProgressInfo* CMapTimeProgressInfo::create(const Data& data)
{
    // The layout comes first, because initData works on the widgets that bindController finds in
    // it.
    auto* row = createFromFile<CMapTimeProgressInfo>("ui/collecttime.csb");
    row->initData(data);
    return row;
}

void CMapTimeProgressInfo::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pBtnCollectime, "m_pBtnCollectime");
    find(m_pBtnImage, "m_pBtnImage");
    find(m_pTextCollecttime, "m_pTextCollecttime");
    find(m_pLoadingBar, "LoadingBar_1");
    find(m_pTextCollectname, "m_pTextCollectname");
    find(m_pPanel, "Panel_1");
    find(m_pimgCollectime, "m_pimgCollectime");
}

void CMapTimeProgressInfo::initData(const Data& data)
{
    if (m_pBtnCollectime) {
        // The action is copied into the handler, since `data` is only borrowed for this call.
        if (data.onButton)
            m_pBtnCollectime->onClick([this, onButton = data.onButton] { onButton(m_pBtnCollectime); });
        safeVisible(m_pBtnCollectime, !data.buttonImage.empty());
        if (!data.buttonImage.empty())
            setImageTexture(m_pBtnImage, data.buttonImage);
    }

    safeVisible(m_pTextCollecttime, data.seconds != 0);
    safeVisible(m_pLoadingBar, data.seconds != 0);
    if (data.seconds != 0) {
        if (m_pTextCollecttime) {
            // A row filled again still has its old countdown running; left alone, two actions
            // would write to the same text.
            m_pTextCollecttime->stopAllActions();
            m_pTextCollecttime->runAction(CTimeTextCounterAction::create(data.seconds, 0, kTimeParts));
        }
        if (m_pLoadingBar) {
            m_pLoadingBar->stopAllActions();
            m_pLoadingBar->setColor(data.colour);
            // The arc runs for as many seconds as the text counts, so both end together.
            m_pLoadingBar->runAction(
                CArcLoadingBarProgressAction::create(data.fromPercent, data.toPercent, data.seconds));
        }
    }

    if (m_pTextCollectname) {
        fillText(m_pTextCollectname);
        setString(m_pTextCollectname, data.name);
        runShowLongTextAction(m_pTextCollectname);
    }

    if (m_pPanel && data.onTap)
        m_pPanel->onClick([this, onTap = data.onTap] { onTap(m_pPanel); });

    // A march type without an icon gives null, which hides the image.
    const char* icon = CClientMapConfig::singleton()->getMarchIcon(static_cast<EMarchType>(data.marchType));
    safeVisible(m_pimgCollectime, icon != nullptr);
    if (icon)
        setImageTexture(m_pimgCollectime, icon);
}

void CMapTimeProgressInfo::setBelowText(const std::string& text)
{
    safeVisible(m_pTextCollecttime, true);
    // A countdown still running would overwrite the text on its next step. The arc is left as it
    // is.
    if (m_pTextCollecttime)
        m_pTextCollecttime->stopAllActions();
    setString(m_pTextCollecttime, text);
}
