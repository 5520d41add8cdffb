#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/DelayCaller.h"

/// One kind of city boost in the boost list: its picture, name and use, and while it runs its time left.
class CCityPlusCell : public IBaseUIComponent {
public:
    static constexpr const char* kLayout = "ui/city_construction_list_3.csb";

    static CCityPlusCell* createCityPlusCell();

    void setPlusId(int type) { m_type = type; }
    /// A total of 0 counts as one second, so that the share of the time left can always be worked out.
    void setAllTime(int seconds) { m_totalSeconds = seconds == 0 ? 1 : seconds; }
    void setRemainTime(int seconds);
    int getRemainTime() const;
    int getPlusId() const { return m_type; }
    int getAllTime() const { return m_totalSeconds; }

    /// Switches the cell to the look of a boost that has run out, once its time is over.
    void refreshAfter(int seconds);
    virtual void refreshUI();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void onClick();

    int m_type = 0;
    int m_endTime = 0;
    int m_totalSeconds = 1;
    engine::ImageView* m_pImage = nullptr;
    engine::Text* m_pTextAdd = nullptr;
    engine::Text* m_pTextExplanation = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Node* m_pLayer = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    DelayCallerPtr m_refresh;
};

/// Every kind of city boost at once, the shield among them, with the time left of those that run. It is built anew
/// whenever the server reports the boosts.
class CCityPlusUI : public IUniqueDialog<CCityPlusUI> {
public:
    CCityPlusUI();

    const char* getUIFilePath() const override { return "ui/city_construction_2.csb"; }

    using IBaseDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void initList();
    void updateGold();

    engine::ListView* m_pListView = nullptr;
    engine::Text* m_pTextGoldnum = nullptr;
};
