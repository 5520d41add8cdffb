#pragma once

#include "UI/framework/component/CellTemplate.h"

#include <functional>

namespace engine {
class ListView;
}

/// The drop-down list of the contribution types or of the periods, which slides out below its button and slides
/// back and removes itself when closed.
class GuildContributionMenu : public CellTemplate<GuildContributionMenu> {
public:
    enum ActionTypeEnum { kOpen = 0, kClose = 1 };
    using Callback = std::function<void(GuildContributionMenu* menu, int menuType, int index)>;

    const char* getFilePath() const override { return "ui/contribution_leaderboard_list_3.csb"; }
    void setCellClickedCallback(Callback callback) { m_callback = std::move(callback); }
    /// 0 lists the types, 1 the periods.
    void setMenuType(int menuType);
    int menuType() const { return m_menuType; }
    void activeAction(ActionTypeEnum action);
    void onMenuSelectedCallback(int index);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::Widget* m_pLayer = nullptr;
    engine::ListView* m_pListView = nullptr;
    int m_menuType = 0;
    Callback m_callback;
};
