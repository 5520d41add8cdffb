#pragma once

#include "UI/common/CountStepper.h"
#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

#include <vector>

namespace Core {
class DataStream;
}
namespace engine {
class Button;
class ImageView;
class Slider;
class Text;
class TextField;
} // namespace engine
class ClientHeroInfo;

/// Fills a hero's soldiers up toward its maximum, paid with reserve soldiers and other resources or with gold for
/// what is missing, and dismisses soldiers for part of their cost back. It never waits for an answer: the hero's next
/// update redraws it.
class RecruitArmyUI : public IUniqueDialog<RecruitArmyUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_arms_creeps_1.csb";

    struct ShowData {
        int heroId = 0;
    };
    enum class RecruitArmyUILabelType { Fill = 0, Dismiss = 1 };
    struct Tab {
        const char* button;
        const char* highlight;
        RecruitArmyUILabelType label;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    /// The stream holds the hero's id.
    void initData(const Core::DataStream& stream);
    void initData(const ShowData& data);
    void setHeroID(int heroId);
    void onHeroDataChanged(const std::vector<int>& heroIds);
    void onLabelChanged(RecruitArmyUILabelType tab);

    void onRecruitArmySliderCallback();
    void onFireArmySliderCallback();
    void onTextFieldCallback();
    void onFireTextFieldCallback();
    void onAddRecruiteCountClicked();
    void onLessRecruiteCountClicked();
    void onAddFireCountClicked();
    void onLessFireCountClicked();
    void onRecruitArmyButtonClicked();
    void onFullArmyNowButtonClicked();
    void onGreenButtonClicked();

    int getRecruitGoldCost() const { return m_recruitGoldCost; }
    int getFillGoldCost() const { return m_fillGoldCost; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;
    void onClose() override;

private:
    const ClientHeroInfo* hero() const;
    void _recruitCost(int target);
    void _fireRestore(int count);
    void showFillTarget(int target);
    void showDismissCount(int count);
    void showFillGold();
    void sendRecruit(int count, bool useGold) const;

    engine::ImageView* m_pImgSoldierArms = nullptr;
    engine::Node* m_pPanel_Fill = nullptr;
    engine::Node* m_pPanel_Dismiss = nullptr;
    /// The target to fill up to, from the soldiers there are; the soldiers to dismiss, down to the defence floor.
    CountStepper m_fill;
    CountStepper m_dismiss;
    engine::Button* m_pBtnFillChange_1 = nullptr;
    engine::Button* m_pBtnFillAddup_now_1 = nullptr;
    engine::Button* m_pBtnDismissChange_1 = nullptr;
    engine::Button* m_pBtnFill = nullptr;
    engine::Button* m_pBtnDismiss = nullptr;
    TabBar<Tab> m_tabs;
    engine::Text* m_pTextArms_lv = nullptr;
    engine::Text* m_pTextArms = nullptr;
    engine::Text* m_pTextHave_num = nullptr;
    engine::Text* m_pTextDismissMercenaryNum = nullptr;
    engine::Text* m_pTextFillMercenaryNum_add = nullptr;
    engine::Text* m_pTextFillMercenaryNum = nullptr;
    engine::Text* m_pTextFillAddup_Gold_1 = nullptr;
    engine::Text* m_pTextDismissMercenaryNum_add = nullptr;
    engine::TextField* m_pTextFillSoldierAddNum = nullptr;
    engine::TextField* m_pTextDismissSoldierAddNum = nullptr;
    SSString m_nameTextId;
    SSString m_levelTextId;
    SSString m_haveTextId;
    SSString m_dismissReserveTextId;
    SSString m_fillReserveCostTextId;
    SSString m_fillReserveTextId;
    SSString m_fillGoldTextId;
    SSString m_dismissResultTextId;
    SSString m_fillFieldTextId;
    SSString m_dismissFieldTextId;

    int m_heroId = 0;
    int m_recruitGoldCost = 0;
    int m_fillGoldCost = 0;
};
