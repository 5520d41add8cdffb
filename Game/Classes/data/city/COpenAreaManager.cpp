/*
 * Keeps the number of the highest open area in step with the server and passes each change on to
 * the city screen. The requests change nothing here: the number moves when the server answers,
 * with either the full state or a single opening. Both handlers store it before they touch the
 * screen, so whatever is redrawn can read the new value.
 */
#include "data/city/COpenAreaManager.h"

#include "UI/city/area/COpenAreaUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "config/city/CBuildingAreaConfig.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"

void COpenAreaManager::init()
{
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener<CMSG_OPEN_AREA_INFO>(
        this, [this](const CMSG_OPEN_AREA_INFO& message) { setAreaOpened(message.highestArea); });
    hub->registerListener<CMSG_OPEN_AREA_RETURN>(
        this, [this](const CMSG_OPEN_AREA_RETURN& message) { onSynAreaOpend(message.area); });
}

int COpenAreaManager::getBuildMaxNum(BuildingType type) const
{
    return CBuildingAreaConfig::singleton()->getBuildMaxNum(m_highestArea, type);
}

void COpenAreaManager::sendOpenAreaOpen(int area)
{
    CMSG_OPEN_AREA_REQUEST request;
    request.area = static_cast<int8_t>(area);
    sendMessage(request);
}

void COpenAreaManager::sendGoldOpenArea(int area)
{
    CMSG_GOLD_OPEN_AREA_REQUEST request;
    request.area = static_cast<int8_t>(area);
    sendMessage(request);
}

void COpenAreaManager::setAreaOpened(int highestArea)
{
    // The number is kept even when the city screen is closed. With 3, areas 1, 2 and 3 are
    // updated.
    m_highestArea = highestArea;
    CMainCityUI* city = CMainCityUI::_getDialog();
    if (!city)
        return;
    for (int area = 1; area <= highestArea; ++area)
        city->updateAreaOpen(area);
    city->freshOpenAreaEffect();
}

void COpenAreaManager::onSynAreaOpend(int area)
{
    m_highestArea = area;
    m_areaOpened.notify(area);
    if (CMainCityUI* city = CMainCityUI::_getDialog())
        city->freshOpenAreaEffect();
    COpenAreaUI::closeUI();
}
