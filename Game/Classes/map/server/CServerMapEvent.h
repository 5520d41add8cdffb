#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <functional>

struct CMSG_SYNC_LAND_BATTLE;

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// A decorative event building of the server map, with its picture and name; a tap tells that the event is closed.
/// For the operator's test account a tap also hands the map a sample of land battles to draw.
class CServerMapEvent : public IBaseUIComponent {
public:
    using ShowBattles = std::function<void(const CMSG_SYNC_LAND_BATTLE&)>;

    static CServerMapEvent* create(int eventId);
    /// What draws the test account's sample battles: the map's, set as it makes the building.
    void setShowBattles(ShowBattles show) { m_showBattles = std::move(show); }
    /// 0, changing nothing, when the event has no row.
    int refreshUI(int eventId);

    void onClickEvent();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    SimpleCSReader m_plate;
    engine::ImageView* m_pImgBuilding = nullptr;
    engine::Text* m_pTextName = nullptr;
    ShowBattles m_showBattles;
};
