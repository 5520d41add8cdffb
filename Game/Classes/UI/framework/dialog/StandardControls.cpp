/*
 * Wires a layout's close area, close button and help button, and returns the close area, or null
 * if the layout has none.
 */
#include "UI/framework/dialog/StandardControls.h"

#include "Engine/widgets/Button.h"
#include "UI/framework/help/CHelpUI.h"
#include "UI/framework/reader/SimpleCSReader.h"

engine::Widget* bindStandardControls(const SimpleCSReader& reader, const std::function<void()>& close)
{
    engine::Widget* closeArea = reader.FindWidget("touchclose");
    SimpleCSReader::BindClickEventByPtr(closeArea, close);
    reader.BindClickEventByName("m_pBtnClose", close);

    if (auto* help = dynamic_cast<engine::Button*>(reader.FindController(kHelpButtonName))) {
        // The layout stores the help key as the button's title, so it is copied out before the
        // title is blanked.
        help->onClick([key = help->getTitleText()] { callHelpUI(key); });
        help->setTitleText("");
    }
    return closeArea;
}
