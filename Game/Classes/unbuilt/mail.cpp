#include "base/Unbuilt.h"
#include "data/mail/CBattleReport.h"
#include "data/mail/CMailManager.h"

CMailGroup::CMailGroup() = default;
CMailGroup::~CMailGroup() = default;

void CMailManager::init()
{
    UNBUILT();
}

void CMailManager::reset()
{
    UNBUILT();
}

void CMailManager::onQuickLogin()
{
    UNBUILT();
}

void CMailManager::onFinish(BattleReportFileType, bool, int)
{
    UNBUILT();
}

void CMailManager::loadLocalData()
{
    UNBUILT();
}

int CMailManager::getUnreadCount() const
{
    UNBUILT();
    return 0;
}

void CBattleReport::init()
{
    UNBUILT();
}

void CMailManager::requestBattleReport(const char*, BattleReportFileType)
{
    UNBUILT();
}
