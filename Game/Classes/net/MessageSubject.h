#pragma once

#include "Engine/core/SaidOnce.h"
#include "base/CallbackList.h"
#include "base/VectorRegister.h"
#include "net/INetEvent.h"
#include "net/MessageMapManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class CIStream;
class CMsg;
class CNetClient;

/// Hears of a dropped connection.
class IMessageListener {
public:
    virtual ~IMessageListener() = default;
    virtual void onConnectClose() = 0;
};

/// The message hub: owns the network client, sends messages, and hands each received one to the handlers that
/// owners registered for its id, in registration order. Registrations survive a reconnect and end with their owner.
///
///     hub->registerListener(this, &ItemManager::onItemInfo);     // void onItemInfo(const CMSG_ITEM_INFO&)
///     hub->registerListener<CMSG_USERINFO_RETURN>(this, [this](const auto&) { refresh(); });
///     sendMessage(request);
class MessageSubject final : public INetEvent, public VectorRegister<IMessageListener> {
public:
    using RawHandler = std::function<void(const char* frame)>;

    static MessageSubject* singleton();
    CNetClient* getNetClient() const { return m_client.get(); }

    /// An owner has one handler for an id; another replaces it in place.
    void registerListener(uint32_t id, const CallbackOwner* owner, RawHandler handler);

    template <class T, class Handler>
    void registerListener(const CallbackOwner* owner, Handler handler)
    {
        if constexpr (requires { handler.target_type(); }) {
            if (!handler)
                return registerListener(T::kId, owner, nullptr);
        }
        registerListener(T::kId, owner, [handler = std::move(handler)](const char* frame) mutable {
            const T message = T::fromFrame(frame);
            handler(message);
        });
    }

    template <class Owner, class Class, class Result, class T>
    void registerListener(Owner* owner, Result (Class::*method)(const T&))
    {
        registerListener<T>(owner, [owner, method](const T& message) { (owner->*method)(message); });
    }

    /// Removes the owner's handlers for every id.
    void unregisterListener(const CallbackOwner* owner);

    /// The ids that have a handler now, ascending.
    std::vector<uint16_t> handledIds() const;

    /// A message too large for a frame, or for the send buffer, is dropped; the answer says whether it went out.
    template <class T>
    bool sendMessage(const T& message)
    {
        CIStream& stream = beginSend();
        message.packData(stream);
        return finishSend(stream);
    }

    /// Calls the handlers of the message's id. The first frame of an id that nothing handles is logged, and
    /// recorded as a missing resource (which fails a test), unless the id is ignored on purpose.
    void onMessage(const CMsg* message);
    /// The same for a bare frame.
    void dispatch(const char* frame);
    /// Declares that the game drops frames of this id on purpose: the server sends them, but nothing here uses them.
    template <class T>
    void ignoreMessage()
    {
        ignoreMessage(T::kId);
    }
    void ignoreMessage(uint16_t id) { m_ignored.insert(id); }
    /// The message being handed out by onMessage(); null at other times.
    const CMsg* getMessage() const { return m_currentMessage; }

    /// Closes the connection and drops whatever is queued. Listeners are not told.
    void disconnect();
    void onConnectClose() override;

    void regSystemEventObserver(MessageObserver* observer) { m_systemObservers.RegListener(observer); }
    void delSystemEventObserver(MessageObserver* observer) { m_systemObservers.UnRegListener(observer); }
    /// Offers the event to each observer until one handles it.
    void onSystemEvent(uint32_t first, uint32_t second, uint32_t third);
    MessageMapManager& messageMap() { return m_messageMap; }

private:
    MessageSubject();
    ~MessageSubject() override;

    CIStream& beginSend();
    bool finishSend(const CIStream& stream);

    std::unique_ptr<CNetClient> m_client;
    void reportUnhandled(uint16_t id);

    std::map<uint32_t, CallbackList<const char*>> m_handlers;
    std::set<uint16_t> m_ignored;
    /// The ids said to have no handler: once a run each.
    engine::SaidOnce m_reported;
    const CMsg* m_currentMessage = nullptr;
    VectorRegister<MessageObserver> m_systemObservers;
    MessageMapManager m_messageMap;
};

/// Sends a message to the game server.
template <class T>
void sendMessage(const T& message)
{
    MessageSubject::singleton()->sendMessage(message);
}
