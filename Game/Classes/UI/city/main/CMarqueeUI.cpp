/*
 * Scrolls queued notices one at a time. Each notice starts its own animation, and the end of that
 * animation calls play() again for the next one. An empty queue ends the chain and closes the
 * dialog.
 */
#include "UI/city/main/CMarqueeUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

using namespace engine;
using namespace engine::act;

// The speed stays the same for every text length, because the distance is strip plus text. A text
// of 300 on a strip of 600 takes 300 * 6 / 600 + 6 = 9 seconds for 900 units. A strip without
// width gives the bare 6 seconds instead of a division by zero.
float marqueeSeconds(float stripWidth, float textWidth)
{
    return stripWidth > 0 ? textWidth * CMarqueeUI::kSecondsPerStrip / stripWidth + CMarqueeUI::kSecondsPerStrip
                          : CMarqueeUI::kSecondsPerStrip;
}

void CMarqueeUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextContents, "m_pTextContents");
    find(m_pLayerText, "m_pLayerText");
    if (auto* panel = find.get<Widget>("m_pPanel"); panel && panel->isTouchEnabled())
        panel->onClick([this] { onJumpEvent(); });
}

void CMarqueeUI::initData(const ShowData& data)
{
    for (const MarqueeInfo& notice : data.notices)
        pushNotice(notice);
}

void CMarqueeUI::pushNotice(const MarqueeInfo& notice)
{
    m_queue.push(notice);
    // While a chain is running, its next play() picks the notice up, so starting a second one here
    // would cut off the text on screen.
    if (!m_playing) {
        m_playing = true;
        play();
    }
}

void CMarqueeUI::play()
{
    if (m_queue.empty()) {
        _doClose(false);
        return;
    }
    // This reference points into the queue, so the pop has to wait until the last use of the
    // notice.
    const MarqueeInfo& notice = m_queue.front();
    m_currentValue = notice.value;
    setText(m_pTextContents, "ui_msg_notice", notice.text);
    playAnimation();
    m_queue.pop();
}

void CMarqueeUI::playAnimation()
{
    // Without its strip and text the banner cannot scroll; it lets the notice go at once.
    if (!m_pTextContents || !m_pLayerText) {
        // A direct call to play() would find the same notice still at the front and recurse
        // without end; the action lets the pop come first.
        runAction(call(guarded([this] { play(); })));
        return;
    }
    m_pTextContents->stopAllActions();
    // Both widths are read after play() has set the text, since the distance and the time depend
    // on the new text.
    const float stripWidth = m_pLayerText->getContentSize().width;
    const float textWidth = m_pTextContents->getContentSize().width;
    m_pTextContents->setPositionX(stripWidth);
    m_pTextContents->runAction(sequence(moveBy(marqueeSeconds(stripWidth, textWidth), {-(stripWidth + textWidth), 0}),
                                        call(guarded([this] { play(); }))));
}
