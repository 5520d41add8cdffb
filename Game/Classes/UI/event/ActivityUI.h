#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/activity.h"

#include <string>

/// A cycle event's row in the event list, or the league territory war's: name, time left, picture and help.
class ActivityInfoCellUI : public IBaseUIComponent {
public:
    static constexpr int kLeagueWarId = -2;

    static ActivityInfoCellUI* createCell();
    void initData(const SActionInfo& action);
    void initAsLeagueWar();
    int getActionId() const { return m_actionId; }
    const SActionInfo& getAction() const { return m_action; }
    bool isLeagueWar() const { return m_leagueWar; }

    void onClickActivityInfo();
    void onClickActivityHelp();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::Text* m_pTextActname = nullptr;
    engine::Text* m_pTextTimetxt = nullptr;
    engine::ImageView* m_pImagePic = nullptr;
    engine::Widget* m_pBtnActivityHelp = nullptr;
    SActionInfo m_action;
    int m_actionId = 0;
    bool m_leagueWar = false;
    /// The time's text before any was filled in.
    std::string m_timeAsLoaded;
};

/// The row that opens the events web page.
class ActivityMobileCellUI : public IBaseUIComponent {
public:
    static ActivityMobileCellUI* createCell();
    static void onClickMobileInfo();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
};

/// Everything the player can take part in: the running cycle events, the open newcomer events and the league
/// territory war, by one priority, headed by the events web page when the server offers events.
class ActivityUI : public IUniqueDialog<ActivityUI> {
public:
    struct ShowData {
        /// The server's switch for events.
        int activeFlag = 0;
    };

    const char* getUIFilePath() const override { return "ui/event_info.csb"; }
    /// Only the first show's switch counts.
    void handleCustomData(const ShowData& data) { m_activeFlag = data.activeFlag; }
    void initData(const ShowData&) {}

    /// Rebuilds every row at the end of the frame, once however many ask in it.
    void refreshAllCell();
    /// Rebuilds them now, if they wait for it or not.
    void rebuildRowsNow();
    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;
    engine::ListView* getList() const { return m_pListView_Info; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void initListView();
    /// Moves the row to the second place and hands its widget to the guide.
    bool handOver(engine::Node* row, const std::string& widgetName, const WidgetCallback& callback);

    engine::Text* m_pTextTitle = nullptr;
    engine::ListView* m_pListView_Info = nullptr;
    int m_activeFlag = 0;
};
