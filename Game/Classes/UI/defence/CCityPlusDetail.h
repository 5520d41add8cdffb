#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/DelayCaller.h"
#include "data/player/IUserListener.h"

struct CityPlus;

/// A kind of city boost and how long it still runs, which is what opens its detail.
struct CCityPlusDetailData {
    int type = 0;
    /// 0 when it does not run.
    int secondsLeft = 0;
    /// The whole length of the running boost, as the server reported it.
    int totalSeconds = 0;
    /// Draws the eye to the time left, for a show after the boost was lengthened.
    bool lengthened = false;
};

/// Counts a running boost down on a label, in the style and text of "city_plus_ui_info_time", and fills an arc bar
/// towards its end. A total of 0 leaves the bar alone.
void runBoostCountdown(engine::Text* label, engine::LoadingBar* bar, int secondsLeft, int totalSeconds);

/// Whether an item may start its boost: not when a boost of its group runs longer than the item would last, unless
/// the kind lets a new boost replace the running one.
bool isBoostItemUsable(const CityPlus& row, int itemId);

/// The time a running boost has left, at the top of its detail.
class CCityPlusDetailTimeCell : public IBaseUIComponent {
public:
    static constexpr const char* kLayout = "ui/city_construction_list_5.csb";

    static CCityPlusDetailTimeCell* create();
    void setTip(const std::string& textId);
    void runTime(int secondsLeft, int totalSeconds);
    void runEffect();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Node* m_pNodeEffect = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Text* m_pTextPrompt = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
};

/// One item that grants the boost: used when held, otherwise bought and used at once for gold.
class CCityPlusDetailItemCell : public IBaseUIComponent, public IUserListener {
public:
    static constexpr const char* kLayout = "ui/city_construction_list_4.csb";

    static CCityPlusDetailItemCell* create();
    CCityPlusDetailItemCell();
    ~CCityPlusDetailItemCell() override;

    void setItem(int type, int itemId, int shopId);
    void refreshUI();
    void onNormalClick();
    void onGoldClick();

    using IUserListener::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    int getItemId() const { return m_itemId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pTextAdd = nullptr;
    engine::Text* m_pTextExplanation = nullptr;
    engine::Button* m_pButtonOne = nullptr;
    engine::Button* m_pButtonTwo = nullptr;
    engine::Text* m_pTextGet = nullptr;
    engine::Text* m_pTextGold = nullptr;
    engine::Text* m_pTextUse = nullptr;
    engine::Node* m_pLayerItem = nullptr;
    int m_itemId = 0;
    int m_type = 0;
    int m_shopId = 0;
};

/// One kind of city boost: its time left while it runs, and the items on sale that start or lengthen it.
class CCityPlusDetail : public IUniqueDialog<CCityPlusDetail> {
public:
    using ShowData = CCityPlusDetailData;

    CCityPlusDetail();

    /// The layout is chosen by the first show: one with room for the time while the boost runs.
    const char* getUIFilePath() const override;
    void handleCustomData(const ShowData& data);
    /// Another show while open rebuilds the dialog for its boost.
    void initData(const ShowData& data);

    /// What it shows now, with the time left as it stands.
    ShowData getCityPlusDetailData() const;
    /// Draws the eye to the time left, after the boost was lengthened.
    void timeCellRunEffect();

    void setPlusId(int type);
    void setAllTime(int seconds) { m_totalSeconds = seconds; }
    void setRemainTime(int seconds);
    int getRemainTime() const;

    void initList();

    using IBaseDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void take(const ShowData& data);
    void refresh();
    void createTimeCell(int& index);
    void createItemCell(int& index);
    void updateGold();

    int m_type = 0;
    int m_endTime = 0;
    int m_totalSeconds = 0;
    bool m_runningAtOpen = false;
    const CityPlus* m_row = nullptr;
    engine::Text* m_pTextInfo = nullptr;
    engine::Text* m_pTextPrompt = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::Text* m_pTextGoldnum = nullptr;
    DelayCallerPtr m_timeOut;
};
