#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/SSString.h"

#include <array>

struct CheckpointInfo;

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// One stage on a chapter's map: a boss or an ordinary look with the stage's number and stars, locked, open or
/// passed, with the markers that play when the player has just passed a stage for the first time. A touch on an
/// open or passed stage opens its attack dialog.
class CPvePointCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/pve_map_5.csb";

    enum State { Locked = 0, Open = 1, Passed = 2 };

    static CPvePointCell* create();
    ~CPvePointCell() override;

    /// Null does nothing.
    void showInfo(const CheckpointInfo* stage);
    /// Draws the point again when `stageId` is its own unpassed stage, or the locked point's prerequisite.
    void updatePoint(int stageId);
    void onBtnClick();

    int getPointID() const;
    State getState() const { return m_state; }
    /// The look shown, or null.
    engine::Widget* getWidget() const;

    /// An effect is never stacked: a holder that has children keeps them.
    static void addEffect(engine::Node* node, int effectId, const char* animation);
    static void delayAddEffect(float seconds, engine::Node* node, int effectId, const char* animation);
    static void deleteEffect(engine::Node* node);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void showMarkers(int firstPassStage);
    void showTouchHint();

    const CheckpointInfo* m_stage = nullptr;
    State m_state = Locked;
    bool m_tutorialListener = false;

    engine::Widget* m_pPanelBoss = nullptr;
    engine::Widget* m_pPanelOrdinary = nullptr;
    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::Text* m_pTextBossName = nullptr;
    engine::Text* m_pTextOptical_card = nullptr;
    engine::Node* m_pNodeBoss = nullptr;
    engine::Node* m_pNodeOrdinary = nullptr;
    engine::Node* m_pNodeNext = nullptr;
    engine::Node* m_pNodeClick = nullptr;
    std::array<engine::Node*, 3> m_stars{};
    SSString m_bossNameFormat;
    SSString m_ordinaryNameFormat;
};
