#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/hero/draw/DrawCard.h"
#include "UI/hero/draw/DrawResultPanel.h"

#include <array>

struct CMSG_HERO_DRAW_RETURN;

/// Reveals the results of ten hero draws, card after card; a new hero pauses the animation for its show, and a tap
/// on the mask turns every card at once. Then each card opens its detail, or the player draws ten again.
class DrawTenEffect : public IUniqueDialog<DrawTenEffect> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "effect/e_ui_drow_hero_10.csb";
    static constexpr int kCards = 10;

    DrawTenEffect();
    ~DrawTenEffect() override;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }

    /// Starts the dialog over with a draw's answer; it needs ten records.
    void setInfo(const CMSG_HERO_DRAW_RETURN& message);
    void onFrameCallback(const std::string& event);
    void onAgainButtonClicked();
    void onCancelButtonClicked() { close(); }
    void onMaskLayerClicked();
    void onItemClicked(int index);

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    const NodeInfo& getCard(int index) const { return m_cards.at(static_cast<size_t>(index)); }
    bool isPausedForShow() const { return m_bPausedForShow; }
    bool isEnded() const { return m_bEnded; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;
    void onClose() override;

private:
    void showEnd();

    std::array<NodeInfo, kCards> m_cards;
    DrawResultPanel m_panel{DrawSize::Ten};
    engine::Node* m_pPanelGather = nullptr;
    bool m_bPausedForShow = false;
    int m_nDrawKind = 0;
    bool m_bEnded = false;
};
