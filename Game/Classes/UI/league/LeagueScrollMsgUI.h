#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <cstdint>

/// The league's event log, oldest at the top: the declaration first, then the entries under date lines. Scrolling to
/// the top shows older entries and to the bottom newer ones, from the chat manager's cache or the server.
class LeagueScrollMsgUI : public IUniqueDialog<LeagueScrollMsgUI> {
public:
    /// Listens to the chat manager's notice of new entries.
    LeagueScrollMsgUI();

    const char* getUIFilePath() const override { return "ui/alliance_scrolling.csb"; }

    void initList();
    void onRequestOld();
    void onReuqestNew();
    /// More entries have arrived; they are shown when the player scrolls to them.
    void onAddData() {}

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override { initList(); }

private:
    void installScrollListener();
    /// The entry id of the row, or 0 for a date line or the declaration.
    static uint64_t entryIdOf(const engine::Node* row);

    engine::ListView* m_pListView = nullptr;
    bool m_listening = false;
};
