/*
 * Joins the network client to the code that handles messages. A received frame goes from
 * onMessage() through dispatch() to the handlers bound to its id, while sending packs a message
 * into the client's one stream between beginSend() and finishSend(). A dropped connection comes
 * back through onConnectClose() and is passed on to the listeners.
 */
#include "net/MessageSubject.h"

#include "Engine/core/Log.h"
#include "Engine/core/MissingResources.h"
#include "net/CNetClient.h"

#include <string>

MessageSubject* MessageSubject::singleton()
{
    // Never destroyed: other singletons unregister at exit, in any order.
    static auto* const hub = new MessageSubject;
    return hub;
}

MessageSubject::MessageSubject() : m_client(std::make_unique<CNetClient>())
{
    m_client->setEvent(this);
}

// Defined here because the unique_ptr needs the complete CNetClient, which the header only
// declares.
MessageSubject::~MessageSubject() = default;

void MessageSubject::registerListener(uint32_t id, const CallbackOwner* owner, RawHandler handler)
{
    m_handlers[id].bind(owner, std::move(handler));
}

void MessageSubject::unregisterListener(const CallbackOwner* owner)
{
    if (owner == nullptr)
        return;
    for (auto& [id, handlers] : m_handlers)
        handlers.unbind(owner);
}

std::vector<uint16_t> MessageSubject::handledIds() const
{
    std::vector<uint16_t> ids;
    for (const auto& [id, handlers] : m_handlers) {
        // unregisterListener() unbinds handlers but leaves the id's entry, so an entry may be
        // empty.
        if (!handlers.empty())
            ids.push_back(static_cast<uint16_t>(id));
    }
    return ids;
}

CIStream& MessageSubject::beginSend()
{
    return *m_client->getIStream();
}

bool MessageSubject::finishSend(const CIStream& stream)
{
    return m_client->SendMsg(stream.buffer(), stream.position());
}

void MessageSubject::onMessage(const CMsg* message)
{
    if (message == nullptr)
        return;
    // Restored afterwards, so that a handler that calls onMessage() itself still finds its own
    // message in getMessage() when the inner call returns.
    const CMsg* const outer = std::exchange(m_currentMessage, message);
    dispatch(message->data());
    m_currentMessage = outer;
}

void MessageSubject::dispatch(const char* frame)
{
    // The id lies behind the length in the header, so a frame shorter than a header is dropped
    // before the id is read.
    if (frame == nullptr || wire::frameLength(frame) < wire::kHeaderSize)
        return;
    const uint16_t id = wire::frameId(frame);
    if (const auto found = m_handlers.find(id); found != m_handlers.end() && !found->second.empty())
        found->second.notify(frame);
    else
        reportUnhandled(id);
}

void MessageSubject::reportUnhandled(uint16_t id)
{
    // A manager that is never created misses its pushes without a word; this is where that shows.
    if (m_ignored.contains(id) || !m_reported.first(std::to_string(id)))
        return;
    engine::log("message %u has no handler; its frames are dropped", static_cast<unsigned>(id));
    engine::MissingResources::report("message", std::to_string(id));
}

void MessageSubject::disconnect()
{
    m_client->ClearMsg();
    m_client->DisConnect();
}

void MessageSubject::onConnectClose()
{
    notifyListeners(&IMessageListener::onConnectClose);
}

void MessageSubject::onSystemEvent(uint32_t first, uint32_t second, uint32_t third)
{
    bool handled = false;
    // Once one observer returns true, the short circuit skips the call for those after it.
    m_systemObservers.forEachListener(
        [&](MessageObserver& observer) { handled = handled || observer.handleSystemEvent(first, second, third); });
}
