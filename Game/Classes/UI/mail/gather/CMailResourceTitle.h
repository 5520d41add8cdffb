#pragma once

#include "UI/mail/cells/IBaseMailCell.h"

/// The heading over the gathering reports; its layout says all it shows.
class CMailResourceTitle : public IBaseMailCell {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_resource.csb";

    static CMailResourceTitle* create();

    void initUI() override;
    /// The heading itself: the table shows the one template.
    IBaseMailCell* getUI() override { return this; }
    bool isTemplet() override { return true; }
    void updateUI(E_MAIL_LIST_TYPE, unsigned) override {}

protected:
    IBaseUIComponent* createCloneInstance() const override { return create(); }
};
