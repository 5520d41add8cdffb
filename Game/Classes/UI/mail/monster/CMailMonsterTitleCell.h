#pragma once

#include "UI/mail/cells/IBaseMailCell.h"

/// The heading over the monster reports; its layout says all it shows.
class CMailMonsterTitleCell : public IBaseMailCell {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_monster.csb";

    /// Without its layout.
    static CMailMonsterTitleCell* create();

    void initUI() override;
    /// The heading itself: the table shows the one template.
    IBaseMailCell* getUI() override { return this; }
    bool isTemplet() override { return true; }
    void updateUI(E_MAIL_LIST_TYPE, unsigned) override {}

protected:
    IBaseUIComponent* createCloneInstance() const override { return create(); }
};
