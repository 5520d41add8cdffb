#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/Object.h"
#include "Engine/scene/Events.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class EventListener;
class Text;
class TouchListener;
} // namespace engine

/// The tutorial's mask. It lies over the whole screen while a step wants the player to use one control: touches in
/// the hole over that control reach it, touches elsewhere are swallowed and answered with a short darkening that
/// closes in on the hole. It can fit an effect layout (a pointing hand, a frame) to the control, scroll the control
/// into view, offer a skip button after a delay, and keeps the back key quiet while it is up.
///
/// Steps drive it through `s_tutorialUI`, which is null while it is closed.
class CTutorialUI : public IUniqueDialog<CTutorialUI> {
public:
    using Action = std::function<void()>;
    /// What placing the skip button gathers of the screens, kept for the next time.
    struct NextButtonScratch;

    /// What a show asks of the mask beyond opening it. A story scene holds every touch with the hole in force and
    /// nothing focused, so that only the skip button works while the story plays.
    struct ShowData {
        bool storyScene = false;
    };

    CTutorialUI();
    ~CTutorialUI() override;

    const char* getUIFilePath() const override { return "ui/tutorial.csb"; }
    std::string getUIName() const override { return {}; }
    UILevel getUILevel() const override { return UILevel::Tutorial; }
    bool isAutoClosable() const override { return false; }
    bool isFullScreen() const override { return false; }
    bool isTouchTransparent() const override { return true; }

    void initData();
    void initData(const ShowData& data);

    /// The runner's reset: while the tutorial holds the touch the open mask is emptied instead of closed.
    static void closeUI(bool flag = false);

    /// Focuses `control` (null clears the focus). `effectFile` is fitted to the control, shifted by the offsets;
    /// `maskFile` picks the darkening: none for the mask pieces, a ".csb" layout or an image for a spotlight.
    /// `holeActive` switches the hole, and with it the mask's touch handling, on or off.
    void setCtrlFocus(engine::Widget* control, const char* effectFile, const char* maskFile, float offsetX,
                      float offsetY, bool holeActive);
    /// Brings the focused control into view, then flashes the mask.
    void keepMask();
    /// Flashes the mask around the hole.
    void showMask();
    /// Loops the effect layout's animation of that name, unless it is the one playing.
    void playTimeline(const std::string& name);
    /// Replaces the effect layout by the one in `path`, added to `parent`.
    void loadFile(const std::string& path, engine::Node* parent);
    /// Scrolls an off-screen focused control into view; the scroll's time in seconds, 0 when nothing scrolls.
    float checkRectAndMove();
    /// The box in the mask's space of the effect's pointing hand under `pointer`, wherever its animation moves it.
    std::optional<engine::Rect> pointerBox(const engine::Node& pointer) const;
    /// The node's bounding box in the mask's space; `visible` tells whether it and all its ancestors are shown.
    engine::Rect getRect(engine::Node* node, bool& visible) const;
    /// Keeps the hole and the effect layout on the focused control; runs at the end of every frame, before the draw.
    void updateTouchNodePosition();
    /// Hands the focused control's own touch listener to `call`; false when it has none.
    bool callTouchNodeEvent(const std::function<void(engine::TouchListener&)>& call);
    /// Shows the skip button once the skip delay has passed while the step may be skipped.
    void checkBtnNext();
    /// Shows or hides the skip button; a shown one is placed where it hides nothing the step needs.
    void setNextButtonShown(bool shown);
    /// Moves a shown skip button off the hole, the guide's words and, as far as the screen allows, every text and
    /// control of the screens below.
    void placeNextButton();
    /// Moves a shown skip button that lies over the guide's words or figure, which may have come after it.
    void keepNextButtonOffTheGuide();
    /// Moves a shown skip button that has come to hide more of the screens below than where it was put.
    void keepNextButtonOffTheScreens();
    NextButtonScratch& nextButtonScratch();
    /// The skip button's box in the mask's space at its full size.
    engine::Rect nextButtonBox() const;
    void setTouchEnabled(bool on) override;
    /// Draws the mask, then an effect layout that lies in its control's dialog, so that the darkening leaves it bright.
    void visit(engine::Renderer& renderer, const engine::Mat4& parentToWorld) override;
    /// The hole is not part of the mask while it is in force, so that what lies in it counts as reachable.
    bool hitTest(engine::Vec2 world) const override;
    /// Where a touch reaches the guided control: the hole, and the hand beside it with the strip between them. Empty
    /// while the hole is not in force.
    engine::Rect touchReach() const;
    /// `touch` as handed to the control: moved into the hole when it came down in the hand's reach outside it.
    engine::Touch ledIn(const engine::Touch& touch) const;
    void onKeyReleased(engine::KeyCode key);

    /// Run when a touch that began in the hole is released; the control then never sees that touch.
    void setClickAction(Action action) { m_clickAction = std::move(action); }
    /// Run once when a touch begins in the hole; that touch still reaches the control.
    void setInsideHoleAction(Action action) { m_insideHoleAction = std::move(action); }

    engine::Widget* getFocusWidget() const { return m_pFocusWidget.get(); }
    const engine::Rect& getFocusRect() const { return m_focusRect; }
    bool isHoleActive() const { return m_holeActive; }
    /// When the mask was last shown or focused, from which the skip delay counts.
    uint32_t getOpenTime() const { return m_openTime; }
    engine::Node* getEffectLayout() const;
    /// What animates the effect layout (the hand's bob), null without one.
    engine::Timeline* getEffectTimeline() const { return getEffectLayout() ? m_effectReader.getTimeline() : nullptr; }
    engine::Node* getSpotlight() const { return m_pSpot.get(); }
    engine::Widget* getNextButton() const { return m_pNextButton; }
    const std::string& getTimelineName() const { return m_timelineName; }
    const std::array<engine::Node*, 8>& getMaskPieces() const { return m_maskPieces; }

    /// What a step shows with nothing focused (the territory or the castle that the story moves the view to): the
    /// guide's words keep off it as they keep off a hole, each time they speak. `around` is what stands beside it in
    /// sight (the other castles of the story): the words keep off it where they can, as off a picture that stands
    /// still. A focus, or the runner's reset, drops both.
    void setShownParts(std::vector<engine::WeakRef<engine::Node>> parts,
                       std::vector<engine::WeakRef<engine::Node>> around = {});
    /// With the shown parts, what the view brings into sight while the words speak: the view keeps `mover` (a march
    /// it follows) where it stands, so `goal` (the castle the march heads for) comes to that place as the march
    /// arrives. The words keep off the box that `goal` will draw there. Shown parts set again, a focus or the
    /// runner's reset drop it.
    void setShownArrival(engine::WeakRef<engine::Node> mover, engine::WeakRef<engine::Node> goal);
    /// Adds the boxes, in the mask's space, of every piece that what stands beside the shown parts draws.
    void collectShownSurroundings(std::vector<engine::Rect>& into) const;
    /// The box, in the mask's space, that the guide's words keep off: the focused control, else what a step shows
    /// (empty when it shows nothing).
    engine::Rect getKeptInSight() const;
    const std::vector<engine::WeakRef<engine::Node>>& getShownParts() const { return m_shownParts; }
    bool showsParts() const { return !m_shownParts.empty(); }

    /// The box, in the mask's space, of all that a shown node draws, its children's pieces included; none while it
    /// is hidden or gone. `evenIfHidden` passes over the node's own hiding, not that of what holds it: where it will
    /// draw once shown again.
    std::optional<engine::Rect> drawnBox(engine::Node* node, bool evenIfHidden = false) const;
    /// The box, in the mask's space, that the goal of the shown arrival will draw where its mover stands now; none
    /// without an arrival, or once either has gone.
    std::optional<engine::Rect> arrivalBox() const;
    /// While the view follows the shown arrival's mover to its goal, all it holds but the mover moves across the
    /// screen: what the words leave in sight on the way, in the mask's space as it stands now.
    struct ShownWay {
        /// What stays where it stands: the mover, which the view keeps in its place.
        std::vector<engine::Rect> still;
        /// What moves by `way` until the goal arrives: the goal itself, and the letters of what stands beside it (the
        /// other castles' names), which the words keep in sight after the mover and the goal.
        std::vector<engine::Rect> moving;
        std::vector<engine::Rect> letters;
        /// What stands beside, as drawn now, which moves with the rest: kept in sight where there is room.
        std::vector<engine::Rect> beside;
        engine::Vec2 way;
    };
    /// None with a focus or without an arrival, or once its mover or its goal has gone.
    std::optional<ShownWay> shownWay() const;

    /// Removes and forgets the effect layout.
    void removeEffect();
    /// The runner's reset of an open mask.
    void reset();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void onClose() override;

private:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    void onNextClicked();
    /// The skip button's first choice of centre, in the mask's space: where the layout put it, `box` before it was
    /// first moved.
    engine::Vec2 nextButtonHome(const engine::Rect& box);
    /// Moves the skip button's centre to `centre`, in the mask's space, where it hides `hidden` and has `crowding` of
    /// what it keeps off within the room over and under it.
    void putNextButtonAt(engine::Vec2 centre, float hidden, float crowding);
    /// Shrinks the skip button round its words set in two lines, for a screen that leaves no free room for it at its
    /// own size (the heroes' camp, whose rows fill the screen), or gives it its own size again.
    void setNextButtonCompact(bool compact);
    void removeSpotlight();
    /// Turns the effect's pointing hand to the side of the control where it stays on screen.
    void keepPointerOnScreen(engine::Node& effect);
    /// Grows the effect's frame round the focused control over the control's caption wherever its edge would cut it.
    void keepFrameClearOfCaption(engine::Node& effect);
    /// Adds the boxes of what looks like the focused control: what the other rows of its list hold in its place (the
    /// other heroes, the other leagues), and the controls of its kind and size in that list or beside it (the other
    /// cells of a grid). A hand on one of them seems to point at that one.
    void addTwins(std::vector<engine::Rect>& into) const;
    /// Moves the guide's words off the control and the hand that points at it.
    void keepGuideOffThePointer();
    /// A spotlight layout lies on the hole; the spotlight picture is placed by its flash.
    void followWithSpotlight();
    /// The guide's bubbles go back where their files put them once there is no hole to keep clear of.
    void sendOverlayHome();
    void dropActions();
    /// Ends a flash, or one still to come, that frames the hole of a control no longer focused.
    void stopMaskFlash();
    /// A hole in force over a focused control that is shown: over a hidden one there is nothing to reach.
    bool holeOpen() const;
    /// Scrolls the nearest scroll view above the focused control so that its centre comes to the middle.
    bool scrollIntoView(bool tableViewsToo);

    uint8_t m_maskOpacity = 127;
    std::array<engine::Node*, 8> m_maskPieces{};
    engine::Ref<engine::Node> m_pSpot;
    engine::Size m_spotImageSize;
    SimpleCSReader m_effectReader;
    /// Holds the effect layout in the dialog of its control; drawn by the mask.
    engine::WeakRef<engine::Node> m_effectHolder;
    SimpleCSReader m_spotReader;
    engine::Rect m_focusRect;
    engine::Ref<engine::Widget> m_pFocusWidget;
    bool m_holeActive = false;
    bool m_touchForwarded = false;
    /// A touch in the hand's reach outside the hole: the mask hands it to the control itself, moved by `m_touchShift`
    /// into the hole.
    bool m_touchLedIn = false;
    /// The control that the mask hands the current touch to, to the touch's end, though the focus moves on meanwhile.
    engine::Ref<engine::Widget> m_touchTarget;
    engine::Vec2 m_touchShift;
    Action m_clickAction;
    Action m_insideHoleAction;
    engine::Ref<engine::EventListener> m_pKeyListener;
    std::string m_timelineName;
    engine::Widget* m_pNextButton = nullptr;
    engine::Text* m_pNextWords = nullptr;
    /// The skip button's size as its layout gives it, once it has been shrunk to its words.
    std::optional<engine::Size> m_nextButtonFullSize;
    /// The centre that the layout gives the skip button, in the mask's space: its first choice.
    std::optional<engine::Vec2> m_nextButtonHome;
    /// What the skip button hid where it was last put, and when that was last looked at.
    float m_nextButtonCost = 0;
    float m_nextButtonCrowding = 0;
    uint32_t m_nextButtonCheckedAt = 0;
    /// The count of changes to what the screens show (`Node::shownChanges`) as the button last looked at them.
    uint64_t m_nextButtonSeenChanges = 0;
    /// Reused by every look at the screens, so that the twice-a-second recheck at rest takes no memory.
    std::unique_ptr<NextButtonScratch> m_nextButtonScratch;
    uint32_t m_openTime = 0;
    engine::Vec2 m_effectOffset;
    /// The pointer's scale as its layout gives it: the hand is turned and shrunk from it, never from the last place.
    engine::Vec2 m_pointerScale{1, 1};
    std::vector<engine::WeakRef<engine::Node>> m_shownParts;
    std::vector<engine::WeakRef<engine::Node>> m_shownSurroundings;
    engine::WeakRef<engine::Node> m_arrivalMover;
    engine::WeakRef<engine::Node> m_arrivalGoal;
};

/// The open mask, or null. Set when the mask is made, emptied when it closes.
extern CTutorialUI* s_tutorialUI;
/// The tutorial holds the touch: the mask switches its touch handling on when shown and swallows touches outside any
/// hole. Set by the swallow step, cleared by the runner when it closes the tutorial's dialogs.
extern bool s_touchSwallow;
