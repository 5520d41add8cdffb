#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

/// Welcomes a player who has been away for long.
class CLostReturn : public IUniqueDialog<CLostReturn> {
public:
    const char* getUIFilePath() const override { return "ui/lost_return.csb"; }

private:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void onClose() override;
};
