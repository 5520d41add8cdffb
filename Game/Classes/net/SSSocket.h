#pragma once

#include "net/ISocket.h"

/// ISocket over one of the operating system's sockets.
class SSSocket final : public ISocket {
public:
    SSSocket() = default;
    ~SSSocket() override { closeSocket(); }
    SSSocket(const SSSocket&) = delete;
    SSSocket& operator=(const SSSocket&) = delete;

    using ISocket::connect;
    bool connect(T_SSIP ip, T_SSPORT port, int timeoutMs, bool keepAlive) override;
    bool connect(const char* host, T_SSPORT port, int timeoutMs, bool keepAlive) override;
    bool connect(const addrinfo* list, int timeoutMs, bool keepAlive) override;
    int close() override;
    bool isAvilable() override;
    int send(const void* data, int length) override;
    int recv(void* buffer, int size) override;
    int getLastError() const override { return m_lastError; }
    int getStepError() const override { return m_stepError; }
    /// The peer is not reported.
    bool getIpAndPort(std::string&, uint16_t&) const override { return false; }
    /// send() keeps no copy of its data, so there is never a rest to carry on with.
    bool processSend() override { return isOpen(); }
    bool processRecv() override;

    void noticeSendEvent(SocketEvent event) { notice(event, m_sendRecord, m_sendStart); }
    void noticeRecvEvent(SocketEvent event) { notice(event, m_receiveRecord, m_receiveStart); }
    /// Like close(), but leaves the last error alone when nothing is open.
    void closeSocket();
    void closeSocketEx() { close(); }
    /// Whether errno is anything but "try again later".
    static bool hasError();
    static bool hasIntr();

private:
    bool isOpen() const { return m_descriptor >= 0; }
    /// These three return a SocketStep.
    int open(const addrinfo& address, bool keepAlive);
    int establish(const addrinfo& address, int timeoutMs);
    int waitForConnection(int timeoutMs) const;
    int transferResult(long count);
    void notice(SocketEvent event, TransferRecord& record, uint32_t start);

    int m_descriptor = -1;
    uint32_t m_receiveStart = 0;
    uint32_t m_sendStart = 0;
    TransferRecord m_receiveRecord;
    TransferRecord m_sendRecord;
    int m_lastError = 0;
    int m_stepError = SocketStep::None;
};

class SSSocketFactory final : public ISocketFactory {
public:
    static SSSocketFactory* singleton();
    std::unique_ptr<ISocket> createSocket() override { return std::make_unique<SSSocket>(); }
};
