#pragma once

#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "data/pve/IPveListener.h"

#include <array>

class CPveMapCell;
class SimpleTable;

namespace engine {
class Button;
class CheckBox;
class LoadingBar;
class ScrollPanel;
class Text;
} // namespace engine

/// The campaign screen: one chapter of one difficulty on its map with the stage points, the three difficulty tabs, a
/// pull-out list of chapters, the chapter's three reward boxes under a star bar, the player's energy, the previous
/// and next chapter, and the two newest chat lines.
class CPveMainUI : public IUniqueDialog<CPveMainUI>, public IPveListener {
public:
    CPveMainUI();
    ~CPveMainUI() override;

    /// The chapter and difficulty to show, for a return from a fight; none below 0 lets the map choose.
    struct ShowData {
        int chapterIndex = -1;
        int difficultyIndex = 0;
    };

    const char* getUIFilePath() const override { return "ui/pve_map.csb"; }
    void initData(const ShowData& data);

    /// Takes effect with the next refresh, which the campaign manager sends.
    void selectChapter(int chapterIndex, int difficultyIndex);
    bool getChapter(int& chapterIndex, int& difficultyIndex) const;
    /// Shows the chat's newest messages in the map's strip.
    void updateChatForAll();
    void updateChatRed(bool on);
    /// Opens the campaign map; a passed stage moves it to the stage's chapter and marks the stage.
    static void selectPoint(int stageId);
    /// Also opens the stage's attack dialog.
    static void selectPointAndOpen(int stageId);

    void onPveEvent(E_PVE_EVENT event, int value) override;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    /// "pve/<stage id>" is that stage's point, after the map has moved to it.
    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;

    void focusPoint(int stageId) { m_focusStage = stageId; }
    int getFocusPoint() const { return m_focusStage; }
    /// Scrolls the map to the side of the node's stage; without a node, to the top left.
    void moveScrollViewTo(engine::Node* node);
    int getSelectedChapter() const { return m_chapterIndex; }
    int getSelectedDifficulty() const { return m_difficultyIndex; }
    CPveMapCell* getMap() const { return m_map; }

    void doChapterUp() { setSelect(m_chapterIndex - 1); }
    void doChapterNext() { setSelect(m_chapterIndex + 1); }
    void setSelect(int chapterIndex);
    void onSelectDifficuty(int difficultyIndex);
    void operatePageTab(bool open);
    void operateDiffTab(bool open);
    void closeAllTab();
    void onBtnAwarditem();
    void onBtnUp();
    void onBtnNext();
    void onBtnLeft();
    void onBtnRight();
    void updateChapterTable();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    static constexpr int kBoxes = 3;
    static constexpr int kDifficulties = 3;

    void onSelectDefault();
    void refreshChapter();
    void updateTitle();
    void updateEnergy();
    void updateDiffcuty();
    void updateMap();
    void updateBtnPage();
    void updateAward();
    void updateMenu();
    void turnDefaultPage();
    void onLoadingInfo();
    void writeChatLine(size_t index, engine::Text* name, engine::Text* line);
    int shownChapterId() const;
    bool isDifficultyOpen(int difficultyIndex) const;
    static void addEffect(engine::Node* node, int effectId);
    static void delEffect(engine::Node* node);

    int m_chapterIndex = 0;
    int m_difficultyIndex = 0;
    bool m_explicitSelection = false;
    int m_focusStage = 0;
    CPveMapCell* m_map = nullptr;
    SimpleTable* m_chapterTable = nullptr;
    engine::Size m_chapterCellSize;
    SSString m_energyFormat;
    SSString m_titleFormat;
    engine::Vec2 m_chapterPageHome;
    engine::Vec2 m_difficultyPageHome;

    struct DifficultyTab {
        const char* button;
        const char* highlight;
        int difficulty;
    };
    std::array<engine::CheckBox*, kDifficulties> m_difficultyTabs{};
    TabBar<DifficultyTab> m_tabs;
    engine::Text* m_pTextEnergy_value = nullptr;
    engine::ScrollPanel* m_pScrollView = nullptr;
    engine::Text* m_pTextOptical_card_Name = nullptr;
    engine::Text* m_pChatName_1 = nullptr;
    engine::Text* m_pTextTalk_1 = nullptr;
    engine::Text* m_pChatName_2 = nullptr;
    engine::Text* m_pTextTalk_2 = nullptr;
    engine::Node* m_pTalk = nullptr;
    engine::Node* m_pImageQueueInChapter = nullptr;
    engine::Node* m_pImageQueueToChapter = nullptr;
    engine::Node* m_pLayerPveChapter = nullptr;
    engine::Widget* m_pPanelChapter = nullptr;
    engine::Node* m_pImageQueueInCheckBox = nullptr;
    engine::Node* m_pImageQueueToCheckBox = nullptr;
    engine::Node* m_pPanelCheckBox_Layer = nullptr;
    engine::Node* m_pLayerQueueCheckBox = nullptr;
    engine::Node* m_pPanel_2 = nullptr;
    std::array<engine::Node*, kBoxes> m_closedBoxes{};
    std::array<engine::Node*, kBoxes> m_openBoxes{};
    std::array<engine::Node*, kBoxes> m_emptyBoxes{};
    std::array<engine::Node*, kBoxes> m_boxEffects{};
    std::array<engine::Text*, kBoxes> m_boxTexts{};
    engine::LoadingBar* m_pLoadingBarBox = nullptr;
    engine::Button* m_pButton_1 = nullptr;
    engine::Button* m_pButton_2 = nullptr;
};
