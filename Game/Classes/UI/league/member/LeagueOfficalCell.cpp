/*
 * Draws one office entry: background, title, icon, and either the holder's name, a text for a free
 * office or a running countdown. initData may be called again on the same cell with another entry,
 * so it sets these parts afresh. Ticks go out through the callback given to create, and the owner
 * of the cell sets the box back through setSelected.
 */
#include "UI/league/member/LeagueOfficalCell.h"

#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CCustomTextAction.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/text/TextConfigManager.h"

#include <cmath>

using namespace engine;

LeagueOfficalCell* LeagueOfficalCell::create(TableView* table, OnCheck onCheck)
{
    return createFrom<LeagueOfficalCell>(table, std::move(onCheck));
}

void LeagueOfficalCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImgWhite, "m_pImgWhite");
    find(m_pImgYellow, "m_pImgYellow");
    find(m_pImgGreen, "m_pImgGreen");
    find(m_pPanelTime, "m_pPanelTime");
    find(m_pImgOfficial, "m_pImgOfficial");
    find(m_pTextOfficial, "m_pTextOfficial");
    find(m_pTextName, "m_pTextName");
    find(m_pTextTime, "m_pTextTime");
    find(m_pCheckBox, "m_pCheckBox");
    if (m_pCheckBox)
        m_pCheckBox->setEventCallback([this](CheckBox*, CheckBox::Event event) {
            // The cell passes itself along, so that the receiver can read the office from
            // getParam.
            if (m_onCheck)
                m_onCheck(this, event == CheckBox::Event::Selected);
        });
}

void LeagueOfficalCell::initData(const Param& entry)
{
    m_param = entry;
    // One value picks one image; a background other than 0, 1 or 2 hides all three.
    safeVisible(m_pImgWhite, entry.background == 0);
    safeVisible(m_pImgYellow, entry.background == 1);
    safeVisible(m_pImgGreen, entry.background == 2);
    // A title that the text table lacks shows its id, so that the entry can still be told apart.
    if (entry.hasTitle)
        setText(m_pTextOfficial, entry.titleId);
    else
        setString(m_pTextOfficial, entry.titleId);
    setImageTexture(m_pImgOfficial, entry.icon);
    safeVisible(m_pPanelTime, false);
    safeVisible(m_pTextName, true);
    // A cell that showed a countdown before would otherwise go on writing the old entry's time.
    if (m_pTextTime)
        m_pTextTime->stopAllActions();

    const uint32_t now = SSTimer::getServerTime();
    // coolDownEnd is a point in server time, and 0 means none. An end of 1000 at time 940 leaves
    // 60; at time 1000 the wait is over. Testing before subtracting keeps the unsigned difference
    // from wrapping.
    if (entry.coolDownEnd != 0 && entry.coolDownEnd > now) {
        const uint32_t left = entry.coolDownEnd - now;
        safeVisible(m_pPanelTime, true);
        safeVisible(m_pTextName, false);
        setString(m_pTextTime, FormateDateTime(left));
        if (m_pTextTime)
            m_pTextTime->runAction(CCustomTextAction::create(left, [left](float elapsed) {
                // With 60 left, 12.7 elapsed seconds floor to 12 and show 48. From 60 on it shows
                // 0 instead of wrapping round.
                const auto passed = static_cast<uint32_t>(std::max(0.0F, std::floor(elapsed)));
                return SSString(FormateDateTime(passed < left ? left - passed : 0));
            }));
        // The name is hidden during the countdown, so its text need not be set.
        return;
    }
    if (!entry.name.empty())
        setText(m_pTextName, "office_table_official_state1_text", entry.name);
    else
        setText(m_pTextName, "office_table_official_state2_text");
}

void LeagueOfficalCell::setSelected(bool selected)
{
    if (m_pCheckBox)
        m_pCheckBox->setSelected(selected);
}

bool LeagueOfficalCell::isSelected() const
{
    return m_pCheckBox && m_pCheckBox->isSelected();
}

void LeagueOfficalCell::hideCheckBox()
{
    safeVisible(m_pCheckBox, false);
}
