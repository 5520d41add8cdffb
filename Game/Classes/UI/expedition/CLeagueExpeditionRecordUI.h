#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "data/expedition/CLaunchExpedition.h"

class SimpleTable;

/// One league expedition record: what happened and when, the league it names, what was won, and its mail.
class CRecordUICell : public CellTemplate<CRecordUICell> {
public:
    const char* getFilePath() const override { return "ui/expedition_info_cell.csb"; }

    void showInfo(unsigned row);
    void onClickView();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    unsigned m_row = 0;
    engine::Text* m_pTextRecord_2 = nullptr;
    engine::Text* m_pTextRecord_3 = nullptr;
    engine::Text* m_pTextRecord_4 = nullptr;
    engine::Text* m_pTextRecord_5 = nullptr;
    engine::Text* m_pTextRecord_6 = nullptr;
    engine::ImageView* m_pImage_25 = nullptr;
    engine::Button* m_pButtonSearch = nullptr;
};

/// The league's past expeditions, newest first. The records arrive after the dialog opens.
class CLeagueExpeditionRecordUI : public IUniqueDialog<CLeagueExpeditionRecordUI>, public IExpeditionEventListener {
public:
    CLeagueExpeditionRecordUI();

    const char* getUIFilePath() const override { return "ui/expedition_info.csb"; }

    void onExpeditionEvent(E_EXPEDITION_EVENT_TYPE event) override;
    /// Builds the table, or redraws it where it is scrolled to.
    void showInfo();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    engine::Widget* m_pListViewAll = nullptr;
    SimpleTable* m_table = nullptr;
};
