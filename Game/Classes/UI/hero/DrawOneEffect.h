#pragma once

#include "UI/hero/draw/DrawResultDialog.h"

struct CMSG_HERO_DRAW_RETURN;

/// Reveals the result of a single hero draw: the card turns in an animation, a new hero pauses it for its show,
/// and a tap on the mask skips to the end. Then the card opens its detail, or the player draws again the same way.
class DrawOneEffect : public DrawResultDialog<DrawOneEffect> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "effect/e_ui_drow_hero_01.csb";

    DrawOneEffect() : DrawResultDialog(DrawSize::One) {}

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }

    /// Starts the dialog over with a draw's answer.
    void setInfo(const CMSG_HERO_DRAW_RETURN& message);
    void onFrameCallback(const std::string& event);
    void onAgainButtonClicked();
    void onMaskLayerClicked();
    void onItemClicked();
    /// The again button and the price below it, at the end.
    void _checkButtonType();

    const NodeInfo& getCard() const { return m_card; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void showEnd();
    void showFreeCountdown() const;

    NodeInfo m_card;
    engine::Button* m_pBtndrow_hero_3 = nullptr;
    engine::Node* m_pPanelTouch = nullptr;
    engine::Text* m_pTextdrow_hero_time = nullptr;
    SSString m_timeTextId;
};
