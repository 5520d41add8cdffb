#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/Object.h"
#include "base/SSString.h"
#include "base/core/Component.h"
#include "config/skill/SkillHashKey.h"
#include "playback/stage/PlaybackRegistry.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

class CardNoteUI;
class SimpleCSReader;

namespace engine {
class ImageView;
class LoadingBar;
class Text;
class Widget;
} // namespace engine

/// The head-up display of a battle video, on the scene actor: each side's name, power and power bar, hero count and
/// buffs, the card cells; the round counter and banners, the speed button, the pause overlay with its resume,
/// next-round and close buttons, the battle-map background and screen shakes. It learns everything from the scene's
/// properties and events and tells the battle video when the player pauses, skips, speeds up or closes.
class SceneCSBComponent : public Core::Component {
public:
    static constexpr PlaybackComponent kType = PlaybackComponent::Scene;
    static constexpr int kFightStartEffect = 2951;
    static constexpr int kRoundStartEffect = 2952;
    /// Powers from this size on are shown shortened at once instead of counting.
    static constexpr unsigned long long kShortPower = 10000000;
    static constexpr size_t kBuffImages = 4;
    static constexpr size_t kCardCells = 5;

    enum SideKey : int { kAttackerSide = 0, kDefenderSide = 1 };

    /// One side's part of the display.
    struct DancerStruct {
        engine::Node* panel = nullptr;
        engine::Node* cardNode = nullptr;
        engine::Node* redBackground = nullptr;
        engine::Node* blueBackground = nullptr;
        engine::Node* cardCellPanel = nullptr;
        engine::Node* cardNoteNode = nullptr;
        engine::LoadingBar* powerBar = nullptr;
        engine::Text* nameText = nullptr;
        engine::Text* powerText = nullptr;
        engine::Text* playerNameText = nullptr;
        engine::Text* heroCountText = nullptr;
        SSString nameTid;
        SSString powerTid;
        SSString playerNameTid;
        SSString heroCountTid;
        std::vector<engine::ImageView*> buffImages;
        std::vector<SkillHashKey> buffs;
        std::vector<engine::Node*> cardCells;
    };

    static Core::Component* create(Core::Dancer* dancer) { return new SceneCSBComponent(dancer); }
    explicit SceneCSBComponent(Core::Dancer* dancer);
    ~SceneCSBComponent() override;

    /// Hands the tutorial a control of the scene's layout; false, calling nothing, while there is no layout.
    virtual bool getWidgetAsync(const std::string& name, const std::function<void(engine::Widget*)>& callback);

    void initialize() override;
    void onLoaded(bool loaded) override;
    void onSetActive(bool active) override;

    // Property listeners.
    void onRoundChanged(const int& old, const int& now);
    void onAttackPowerChanged(const unsigned long long& old, const unsigned long long& now);
    void onDefancePowerChanged(const unsigned long long& old, const unsigned long long& now);
    void onAttackMaxPowerChanged(const unsigned long long& old, const unsigned long long& now);
    void onDefanceMaxPowerChanged(const unsigned long long& old, const unsigned long long& now);
    void onAtkCountChanged(const int& old, const int& now);
    void onDefCountChanged(const int& old, const int& now);

    // Events.
    void onRoundStar(const playback::RoundStartPayload& start);
    void onSceneInit();
    void onPowerChanged(const playback::PowerPayload& power);
    void onAddSkillBuff(const playback::SkillBuffPayload& buff);
    void onShowBattleResult();
    void onFightStart(const playback::ReportPayload& start);
    void onJumpRoundSceneInit();
    void onRunShankAnim(const playback::ShakePayload& shake);
    void onInitAnimSpeed();

    // Taps.
    void onBufferNodeClicked(int index, int side);
    void onPuseButtonClicked();
    void onResmuButtonClicked();
    void onNextRoundButtonClicked();
    void onFastButtonClicked();
    void onCloseButtonClicked();

    /// A side's new power for a change of that sign: it never moves against the sign, and a change of 0 takes the
    /// power as sent.
    static unsigned long long steppedPower(int change, unsigned long long current, unsigned long long received);
    /// The uniform scale that fits a panel into the window.
    static float panelScale(engine::Size window, engine::Size panel);
    /// Which of the layout's two sets of side controls (1 or 2) a side uses.
    static int layoutIndexOf(int side, bool attackInTop);
    const DancerStruct* side(int key) const;
    const CardNoteUI* openNote() const { return m_note.get(); }

private:
    /// Takes the scene dialog's controls, which this component drives.
    void bindLayout(const SimpleCSReader& layout, engine::Node* root);
    void bindSide(const SimpleCSReader& layout, int key, int index);
    void runPower(int key, unsigned long long from, unsigned long long to);
    void rescaleBar(int key, unsigned long long maximum);
    void redrawBuffs(DancerStruct& side);
    void setBuffTouch(bool on);
    void closeNote();
    void setTapPanelTouch(bool on);
    /// Applies a speed step: the global action speed and its picture.
    void applySpeed(float speed, const std::string& picture);
    SimpleCSReader* reader() const;

    std::map<int, DancerStruct> m_sides;
    engine::Text* m_pTextRound = nullptr;
    engine::Text* m_pTextBtntext1 = nullptr;
    SSString m_roundTid;
    SSString m_btnText1Tid;
    engine::Node* m_pPanelRound = nullptr;
    engine::Node* m_pPanelInteraction = nullptr;
    engine::ImageView* m_pImagespeed = nullptr;
    engine::Widget* m_pPanel_1 = nullptr;
    engine::Ref<CardNoteUI> m_note;
    engine::Vec2 m_shakeOrigin;
};
