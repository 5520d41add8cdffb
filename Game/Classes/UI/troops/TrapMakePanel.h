#pragma once

#include "UI/common/CountStepper.h"
#include "UI/framework/WidgetTypes.h"
#include "base/NumberValue.h"

#include <cstdint>
#include <vector>

class BindByName;
class Finder;
struct TrapConfig;

/// The making of traps of one kind, as the single-trap dialog and its list cell show it: a count up to the free
/// room, what the count needs against what the player holds, its time and gold, and two actions, make and make at
/// once for gold. It binds the controls of the trap layout and hides those of the other trap pages.
class TrapMakePanel {
public:
    /// The list cell's layout has no capacity.
    void bind(const Finder& find, const BindByName& onClick, bool withCapacity);
    void setTrapId(int trapId);

    /// Name, description, picture, then the figures of the count.
    void refreshUI();
    /// How many of the trap the city owns; for the list cell, which also has a details button.
    void showOwned();
    void addSliderPercent(int step);
    void decSliderPercent(int step);
    void onTextFieldUpdate();
    void onSilderChange();
    void updateNeedResource();
    void updateResourceUI();
    engine::Text* getResourceTxt(int resource) const;
    int64_t getGold() const;
    void updateGoldText();
    void updateBuildTime();
    void addCurrent(int count);
    int getTrapId() const { return m_trapId; }
    void onClickNormal();
    void onClickGold();

    int getCount() const { return m_count.getCount(); }

private:
    int m_trapId = 0;
    const TrapConfig* m_trap = nullptr;
    CountStepper m_count;
    std::vector<NumberValue> m_needs;

    engine::Text* m_pTextName = nullptr;
    engine::ImageView* m_pImgtrap = nullptr;
    engine::Text* m_pTextInfo = nullptr;
    engine::Text* m_pTextOwn = nullptr;
    engine::Button* m_pBtnInfo = nullptr;
    engine::Text* m_pTextCacpity = nullptr;
    engine::Text* m_pTextWood = nullptr;
    engine::Text* m_pTextFood = nullptr;
    engine::Text* m_pTextmithril = nullptr;
    engine::Text* m_pTextCrystal = nullptr;
    engine::Text* m_pTextGold = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Button* m_pBtnBuild = nullptr;
    engine::Button* m_pBtnBuildNow = nullptr;
    engine::TextField* m_pTextField = nullptr;
};
