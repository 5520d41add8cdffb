#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

struct SLeagueHelpInfo;

/// The open requests for help of the league: the player's own first, then the other members', each with a button
/// to help it, and a button that helps them all. The help manager keeps it up to date while it is open.
class CLeagueHelpUI : public IUniqueDialog<CLeagueHelpUI> {
public:
    CLeagueHelpUI();

    const char* getUIFilePath() const override { return "ui/alliance_help.csb"; }

    /// Rebuilds the list from the manager.
    void initList();
    void freshUI();
    /// Shows the request in its row, or adds a row for it where the list built anew would have it; the help manager
    /// tells it of each such request.
    void updateUI(const SLeagueHelpInfo& request);
    void removeCell(const SLeagueHelpInfo& request);
    void helpAll();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override { initList(); }

private:
    class CLeagueHelpUICell* rowOf(const SLeagueHelpInfo& request) const;

    engine::ListView* m_pListView_1 = nullptr;
    engine::Text* m_pTextHelp = nullptr;
};
