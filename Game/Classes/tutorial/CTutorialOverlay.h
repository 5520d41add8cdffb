#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TiXmlElement;

/// The tutorial's animation layer, just below its mask: guide figures, speech bubbles, arrows and pictures that the
/// script loads under small ids, changes, animates and removes again. It lets every touch through until a step asks
/// for a tap, and closes itself when its last file is removed.
class CTutorialOverlay : public IUniqueDialog<CTutorialOverlay> {
public:
    /// One change to a control of a loaded file, made just before the file plays.
    struct UIParam {
        using Apply = std::function<void(const std::string& name, const std::string& value, engine::Node* control)>;
        std::string name;
        std::string value;
        Apply apply;
    };
    using Callback = std::function<void()>;

    /// Carried by every model that the overlay attaches to a control, so that it can be found and replaced.
    static constexpr int kModelTag = 386941353;
    /// Carried by the rich text that a text control gets for a text with mark-up.
    static constexpr int kRichTextTag = 1103519349;

    /// What a show puts on the overlay, which stays open between shows: the file `file` under `id` with the models of
    /// the "Model" children of `models`; with `play`, the changes to the file of `id` and its animation, whose end
    /// calls `done`, and, when `onTap` is set, a tap on the overlay calls it. A show with neither only opens the
    /// overlay.
    struct ShowData {
        int id = 0;
        std::string file{};
        const TiXmlElement* models = nullptr;
        bool play = false;
        const char* animation = nullptr;
        std::vector<UIParam> changes{};
        Callback done{};
        Callback onTap{};
    };

    CTutorialOverlay();
    ~CTutorialOverlay() override;

    void initData(const ShowData& data);

    const char* getUIFilePath() const override { return "ui/tutorial.csb"; }
    std::string getUIName() const override { return {}; }
    UILevel getUILevel() const override { return UILevel::TutorialOverlay; }
    bool isAutoClosable() const override { return false; }
    bool isFullScreen() const override { return false; }
    bool isTouchTransparent() const override { return true; }

    /// Puts a tutorial layout on screen under `id`, in place of what that id showed.
    void loadFile(const std::string& file, int id);
    /// Attaches the model that `element` describes (a layout, a 3D model or a skeletal figure) to a control of the
    /// file of `id`.
    void loadModel(const TiXmlElement* element, int id);
    /// Makes the changes, then plays `animation` (when given) once; `done`, when set, comes at its last frame.
    void playFile(const char* animation, const std::vector<UIParam>& params, Callback done, int id);
    /// A tap on the overlay calls `onTap`; an empty one lets touches through again.
    void setTouchUpFunc(Callback onTap);
    /// The done function given to playFile for `id` is no longer called.
    void clearPlayDoneEvent(int id);
    /// Removes the file of `id`; the overlay closes when none is left.
    void closePlay(int id);
    /// Moves each file's figures and bubbles, together, off `hole` (the control pointed at and its hand) and off the
    /// texts and controls of the screens below that a bubble's edge would cut, to where they hide least, nearest
    /// home; they stay home where neither holds. An empty hole leaves only the screens below to keep clear of.
    void keepClearOf(const engine::Rect& hole);

    /// Whether a text, picture, control or figure of its files, as shown now, lies over `box`, a rectangle of the
    /// world.
    bool hasPartOver(const engine::Rect& box) const;
    /// Adds the boxes, in the space of `space`, of the guide's figures that its files show: a skeletal figure's
    /// pictures as now posed, the control that a 3D model is fitted to.
    void collectFigures(const engine::Node& space, std::vector<engine::Rect>& into) const;
    /// The file of `id`, for tests and steps that look at what it shows; null when the id shows nothing.
    engine::Node* getFileRoot(int id) const;
    size_t getFileCount() const { return m_layouts.size(); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void onClose() override;

private:
    SimpleCSReader& entry(int id);
    void attach3DModel(const TiXmlElement* element, engine::Node* parent, const std::string& file);
    void attachLayoutModel(const TiXmlElement* element, engine::Node* parent, const std::string& file);
    void attachSkeletalModel(const TiXmlElement* element, engine::Node* parent, const std::string& file);
    void closeIfEmpty();
    /// Calls `take` with the box in the world of each figure that the files show.
    void forEachFigure(const std::function<void(const engine::Rect&)>& take) const;
    /// Notes the screen that the files are placed over now: the highest dialog below that takes touches.
    void noteTheScreenBelow();
    /// Moves the files with that screen when its layout moves on the screen, as a blow shakes a battle's field, so
    /// that the words keep their place beside what they kept clear of. Runs at the end of every frame.
    void followTheScreenBelow();
    /// While the view follows a march (`CTutorialUI::shownWay`), all it holds but the march moves across the screen,
    /// and what the words left in sight as they spoke comes under them: every few frames they look along the way left,
    /// and where the march, its goal or another castle's name would come under them soon, they move to where those stay
    /// in sight longest. Where no place does so, a bubble tries itself narrower, with more lines of its words, as far
    /// as its texts still read whole at their own size. `now` looks at once. Runs at the end of every frame.
    void keepTheWayInSight(bool now);
    /// The width that `bubble` has in its file, before it was narrowed.
    float ownWidthOf(engine::Node& bubble) const;
    /// The narrowest width, a step at a time below `own`, at which each text of `bubble` still reads whole at its own
    /// size; `own` for a bubble that shows no words. `bubble` is left at the width it had.
    static float narrowestWidthOf(engine::Node& bubble, float own);
    /// Lays the bubbles that keepTheWayInSight narrowed out at their own width again.
    void giveTheBubblesTheirOwnWidth();

    std::map<int, std::unique_ptr<SimpleCSReader>> m_layouts;
    /// Readers of closed files, let go of at the next load or with the overlay.
    std::vector<std::unique_ptr<SimpleCSReader>> m_retired;
    engine::Ref<engine::Node> m_uiRenderNode;
    engine::WeakRef<engine::Widget> m_nextButton;
    Callback m_onTap;
    /// The layout of the screen that the files were last placed over, and where it then stood in the overlay.
    engine::WeakRef<engine::Node> m_screenBelow;
    engine::Vec2 m_screenBelowAt;
    int m_framesToLookAlongTheWay = 0;
    /// The bubbles that keepTheWayInSight narrowed, each with its own width.
    std::vector<std::pair<engine::WeakRef<engine::Node>, float>> m_ownWidths;
};
