#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <vector>

/// The panel in the middle of a world-map ring menu: the tile's coordinates, with buttons that bookmark the tile
/// and share it in chat.
class MenuInfo_CoordOnly : public IBaseUIComponent {
public:
    static MenuInfo_CoordOnly* create();

    /// Shows the tile and lets the bookmark button mark it.
    virtual void setCoord(int x, int y);
    int getTileX() const { return m_tileX; }
    int getTileY() const { return m_tileY; }
    /// The panel's own buttons, which a tap on the map leaves to them.
    const std::vector<engine::Widget*>& getAllWidgetHasFunction() const { return m_tappable; }

    /// What a share in chat of this panel's tile says.
    virtual std::string shareText() const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    /// Stands centred over the menu's object.
    void initController() override;
    /// Opens the share dialog that sends `shareText`.
    virtual void onShare();

    std::vector<engine::Widget*> m_tappable;
    engine::Widget* m_pPanelShare = nullptr;
    engine::Text* m_pTextCoordinate = nullptr;
    int m_tileX = 0;
    int m_tileY = 0;
};
