/*
 * Calls Java methods on the host, in classes whose names are the DeviceID pack path followed by
 * "url" or "col".
 */
#include "app/host/OpenUrl.h"

#include "Engine/platform/Host.h"
#include "app/host/DeviceID.h"

#include <cstring>

void OpenUrl::open_url(const char* address)
{
    if (address)
        engine::callHost({DeviceID::getJniPackPath() + "url", "openUrl", "(Ljava/lang/String;)V"},
                         {std::string(address)});
}

void OpenUrl::setClipboard(const char* text)
{
    if (!text)
        return;
    // The text crosses as raw bytes without its terminator, so an empty string still makes the
    // call, with an empty array.
    const std::vector<uint8_t> bytes(text, text + std::strlen(text));
    engine::callHost({DeviceID::getJniPackPath() + "col", "setClipboard", "([B)V"}, {bytes});
}

const char* OpenUrl::getClipboard()
{
    // Keeps the returned pointer valid after the return. An answer that holds no string leaves the
    // text of the previous call in place.
    static std::string clipboard;
    const auto answer =
        engine::Host::current().call({DeviceID::getJniPackPath() + "col", "getClipboard", "()Ljava/lang/String;"}, {});
    if (!answer)
        return nullptr;
    if (const auto* text = std::get_if<std::string>(&*answer))
        clipboard = *text;
    return clipboard.c_str();
}
