#pragma once

#include "net/CIStream.h"
#include "net/CMsg.h"
#include "net/FrameBuffer.h"
#include "net/INetEvent.h"
#include "net/ISocket.h"

#include <deque>
#include <memory>
#include <string>

/// The connection to the game server: queues outgoing frames and cuts the incoming bytes into messages.
/// It is polled, and each poll cuts one frame, sends one and hands out one. It never reconnects by itself.
class CNetClient {
public:
    enum class Status { NeverConnected = 0, Connected = 1, Closed = 2 };

    CNetClient();
    ~CNetClient();
    CNetClient(const CNetClient&) = delete;
    CNetClient& operator=(const CNetClient&) = delete;

    /// Ignored for a null host or port 0.
    void SetHost(const char* host, uint16_t port);
    /// Blocks for up to the time-out. After a failure the socket is kept, so that its error codes can be read.
    bool Connect(int timeoutMs);
    /// False when there was no socket.
    bool DisConnect();
    Status GetStatus() const { return m_status; }
    void setEvent(INetEvent* receiver) { m_eventReceiver = receiver; }
    /// Stored only: no byte on the wire depends on it.
    void SetEncrypt(bool encrypt) { m_encrypt = encrypt; }

    /// The per-frame poll. Reports a dropped connection, or else returns the oldest received message, if any.
    std::unique_ptr<CMsg> PickMsg();
    /// One receive step.
    void Process();
    /// One send step.
    void Process1();
    int GetMsgNum() const { return static_cast<int>(m_received.size()); }
    /// Drops everything that is queued in either direction.
    void ClearMsg();

    /// The one send stream, emptied.
    CIStream* getIStream();
    /// Queues a frame, also while disconnected, and takes one send step. False when it is malformed or has no room.
    bool SendMsg(const void* frame, int length, bool unused = true);
    /// Queues a frame ahead of those of SendMsg.
    bool SendFirstMsg(const void* frame, int length);

    /// Queues a received frame and returns its length; 0 when it is refused.
    int OnRcvMsg(const void* frame, int length);
    void OnEstablishSck() { m_status = Status::Connected; }
    void OnCloseSck() { m_status = Status::Closed; }

    int getSocketLastError() const { return m_socket ? m_socket->getLastError() : 0; }
    int getSocketStepError() const { return m_socket ? m_socket->getStepError() : 0; }
    const char* getIp() const { return m_host.c_str(); }
    uint16_t getPort() const { return m_port; }
    bool getIpAndPort(std::string& ip, uint16_t& port) const { return m_socket && m_socket->getIpAndPort(ip, port); }

private:
    bool isConnected() const { return m_socket && m_status == Status::Connected; }
    bool cutFrame();
    void endStream();
    bool reportClose();

    std::unique_ptr<ISocket> m_socket;
    INetEvent* m_eventReceiver = nullptr;
    std::string m_host;
    uint16_t m_port = 0;
    Status m_status = Status::NeverConnected;
    bool m_encrypt = false;

    std::deque<std::unique_ptr<CMsg>> m_received;
    FrameBuffer m_receiveBuffer;
    FrameBuffer m_sendBuffer;
    FrameBuffer m_priorityBuffer;
    /// The buffer whose oldest frame the socket has taken only in part, and how much of it.
    FrameBuffer* m_halfSent = nullptr;
    size_t m_bytesSent = 0;

    /// Whether the next poll that finds the connection closed reports it; otherwise only every so many do.
    bool m_reportCloseAtOnce = false;
    int m_closedPolls = 0;

    std::vector<char> m_streamBytes;
    CIStream m_sendStream;
};
