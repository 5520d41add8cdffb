#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <functional>

namespace engine {
class Button;
class CheckBox;
class TableView;
} // namespace engine

/// The row under the applicants: a box that ticks them all, and buttons to refuse or accept those ticked. The
/// buttons stay hidden until someone is ticked.
class LeagueMemberFuncBtnCell : public IBaseUIComponent {
public:
    using OnButton = std::function<void(engine::Widget* sender)>;
    using OnSelectAll = std::function<void(bool ticked)>;

    static LeagueMemberFuncBtnCell* create(engine::TableView* table, OnButton onAccept, OnButton onRefuse,
                                           OnSelectAll onSelectAll);

    void setAllSelected(bool selected);
    void showButtons(bool shown);
    void enableButtons(bool enabled);

    engine::Button* getAcceptButton() const { return m_pBtnAgree; }
    engine::Button* getRefuseButton() const { return m_pBtnRequests; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    OnButton m_onAccept;
    OnButton m_onRefuse;
    OnSelectAll m_onSelectAll;
    engine::Button* m_pBtnAgree = nullptr;
    engine::Button* m_pBtnRequests = nullptr;
    engine::CheckBox* m_pCheckBoxCheck = nullptr;
};
