#pragma once

#include "UI/framework/component/CellTemplate.h"

#include <functional>
#include <string>
#include <vector>

/// How a hero list shows its heroes.
enum class HeroCampsiteType : int { Normal = 0, Simple = 1, Handbook = 2 };

/// The state of the hero that a cell is made for.
enum class HeroType : int {
    /// Owned.
    Open = 0,
    /// Not owned, still collecting chips.
    Lock = 1,
    Handbook = 2,
    /// Not owned, with the chips to be recruited.
    Readiness = 3,
};

/// One hero's tile in a hero list, loaded from its own layout. Each class stands for a pair of list view and hero
/// state; `HeroCellFactory` makes them. A tap does the cell's own action and then tells the list.
class HeroCell : public CellTemplate<HeroCell> {
public:
    using ClickedCallback = std::function<void(int heroId)>;
    using WidgetCallback = std::function<void(engine::Widget*)>;

    virtual void setClickedCallback(ClickedCallback callback) { m_onClicked = std::move(callback); }
    /// Hands the tutorial a control of the cell's layout, named by the first part.
    virtual bool getWidgetAsync(const std::vector<std::string>& parts, const WidgetCallback& callback);
    /// Stores the id first, whatever the cell then shows of it.
    virtual void setHeroID(int heroId) { m_heroId = heroId; }

    int getHeroID() const { return m_heroId; }
    HeroType getHeroType() const { return m_heroType; }
    HeroCampsiteType getCampsiteType() const { return m_campsiteType; }

protected:
    HeroCell(HeroType type, HeroCampsiteType view) : m_heroType(type), m_campsiteType(view) {}

    /// Builds a cell of class `T`; one whose layout did not load is empty.
    template <class T>
    static T* make()
    {
        return create<T>();
    }

    /// Tells the list of the tap.
    virtual void _onCallback();

    int m_heroId = 0;

private:
    const HeroType m_heroType;
    const HeroCampsiteType m_campsiteType;
    ClickedCallback m_onClicked;
};

/// The star pictures that a layout names in a node's custom property, "full;half". One name serves as both.
struct StarPictures {
    std::string full;
    std::string half;
};
StarPictures starPicturesOf(const engine::Node* node, bool oneServesBoth);
