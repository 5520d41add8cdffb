#pragma once

#include "UI/hero/draw/DrawResultDialog.h"

#include <array>

namespace engine {
class Text;
}

struct CMSG_HERO_DRAW_RETURN;

/// Reveals the results of ten hero draws, card after card; a new hero pauses the animation for its show, and a tap
/// on the mask turns every card at once. Then each card opens its detail, or the player draws ten again.
class DrawTenEffect : public DrawResultDialog<DrawTenEffect> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "effect/e_ui_drow_hero_10.csb";
    static constexpr int kCards = 10;

    DrawTenEffect() : DrawResultDialog(DrawSize::Ten) {}

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }

    /// Starts the dialog over with a draw's answer; it needs ten records.
    void setInfo(const CMSG_HERO_DRAW_RETURN& message);
    void onFrameCallback(const std::string& event);
    void onAgainButtonClicked();
    void onMaskLayerClicked();
    void onItemClicked(int index);

    const NodeInfo& getCard(int index) const { return m_cards.at(static_cast<size_t>(index)); }
    /// The line of the result's list that tells what card `index` brought.
    engine::Text* getResultLine(int index) const { return m_results.at(static_cast<size_t>(index)); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void showEnd();
    /// Writes what card `number` brought into its line of the list, which then shows.
    void listResult(int number);

    std::array<NodeInfo, kCards> m_cards;
    /// One line a card, in the cards' order, shown as each card turns and kept while the result is open: ten notes
    /// raised at once would outrun the few that the screen's shared notes hold, and fade within seconds.
    std::array<engine::Text*, kCards> m_results{};
    engine::Node* m_pListResults = nullptr;
    engine::Node* m_pPanelGather = nullptr;
};
