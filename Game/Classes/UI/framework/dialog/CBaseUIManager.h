#pragma once

#include "UI/framework/WidgetTypes.h"
#include "UI/framework/reader/Binding.h"
#include "base/CallbackOwner.h"

/// Manages a layout without being a node itself: only the layout's root goes on screen.
class CBaseUIManager : public CallbackOwner {
public:
    virtual ~CBaseUIManager() = default;

    /// Replaces the layout loaded before. Null on failure.
    engine::Node* LoadUIFile(const std::string& path);
    void removeRootNode();
    bool isAvailable() const { return getRootNode() != nullptr; }
    engine::Node* getRootNode() const { return m_reader.getRootNode(); }

    engine::Node* FindController(const std::string& name) const { return m_reader.FindController(name); }

    /// With `link`, the member goes back to null when the root does.
    template <class Control>
    bool FindControllerAndLinkPtr(const std::string& name, Control** member, bool link = true)
    {
        if (!member)
            return false;
        if (link)
            m_unlinkers.push_back([member] { *member = nullptr; });
        return Finder(m_reader)(*member, name);
    }

    void playUIAnimation(const std::string& group, SimpleCSReader::Callback onEnd = nullptr);
    bool IsAnimationInfoExists(const std::string& group) const { return m_reader.IsAnimationInfoExists(group); }

protected:
    virtual void bindController(const Finder&, const BindByName&, const BindByPtr&) = 0;
    virtual void onTimelineEnded() {}
    virtual void onRootNodeRemoved() {}

    SimpleCSReader m_reader;
    /// Off for a root whose life somebody else decides.
    bool m_removesRoot = true;

private:
    void onRootLeftScene(engine::Node* root);
    void forgetRoot();

    std::vector<std::function<void()>> m_unlinkers;
};
