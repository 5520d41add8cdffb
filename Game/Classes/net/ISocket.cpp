/*
 * Passes a host held in an SSString to the const char* overload.
 */
#include "net/ISocket.h"

#include "base/SSString.h"

bool ISocket::connect(const SSString& host, T_SSPORT port, int timeoutMs, bool keepAlive)
{
    return connect(host.c_str(), port, timeoutMs, keepAlive);
}
