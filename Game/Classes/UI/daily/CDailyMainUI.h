#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <vector>

struct NumberValue;
struct SignConfigInfo;
enum class AttributeNumber : int32_t;

/// A day's VIP bonus badge: from which VIP level it multiplies the reward, and by how much.
class CDailyVipTip : public IBaseUIComponent {
public:
    static CDailyVipTip* createDailyVipTip(int vipLevel, int vipTimes);
    void refresh(int vipLevel, int vipTimes);
    void setSigned(bool flag);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::Text* m_pTextNum = nullptr;
    engine::Node* m_pImg_1 = nullptr;
    engine::Node* m_pImg_2 = nullptr;
};

/// A day's resource reward; a tap lists what the day gives.
class CDailyResource : public IBaseUIComponent {
public:
    static CDailyResource* createDailyResource(AttributeNumber type, int count, int day);
    void refresh(AttributeNumber type, int count, int day);
    int getDailyIndex() const { return m_dailyIndex; }
    void onClick() const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::ImageView* m_pImg_1 = nullptr;
    engine::Text* m_pTextNum = nullptr;
    int m_dailyIndex = 0;
};

/// One day of the calendar: its reward, its VIP bonus, and whether it is signed or signed next.
class CDailyCell : public IBaseUIComponent {
public:
    static CDailyCell* createDailyCell(const SignConfigInfo& info, bool next, bool isSigned);
    void refresh(const SignConfigInfo& info, const NumberValue& vip, bool next, bool isSigned);
    void setSigned(bool flag);
    void setSelect(bool selected);
    int getDailyIndex() const { return m_dailyIndex; }
    void onClick();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::Node* m_pVip_1 = nullptr;
    engine::Node* m_pNodeProps = nullptr;
    engine::Node* m_pLayerMask_1 = nullptr;
    engine::Node* m_pImgAperture_1 = nullptr;
    engine::Node* m_pImgTick = nullptr;
    int m_dailyIndex = 0;
};

/// A row of the calendar, of up to four days.
class CDailyListCell : public IBaseUIComponent {
public:
    static CDailyListCell* createDailyListCell(int firstDay, int count);
    void refresh(int firstDay, int count);
    void updateDaily(int day);
    const std::vector<CDailyCell*>& getCells() const { return m_cells; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    std::vector<engine::Node*> m_layers;
    std::vector<CDailyCell*> m_cells;
};

/// The month's sign-in: a calendar of its days, today's sign-in, the make-up sign of a missed day for gold, and
/// the month's progress.
class CDailyMainUI : public IUniqueDialog<CDailyMainUI> {
public:
    const char* getUIFilePath() const override { return "ui/ui5_registration.csb"; }

    /// Rebuilds the calendar and the rows of buttons and texts.
    void initControls() override;
    /// Builds the days again from the sign-in manager's table; it calls this when a new table comes.
    void refreshDays() { initControls(); }
    void initListView();
    void updateListView(int day);
    void updateAppednBtn();
    void updateDaysText();
    void updateSignBtn();
    void refreshInfoUI();
    void needToBottom();
    void setAppendBtnEnble(bool enable);
    const std::vector<CDailyListCell*>& getRows() const { return m_listCells; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void onClose() override;

private:
    void onClickSign();
    void onClickAppend();

    engine::Button* m_pBtnregistration = nullptr;
    engine::Button* m_pBtnIn = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::Text* m_pTextDay = nullptr;
    engine::Text* m_pTextGold = nullptr;
    engine::Text* m_pTextRetroactive = nullptr;
    std::vector<CDailyListCell*> m_listCells;
};
