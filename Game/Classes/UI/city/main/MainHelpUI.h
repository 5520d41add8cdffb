#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

/// The help page on league territory and expeditions, which leads to a page on each.
class MainHelpUI : public IUniqueDialog<MainHelpUI> {
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/main_help.csb";

    const char* getUIFilePath() const override { return SC_CCB_FILE_PATH; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
};
