#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

/// How league quests work, with the rewards that each of the five qualities brings at the player's castle level.
class LeagueRecruitHelpUI : public IUniqueDialog<LeagueRecruitHelpUI> {
public:
    const char* getUIFilePath() const override { return "ui/task_help.csb"; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override {}
};
