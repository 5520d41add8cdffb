#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <string>

/// One reward of a quest in its detail: icon, name and amount.
class TaskTipCell : public CellTemplate<TaskTipCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/tasktip_cell.csb";
    enum RewardType { Item = 0, Resource = 1 };

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }
    /// A reward whose item or icon row is missing shows its amount with an empty name.
    void setRewardInfo(int id, int amount, RewardType type);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    /// The layout's texts, which every cell shares.
    static inline std::string m_strTextItemname;
    static inline std::string m_strTextItemmun;

    engine::ImageView* m_pImageIcon = nullptr;
    engine::Text* m_pTextItemname = nullptr;
    engine::Text* m_pTextItemmun = nullptr;
};

/// One quest in detail: its group, name, progress and every reward of its level, with its go-to and claim buttons.
/// It follows the quest's changes while it is open.
class TaskTip : public IUniqueDialog<TaskTip> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/tasktip.csb";

    struct ShowData {
        int questId = 0;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData(const ShowData& data);

    /// A quest that is not held, or lacks its rows, leaves the dialog as it was.
    void setQuestID(int questId);
    int getQuestID() const { return m_questId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void onClose() override;

private:
    void onQuestDataChanged();
    void onGoToButtonClicked();
    void onRewardButtonClicked();

    engine::LoadingBar* m_pLoadingBarBar = nullptr;
    engine::ImageView* m_pImageIcon = nullptr;
    engine::ListView* m_pListViewAll = nullptr;
    engine::Button* m_pBtntask_info = nullptr;
    engine::Button* m_pBtntask_reward = nullptr;
    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_pTextLvtext = nullptr;
    engine::Text* m_pTextProgress = nullptr;
    int m_questId = 0;
    bool m_awardable = false;
};
