/*
 * Moves frames between a socket and queues, driven by polling. Each PickMsg call tries one read
 * and one send, then hands out at most one message. Incoming bytes gather in m_receiveBuffer until
 * cutFrame turns a whole frame into a message in m_received. Outgoing frames wait in a normal or a
 * priority queue for Process1.
 */
#include "net/CNetClient.h"

#include "net/SSSocket.h"

#include <arpa/inet.h>

namespace {

constexpr size_t kBufferSize = 409'600;
constexpr size_t kPriorityBufferSize = 4096;
constexpr size_t kReadSize = 65'536;
constexpr int kClosedPollsBetweenReports = 130;

bool queue(FrameBuffer& buffer, const void* frame, int length)
{
    const bool isFrame = frame != nullptr && length >= int{wire::kHeaderSize} && wire::frameLength(frame) == length;
    return isFrame && buffer.push(frame, length);
}

} // namespace

CNetClient::CNetClient()
    : m_receiveBuffer(kBufferSize), m_sendBuffer(kBufferSize), m_priorityBuffer(kPriorityBufferSize),
      m_streamBytes(wire::kMaxFrameSize), m_sendStream(m_streamBytes.data(), wire::kMaxFrameSize)
{}

CNetClient::~CNetClient() = default;

void CNetClient::SetHost(const char* host, uint16_t port)
{
    if (host == nullptr || port == 0)
        return;
    m_host = host;
    m_port = port;
}

bool CNetClient::Connect(int timeoutMs)
{
    DisConnect();
    m_socket = SSSocketFactory::singleton()->createSocket();
    if (!m_socket->connect(m_host.c_str(), htons(m_port), timeoutMs, false))
        return false;
    m_status = Status::Connected;
    m_reportCloseAtOnce = true;
    return true;
}

bool CNetClient::DisConnect()
{
    if (!m_socket)
        return false;
    m_socket.reset();
    endStream();
    return true;
}

/// Keeps the frames that arrived whole. No piece of a frame, in either direction, reaches the next connection.
void CNetClient::endStream()
{
    m_status = Status::Closed;
    // Whole frames are saved before the buffer is cleared, so PickMsg can still deliver them after
    // the close.
    while (cutFrame()) {
    }
    m_receiveBuffer.clear();
    // A half-sent frame is still at the front of its queue, so the next connection sends it from
    // its first byte.
    m_halfSent = nullptr;
    m_bytesSent = 0;
}

std::unique_ptr<CMsg> CNetClient::PickMsg()
{
    Process();
    Process1();
    if (reportClose() || m_received.empty())
        return nullptr;
    std::unique_ptr<CMsg> message = std::move(m_received.front());
    m_received.pop_front();
    return message;
}

bool CNetClient::reportClose()
{
    if (!m_socket || m_status != Status::Closed) {
        m_reportCloseAtOnce = true;
        m_closedPolls = 0;
        return false;
    }
    // With m_reportCloseAtOnce off, 130 polls stay silent and the 131st reports. Without a
    // receiver the polls are not counted.
    if (m_eventReceiver == nullptr || (m_closedPolls++ < kClosedPollsBetweenReports && !m_reportCloseAtOnce))
        return false;

    m_reportCloseAtOnce = false;
    m_closedPolls = 0;
    m_eventReceiver->onConnectClose();
    DisConnect();
    return true;
}

void CNetClient::Process()
{
    if (!isConnected())
        return;
    if (const std::span<char> room = m_receiveBuffer.reserve(kReadSize); !room.empty()) {
        const int count = m_socket->recv(room.data(), static_cast<int>(room.size()));
        if (count == ISocket::kClosed)
            return endStream();
        if (count > 0)
            m_receiveBuffer.commit(count);
    }
    // At most one frame is cut per call, so several that arrive together come out over later
    // polls. On corrupt data the socket is closed but kept, which lets reportClose notice it.
    if (!cutFrame() && m_receiveBuffer.isCorrupt()) {
        m_socket->close();
        endStream();
    }
}

bool CNetClient::cutFrame()
{
    const std::string_view frame = m_receiveBuffer.front();
    if (frame.empty())
        return false;
    OnRcvMsg(frame.data(), static_cast<int>(frame.size()));
    // The frame is a view into the buffer, so it is removed only after OnRcvMsg has copied it. A
    // refused frame is dropped too.
    m_receiveBuffer.popFront();
    return true;
}

int CNetClient::OnRcvMsg(const void* frame, int length)
{
    auto message = std::make_unique<CMsg>();
    if (length < 0 || length > int{wire::kMaxFrameSize} || !message->Create(frame, static_cast<uint16_t>(length)))
        return 0;
    m_received.push_back(std::move(message));
    return length;
}

void CNetClient::Process1()
{
    if (!isConnected())
        return;
    // A frame begun from one queue is finished before the other gets a turn; otherwise bytes of
    // two frames would mix in the stream.
    FrameBuffer* source = m_halfSent;
    if (source == nullptr)
        source = m_priorityBuffer.front().empty() ? &m_sendBuffer : &m_priorityBuffer;
    const std::string_view rest = source->front().substr(m_bytesSent);
    if (rest.empty())
        return;

    // If 60 of 100 bytes go out, m_bytesSent becomes 60 and the next call offers the remaining 40.
    // A count of 0 or less changes nothing, so the same bytes are tried again.
    const int count = m_socket->send(rest.data(), static_cast<int>(rest.size()));
    if (count == std::ssize(rest)) {
        source->popFront();
        m_halfSent = nullptr;
        m_bytesSent = 0;
    } else if (count > 0) {
        m_halfSent = source;
        m_bytesSent += count;
    }
}

void CNetClient::ClearMsg()
{
    m_received.clear();
    m_receiveBuffer.clear();
    m_sendBuffer.clear();
    m_priorityBuffer.clear();
    m_halfSent = nullptr;
    m_bytesSent = 0;
    m_closedPolls = 0;
}

// There is one shared stream, so a frame must be passed to SendMsg before this is called again.
CIStream* CNetClient::getIStream()
{
    m_sendStream.reset();
    return &m_sendStream;
}

bool CNetClient::SendMsg(const void* frame, int length, bool)
{
    const bool isCutShort = frame == m_sendStream.buffer() && m_sendStream.error() != CIStream::None;
    if (isCutShort || !queue(m_sendBuffer, frame, length))
        return false;
    // One send is tried at once, but true means only that the frame was queued.
    Process1();
    return true;
}

// Only queues the frame; the next Process1 sends it ahead of normal frames not yet begun.
bool CNetClient::SendFirstMsg(const void* frame, int length)
{
    return queue(m_priorityBuffer, frame, length);
}
