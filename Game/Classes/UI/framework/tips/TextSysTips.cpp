/*
 * Shows fading notes with a fixed pool of labels that move between a free list and two stacks. A
 * caller takes a label, which handOut puts at the end of a stack, sets its text and has that stack
 * laid out. When the fade ends, a posted release returns the label to the free list, provided its
 * use number is still the same.
 */
#include "UI/framework/tips/TextSysTips.h"

#include "Engine/actions/Actions.h"
#include "Engine/scene/Scheduler.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/UIManager.h"
#include "config/settings/CClientGlobalConfig.h"

using namespace engine;

namespace {

constexpr int kLabelCount = 5;
constexpr double kFadeSeconds = 5.0;
constexpr float kBottomStackHeight = 0.25f;
constexpr float kFontSize = 28;

} // namespace

TextSysTips* TextSysTips::singleton()
{
    static auto* const tips = new TextSysTips;
    return tips->initialize() ? tips : nullptr;
}

bool TextSysTips::initialize()
{
    Widget* layer = UIManager::singleton()->getEffectLayer();
    if (!layer)
        return false;
    if (m_layer.get() != layer) {
        // The layers were made anew, as at a second launch: the notes that stood on the old ones never fade out
        // there, and a release posted for one of them no longer counts.
        for (Labels* stack : {&m_centre, &m_bottom}) {
            for (const Ref<Text>& label : *stack) {
                label->stopAllActions();
                label->removeFromParent();
                // No use has the number 0, as m_useCount is raised before it is given out, so a
                // pending release finds no match.
                label->setUserValue(0);
            }
            m_free.splice(m_free.end(), *stack);
        }
        m_layer = layer;
    }
    const Size screen = layer->getContentSize();
    // Labels are counted across all three lists, so they are made on the first call, and later
    // calls skip the loop.
    while (m_free.size() + m_centre.size() + m_bottom.size() < kLabelCount) {
        const Ref<Text> label = makeRef<Text>("", kFontSize);
        label->setPosition(screen.width * 0.25f, screen.height * 0.25f);
        label->setTextAreaSize({screen.width * 2 / 3, 0});
        label->setAlignment(TextAlign::Center, TextVAlign::Center);
        label->enableOutline(kBlack, 2);
        m_free.push_back(label);
    }
    return true;
}

Text* TextSysTips::handOut(Labels& stack)
{
    // With no free label the stack gives up its own front, the oldest. Splicing within one list
    // just moves the entry: A B C D E becomes B C D E A.
    Labels& source = m_free.empty() ? stack : m_free;
    Widget* layer = UIManager::singleton()->getEffectLayer();
    if (source.empty() || !layer)
        return nullptr;
    stack.splice(stack.end(), source, source.begin());

    Text* label = stack.back();
    label->stopAllActions();
    label->removeFromParent();
    layer->addChild(label);
    label->setOpacity(255);
    label->setContentSize(Label_Default_size);
    label->setUserValue(++m_useCount);

    // The captured stack is a member of a singleton that is never deleted, and the label stays in
    // one of its lists, so both are still valid when the posted call runs.
    const auto postRelease = [this, &stack, label, use = m_useCount] {
        Scheduler::instance().performOnMainThread([this, &stack, label, use] { release(stack, label, use); });
    };
    label->runAction(act::sequence(act::fadeOut(kFadeSeconds), act::call(postRelease)));
    return label;
}

void TextSysTips::release(Labels& stack, Text* label, int64_t use)
{
    if (label->getUserValue() != use)
        return;
    label->removeFromParent();
    // The label joins the free list before it leaves the stack, so a reference holds it
    // throughout.
    m_free.emplace_back(label);
    stack.remove_if([label](const Ref<Text>& entry) { return entry.get() == label; });
}

void TextSysTips::layoutLabel()
{
    layOutStack(m_centre, CClientGlobalConfig::singleton()->EffectTxt);
}

void TextSysTips::layoutBottomLabel()
{
    layOutStack(m_bottom, kBottomStackHeight);
}

void TextSysTips::clearCentre()
{
    while (!m_centre.empty()) {
        Text* label = m_centre.front();
        label->stopAllActions();
        label->removeFromParent();
        // A release already on its way finds the label in another use.
        label->setUserValue(++m_useCount);
        m_free.splice(m_free.end(), m_centre, m_centre.begin());
    }
}

void TextSysTips::layOutStack(const Labels& stack, float heightShare)
{
    const Widget* layer = UIManager::singleton()->getEffectLayer();
    if (!layer)
        return;
    const Size screen = layer->getContentSize();
    float bottom = screen.height * heightShare;
    // Runs from newest to oldest, so the newest note is lowest. With a screen 800 high, a share of
    // 0.25 and labels 50 high, the newest is placed at 225 and the next at 275.
    for (auto label = stack.rbegin(); label != stack.rend(); ++label) {
        const float height = (*label)->getContentSize().height;
        (*label)->setPosition(screen.width / 2, bottom + height / 2);
        bottom += height;
    }
}
