#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/troops/TrapMakePanel.h"

/// Makes traps of one given kind: the trap, the capacity, a count with what it needs, and two actions, make and
/// make at once for gold. It stays open after a making; the trap manager closes it when the making starts.
class CreateTrapDetailUI : public IUniqueDialog<CreateTrapDetailUI> {
public:
    struct ShowData {
        int trapId = 0;
    };

    const char* getUIFilePath() const override { return "ui/trap_list_2.csb"; }

    /// Only the first show's trap counts.
    void handleCustomData(const ShowData& data) { m_panel.setTrapId(data.trapId); }
    void initData(const ShowData&) { refreshUI(); }

    void refreshUI() { m_panel.refreshUI(); }
    TrapMakePanel& panel() { return m_panel; }
    int getTrapId() const { return m_panel.getTrapId(); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    TrapMakePanel m_panel;
};
