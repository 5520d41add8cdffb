#include "UI/role/RenameRules.h"

#include "app/text/CKeyWords.h"
#include "net/messages/player.h"

#include <algorithm>

std::string cleanTypedName(const std::string& typed)
{
    std::string name = typed;
    std::erase(name, '\n');
    std::erase(name, '\r');
    return CKeyWords::singleton()->filtrateKeywords(name.c_str());
}

int remainingNameBytes(const std::string& name, int maxBytes)
{
    const int64_t left = static_cast<int64_t>(maxBytes) - static_cast<int64_t>(name.size());
    return static_cast<int>(std::clamp<int64_t>(left, 0, maxBytes < 0 ? 0 : maxBytes));
}

NameLength checkNameLength(const std::string& name, int minBytes, int maxBytes)
{
    const auto bytes = static_cast<int64_t>(name.size());
    if (bytes > maxBytes)
        return NameLength::TooLong;
    if (bytes < minBytes)
        return NameLength::TooShort;
    return NameLength::Fits;
}

const char* renameResultTip(int8_t result)
{
    switch (result) {
    case CMSG_CHANGE_NAME_RETURN::Done:
        return "setting_name_msg_ok";
    case CMSG_CHANGE_NAME_RETURN::Illicit:
        return "setting_name_msg_illicit";
    case CMSG_CHANGE_NAME_RETURN::TooLong:
        return "setting_name_msg_long";
    case CMSG_CHANGE_NAME_RETURN::Taken:
        return "setting_name_msg_repeat";
    default:
        return nullptr;
    }
}
