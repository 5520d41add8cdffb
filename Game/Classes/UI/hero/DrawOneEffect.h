#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/hero/draw/DrawCard.h"
#include "UI/hero/draw/DrawResultPanel.h"

struct CMSG_HERO_DRAW_RETURN;

/// Reveals the result of a single hero draw: the card turns in an animation, a new hero pauses it for its show,
/// and a tap on the mask skips to the end. Then the card opens its detail, or the player draws again the same way.
class DrawOneEffect : public IUniqueDialog<DrawOneEffect> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "effect/e_ui_drow_hero_01.csb";

    DrawOneEffect();
    ~DrawOneEffect() override;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }

    /// Starts the dialog over with a draw's answer.
    void setInfo(const CMSG_HERO_DRAW_RETURN& message);
    void onFrameCallback(const std::string& event);
    void onAgainButtonClicked();
    void onCancelButtonClicked() { close(); }
    void onMaskLayerClicked();
    void onItemClicked();
    /// The again button and the price below it, at the end.
    void _checkButtonType();

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    const NodeInfo& getCard() const { return m_card; }
    bool isPausedForShow() const { return m_bPausedForShow; }
    bool isEnded() const { return m_bEnded; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;
    void onClose() override;

private:
    void showEnd();
    void showFreeCountdown() const;

    NodeInfo m_card;
    DrawResultPanel m_panel{DrawSize::One};
    engine::Button* m_pBtndrow_hero_3 = nullptr;
    engine::Node* m_pPanelTouch = nullptr;
    engine::Text* m_pTextdrow_hero_time = nullptr;
    SSString m_timeTextId;
    bool m_bPausedForShow = false;
    int m_nDrawKind = 0;
    bool m_bEnded = false;
};
