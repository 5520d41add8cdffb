#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

/// Feedback: opens the feedback page with the player's and the device's particulars, or sends the kept log of
/// network errors to the server.
class CSendUserQuestUI : public IUniqueDialog<CSendUserQuestUI> {
public:
    const char* getUIFilePath() const override { return "ui/system_tickling.csb"; }

    void onClickQuest();
    void onClickNetLog();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
};
