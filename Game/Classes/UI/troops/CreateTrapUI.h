#pragma once

#include "UI/framework/WidgetTypes.h"
#include "UI/framework/dialog/IUniqueDialog.h"

/// Every trap kind of the table in a list, with the city's trap capacity above it: each row shows the trap and how
/// many are owned, a locked one the level that unlocks it, and the one being made its countdown. A tap on a row
/// opens the trap's own dialog while nothing is being made. The rows are made once, when the list opens.
class CreateTrapUI : public IUniqueDialog<CreateTrapUI> {
public:
    const char* getUIFilePath() const override { return "ui/trap_1.csb"; }

    void initControls() override;
    void initList();
    void moveToItem(int index);
    void onNomralClick(int index);
    void cancelNormalClick(int) {}

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pTextCacpity = nullptr;
    engine::ListView* m_pListView = nullptr;
};
