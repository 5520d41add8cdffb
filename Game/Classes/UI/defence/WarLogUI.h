#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"

struct FightRecordInfo;

/// The result marks of a fight: the attacker's side won when the player's side attacked and won, or defended and
/// lost. The first is the attacker's text id, the second the defender's.
std::pair<const char*, const char*> warLogResults(const FightRecordInfo& record);

/// One fight of the war log: both sides with their marks, and how long ago it was.
class WarLogCellUI : public IBaseUIComponent {
public:
    static constexpr const char* kLayout = "ui/alliance_war_1.csb";

    static WarLogCellUI* createCell();
    void initData(const FightRecordInfo& record);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pTextAtkName = nullptr;
    engine::Text* m_pTextAtkWin = nullptr;
    engine::Text* m_pTextDefName = nullptr;
    engine::Text* m_pTextDefWin = nullptr;
    engine::Text* m_pTextTime = nullptr;
};

/// The city's recent fights, newest first, as the watch tower last received them. It is filled once, when it opens.
class WarLogUI : public IUniqueDialog<WarLogUI> {
public:
    const char* getUIFilePath() const override { return "ui/alliance_war.csb"; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    engine::ListView* m_pListView = nullptr;
};
