/*
 * Keeps two kinds of wait, both ended by a message id: one global wait, shown by CLoadingUI, and a
 * list of waits tied to nodes, each with its own spinner. addListener() adds to the list or
 * restores a lost spinner, and onMsg() ends whatever waits for the id. Nodes and spinners are held
 * weakly, so either may die before the message comes.
 */
#include "app/windows/CLoadingManager.h"

#include "UI/framework/UIManager.h"
#include "app/reload/GameReloadManager.h"
#include "app/screens/CLoadingCtrl.h"
#include "app/screens/CLoadingUI.h"
#include "net/messages/login.h"

#include <algorithm>

using namespace engine;

CLoadingManager* CLoadingManager::singleton()
{
    static auto* const manager = new CLoadingManager;
    return manager;
}

CLoadingManager::CLoadingManager()
{
    GameReloadManager::getInstance()->Register(this);
}

void CLoadingManager::setGlobalLoading(uint16_t messageId)
{
    m_globalId = messageId;
    CLoadingUI::showUI(false);
}

void CLoadingManager::endGlobalWait()
{
    m_globalId = kNoWait;
    CLoadingUI::closeUI(false);
}

bool CLoadingManager::isWaiting(const Node* node) const
{
    // A wait whose node has died holds a null reference, so a null argument would match it without
    // the first test.
    return node != nullptr &&
           std::any_of(m_waits.begin(), m_waits.end(), [node](auto& wait) { return wait.node.get() == node; });
}

void CLoadingManager::addListener(Node* node, uint16_t messageId)
{
    if (node == nullptr)
        return;
    if (!isWaiting(node))
        return addObject(node, messageId);

    // The spinner goes with the node's parent, which may have been rebuilt since.
    for (MsgListener& wait : m_waits) {
        // A spinner that died or lost its parent counts as not shown and is made anew; a wait for
        // another id is left as it is.
        const bool isShown = wait.indicator && wait.indicator->getParent() != nullptr;
        if (wait.node.get() == node && wait.messageId == messageId && !isShown)
            wait.indicator = showIndicator(node);
    }
}

void CLoadingManager::addObject(Node* node, uint16_t messageId)
{
    // A wait whose node is dead stays while its spinner lives, since the spinner may hang in the
    // parent and must still be removed when the message comes. Entries with neither left are
    // dropped here.
    std::erase_if(m_waits, [](const MsgListener& wait) { return !wait.node && !wait.indicator; });
    m_waits.push_back({messageId, node, showIndicator(node)});
}

Node* CLoadingManager::showIndicator(Node* node)
{
    Node* const indicator = CLoadingCtrl::create();
    bindObjAndLoding(node, indicator);
    return indicator;
}

/// Beside the node rather than in it where possible, so that the spinner is not scaled or clipped with it.
void CLoadingManager::bindObjAndLoding(Node* node, Node* indicator)
{
    if (indicator == nullptr)
        return;
    const Vec2 centre{node->getContentSize().width / 2, node->getContentSize().height / 2};
    Node* const parent = node->getParent();
    // The centre is in the node's own space, (50, 20) for a node of 100 by 40, and goes through
    // world space to reach the parent's.
    indicator->setPosition(parent != nullptr ? parent->convertToNodeSpace(node->convertToWorldSpace(centre)) : centre);
    (parent != nullptr ? parent : node)->addChild(indicator);
}

void CLoadingManager::doLoadingEnd(const MsgListener& wait)
{
    if (wait.indicator)
        wait.indicator->removeFromParent();
}

void CLoadingManager::onMsg(uint16_t messageId)
{
    // With no global wait m_globalId equals kNoWait, so a reported id of 0 would otherwise close
    // the screen's wait.
    if (messageId != kNoWait && messageId == m_globalId)
        endGlobalWait();
    onNormalLoading(messageId);
    // After a reconnect, what the open dialogs show may be out of date.
    if (messageId == CMSG_QUICK_LOGIN_REQUEST::kId)
        UIManager::singleton()->closeAllAutoCloseDialog(true);
}

void CLoadingManager::onNormalLoading(uint16_t messageId)
{
    const auto isEnded = [messageId](const MsgListener& wait) { return wait.messageId == messageId; };
    for (const MsgListener& wait : m_waits) {
        if (isEnded(wait))
            doLoadingEnd(wait);
    }
    // Erased only after the loop, which needs the entries to reach their spinners.
    std::erase_if(m_waits, isEnded);
}

void CLoadingManager::OnGameReloaded()
{
    endGlobalWait();
    for (const MsgListener& wait : std::exchange(m_waits, {}))
        doLoadingEnd(wait);
}
