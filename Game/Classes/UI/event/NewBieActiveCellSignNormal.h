#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <cstdint>

/// A newcomer event's row in the event list, or the month's sign-in: its picture, name and progress, and a gift
/// marker while something waits. A tap on the picture opens the event's dialog.
class NewBieActiveCellSignNormal : public IBaseUIComponent {
public:
    /// The rows, by the newcomer type that names them.
    enum Type : int { MonthlySign = 1, NewcomerSign = 2, Flowers = 3, Quests = 4, Investment = 5, TopUp = 6 };

    static NewBieActiveCellSignNormal* createCell(int rowId);
    void initByType();
    void clickBtn() const;
    int getType() const { return m_newBieType; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void initSign();
    void initSevenSign();
    void initHalenFlower();
    void initDio();
    void initVc();
    void initGold();
    void showNormal(const char* nameId);
    void showSecond(const char* nameId, const char* firstId);

    int m_newBieType = 0;
    engine::ImageView* m_pimg_activity_icon = nullptr;
    engine::Node* m_pLayer_normal = nullptr;
    engine::Node* m_pLayer_activity3 = nullptr;
    engine::Node* m_pLayer_activity4 = nullptr;
    engine::Text* m_pText_activityname = nullptr;
    engine::Text* m_pText_activitydes1 = nullptr;
    engine::Text* m_pText_activitydes2 = nullptr;
    engine::Text* m_pText_activity3name = nullptr;
    engine::Text* m_pText_activity3des1 = nullptr;
    engine::Text* m_pText_activity3des2 = nullptr;
    engine::Node* m_pimg_activity_gift = nullptr;
    engine::Node* m_pBtnActivityHelp = nullptr;
};

/// The top-up amount that the top-up row counts towards: the first tier above the amount, or the last tier once
/// every tier is reached; 0 without tiers.
int64_t nextTopUpTarget(int64_t amount);
