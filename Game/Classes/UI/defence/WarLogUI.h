#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/defence.h"

#include <vector>

class SimpleTable;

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

/// The city's recent fights, newest first, as the watch tower last received them. It is filled once, when it opens;
/// a full log is long, so only the rows in view are made, and reused as it scrolls.
class WarLogUI : public IUniqueDialog<WarLogUI> {
public:
    const char* getUIFilePath() const override { return "ui/alliance_war.csb"; }

    /// The row that shows the fight `index` from the top; null while it is out of view.
    WarLogCellUI* rowAt(int index) const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    engine::Node* m_pListView = nullptr;
    SimpleTable* m_table = nullptr;
    /// The log as it was at opening, oldest first as the message lists it.
    std::vector<FightRecordInfo> m_records;
};
