#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"

struct LeagueFlagConfig;

/// One flag of the banner grid, with its marks: the league's banner, or chosen.
class LeagueFlagCell : public IBaseUIComponent {
public:
    enum class State { Plain, Current, Selected };

    static LeagueFlagCell* create(const LeagueFlagConfig& flag, int flagId);
    void initData(const LeagueFlagConfig& flag);
    void setState(State state);
    int flagId() const { return m_flagId; }

private:
    int m_flagId = 0;
    engine::Node* m_pImgCurrent = nullptr;
    engine::Node* m_pImgNormal = nullptr;
    engine::Node* m_pImgSelected = nullptr;
    engine::Node* m_pImgFlag = nullptr;
};

/// Chooses the league's banner from the flags of the league's table, five to a row, and pays for the change.
class LeagueFlagChangeUI : public IUniqueDialog<LeagueFlagChangeUI> {
public:
    LeagueFlagChangeUI();
    ~LeagueFlagChangeUI() override;

    const char* getUIFilePath() const override { return "ui/alliance_flag.csb"; }
    /// Marks the league's banner afresh, and clears the choice.
    void initData();
    void onCellClicked(LeagueFlagCell* cell);
    void onBtnClicked();

    /// Null when nothing is chosen.
    const LeagueFlagCell* selected() const { return m_selected; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    LeagueFlagCell* cellOf(int flagId) const;
    static int currentBanner();

    engine::ListView* m_pListView = nullptr;
    engine::Button* m_pBtnOk = nullptr;
    engine::Node* m_pImageBanner = nullptr;
    LeagueFlagCell* m_selected = nullptr;
};
