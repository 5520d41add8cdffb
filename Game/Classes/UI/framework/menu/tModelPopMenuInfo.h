#pragma once

#include "UI/framework/WidgetTypes.h"
#include "config/text/TextInfo.h"

#include <functional>
#include <string>

class ModelPopMenu;
class SimpleCSReader;

/// One button of a ring menu.
struct tModelPopMenuInfo {
    using TapAction = std::function<void(engine::Widget* tapped)>;
    using CellModifier =
        std::function<void(const tModelPopMenuInfo&, ModelPopMenu&, SimpleCSReader& cellReader, engine::Widget* cell)>;

    tModelPopMenuInfo(TextInfo titleText, std::string icon, TapAction action, CellModifier modifier = nullptr)
        : title(std::move(titleText)), iconPath(std::move(icon)), onTap(std::move(action)),
          cellModifier(std::move(modifier))
    {}

    TextInfo title;
    TextInfo timeText;
    TextInfo ownedText;
    TextInfo costText;
    std::string iconPath;
    /// Empty hides the icon beside the cost.
    std::string costIconPath;
    /// Without one the button cannot be tapped.
    TapAction onTap;
    /// Fills the cell in place of ModelPopMenu::defaultCellLayout, which it may call itself.
    CellModifier cellModifier;
};
