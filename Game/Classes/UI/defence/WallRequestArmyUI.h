#pragma once

#include "UI/defence/WallDefenceRules.h"
#include "UI/framework/dialog/IUniqueDialog.h"

/// Fills the wall's listed defenders up to their maximum in one request: from the idle soldiers alone, or with
/// gold for what they lack. Opened by the wall dialog with its listed heroes in the stream: their count, then each id.
class WallRequestArmyUI : public IUniqueDialog<WallRequestArmyUI> {
public:
    const char* getUIFilePath() const override { return "ui/garrison_walls_list_2.csb"; }
    void initData(const Core::DataStream& stream);

    void onOkButtonClicked();
    void onGoldNoButtonClicked();
    void onGoldOKButtonClicked();
    void useGoldMessage();

    const WallFill& getFill() const { return m_fill; }
    int64_t getGoldCost() const { return m_goldCost; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void send(const std::map<int32_t, int32_t>& counts, bool useGold);

    engine::Node* m_pBtnOk = nullptr;
    engine::Node* m_pPanel_2 = nullptr;
    engine::Text* m_pTextArms_Num = nullptr;
    engine::Text* m_pTextTotal_Arms = nullptr;
    engine::Text* m_pTextGold = nullptr;
    std::string m_neededTextId;
    std::string m_heldTextId;
    std::string m_goldTextId;
    WallFill m_fill;
    int64_t m_goldCost = 0;
};
