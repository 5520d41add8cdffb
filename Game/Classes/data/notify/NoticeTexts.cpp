/*
 * Builds the wording of one notice: the kind picks a text template, and the key picks the values
 * that fill it. What the key means depends on the kind: a building, a science, a trap or a plain
 * number. NotifyMessage::rebuild() calls this for each entry and plans no notice when nothing
 * comes back.
 */
#include "data/notify/NoticeTexts.h"

#include "config/city/CClientBuildingConfigManager.h"
#include "config/city/CTrapConfigManager.h"
#include "config/science/ScienceConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/notify/NotifyMessage.h"
#include "data/science/CScienceManager.h"
#include "data/troops/CTrapManager.h"

std::optional<std::string> noticeText(NoticeKind kind, int32_t key)
{
    TextConfigManager* texts = TextConfigManager::singleton();
    const TextInfo format = texts->getConfig(NotifyMessage::_getNotifyTID(kind));
    switch (kind) {
    case NoticeKind::BuildingWork: {
        const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(key);
        if (!building)
            return std::nullopt;
        // A building without client info still gets its notice, with an empty name.
        const ClientBuildingInfo* look = building->getClientInfo();
        const SSString name = look ? texts->getText(look->name_tid) : SSString();
        return std::string(format.filled(name, building->getLevel()).c_str());
    }
    case NoticeKind::Research: {
        const Science_Info* science = ScienceConfig::singleton()->getScienceInfoByScienceId(key);
        if (!science)
            return std::nullopt;
        return std::string(
            format.filled(texts->getText(science->Tid), CScienceManager::singleton()->getScienceLvBySkillByID(key))
                .c_str());
    }
    // The key is itself the number to print, so there is nothing to look up and no empty result.
    case NoticeKind::Training:
    case NoticeKind::Healing:
        return std::string(format.filled(key).c_str());
    case NoticeKind::Traps: {
        const TrapConfig* trap = CTrapConfigManager::singleton()->getTrap(key);
        if (!trap)
            return std::nullopt;
        // The key gives just the name; the count comes from CTrapManager at the time of the call.
        return std::string(
            format.filled(CTrapManager::singleton()->getNowCreateNum(), texts->getText(trap->pitfall_name)).c_str());
    }
    // Other kinds use the template unfilled and ignore the key. Energy comes here with key 0.
    default:
        return std::string(format.text.c_str());
    }
}
