#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "config/text/TextInfo.h"
#include "net/messages/dominion.h"

struct DominionBuidlingLevelUpConfig;
class LeagueDominionInfoCell;

/// Starts the upgrade of a territory building that is idle: its icon, explanation and level, the territory row,
/// its effects now beside what the next level changes, and how long the upgrade takes.
class DominionBuildingUpgradeUI : public IUniqueDialog<DominionBuildingUpgradeUI> {
public:
    using ShowData = SDominionInfoBase;

    static constexpr const char* SC_UI_FILE_PATH = "ui/guild_buildinfo.csb";

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void handleCustomData(const ShowData& data) { m_dominion = data; }
    void initData(const ShowData& data) { m_dominion = data; }

    /// One row per effect of the level, with the change that the next level brings; both dialogs of a territory
    /// building use it.
    static void initListView(engine::ListView* list, const DominionBuidlingLevelUpConfig* current,
                             const DominionBuidlingLevelUpConfig* next, const char* nameTextId);
    void onClickBtn();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    SDominionInfoBase m_dominion;
    int m_buildingId = 0;

    engine::ImageView* m_pImageBuild = nullptr;
    engine::Text* m_pTextExplanation = nullptr;
    engine::ListView* m_pListViewAll = nullptr;
    engine::Text* m_pTextContribution = nullptr;
    engine::Text* m_pTextLvnow = nullptr;
    engine::Text* m_pTextLvnext = nullptr;
    engine::Button* m_pButtonUnknown = nullptr;
    engine::Node* m_pImage_10 = nullptr;
    engine::Node* m_pPanel_2 = nullptr;
    LeagueDominionInfoCell* m_row = nullptr;
};

/// One effect of a territory building: its name, its value now and the change at the next level.
class DominionBuildingUpgradeUICell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/guild_buildinfo_cell.csb";

    /// A null text leaves its column hidden.
    static DominionBuildingUpgradeUICell* create(const TextInfo* name, const TextInfo* now, const TextInfo* change);
    void refresh(const TextInfo* name, const TextInfo* now, const TextInfo* change);
    void setBackGroundVisible(bool visible);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pTextOthernow = nullptr;
    engine::Text* m_pTextOthernext = nullptr;
    engine::Text* m_pTextUptime = nullptr;
    engine::Node* m_pImageBg = nullptr;
    engine::Size m_nameSize;
    engine::Size m_cellSize;
};

/// Rules of the building dialogs that need no widget.
namespace dominionbuilding {

/// "+3%" for a percentage effect going from 500 to 800; the text of "guild_buildinfo_othernext" otherwise. Empty
/// when the value does not change.
SSString changeText(int valueKind, int now, int next);

} // namespace dominionbuilding
