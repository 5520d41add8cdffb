#pragma once

#include "Engine/core/Geometry.h"
#include "UI/framework/dialog/IUniqueDialog.h"

namespace engine {
class ScrollView;
class Widget;
} // namespace engine

/// The whole world map as a thumbnail that zooms and scrolls, with markers for the view's centre, the player's
/// castle, the league's leader and the other members, and a button per territory. A tap on the thumbnail or a
/// territory flies the world map there while the thumbnail zooms into the point and fades away.
class RurerevMiniMap : public IUniqueDialog<RurerevMiniMap> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/main_list_1.csb";
    static constexpr const char* kThumbnailPath = "ui/map_thumbnail.csb";

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData();

    /// A tap on the thumbnail focuses the point it began at.
    void onAreaClicked(engine::Widget* sender);
    /// Flies to the point at these fractions of the map's width and height.
    void focusPos(float fx, float fy);
    /// Wheel turns away from the player zoom out.
    void onWheelEvent(float scrollY);

    engine::ScrollView* getScrollView() const { return m_scrollView; }
    engine::Node* getThumbnail() const { return m_thumbnail; }
    engine::Widget* getArea() const { return m_pArea; }
    /// The point of the thumbnail area for fractions of the map, and back, clamped to the area.
    engine::Vec2 areaPointOf(engine::Vec2 fraction) const;
    engine::Vec2 fractionOf(engine::Vec2 areaPoint) const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void onClose() override;

private:
    void placeMarkers();
    void placeDominions();
    void placeMembers();
    /// Anchors the dialog at a point of the area, so that it scales about it.
    void anchorAt(engine::Vec2 areaPoint);

    engine::Ref<engine::ScrollView> m_scrollView;
    engine::Node* m_thumbnail = nullptr;
    engine::Widget* m_pArea = nullptr;
    engine::Node* m_pPosCursor = nullptr;
    engine::Node* m_pSelfCursor = nullptr;
    engine::Node* m_pLeaderCursor = nullptr;
    engine::Node* m_pSelfCursor_1 = nullptr;
    std::vector<engine::Node*> m_placed;
};

/// The fraction of the area that a point stands at, clamped to [0, 1] in each direction.
engine::Vec2 clampedAreaFraction(engine::Vec2 point, engine::Size area);
