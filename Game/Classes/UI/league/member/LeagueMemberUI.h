#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/league/member/LeagueMemberBaseUI.h"

/// The members of the player's own league by rank, with those who asked to join for whoever may answer them. It
/// follows the league's member changes while open.
class LeagueMemberUI : public IUniqueDialog<LeagueMemberUI>, public LeagueMemberBaseUI {
public:
    struct ShowData {
        /// Opens on the applicants, with every other rank closed.
        bool pendingOnly = false;
    };

    const char* getUIFilePath() const override { return getUIFile(); }
    /// Opened without data, it shows the default open groups.
    void initData() { initData(ShowData{}); }
    void initData(const ShowData& data);

    /// Opens only the applicants' group.
    void showPendingMemberOnly();
    void refreshData(bool keep = true);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void onMemberClicked(engine::Widget* sender, const SLeagueMemberSynInfo* member) override;
};
