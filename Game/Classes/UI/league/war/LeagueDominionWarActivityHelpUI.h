#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/league/war/LeagueDominionWarActivityBaseInfo.h"

/// Explains the territory war's cycle, with the same phase display as the schedule.
class LeagueDominionWarActivityHelpUI : public IUniqueDialog<LeagueDominionWarActivityHelpUI>,
                                        public LeagueDominionWarActivityBaseInfo {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/alliance_building_help.csb";

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;
};
