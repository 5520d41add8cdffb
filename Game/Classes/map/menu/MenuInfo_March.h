#pragma once

#include "map/menu/MenuInfo_CoordOnly.h"

/// The panel of a march's menu: where it goes, whose it is and how long it still takes.
class MenuInfo_March : public MenuInfo_CoordOnly {
public:
    static MenuInfo_March* create();

    /// Shows the target tile; a march's tile is not bookmarked, so the panel keeps none.
    void setCoord(int x, int y) override;
    /// Writes the owner's name.
    void setName(std::string_view name) override;
    /// The purpose text followed by a countdown.
    void setExpedition(const std::string& textId, int seconds);
    engine::Text* getStatusText() const { return m_pTextExpedition; }
    engine::Text* getNameText() const { return m_pTextName; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pTextExpedition = nullptr;
    engine::Text* m_pTextName = nullptr;
};
