#pragma once

#include <cstdint>
#include <memory>
#include <string>

class SSString;
struct addrinfo;

/// Both in network byte order.
using T_SSIP = uint32_t;
using T_SSPORT = uint16_t;

/// The progress of the last send or receive.
struct TransferRecord {
    char* buffer = nullptr;
    int length = 0;
    int done = 0;
    int elapsedMs = 0;
};

enum class SocketEvent { Received = 2, Sent = 3, NothingLeftToReceive = 10, Failed = 11 };

class ISocketEventHandler {
public:
    virtual ~ISocketEventHandler() = default;
    virtual void onSocketEvent(SocketEvent event, TransferRecord* record) = 0;
};

/// The step at which a connection attempt failed. The two `Pending` steps are added to 100 times the system's error.
namespace SocketStep {
enum : int {
    None = 0,
    NoAddressList = -1,
    LookUpFailed = -2,
    ZeroAddress = -3,
    Create = 1,
    KeepAlive = 2,
    SendBufferSize = 3,
    ReceiveBufferSize = 4,
    ReadFlags = 5,
    SetNonBlocking = 6,
    Connect = 7,
    TimedOut = 8,
    WaitFailed = -92,
    NoAnswer = 10,
    PendingAfterWait = 11,
    PendingAtOnce = 12,
    WaitedTooLong = 13,
    Exceptional = 109,
};
} // namespace SocketStep

/// A non-blocking TCP connection. Only connecting blocks: for the time-out, and for any host-name look-up.
class ISocket {
public:
    virtual ~ISocket() = default;

    /// On failure getStepError() says why.
    virtual bool connect(T_SSIP ip, T_SSPORT port, int timeoutMs, bool keepAlive) = 0;
    virtual bool connect(const char* host, T_SSPORT port, int timeoutMs, bool keepAlive) = 0;
    virtual bool connect(const SSString& host, T_SSPORT port, int timeoutMs, bool keepAlive);
    /// Tries the first entry only.
    virtual bool connect(const addrinfo* list, int timeoutMs, bool keepAlive) = 0;
    virtual int close() = 0;
    /// Closes the socket when it finds the connection gone.
    virtual bool isAvilable() = 0;

    /// The bytes moved; 0 when none can be now; kClosed; or a negated system error.
    virtual int send(const void* data, int length) = 0;
    virtual int recv(void* buffer, int size) = 0;
    static constexpr int kClosed = -1;

    /// The system error at the time of the last close.
    virtual int getLastError() const = 0;
    virtual int getStepError() const = 0;
    virtual bool getIpAndPort(std::string& ip, uint16_t& port) const = 0;

    /// Carry on with the last transfer and tell the event handler. False when the connection is gone.
    virtual bool processSend() = 0;
    virtual bool processRecv() = 0;
    void setEventHandler(ISocketEventHandler* handler) { m_eventHandler = handler; }

protected:
    ISocketEventHandler* m_eventHandler = nullptr;
};

class ISocketFactory {
public:
    virtual ~ISocketFactory() = default;
    virtual std::unique_ptr<ISocket> createSocket() = 0;
};
