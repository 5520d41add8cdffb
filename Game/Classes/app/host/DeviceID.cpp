/*
 * Asks the host for facts about the device and keeps each answer in a static string. The getters
 * return pointers into those strings, so a pointer is good only until forgetAnswers or a later
 * refill changes the string.
 */
#include "app/host/DeviceID.h"

#include "Engine/platform/Host.h"

#include <algorithm>

namespace {

const char* keptAnswer(std::string& kept, const char* method)
{
    if (!kept.empty())
        return kept.c_str();
    const auto answer =
        engine::Host::current().call({DeviceID::getJniPackPath() + "identifier", method, "()Ljava/lang/String;"}, {});
    // Null means that the call gave no answer. An answer that is empty or no string yields an
    // empty text instead, and the host is asked again next time.
    if (!answer)
        return nullptr;
    if (const auto* text = std::get_if<std::string>(&*answer))
        kept = *text;
    return kept.c_str();
}

} // namespace

const std::string DeviceID::s_spathJni = "com/jov/android/quennithsaloma/";
std::string DeviceID::s_sDevID;
std::string DeviceID::s_sDevInfo;
std::string DeviceID::s_sLocalCountry;

const std::string& DeviceID::getJniPackPath()
{
    return s_spathJni;
}

const char* DeviceID::getDeviceID()
{
    return keptAnswer(s_sDevID, "getDeviceID");
}

const char* DeviceID::getCountry()
{
    return keptAnswer(s_sLocalCountry, "getCountry");
}

const char* DeviceID::getDeviceInfo()
{
    if (!s_sDevInfo.empty())
        return s_sDevInfo.c_str();
    if (const auto bytes = engine::askHost<std::vector<uint8_t>>({getJniPackPath() + "col", "getDeviceInfo", "()[B"})) {
        // The text ends at the first zero byte, or at the end of the array if there is none. The
        // bytes 'A', ' ', 'B', 0, 'x' become "A B" and then "AB".
        s_sDevInfo.assign(bytes->begin(), std::find(bytes->begin(), bytes->end(), 0));
        std::erase(s_sDevInfo, ' ');
    }
    return s_sDevInfo.c_str();
}

void DeviceID::forgetAnswers()
{
    s_sDevID.clear();
    s_sDevInfo.clear();
    s_sLocalCountry.clear();
}
