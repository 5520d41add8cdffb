/*
 * Shows one notification kind and passes its switch changes on. setFlag fills the cell, and a tap
 * updates m_on and then calls the action given through setClickedCallback.
 */
#include "UI/role/NotifySettingCell.h"

#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"
#include "config/notice/NotifyConfig.h"

void NotifySettingCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    m_labelTemplate = findSavedText(find, m_pTextPush, "m_pTextPush");
    if (find(m_pCheckBoxCheck, "m_pCheckBoxCheck")) {
        m_pCheckBoxCheck->setEventCallback([this](engine::CheckBox* sender, engine::CheckBox::Event event) {
            onCheckBoxClicked(sender, static_cast<int>(event));
        });
    }
}

void NotifySettingCell::setFlag(int kind, bool on)
{
    m_kind = kind;
    m_on = on;
    // A kind without a row leaves the label as it was; the kind and switch are still set.
    if (const NotifyInfo* row = NotifyConfig::singleton()->getNotifyByTypeID(kind))
        setText(m_pTextPush, m_labelTemplate, tableText(row->Txt));
    if (m_pCheckBoxCheck)
        m_pCheckBoxCheck->setSelected(on);
}

void NotifySettingCell::onCheckBoxClicked(engine::CheckBox*, int event)
{
    // m_on changes before the action runs, so isOn() already gives the new state inside it.
    m_on = static_cast<engine::CheckBox::Event>(event) == engine::CheckBox::Event::Selected;
    if (m_changed)
        engine::callCopyOf(m_changed, m_kind, m_on);
}
