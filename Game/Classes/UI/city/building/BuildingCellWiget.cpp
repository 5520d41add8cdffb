/*
 * Fills one requirement row and makes it taller when its text needs more room than the layout
 * gives. Binding finds the parts and hides the occasional ones, then initController records the
 * layout sizes that later fits are measured against. initData writes texts, picture and button,
 * sets the height and finally hides what the row's type leaves out. runTimeCount comes after
 * initData, because it takes the need text already shown as the format of its countdown.
 */
#include "UI/city/building/BuildingCellWiget.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "base/Formatting.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kNarrowest = 10;
/// Every row is at least this much taller than its layout.
constexpr float kExtraHeight = 5;

} // namespace

BuildingCellWiget* BuildingCellWiget::create()
{
    return createFromFile<BuildingCellWiget>("ui/buildupdatelist.csb");
}

void BuildingCellWiget::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextBuildtime, "m_pTextBuildtime");
    find(m_pTextBuildneedtime, "m_pTextBuildneedtime");
    find(m_pTextBuildtime_1, "m_pTextBuildtime_1");
    find(m_pText_1, "Text_1");
    find(m_pImage_1, "Image_1");
    find(m_pImage_2, "Image_2");
    find(m_pBtnBuildlist, "m_pBtnBuildlist");
    safeVisible(m_pTextBuildneedtime, false);
    safeVisible(m_pImage_2, false);
    safeVisible(find.optional("m_pimgBuildno"), false);
    // The action is read at the time of the tap, so this one binding serves whatever initData
    // stores later. Calling an empty std::function would throw, hence the test.
    BindByPtr()(m_pBtnBuildlist, [this] {
        if (m_goTo)
            m_goTo();
    });
}

// The sizes must be taken before the first fit, since fitText and growBy overwrite the widgets'
// own sizes.
void BuildingCellWiget::initController()
{
    if (m_pText_1)
        m_titleSize = m_pText_1->getContentSize();
    if (m_pTextBuildneedtime)
        m_countdownSize = m_pTextBuildneedtime->getContentSize();
    if (engine::Node* root = getRootNode())
        m_rowSize = root->getContentSize();
    setContentSize(m_rowSize);
}

float BuildingCellWiget::fitText(engine::Text* text, const TextInfo& content, engine::Size layoutSize)
{
    if (!text)
        return 0;
    // Without a set area the text is measured at its natural width, free of any wrapping from an
    // earlier fill.
    text->setTextAreaSize({});
    content.applyTo(text);
    engine::Size size = text->getRenderedSize();
    if (size.width < layoutSize.width) {
        size.width = std::max(size.width, kNarrowest);
    } else {
        // Too wide for the layout, so the text is applied again at the layout's width with the
        // height left open, and wraps.
        text->setTextAreaSize({layoutSize.width, 0});
        content.applyTo(text);
        size = text->getRenderedSize();
    }
    text->setContentSize(size);
    // A layout height of 24 and a wrapped height of 48.6 give 24 extra; a text lower than its
    // layout gives 0, so a row never shrinks.
    return std::max(std::trunc(size.height - layoutSize.height), 0.0F);
}

void BuildingCellWiget::growBy(float extraHeight)
{
    // Starting from the layout's size keeps repeated fills from adding up: a row of 100 with 24
    // extra is 129 high each time.
    const engine::Size size{m_rowSize.width, m_rowSize.height + extraHeight + kExtraHeight};
    if (engine::Node* root = getRootNode()) {
        root->setContentSize(size);
        engine::layOut(root);
    }
    setContentSize(size);
}

void BuildingCellWiget::initData(const buildingCellData& data)
{
    if (m_pTextBuildtime) {
        // A countdown left from earlier use would overwrite the new text, so it is stopped first.
        m_pTextBuildtime->stopAllActions();
        if (m_pTextBuildneedtime)
            m_pTextBuildneedtime->stopAllActions();
        data.need.applyTo(m_pTextBuildtime);
        data.need.applyTo(m_pTextBuildneedtime);
    }
    if (data.currency != AttributeNumber::None) {
        showPriceText(m_pTextBuildtime_1, data.currency, data.amount, "build_up_ui_have_res",
                      "build_up_ui_have_res_red", PriceShown::Holding);
    } else {
        // The row may have shown a price before, and its colour must not stay on a plain text.
        clearPriceColour(m_pTextBuildtime_1);
        data.have.applyTo(m_pTextBuildtime_1);
    }
    if (!data.buttonPicture.empty() && m_pImage_2) {
        setPicture(m_pImage_2, data.buttonPicture);
        m_pImage_2->setVisible(true);
    }
    m_goTo = data.goTo;
    safeVisible(m_pBtnBuildlist, !data.met);
    if (m_pBtnBuildlist && !data.buttonTextId.empty())
        setText(m_pBtnBuildlist, data.buttonTextId);
    setPicture(m_pImage_1, data.icon);
    growBy(fitText(m_pText_1, data.title, m_titleSize));
    // The type comes last because it only hides parts. A title it hides has already been measured
    // and still counts towards the height.
    applyTpye(data.type);
}

void BuildingCellWiget::runTimeCount(int from, int to, unsigned parts)
{
    if (!m_pTextBuildtime)
        return;
    // The need text shown now must hold the placeholder for the time.
    const SSString format(shownText(m_pTextBuildtime));
    auto* counter = CTimeTextCounterAction::create(format, from, to, parts);
    TextInfo start;
    start.text = SSStringForUI(format).format(FormatTimeString(from, parts));
    // The text is measured with the starting time filled in, before the counter first runs.
    growBy(fitText(m_pTextBuildneedtime, start, m_countdownSize));
    if (m_pTextBuildneedtime) {
        m_pTextBuildneedtime->runAction(counter);
        m_pTextBuildneedtime->setVisible(true);
    }
    m_pTextBuildtime->setVisible(false);
}

void BuildingCellWiget::applyTpye(buildingCellTpye type)
{
    switch (type) {
    case buildingCellTpye::Builder:
        safeVisible(m_pText_1, false);
        safeVisible(m_pTextBuildtime_1, false);
        break;
    case buildingCellTpye::Resource:
        safeVisible(m_pText_1, false);
        break;
    case buildingCellTpye::BuildingLevel:
    case buildingCellTpye::BuildingCount:
    case buildingCellTpye::Item:
        safeVisible(m_pImage_1, false);
        break;
    default:
        break;
    }
}
