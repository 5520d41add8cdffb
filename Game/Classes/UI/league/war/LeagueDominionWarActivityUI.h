#pragma once

#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/league/war/LeagueDominionInfoBaseUI.h"
#include "UI/league/war/LeagueDominionWarActivityBaseInfo.h"

/// Where the territory war's cycle stands: the current phase and the time left in it, a bar per phase, the two
/// phase lengths, the league's territories against its limit and, below, its territories or its warehouse.
class LeagueDominionWarActivityUI : public IUniqueDialog<LeagueDominionWarActivityUI>,
                                    public LeagueDominionInfoBaseUI,
                                    public LeagueDominionWarActivityBaseInfo {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/activity_attack.csb";

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData();
    void refreshData();
    void onTabClicked(engine::Widget* tab) override;
    /// Any of the messages it hears redraws it whole.
    template <class Message>
    void refreshOnMessage(const Message&)
    {
        initData();
    }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    struct TabRow {
        const char* button;
        const char* highlight;
        engine::Button* LeagueDominionWarActivityUI::*widget;
        void (LeagueDominionInfoBaseUI::*show)(engine::Widget* tab);
    };

    engine::Text* m_pTextperiod = nullptr;
    engine::Text* m_pTextHave = nullptr;
    engine::Button* m_pBtnTerritory = nullptr;
    engine::Button* m_pBtnWarehouse = nullptr;
    engine::Node* m_pListView = nullptr;
    TabBar<TabRow> m_tabBar;
};
