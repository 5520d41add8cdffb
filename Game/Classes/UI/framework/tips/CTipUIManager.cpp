/*
 * Puts each new panel on the detail layer, drops the oldest beyond the limit and restacks the
 * rest. The list holds weak references, since panels remove themselves.
 */
#include "UI/framework/tips/CTipUIManager.h"

#include "Engine/scene/Director.h"
#include "UI/framework/UIManager.h"

using namespace engine;

namespace {

constexpr size_t kMaxPanels = 5;
constexpr float kDropBelowTwoThirds = 20;

} // namespace

CTipUIManager* CTipUIManager::singleton()
{
    static auto* const manager = new CTipUIManager;
    return manager;
}

void CTipUIManager::showTip(const std::vector<TipInfoEx>& entries)
{
    CTipUI* panel = CTipUI::create(entries);
    if (!UIManager::singleton()->addGameUI(panel, UILevel::Detail))
        return;

    // Panels that ended by themselves go first, so the limit counts only those still shown and
    // front() below is alive.
    std::erase_if(m_panels, [](const WeakRef<CTipUI>& old) { return !old || !old->getParent(); });
    m_panels.emplace_back(panel);
    if (m_panels.size() > kMaxPanels) {
        m_panels.front()->removeFromParent();
        m_panels.erase(m_panels.begin());
    }
    stackPanels();
}

void CTipUIManager::stackPanels()
{
    // On a screen 900 high the newest panel stands at 580; if it is 60 high, the next older one
    // stands at 640.
    Vec2 position(winSize().width / 2, winSize().height * 2 / 3 - kDropBelowTwoThirds);
    for (auto panel = m_panels.rbegin(); panel != m_panels.rend(); ++panel) {
        (*panel)->setPosition(position);
        position.y += (*panel)->getContentSize().height;
    }
}
