/*
 * Builds the single line of an empty list from a layout file: `createCell` makes the widget, and
 * `initControls` reads the layout, fits it to the size and then fills in the text.
 */
#include "UI/framework/lists/CNoneCellText.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

using namespace engine;

CNoneCellText* CNoneCellText::createCell(Size size, const std::string& textId, const std::string& layoutPath,
                                         bool longText)
{
    auto* cell = create<CNoneCellText>();
    return cell->initControls(size, textId, layoutPath, longText) ? cell : nullptr;
}

bool CNoneCellText::initControls(Size size, const std::string& textId, const std::string& layoutPath, bool longText)
{
    Node* root = m_reader.Read(layoutPath);
    if (!root)
        return false;

    addChild(root);
    // The cell and its layout take the same size, and the layout pass then moves the controls to
    // suit it. A width of 0 skips all three steps, even if a height is given.
    if (size.width > 0) {
        setContentSize(size);
        root->setContentSize(size);
        layOut(root);
    }
    bindController(Finder(m_reader), textId, longText);
    return true;
}

void CNoneCellText::bindController(const Finder& find, const std::string& textId, bool longText)
{
    auto* text = find.get<Text>("m_pTextInformation");
    // Set before the long text action, which has to work on the final text.
    setText(text, textId);
    if (longText)
        runShowLongTextAction(text);
}
