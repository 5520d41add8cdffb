#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <cstdint>
#include <string>

/// The city's most durability: the wall's at its level, raised by the lord's durability effect. 0 without a wall
/// or a row for its level.
int maxCityDurability();

/// What the durability dialog says of the fire: burning, whatever the durability; else whole or damaged.
struct CityFireState {
    int state = 1;
    const char* noteId = "";
    const char* textId = "";
};
CityFireState cityFireState(bool burning, int64_t durability, int maxDurability);

/// The city's durability against its most, its fire and the defence the player may add. It follows the durability
/// and cool-down attributes and the fire's times.
class CCityDurableUI : public IUniqueDialog<CCityDurableUI> {
public:
    CCityDurableUI();
    ~CCityDurableUI() override;

    const char* getUIFilePath() const override { return "ui/city_durable.csb"; }

    void onMainPlayerExtraAttr(ExtraAttributeNumber attribute) override;

    void onClickAddDurable();
    void onClickPutOutFire();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void reLoadControlInfo();
    void setAddDurableInfo();
    void setPutOutFireControlInfo();
    void showRestoredDurability();
    void onRunActionBack();
    void onRunPutOutFireActionBack();
    void onRunPutOutFireLogic();
    void onClickBack();

    engine::Text* m_pTextDurability = nullptr;
    std::string m_durabilityTextId;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::Button* m_pBtnGold = nullptr;
    engine::Text* m_pTextGold = nullptr;
    engine::Button* m_pBtnPrice = nullptr;
    engine::Text* m_pTextPrice = nullptr;
    std::string m_priceTextId;
    engine::Text* m_pPrice = nullptr;
    std::string m_restoredTextId;
    engine::Text* m_pTextPrompt = nullptr;
    std::string m_noteTextId;
    engine::Text* m_pTime = nullptr;
    std::string m_stateTextId;
    engine::Text* m_pTextHptime = nullptr;
};
