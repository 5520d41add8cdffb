#pragma once

#include "UI/city/science/ScienceItemView.h"
#include "UI/city/science/ScienceRules.h"
#include "UI/framework/dialog/IUniqueDialog.h"

namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine

/// Learns the next level of a research: what it gives now and next, what it needs, and three ways to start it.
/// The rules of whether a study may start live here, as plain functions of the research.
class ScienceTreeSkill_Second : public IUniqueDialog<ScienceTreeSkill_Second> {
public:
    using ShowData = ScienceTreeSkillData_Info;

    ScienceTreeSkill_Second();
    ~ScienceTreeSkill_Second() override;

    void handleCustomData(const ShowData& data) { initBaseData(&data, m_item); }
    /// A later show while open reads no new record: it rebuilds the list.
    void initData(const ShowData& data);

    const char* getUIFilePath() const override { return m_item.layout.c_str(); }

    /// Whether a normal study of the next level may start. Greys the gold button when a running research, the
    /// research building or a prerequisite stands in the way.
    bool checkIsCanUpSkill(ScienceType category, int id, bool ignoreRunning);
    /// The building and prerequisite conditions alone.
    bool bShowGreenWord(ScienceType category, int id);
    void setButtonRefresh(ScienceType category, int id, bool ignoreRunning);
    /// Set by the resource purchase: closing this dialog then rebuilds the research screen.
    void setUpdateUI(bool update) { m_updateOnClose = update; }
    void updateUIInfo();
    void setGoldNumUiInfo();
    /// A resource row's holding changed.
    void onResourceChanged(int researchId);

    void onClickSkillUp();
    void onClickSearchAndSpeed();
    void onClickMoneySkillUp();
    void onClickClose();

    const ScienceItem& item() const { return m_item; }

private:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void onReciveServerMsgReturn();
    /// False when it sent nothing.
    bool studyNormally();
    void studyWithGold(int id);
    void closeAndMaybeReopenResearch();
    void greyStudyButtons(bool grey);

    ScienceItem m_item;
    ResearchScreenLink m_screen;
    ScienceItemView m_view;
    bool m_updateOnClose = false;

    engine::Button* m_pBtnScience_now = nullptr;
    engine::Button* m_pBtnScience_check = nullptr;
    engine::Button* m_pBtnScience_help = nullptr;
    engine::Text* m_pTextScience_info = nullptr;
    engine::Text* m_pTextScience_maintype = nullptr;
    engine::Text* m_pTextScience_mainneed = nullptr;
    engine::Text* m_pTextScience_mainhave = nullptr;
    engine::Text* m_pTextScience_time = nullptr;
    engine::Text* m_pTextScience_time_help = nullptr;
    engine::Text* m_pTextScience_useglod = nullptr;
    engine::Text* m_pTextGold_num = nullptr;
    engine::Text* m_pTextScience_research = nullptr;
    engine::Text* m_pTextScience_help = nullptr;
    engine::ListView* m_pLayer_Science_list = nullptr;
    engine::ImageView* m_pImgScience_help = nullptr;
    engine::Widget* m_pLayerline_1_1 = nullptr;
};
