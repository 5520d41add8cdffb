#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "net/messages/leagueHelp.h"

/// One request for help from the league: who asks, for what, and how many have helped.
class CLeagueHelpUICell : public IBaseUIComponent {
public:
    /// Never null: a cell whose layout did not load is empty.
    static CLeagueHelpUICell* create(const SLeagueHelpInfo& request);
    /// Whether the request is the one the cell shows: the same requester, job and level.
    bool isMyData(const SLeagueHelpInfo& request) const;
    /// Keeps the request without drawing it.
    void setData(const SLeagueHelpInfo& request) { m_request = request; }
    void refresh();
    void onClickHelp();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    SLeagueHelpInfo m_request;
    engine::Text* m_pTextName = nullptr;
    engine::Button* m_pButtonHelp = nullptr;
    engine::Text* m_pTextHelp = nullptr;
    engine::ImageView* m_pImageHero = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::Text* m_pTextNum = nullptr;
};
