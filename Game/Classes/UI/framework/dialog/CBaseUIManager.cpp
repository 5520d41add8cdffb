/*
 * Loads a layout through the reader, binds its controls and lets go of them again, whether
 * removeRootNode takes the root away or it leaves the scene by other means. Both ways meet in
 * forgetRoot, which clears the reader, nulls the linked members and then calls the hook.
 */
#include "UI/framework/dialog/CBaseUIManager.h"

using namespace engine;

Node* CBaseUIManager::LoadUIFile(const std::string& path)
{
    removeRootNode();
    Node* root = m_reader.Read(path);
    if (root && m_removesRoot)
        root->setOnExitCallback(guarded([this, root] { onRootLeftScene(root); }));
    bindController(Finder(m_reader), BindByName(m_reader), BindByPtr());
    return root;
}

void CBaseUIManager::removeRootNode()
{
    Node* root = getRootNode();
    if (!root || !m_removesRoot) {
        m_reader.Clear();
        return;
    }
    // The root may be all that holds its manager; it lives to the end of the frame.
    root->setOnExitCallback(nullptr);
    root->removeFromParent();
    forgetRoot();
}

void CBaseUIManager::onRootLeftScene(Node* root)
{
    if (root == getRootNode())
        forgetRoot();
}

void CBaseUIManager::forgetRoot()
{
    m_reader.Clear();
    // The list is already empty when the hook runs, so links made by a layout loaded there are
    // kept.
    for (const auto& unlink : std::exchange(m_unlinkers, {}))
        unlink();
    onRootNodeRemoved();
}

void CBaseUIManager::playUIAnimation(const std::string& group, SimpleCSReader::Callback onEnd)
{
    m_reader.PlayAnimation(group, std::move(onEnd));
}
