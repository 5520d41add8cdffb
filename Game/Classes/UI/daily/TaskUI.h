#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <vector>

class SimpleTable;
struct ClientQuestInfo;

/// One quest of the quest list: its group, name, progress and its claim or go-to button.
class TaskCell : public CellTemplate<TaskCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/taskui_cell.csb";

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }
    /// A quest that is not held, or lacks its rows, leaves the cell as it was.
    void setQuestID(int questId);
    int getQuestID() const { return m_questId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void onBackgroundImageClicked();
    void onButtonClicked();

    engine::ImageView* m_pImageIcon = nullptr;
    engine::LoadingBar* m_pLoadingBarBar = nullptr;
    engine::Button* m_pButtonAchieved = nullptr;
    engine::Widget* m_pButtonInfo = nullptr;
    engine::Text* Text_62 = nullptr;
    engine::Text* m_pTextLvtext = nullptr;
    engine::Text* m_pTextBarmun = nullptr;
    int m_questId = 0;
    bool m_awardable = false;
};

/// The quests: the recommended one in the top panel, and below it the current quest of every group, those whose
/// reward waits first. Each has a claim button when its reward waits and a go-to button when it names a place.
class TaskUI : public IUniqueDialog<TaskUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/taskui.csb";

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData();

    /// Takes the player to where the quest is done, by its row's destination.
    static void onTaskClicked(int questId);

    /// Redraws the top panel and the table from the quest manager.
    void refreshUI();
    int getRecommendQuestID() const { return m_recommendQuestId; }
    const std::vector<int>& getQuestIDs() const { return m_questIds; }
    /// The cell that shows the quest at `index` of the table; null while it is out of view.
    TaskCell* cellAt(int index) const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void onClose() override;

private:
    void _setRecommendQuestID(int questId);
    void clearRecommendQuest();
    void onBackgroundImageClicked();
    void onButtonClicked();

    engine::LoadingBar* m_pLoadingBarBar = nullptr;
    engine::ImageView* m_pImageIcon = nullptr;
    engine::ImageView* Image_98 = nullptr;
    engine::Text* m_pTextProgress = nullptr;
    engine::Text* m_pTextLvtext = nullptr;
    engine::Text* m_pTextItemmun = nullptr;
    engine::Button* Button = nullptr;
    engine::Widget* m_pButtonInfo = nullptr;
    engine::Text* Text_62 = nullptr;
    engine::Node* m_pListViewAll = nullptr;

    SimpleTable* m_tableView = nullptr;
    std::vector<int> m_questIds;
    int m_recommendQuestId = 0;
    bool m_recommendAwardable = false;
};

/// The quests that the list's table shows below the panel quest: of every group the first held quest in progress
/// or with its reward waiting, those with a reward first (the last group first), then the others by group.
std::vector<int> listedQuests(int panelQuestId);
