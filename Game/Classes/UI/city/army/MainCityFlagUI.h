#pragma once

#include "UI/framework/TabBar.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"

/// One kind of trap that the city owns, with how many.
class CFlagTrapCell : public IBaseUIComponent {
public:
    static CFlagTrapCell* create(int trapId);

    void refreshUI(int trapId);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    engine::Text* m_pTextPitname = nullptr;
    engine::Text* m_pTextPitnum = nullptr;
    engine::ImageView* m_pImagePit = nullptr;
};

/// The sum of the city's military: heroes and their soldiers, marches, traps and wounded against their limits, with
/// a tab that lists the heroes and one that lists the traps. It shows the figures of the moment it opened.
class MainCityFlagUI : public IUniqueDialog<MainCityFlagUI> {
public:
    enum Tab : int { kNoTab = -1, kHeroes = 0, kTraps = 1 };

    const char* getUIFilePath() const override { return "ui/army_info.csb"; }

    void clickList(int tab);
    int getTab() const { return m_tab; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override { clickList(kHeroes); }

private:
    struct TabRow {
        const char* button;
        const char* highlight;
        Tab tab;
    };

    void showList(Tab tab);
    void fillFigures(const Finder& find);
    void initHeroList();
    void initTrapList();

    engine::Button* m_pButtonHero = nullptr;
    engine::Button* m_pButtonTrap = nullptr;
    engine::ListView* m_pListViewAll = nullptr;
    engine::Text* m_pTextNote = nullptr;
    TabBar<TabRow> m_tabs;
    int m_tab = kNoTab;
};
