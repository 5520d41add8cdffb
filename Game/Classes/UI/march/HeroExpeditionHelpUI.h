#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

#include <functional>
#include <vector>

namespace engine {
class ImageView;
class ListView;
class Text;
} // namespace engine

/// The hero ids cut, in order, into rows of `perRow`; the last row holds the rest.
std::vector<std::vector<int>> heroRowsOf(const std::vector<int>& heroIds, int perRow);
/// A soldier type's place in the battle line as the help shows it: its "Place" over five, in two digits.
SSString battlePlaceText(int place);

/// One soldier type of the expedition help: its icon and place in the line, and an arrow that folds the hero
/// portraits below it away or brings them back.
class ExpeditionHelpIconCell : public CellTemplate<ExpeditionHelpIconCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_gust_stance_cell.csb";
    /// Called with the row and whether it is now unfolded.
    using RowCallback = std::function<void(engine::Widget* row, bool expanded)>;

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }

    /// Shows the soldier type; the id itself is stored by the owner with `setSoldierIdOfRow`.
    void setSoldierID(int soldierId);
    void setSoldierIdOfRow(int soldierId) { m_soldierId = soldierId; }
    int getSoldierId() const { return m_soldierId; }
    bool isExpanded() const { return m_expanded; }

    /// Flips the row between folded and unfolded and tells the owner.
    void onHeroShow();
    void registerCallback(RowCallback callback) { m_callback = std::move(callback); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void showArrows();

    int m_soldierId = 0;
    bool m_expanded = true;
    RowCallback m_callback;
    engine::ImageView* m_pImageIcon = nullptr;
    engine::Text* m_pTextPlace = nullptr;
    engine::Text* m_pText_2 = nullptr;
    engine::Node* m_pImageBtn_up = nullptr;
    engine::Node* m_pImageBtn = nullptr;
    SSString m_placeTextId;
    SSString m_placeCaptionTextId;
};

/// A row of up to five hero portraits, without their levels.
class ExpeditionHelpCell : public CellTemplate<ExpeditionHelpCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_gust_stance_icon5.csb";
    static constexpr int SC_EATCH_CELL_HERO_COUNT = 5;

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }

    /// One portrait per slot, from the first; slots beyond the ids stay hidden.
    void setHeroID(const std::vector<int>& heroIds);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    std::vector<engine::Node*> m_slots;
};

/// Which heroes lead which soldier types: a row per type that a building trains, each followed by the portraits of
/// every hero of the table that leads it, owned or not. Opened with `HeroExpeditionHelpUI::showUI(false)`.
class HeroExpeditionHelpUI : public IUniqueDialog<HeroExpeditionHelpUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_gust_stance.csb";
    static constexpr int SC_EATCH_CELL_HERO_COUNT = ExpeditionHelpCell::SC_EATCH_CELL_HERO_COUNT;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    /// Builds the list again, so that a second show does not add to the first.
    void initData();
    /// Puts a soldier row's portraits back below it, or takes them away.
    void onTypeCellClicked(engine::Widget* row, bool expanded);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override {}
    void onClose() override {}

private:
    static std::vector<int> heroesLeading(int soldierId);

    engine::ListView* m_pListViewAll = nullptr;
};
