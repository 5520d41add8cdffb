/*
 * Draws the day's flower windows and a bar of stage boxes from NewBieAcitveManager's state and
 * CNewBieMainConfig's table; the dialog itself keeps only widget pointers. initControls puts the
 * boxes on the bar once, and later redraws find them again by tag. From then on a one-second timer
 * on the time label drives updateFlowerTime, which re-arms it through updateServerTime. A
 * CMSG_SYN_NEWBIE_FLOWER message redraws the count, the bar and the times, and the boxes follow
 * when the bar's run ends.
 */
#include "UI/event/NewBieFlowerUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/event/ActivityUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/event/CNewBieMainConfig.h"
#include "data/event/NewBieAcitveManager.h"
#include "net/MessageSubject.h"
#include "net/messages/newbie.h"

#include <ctime>

using namespace engine;
using namespace engine::act;

namespace {

constexpr int kSecondsPerDay = 86'400;
// A stage whose getFlowerScal value is at least this gets the big box; just under 1, so a table
// value of 1 that float rounding nudges down still counts as big.
constexpr float kBigBoxFrom = 0.99f;
// Running time of the bar per stage: a move from stage 1 to stage 4 takes 0.3 seconds.
constexpr double kStepSeconds = 0.1;

NewBieAcitveManager& flowers()
{
    return *NewBieAcitveManager::singleton();
}

void tell(const char* textId)
{
    CMessageBoxMgr::singleton()->showConfirm(textId, nullptr, "ui_msg_btn_confirm");
}

} // namespace

// Breaks `now` into UTC fields and lets mktime read the same fields as local time; the gap between
// the two is the offset. Two hours ahead of UTC, 10:00 read as local time is 08:00 UTC, so the
// result is +7200.
int64_t deviceZoneOffset(int64_t now)
{
    const std::time_t time = now;
    std::tm utc{};
    gmtime_r(&time, &utc);
    // gmtime_r sets this to 0, which mktime would take as "no daylight saving"; -1 makes it work
    // that out for the date, or the offset would be an hour off in summer time.
    utc.tm_isdst = -1;
    return now - static_cast<int64_t>(std::mktime(&utc));
}

// Wraps into 0..86399 on both sides. 82800 (23:00) with +7200 gives 90000, so 3600 (01:00); 3600
// with -18000 gives -14400, so 72000 (20:00 the day before). One added day is enough because an
// offset is shorter than a day; without it `%` would keep the negative sign.
int localDaySeconds(int utcSeconds, int64_t zoneOffset)
{
    int64_t local = utcSeconds + zoneOffset;
    if (local < 0)
        local += kSecondsPerDay;
    return static_cast<int>(local % kSecondsPerDay);
}

NewBieFlowerCell* NewBieFlowerCell::createCell(int stage)
{
    auto* box = createFromFile<NewBieFlowerCell>("ui/activity_22_flower_list.csb");
    box->m_stage = stage;
    return box;
}

void NewBieFlowerCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextbox1num, "m_pTextbox1num");
    // The order must match the enum in refreshUI, which indexes m_boxes by it. All six start
    // hidden, and refreshUI never shows the second picture of either size.
    const char* names[] = {"m_pimgboxbig_1",   "m_pimgboxbig_2",   "m_pimgboxbig_3",
                           "m_pimgboxsmall_1", "m_pimgboxsmall_2", "m_pimgboxsmall_3"};
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i] = find.optional<Node>(names[i]);
        safeVisible(m_boxes[i], false);
    }
}

// Works in two passes: the first picks closed or open for both sizes alike, the second hides the
// size this stage doesn't use, so one picture is left. The second pass must come last, or both
// sizes would show.
void NewBieFlowerCell::refreshUI()
{
    enum { BigClosed, BigUnused, BigOpen, SmallClosed, SmallUnused, SmallOpen };
    setText(m_pTextbox1num, "activity_flower_reward", m_stage);
    const bool open = flowers().isCurrentBoxRewardComplete(m_stage);
    safeVisible(m_boxes[BigClosed], !open);
    safeVisible(m_boxes[SmallClosed], !open);
    safeVisible(m_boxes[BigOpen], open);
    safeVisible(m_boxes[SmallOpen], open);
    if (CNewBieMainConfig::singleton()->getFlowerScal(m_stage) >= kBigBoxFrom) {
        safeVisible(m_boxes[SmallClosed], false);
        safeVisible(m_boxes[SmallOpen], false);
    } else {
        safeVisible(m_boxes[BigClosed], false);
        safeVisible(m_boxes[BigOpen], false);
    }
}

void NewBieFlowerUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* name : {"m_pTextInfo", "m_pText_activity_flower", "m_pText_flower_des", "m_pText_flowerbtn",
                             "m_pTextactivity_flowerdes3"})
        fillText(find.optional<Text>(name));
    find(LoadingBar_1, "LoadingBar_1");
    find(m_pTextflowerparty, "m_pTextflowerparty");
    find(m_pTextflowernexttime, "m_pTextflowernexttime");
    find(m_pTextactivity_flowertime, "m_pTextactivity_flowertime");
    find(m_pBtn_flower, "m_pBtn_flower");
    // Each window owns two numbered layers: the odd one for a started window, the even one for an
    // upcoming one. Window 1 has 1 and 2, window 6 has 11 and 12.
    for (int window = 1; window <= kWindows; ++window) {
        const std::string started = std::to_string(2 * window - 1);
        const std::string upcoming = std::to_string(2 * window);
        m_windows[window] = {find.optional<Node>("m_pLayer_flowertime" + started),
                             find.optional<Text>("m_pText_flowertime" + started),
                             find.optional<Node>("m_pLayer_flowertime" + upcoming),
                             find.optional<Text>("m_pText_flowertime" + upcoming)};
    }
    onClick("m_pBtn_flower", [this] { onClickFlower(); });
    setText(m_pTextactivity_flowertime, "activity_flower_time", SSString(FormateDate(SSTimer::getServerTime())));
}

// The boxes must be on the bar before refreshBoxes looks for them. That last call is needed
// because updateLoadingBarWithAction returns without touching the boxes when the bar already
// stands at the stage.
void NewBieFlowerUI::initControls()
{
    MessageSubject::singleton()->registerListener<CMSG_SYN_NEWBIE_FLOWER>(this,
                                                                          [this](const auto&) { onMsgRefresh(); });
    updateLoadingBarFlower();
    updateTodayFlowerCount();
    updateFlowerTime();
    updateFlowerTimeBox();
    updateLoadingBarWithAction();
    refreshBoxes();
}

void NewBieFlowerUI::onMsgRefresh()
{
    updateTodayFlowerCount();
    updateLoadingBarWithAction();
    updateFlowerTime();
}

int NewBieFlowerUI::stageCount() const
{
    return CNewBieMainConfig::singleton()->getFlowerScaleCount();
}

// Adds one box per stage and is meant to run once: a second run would add another set under the
// same tags.
void NewBieFlowerUI::updateLoadingBarFlower()
{
    const int stages = stageCount();
    // Without stages there are no boxes to place.
    if (!LoadingBar_1 || stages <= 0)
        return;
    // Cut to a whole number. A bar 600 wide with 5 stages gives 120, so the box of stage 3 is
    // centred on x = 360; with the anchor at the corner, half the box's width is taken off to get
    // there.
    const int step = static_cast<int>(LoadingBar_1->getContentSize().width / static_cast<float>(stages));
    for (int stage = 1; stage <= stages; ++stage) {
        NewBieFlowerCell* box = NewBieFlowerCell::createCell(stage);
        box->refreshUI();
        LoadingBar_1->addChild(box, 0, kBoxTag + stage);
        const Size size = box->getContentSize();
        box->setAnchorPoint({0, 0});
        box->setPosition({static_cast<float>(stage * step) - size.width / 2, -size.height / 3});
        layOut(box);
    }
}

void NewBieFlowerUI::refreshBoxes()
{
    if (!LoadingBar_1)
        return;
    for (int stage = 1; stage <= stageCount(); ++stage) {
        if (auto* box = dynamic_cast<NewBieFlowerCell*>(LoadingBar_1->getChildByTag(kBoxTag + stage)))
            box->refreshUI();
    }
}

// Shows what is left, not what was collected: a limit of 6 with 2 collected reads 4 of 6.
void NewBieFlowerUI::updateTodayFlowerCount()
{
    const int limit = CNewBieMainConfig::singleton()->getFlowerCount();
    setText(m_pTextflowerparty, "activity_flower_party", limit - flowers().getTodayFlowerCount(), limit);
}

// Compares the stage the bar shows with the manager's and runs the bar from one to the other. With
// 5 stages a unit is 20 percent, so a bar at 40 shows stage 2; if the manager says 3, it runs to
// 60 in 0.1 seconds and then redraws the boxes.
void NewBieFlowerUI::updateLoadingBarWithAction()
{
    const int stages = stageCount();
    // Without stages the bar stays still.
    if (!LoadingBar_1 || stages <= 0)
        return;
    // An earlier run is dropped first, so two runs never pull at the bar together; the new one
    // starts from the percent reached so far.
    LoadingBar_1->stopAllActions();
    const float percent = LoadingBar_1->getPercent();
    const float unit = 100.0f / static_cast<float>(stages);
    const int shown = static_cast<int>(percent / unit);
    const int stage = flowers().getFlowerCurrentStage();
    if (shown == stage)
        return;
    // The stage has gone back to 0 while the bar is partly filled: the bar first runs on to 100,
    // the boxes are redrawn, and only then does it drop to 0. From stage 3 of 5 that takes 0.2
    // seconds.
    if (percent > 0 && stage == 0) {
        const double seconds = std::max(0.0, (stages - shown) * kStepSeconds);
        LoadingBar_1->runAction(sequence({CLoadingBarProgressAction::create(percent, 100.0f, seconds), call([this] {
                                              refreshBoxes();
                                              LoadingBar_1->setPercent(0);
                                          })}));
        return;
    }
    // A stage below the one shown would give a negative time, so it is held at 0.
    const double seconds = std::max(0.0, (stage - shown) * kStepSeconds);
    const auto target = static_cast<float>(static_cast<int>(unit * static_cast<float>(stage)));
    LoadingBar_1->runAction(
        sequence({CLoadingBarProgressAction::create(percent, target, seconds), call([this] { refreshBoxes(); })}));
}

// getNextEventSeconds is read three ways: 0 means a window is open and the button is live, above 0
// is the time of the next window, and below 0 means there is none, so the button is grey and the
// label hidden.
void NewBieFlowerUI::updateFlowerTime()
{
    if (!m_pTextflowernexttime)
        return;
    m_pTextflowernexttime->stopAllActions();
    const int next = flowers().getNextEventSeconds();
    // A table without windows has no next one to wait for.
    const auto shown = static_cast<uint32_t>(std::max(next, 0));
    setText(m_pTextflowernexttime, "activity_flower_nexttime", SSString(FormateDateTime(shown)));
    updateServerTime();
    if (next != 0) {
        SetButtonGray(m_pBtn_flower, true);
        m_pTextflowernexttime->setVisible(next > 0);
        updateFlowerTimeBox();
    } else {
        m_pTextflowernexttime->setVisible(false);
        SetButtonGray(m_pBtn_flower, false);
    }
}

// Keeps the timer going: one second later updateFlowerTime runs and comes back here. Messages and
// clicks reach this method too, so the pending timer is stopped first; otherwise each such call
// would start one more chain.
void NewBieFlowerUI::updateServerTime()
{
    if (!m_pTextactivity_flowertime)
        return;
    setText(m_pTextactivity_flowertime, "activity_flower_time", SSString(FormateDate(std::time(nullptr))));
    m_pTextactivity_flowertime->stopAllActions();
    m_pTextactivity_flowertime->runAction(sequence({delay(1.0), call([this] { updateFlowerTime(); })}));
}

void NewBieFlowerUI::updateFlowerTimeBox()
{
    const CNewBieMainConfig& table = *CNewBieMainConfig::singleton();
    for (const auto& [id, layers] : m_windows) {
        const FlowerLastTime* window = table.getFlower(id);
        // A window number the table doesn't have keeps its layers as they are.
        if (!window)
            continue;
        const int64_t zone = deviceZoneOffset(std::time(nullptr));
        const SSString start = FormatTimeString(localDaySeconds(window->Start_Time, zone), 2);
        // The end wraps past midnight like the start: 82800 plus 7200 at offset 0 is 90000, shown
        // as 01:00. Both layers get the same text, and only their visibility tells started from
        // upcoming.
        const SSString end = FormatTimeString(localDaySeconds(window->Start_Time + window->Duration_Time, zone), 2);
        setText(layers.startedText, "activity_flower_partytime", start, end);
        setText(layers.upcomingText, "activity_flower_partytime", start, end);
        const bool started = flowers().isCurrentIdOpen(id);
        safeVisible(layers.started, started);
        safeVisible(layers.upcoming, !started);
    }
}

// The order of the tests decides which message is shown: the day's limit first, then a window
// already collected, then no open window. After a successful send nothing is redrawn here, as the
// message listener does that; a failed one redraws the windows and the time at once.
void NewBieFlowerUI::onClickFlower()
{
    NewBieAcitveManager& manager = flowers();
    if (manager.getTodayFlowerCount() >= CNewBieMainConfig::singleton()->getFlowerCount()) {
        tell("msg_activity_flower_notime");
    } else if (manager.isCurrentTimezoneComplete()) {
        tell("msg_activity_flower_already");
    } else if (manager.getNextEventSeconds() != 0) {
        tell("msg_activity_flower_timeout");
    } else if (!manager.sendFlower()) {
        updateFlowerTimeBox();
        updateFlowerTime();
    }
}

void NewBieFlowerUI::onClose()
{
    if (ActivityUI* list = ActivityUI::_getDialog())
        list->refreshAllCell();
}
