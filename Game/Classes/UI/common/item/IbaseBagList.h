#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <functional>
#include <string>

/// What a list of things the player can own asks of each icon in it, whatever the icon shows: an item, an attribute
/// or a piece of equipment. Holders pick the icon by id (see `BagIconKind`) and fill it through these four.
class IbaseBagList : public IBaseUIComponent {
public:
    using ClickHandler = std::function<void(int)>;

    virtual void setItemID(int id) = 0;
    virtual void setItemCount(int count) = 0;
    /// Replaces the tap handler; an empty one brings back the icon's own tap.
    virtual void setClickedFun(ClickHandler handler) = 0;
    /// The display name of what is shown; empty when there is none.
    virtual std::string getName() = 0;
};

/// Which icon shows an id. It goes by the id's range alone, whatever a record's kind says.
enum class BagIconKind { Attribute, None, Item, Equipment };

constexpr int kLastAttributeIconId = 61;
constexpr int kNoIconId = 62;
constexpr int kLastItemIconId = 100000;

constexpr BagIconKind bagIconKind(int id)
{
    if (id <= kLastAttributeIconId)
        return BagIconKind::Attribute;
    if (id == kNoIconId)
        return BagIconKind::None;
    return id <= kLastItemIconId ? BagIconKind::Item : BagIconKind::Equipment;
}

/// The icon for an id, given the id and a count of 0 (which hides the count); null for the id that has none.
IbaseBagList* createBagIcon(int id);
