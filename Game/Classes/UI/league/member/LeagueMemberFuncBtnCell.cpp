/*
 * Turns one layout row into a tick-all box with accept and refuse buttons, and forwards taps to
 * the callbacks that the row stores. create attaches the handlers right after createFromFile, so
 * it relies on the widgets being bound by then.
 */
#include "UI/league/member/LeagueMemberFuncBtnCell.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/TableView.h"
#include "UI/framework/WidgetUtils.h"

using namespace engine;

LeagueMemberFuncBtnCell* LeagueMemberFuncBtnCell::create(TableView* table, OnButton onAccept, OnButton onRefuse,
                                                         OnSelectAll onSelectAll)
{
    auto* row = createFromFile<LeagueMemberFuncBtnCell>("ui/alliance_view_4.csb");
    row->m_onAccept = std::move(onAccept);
    row->m_onRefuse = std::move(onRefuse);
    row->m_onSelectAll = std::move(onSelectAll);
    row->setInterceptScrollView(table);
    // Each handler is attached only when both widget and callback exist, because calling an empty
    // std::function throws. The lambdas hold the bare row pointer and read its callback at the
    // time of the tap.
    if (row->m_pBtnAgree && row->m_onAccept)
        row->m_pBtnAgree->onClick([row] { row->m_onAccept(row->m_pBtnAgree); });
    if (row->m_pBtnRequests && row->m_onRefuse)
        row->m_pBtnRequests->onClick([row] { row->m_onRefuse(row->m_pBtnRequests); });
    // Any event other than Selected is passed on as false.
    if (row->m_pCheckBoxCheck && row->m_onSelectAll)
        row->m_pCheckBoxCheck->setEventCallback(
            [row](CheckBox*, CheckBox::Event event) { row->m_onSelectAll(event == CheckBox::Event::Selected); });
    return row;
}

void LeagueMemberFuncBtnCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pBtnAgree, "m_pBtnAgree");
    find(m_pBtnRequests, "m_pBtnRequests");
    find(m_pCheckBoxCheck, "m_pCheckBoxCheck");
    // The buttons start hidden, so the owner has to call showButtons(true) once there is something
    // to answer.
    showButtons(false);
}

void LeagueMemberFuncBtnCell::setAllSelected(bool selected)
{
    if (m_pCheckBoxCheck)
        m_pCheckBoxCheck->setSelected(selected);
}

void LeagueMemberFuncBtnCell::showButtons(bool shown)
{
    safeVisible(m_pBtnAgree, shown);
    safeVisible(m_pBtnRequests, shown);
}

void LeagueMemberFuncBtnCell::enableButtons(bool enabled)
{
    safeEnableButton(m_pBtnAgree, enabled);
    safeEnableButton(m_pBtnRequests, enabled);
}
