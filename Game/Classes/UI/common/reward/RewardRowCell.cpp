/*
 * Holds what the events' claim rows share: it binds the controls, switches the claim marks and
 * passes the places on to the free functions that fill them. A derived row calls bindRow before
 * the rest.
 */
#include "UI/common/reward/RewardRowCell.h"

#include "Engine/widgets/Text.h"
#include "UI/common/reward/RewardPlaces.h"
#include "UI/framework/WidgetUtils.h"

#include <string>

void RewardRowCell::bindRow(const Finder& find, const BindByName& onClick, unsigned places)
{
    find(m_pBtnGo, "m_pBtnGo");
    find(m_pTextReceived, "m_pTextReceived");
    find(m_pReceive, "m_pReceive");
    fillText(find.optional<engine::Text>("m_pTextReceive"));
    // A place that the layout lacks still takes its slot, so reward n stays with place n.
    for (unsigned place = 1; place <= places; ++place)
        m_places.push_back(find.optional<engine::Node>("m_pNodeActivity_icon_" + std::to_string(place)));
    onClick("m_pBtnGo", [this] { clickButton(); });
}

void RewardRowCell::showClaim(bool claimable, bool taken)
{
    safeVisible(m_pBtnGo, claimable);
    safeVisible(m_pTextReceived, taken);
    safeVisible(m_pReceive, !taken);
}

void RewardRowCell::updateItemNode(const std::vector<IDValue>& rewards)
{
    ::updateItemNode(rewards, m_places);
}

void RewardRowCell::cleanItemNode()
{
    ::cleanItemNode(m_places);
}
