#pragma once

#include "UI/troops/CreateTrapNormalCell.h"
#include "UI/troops/TrapMakePanel.h"

/// The making of one trap as a list cell: the single-trap dialog's panel with the trap's owned count.
class CreateTrapSpecailCell : public CreateTrapNormalCell {
public:
    static CreateTrapSpecailCell* create(int index, int trapId);

    void refreshUI();
    TrapMakePanel& panel() { return m_panel; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void keepTrap(int index, int trapId) override;

private:
    TrapMakePanel m_panel;
};
