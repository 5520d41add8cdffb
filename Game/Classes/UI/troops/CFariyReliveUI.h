#pragma once

#include "UI/framework/WidgetTypes.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/troops/TroopCountPanel.h"

struct FariyData;

/// Heals the wounded troops that wait in the hospital: how many, what healing costs against what the player holds,
/// how long it takes and the gold to heal at once. It heals normally, at once for gold, or normally and then opens
/// the item speed-up dialog. It follows only one kind of wounded troops; the troop manager closes it and shows it
/// anew when healing for gold changes the wounded.
class CFariyReliveUI : public IUniqueDialog<CFariyReliveUI> {
public:
    CFariyReliveUI();
    ~CFariyReliveUI() override;

    const char* getUIFilePath() const override { return "ui/fairyrevive.csb"; }

    /// Reads the wounded and fills the dialog.
    void initControls() override;

    int getCount() const { return m_panel.getCount(); }
    int getWoundedCount() const { return m_wounded; }

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    void onSilderChange();
    void addCurrentFair(int count);
    static int onClickFariy(int value) { return value; }
    void updateOwnResource() {}
    void showAllResourceLock() {}
    void onClickSpeedUp() {}
    void initOpenFariy() {}
    void initResourceEffect() {}

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    struct Needs {
        int64_t food = 0;
        int64_t wood = 0;
    };

    const FariyData* troopRow() const;
    /// Takes the type and the count of the wounded when exactly one kind waits.
    void readWounded();
    Needs needs() const;
    int secondsToHeal() const;
    int64_t getGold() const;

    void changeMaxByType();
    void refreshAll();
    void showNeedResource();
    void showBtns();
    void showCreateTime();
    void updateGoldNum();
    void showOwnFairyNum();

    void onClickNormalCreate();
    void onClickGoldCreate();
    void clickItem();

    int m_troopType = 12;
    int m_wounded = 0;
    /// Up to the wounded.
    TroopCountPanel m_panel{0, 0};

    engine::Button* m_pBtnNormal = nullptr;
    engine::Button* m_pBtnGold = nullptr;
    engine::Button* m_pBtnItem = nullptr;
    engine::Text* m_pTextNumMax = nullptr;
    engine::Text* m_pTextGold = nullptr;
    engine::Text* m_pTextInfo = nullptr;
    engine::Text* m_pTextInfo1 = nullptr;
    engine::Node* m_pLayerHide = nullptr;
    engine::Node* m_pTextHide = nullptr;
    engine::Node* m_pLayerHide1 = nullptr;
};
