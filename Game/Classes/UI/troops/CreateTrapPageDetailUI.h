#pragma once

#include "UI/common/CountStepper.h"
#include "UI/framework/WidgetTypes.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/troops/TrapCarousel.h"
#include "base/NumberValue.h"

#include <vector>

struct TrapConfig;

/// The trap works while nothing is being made: a carousel of the trap kinds, and for the trap in view its
/// description, how many the city owns, the capacity, a count with what it needs, and four actions: make, make at
/// once for gold, make and speed up with items, and destroy. The trap manager refreshes it after a destroy.
class CreateTrapPageDetailUI : public IUniqueDialog<CreateTrapPageDetailUI> {
public:
    CreateTrapPageDetailUI();
    ~CreateTrapPageDetailUI() override;

    const char* getUIFilePath() const override { return "ui/trap_list_2.csb"; }

    void initControls() override;

    void initPageView();
    int getCurrentId() const { return m_carousel.getCurrentId(); }
    const TrapConfig* getCurrentConfig() const { return m_carousel.getCurrentConfig(); }
    /// The count's range: the free capacity, at most what one making of the works holds.
    void initSlider();
    void addSliderPercent(int step);
    void decSliderPercent(int step);
    void onTextFieldUpdate();
    /// The count changed: needs, figures and buttons again.
    void onSilderChange();
    void updateNeedResource();
    void updateResourceUI();
    int64_t getGold() const;
    void updateGoldText();
    void updateBuildTime();
    /// The lock note and the destroy button of the trap in view.
    void updateBtns();
    void refreshUI();
    void updateAllImageView();
    void updateCellSizeAndOrder();
    void refreshCellUI();
    void refreshNowNum();
    void setDestoryButton(bool on);
    /// Draws the page again once traps were destroyed: the slider and its count, the cells, the buttons, the destroy
    /// button on and the count held.
    void refreshAfterDestroy();
    void updateCacptiy();
    void onPageScroll();

    void onClickNormal();
    void onClickGold();
    void onCLickItem();
    void onClickDestory();

    int getCount() const { return m_count.getCount(); }

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    CountStepper m_count;
    std::vector<NumberValue> m_needs;
    int m_highestTrapId = -1;
    TrapCarousel m_carousel;

    engine::PageView* m_pPageView = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextInfo = nullptr;
    engine::Text* m_pTextOwn = nullptr;
    engine::Text* m_pTextCacpity = nullptr;
    engine::TextField* m_pTextField = nullptr;
    engine::Text* m_pTextFood = nullptr;
    engine::Text* m_pTextWood = nullptr;
    engine::Text* m_pTextmithril = nullptr;
    engine::Text* m_pTextCrystal = nullptr;
    engine::Button* m_pBtnAddFood = nullptr;
    engine::Button* m_pBtnAddWood = nullptr;
    engine::Text* m_pTextGold = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Text* m_pTextItemtime = nullptr;
    engine::Button* m_pBtnBuild = nullptr;
    engine::Button* m_pBtnBuildNow = nullptr;
    engine::Button* m_pBtnItem = nullptr;
    engine::Node* m_playerHide = nullptr;
    engine::Text* m_pTextHide = nullptr;
    engine::Node* m_pTextHide1 = nullptr;
    engine::Node* m_pPanelRemove = nullptr;
    engine::Button* m_pBtnRemove = nullptr;
};
