#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// A decorative event building of the server map, with its picture and name; a tap tells that the event is closed.
class CServerMapEvent : public IBaseUIComponent {
public:
    static CServerMapEvent* create(int eventId);
    /// 0, changing nothing, when the event has no row.
    int refreshUI(int eventId);

    void onClickEvent();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    SimpleCSReader m_plate;
    engine::ImageView* m_pImgBuilding = nullptr;
    engine::Text* m_pTextName = nullptr;
};
