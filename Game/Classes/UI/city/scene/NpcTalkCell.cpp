/*
 * Fits a talk bubble's frame to its text and works out the sideways step that takes a bubble clear
 * of the buttons beside it. `initController` records the sizes of the loaded layout, and they must
 * be there before a text is fitted, as each fit is reckoned from them.
 */
#include "UI/city/scene/NpcTalkCell.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/text/TextConfigManager.h"

#include <algorithm>
#include <cmath>

namespace {

/// Room that the frame keeps beside the text.
constexpr float kFrameMargin = 30;
constexpr float kWrapMargin = 20;
constexpr float kNarrowest = 10;
constexpr float kExtraHeight = 5;

} // namespace

NpcTalkCell* NpcTalkCell::createCell(const std::string& textId)
{
    auto* cell = createFromFile<NpcTalkCell>("ui/guide_talk.csb");
    cell->refreshUI(textId);
    return cell;
}

void NpcTalkCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pText_talk_1, "m_pText_talk_1");
    onClick("m_pLayer_talk", [this] {
        if (m_onTap)
            m_onTap();
    });
}

// Later fits start from these loaded sizes rather than the current ones, so a new text does not
// add to the growth of the last.
void NpcTalkCell::initController()
{
    if (m_pText_talk_1)
        m_loadedTextSize = m_pText_talk_1->getContentSize();
    if (engine::Node* root = getRootNode())
        m_loadedSize = root->getContentSize();
    setContentSize(m_loadedSize);
    m_widestText = m_loadedSize.width - kFrameMargin;
}

void NpcTalkCell::refreshUI(const std::string& textId)
{
    initText(TextConfigManager::singleton()->getConfig(textId));
}

void NpcTalkCell::initText(const TextInfo& text)
{
    engine::Text* label = m_pText_talk_1;
    if (!label)
        return;
    // Lifts the wrapping left by an earlier text, so that the natural width is measured.
    label->setTextAreaSize({});
    text.applyTo(label);
    engine::Size measured = label->getRenderedSize();
    float widthChange = 0;
    if (measured.width < m_widestText) {
        measured.width = std::max(measured.width, kNarrowest);
        // With a loaded width of 230 the widest text is 200; a text of 120 gives -80 and a bubble
        // 150 wide, which keeps the margin of 30.
        widthChange = std::trunc(measured.width - m_widestText);
    } else {
        // Too wide a text is wrapped and measured anew for its height, while the frame keeps its
        // loaded width.
        label->setTextAreaSize({m_widestText - kWrapMargin, 0});
        text.applyTo(label);
        measured = label->getRenderedSize();
    }
    label->setContentSize(measured);

    // Only growth counts: a text lower than the loaded one does not shrink the frame.
    const float grown = std::trunc(measured.height - m_loadedTextSize.height);
    const engine::Size bubble{m_loadedSize.width + widthChange,
                              m_loadedSize.height + std::max(grown, 0.0F) + kExtraHeight};
    if (engine::Node* root = getRootNode()) {
        root->setContentSize(bubble);
        engine::layOut(root);
    }
    setContentSize(bubble);
}

// Negative steps go left, positive ones right, and 0 means nothing is in the way. On a screen 1000
// wide, a bubble ending at 950 beside a button starting at 900 steps 900 - 4 - 950 = -54.
float bubbleSideStep(const engine::Rect& bubble, const std::vector<engine::Rect>& buttons, float screenWidth)
{
    // The room left between a bubble and a button beside it.
    constexpr float kGap = 4;
    float left = 0;
    float right = 0;
    for (const engine::Rect& button : buttons) {
        // Buttons wholly above or below the bubble do not matter, nor do those at least half the
        // screen wide.
        const bool beside = button.minY() < bubble.maxY() && bubble.minY() < button.maxY();
        if (!beside || button.isEmpty() || button.size.width >= screenWidth / 2)
            continue;
        if (button.center().x > screenWidth / 2)
            left = std::min(left, button.minX() - kGap - bubble.maxX());
        else
            right = std::max(right, button.maxX() + kGap - bubble.minX());
    }
    // When buttons on both sides ask for a step, the one to the left wins.
    return left < 0 ? left : right;
}
