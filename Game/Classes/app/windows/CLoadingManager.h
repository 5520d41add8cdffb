#pragma once

#include "Engine/core/Object.h"
#include "app/reload/IGameReloaded.h"

#include <cstdint>
#include <vector>

namespace engine {
class Node;
}

/// Shows that the game waits for a message, until that message's id is reported. The message pump reports every id
/// that arrives; a caller may also wait for an id that no message has and report it itself. There is no time-out.
class CLoadingManager final : public IGameReloaded {
public:
    static CLoadingManager* singleton();

    /// Blocks the whole screen. Replaces an earlier global wait.
    void setGlobalLoading(uint16_t messageId);
    bool isGlobalMsgType(uint16_t messageId) const { return m_globalId == messageId; }

    /// Puts a spinner over the node. A node waits for one id at a time: a second is ignored.
    void addListener(engine::Node* node, uint16_t messageId);
    bool isWaiting(const engine::Node* node) const;

    /// Ends every wait for the id.
    void onMsg(uint16_t messageId);
    /// Ends the nodes' waits only.
    void onNormalLoading(uint16_t messageId);

    void OnGameReloaded() override;

private:
    struct MsgListener {
        uint16_t messageId = 0;
        engine::WeakRef<engine::Node> node;
        engine::WeakRef<engine::Node> indicator;
    };
    static constexpr uint16_t kNoWait = 0;

    CLoadingManager();

    void addObject(engine::Node* node, uint16_t messageId);
    static engine::Node* showIndicator(engine::Node* node);
    static void bindObjAndLoding(engine::Node* node, engine::Node* indicator);
    static void doLoadingEnd(const MsgListener& wait);
    void endGlobalWait();

    uint16_t m_globalId = kNoWait;
    std::vector<MsgListener> m_waits;
};
