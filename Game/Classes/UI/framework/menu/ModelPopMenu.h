#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/menu/tModelPopMenuInfo.h"

/// The ring of buttons that pops up around a tapped building or map object. There is a layout for each number of
/// buttons. A tap outside closes it; a tap on a button leaves that to the button's action.
class ModelPopMenu : public IBaseUIComponent {
public:
    using Entries = std::vector<tModelPopMenuInfo>;

    /// `onClose` runs once, when closing starts or the menu leaves the scene; whoever keeps the menu drops it then.
    /// `menuLayoutPrefix` is followed by the number of entries and ".csb".
    static ModelPopMenu* create(std::function<void()> onClose, const Entries& entries, engine::Node* parent = nullptr,
                                const char* cellLayout = nullptr, const char* menuLayoutPrefix = nullptr);
    void init(std::function<void()> onClose, const Entries& entries, const char* cellLayout,
              const char* menuLayoutPrefix);

    /// Fills the cell that is being built; for cell modifiers to call.
    void defaultCellLayout(const tModelPopMenuInfo& entry, engine::Widget* cell);
    void close();

    /// Where callers put the object's name and the like.
    engine::Node* getInfoNode() const { return m_pInfoNode; }
    /// The buttons that can be tapped, in order, and last the area outside.
    const std::vector<engine::Widget*>& getAllWidgetHasFunction() const { return m_tappable; }
    /// Where the cells stand, with their labels, once the menu has opened; in world space. Empty without cells.
    engine::Rect getCellsBox() const;
    /// The same for the panels that callers put into the info node; empty without any.
    engine::Rect getInfoBox() const;
    /// Where each cell with its label, and each panel of the info node, stands on the screen now, as it opens or
    /// closes too: one box each, none while the menu is hidden.
    void addShownBoxes(std::vector<engine::Rect>& boxes) const;
    /// How far up `box` (in world space) must go to stand `gap` clear of each cell at rest and each panel of the info
    /// node that it meets on its way, as a building's countdown that the ring's lower cells would hide; zero where it
    /// meets none.
    float getRiseClearOf(const engine::Rect& box, float gap) const;
    /// How far the ring must move, its cells box first moved by `moved`, to stand `margin` inside `room`. Where it is
    /// taller or wider than the room, its lowest or leftmost cells come first. Zero without cells.
    engine::Vec2 getShortfallIn(const engine::Rect& room, float margin, engine::Vec2 moved = {}) const;
    /// The same for any box.
    static engine::Vec2 shortfallOf(const engine::Rect& box, const engine::Rect& room, float margin);
    /// Draws the ring smaller when it, with its panel, is wider or taller than `room` less `margin` on each side.
    void shrinkToFit(const engine::Rect& room, float margin);

private:
    struct CellControls {
        engine::Text* title = nullptr;
        engine::Node* titlePanel = nullptr;
        engine::ImageView* icon = nullptr;
        engine::ImageView* costIcon = nullptr;
        engine::Text* cost = nullptr;
        engine::Text* owned = nullptr;
        engine::Text* time = nullptr;
    };

    void addCell(const tModelPopMenuInfo& entry, const std::string& cellLayout, engine::Node& slot);
    void bindCell(const Finder& find);
    /// A part of the menu with all that it shows, where it stands once the menu has opened; in world space.
    engine::Rect restBoxOf(engine::Node* part) const;
    void bindBackLayer();
    void reportClosed();

    CellControls m_cell;
    std::vector<engine::Widget*> m_cells;
    std::vector<engine::Widget*> m_tappable;
    engine::Node* m_pInfoNode = nullptr;
    std::function<void()> m_onClose;
    bool m_closing = false;
};
