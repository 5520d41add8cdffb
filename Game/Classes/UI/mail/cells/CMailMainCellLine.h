#pragma once

#include "UI/mail/cells/IBaseMailCell.h"

/// The line that parts the reports of fights from the rest in the group list.
class CMailMainCellLine : public IBaseMailCell {
public:
    static constexpr const char* kLayout = "ui/mail_cell_2.csb";

    void initUI() override;
    IBaseMailCell* getUI() override;
    bool isTemplet() override { return true; }
    void updateUI(E_MAIL_LIST_TYPE, unsigned) override {}

protected:
    IBaseUIComponent* createCloneInstance() const override;
};
