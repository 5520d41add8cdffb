#pragma once

#include "UI/framework/WidgetTypes.h"
#include "UI/framework/reader/Binding.h"
#include "base/DelayCaller.h"

#include <cstdint>
#include <set>

struct TextInfo;

/// The display of one city building: its layout, hung into its slot of the city scene, with the bubbles, countdown,
/// fences and effects that its state asks for. Without the city scene nothing is drawn, and every call is safe.
class CBuildingModel : public CallbackOwner {
public:
    using Callback = std::function<void()>;

    /// The tag of the display among the children of its slot.
    static constexpr int kDisplayTag = 102400;

    virtual ~CBuildingModel() = default;

    /// True if it loaded a new display. The one it shows already is kept, with its bubble, bar and fences hidden.
    bool init(engine::Node* slot, const std::string& file);
    virtual void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickWidget);
    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }

    /// The countdown of construction work, with its fences.
    void updateRepair(int64_t remaining, int64_t elapsed, const std::string& fencesFile);
    /// The countdown of a job inside the building, which is redrawn at its end. No icon means the hammer.
    void updateFairTime(int64_t remaining, int64_t elapsed, const std::string& iconPath = {});
    void clearModelTimeWiget() { m_countdown = {}; }

    // The tip area above the building shows one bubble or effect at a time.
    /// A bubble that is collected by a tap or a sweep.
    void initTipEffectCollect(int effectId, Callback collect);
    /// The same with a picture; it sends the building's collect request.
    void updateCollect(const std::string& imagePath);
    void initHelp(int unused, Callback onTap);
    /// `textId` may be null.
    void initFreeBtn(const char* textId, Callback onTap);
    void playBubble(const TextInfo& text);
    /// Counts down inside `format`; 0 seconds hide the tip area.
    void playBubbleByTimeText(const TextInfo& format, int64_t seconds);
    void playWishPollBubble(const TextInfo& text);
    void playEffectInTipIcon(int effectId);
    void playZZZ();
    void playFariyZZZ();
    void playScienceZZZ();
    void playTrapZZZ();
    void playHostptialEffect();
    void playWishPoolEffect();
    void playPubEffect();
    void playRemoveEffect();
    /// Hides and empties the tip area.
    void clearTipHandPoint();
    /// Hides the tip, name, countdown and fences areas.
    void hideHandPoint();
    /// Hides and empties them.
    void clearHandPoint();
    // Bubbles of an older look that no building shows any more; they draw nothing.
    void showTipIcon() {}
    void updateFairCollect(const TextInfo&) {}
    void initTipCollect(const TextInfo&, const Callback&) {}

    // Effects on the building itself, at most one of each id.
    void playEffectInRoot(int effectId);
    /// The id stays recorded, so the effect does not play again until it is cleared.
    void removeEffectInRoot(int effectId);
    void clearEffect(int effectId);
    /// These only forget; no node is touched.
    void clearEffectData(int effectId) { m_effectsInRoot.erase(effectId); }
    void clearEffectData() { m_effectsInRoot.clear(); }
    void clearTmpData();

    /// The effect, sound, tip and power rise of a finished level.
    void playFinish();
    void playTrapFinish();
    void playCreatingTrapEffect();
    void playResourceSpeedUp();

    /// Null while nothing is shown.
    engine::Node* getRootNode() const { return m_root; }
    engine::Widget* getBuildingArea() const { return m_areas.building; }
    engine::Widget* getTipArea() const { return m_areas.tip; }
    /// Puts the tip area back in its place above the building, and raises it from there as far as its bubble must
    /// to leave the names that show readable; the city calls it again as the names show and go.
    void placeTipArea();

private:
    /// The note of the new level and the power's rise.
    void showFinishNote();
    struct Areas {
        engine::WeakRef<engine::Widget> tip;
        engine::WeakRef<engine::Widget> name;
        engine::WeakRef<engine::Widget> countdown;
        engine::WeakRef<engine::Widget> fences;
        engine::WeakRef<engine::Widget> building;
        /// Where the layout puts the tip area.
        engine::Vec2 tipPlace;
    };

    struct Countdown {
        engine::WeakRef<engine::LoadingBar> bar;
        engine::WeakRef<engine::Text> text;
        engine::WeakRef<engine::ImageView> icon;
    };

    void forgetDisplay();
    void loadCountdown();
    void runCountdown(int64_t remaining, int64_t elapsed, const std::string& iconPath);
    bool canShowTip() const;
    void showInTipArea(engine::Node* bubble);
    void showCollectBubble(const SimpleCSReader& bubble, Callback collect);

    int m_index = -1;
    SimpleCSReader m_reader;
    std::string m_file;
    engine::WeakRef<engine::Node> m_root;
    Areas m_areas;
    Countdown m_countdown;
    std::set<int> m_effectsInRoot;
    /// The effect in the collect bubble, or 0.
    int m_tipEffect = 0;
    DelayCallerPtr m_pendingRefresh;
};
