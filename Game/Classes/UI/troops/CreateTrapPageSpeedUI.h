#pragma once

#include "UI/common/CountStepper.h"
#include "UI/framework/WidgetTypes.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/troops/TrapCarousel.h"

struct TrapConfig;

/// The trap works while traps are being made: the carousel of the trap kinds, the batch's time left as a countdown
/// and an arc, the gold to finish it now, and three actions: finish for gold, speed up with items, and destroy
/// traps of the kind in view. It closes itself when the time runs out; the trap manager refreshes and closes it.
class CreateTrapPageSpeedUI : public IUniqueDialog<CreateTrapPageSpeedUI> {
public:
    const char* getUIFilePath() const override { return "ui/trap_list_2.csb"; }

    void initControls() override;

    /// Restarts the countdown, the arc and the gold from the trap manager.
    void updateTimeUI();

    void initPageView();
    void refreshUI();
    void updateAllImageView();
    void updateCellSizeAndOrder();
    int getCurrentId() const { return m_carousel.getCurrentId(); }
    const TrapConfig* getCurrentConfig() const { return m_carousel.getCurrentConfig(); }
    void onSilderChange();
    void onTextFieldUpdate();
    int64_t getGold() const;
    void updateGoldText();
    void updateCacptiy();
    void onPageScroll();
    void onClickGold();
    void onClickNormal();
    void onClickDestory();

    void updateAllUI();
    void refreshCellUI() { m_carousel.refreshCellUI(); }
    void addSliderPercent(float step);
    void decSliderPercent(float step);
    void addCurrent(int count);
    void setDestoryButton(bool on);
    /// Once traps were destroyed, the destroy button is on again.
    void refreshAfterDestroy() { setDestoryButton(true); }
    void updateBtns() {}
    void updateNeedResource() {}
    void updateResourceUI() {}

    int getCount() const { return m_count.getCount(); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void updateFinishButton();

    CountStepper m_count;
    TrapCarousel m_carousel;

    engine::PageView* m_pPageView = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextInfo = nullptr;
    engine::Text* m_pTextOwn = nullptr;
    engine::Text* m_pTextCacpity = nullptr;
    engine::Text* m_pTextWood = nullptr;
    engine::Text* m_pTextFood = nullptr;
    engine::Text* m_pTextmithril = nullptr;
    engine::Text* m_pTextCrystal = nullptr;
    engine::Text* m_pTextGold = nullptr;
    engine::Button* m_pBtnBuildNow = nullptr;
    engine::Button* m_pBtnBuild = nullptr;
    engine::Button* m_pBtnRemove = nullptr;
    engine::Text* m_pTextRemoveNow = nullptr;
    engine::LoadingBar* m_pImgLoadingProgress = nullptr;
    engine::Text* m_pTextRemoveTime = nullptr;
};
