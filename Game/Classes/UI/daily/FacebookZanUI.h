#pragma once

#include "UI/daily/QuestPrompt.h"

/// Invites the player to like the game's page, for a like quest; shown with the quest id.
class FacebookZanUI : public IUniqueDialog<FacebookZanUI>, public QuestPrompt {
public:
    const char* getUIFilePath() const override { return "ui/score_zan.csb"; }
    void initData(const Core::DataStream& stream);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void onButtonClicked();
};
