/*
 * Draws what stands on one city slot: the building's layout and, in areas of that layout, a tip
 * bubble or effect, a count-down and fences. init loads the layout and bindController finds the
 * areas. The bubble methods read a small layout and hand it to showInTipArea, while the
 * count-downs of repair and of other jobs share runCountdown. Effects on the building itself are
 * tracked by id in m_effectsInRoot. forgetDisplay empties the pointers to the display when it
 * leaves, so later calls find no area to draw in until init runs again. Facts about the building
 * are looked up by m_index when needed.
 */
#include "UI/city/scene/CBuildingModel.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/layout/Timeline.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/framework/touch/CUIWipeNode.h"
#include "UI/shop/levelup/CBuildingUpTipsUI.h"
#include "UI/shop/wish/CWishPoolUI.h"
#include "app/audio/AudioManager.h"
#include "base/LongDelay.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/display/CImagePathConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// The same number as the display's own tag does no harm, because tags are searched among one
// parent's children: the display hangs on the slot, the count-down on its area.
constexpr int kCountdownTag = CBuildingModel::kDisplayTag;
/// Effects on the building carry this much above their id as their tag.
constexpr int kRootEffectTagBase = 20000;
constexpr int kFinishSound = 24;
constexpr const char* kHammerIcon = "build_time_csb_icon";

/// Display mode of the countdowns: hours, minutes and seconds.
constexpr unsigned kTimeParts = 3;

// Ids for IEffect::createFromID. An effect played on the building also derives its tag from the
// id: 1005 becomes 21005, which is how it is found again for removal.
enum EffectId : int {
    kFinishEffect = 1005,
    kZzzEffect = 1006,
    kTrapFinishEffect = 1035,
    kRemoveEffect = 1036,
    kCreatingTrapEffect = 1041,
    kResourceSpeedUpEffect = 1043,
    kHospitalEffect = 1115,
    kFairyZzzEffect = 1133,
    kScienceZzzEffect = 1134,
    kTrapZzzEffect = 1135,
    kWishPoolEffect = 1189,
    kPubEffect = 1191,
};

// Tells whether the main city dialog exists; the drawing methods use it to turn into no-ops when
// there is no city to draw in.
bool cityShown()
{
    return CMainCityUI::_getDialog() != nullptr;
}

// May give null, so callers check the result before they use it.
CMainCityBuilding* buildingAt(int slot)
{
    return CBuildingDataManager::singleton()->getBuilding(slot);
}

/// A reader for a bubble layout; the tree it reads is handed to the tip area.
struct Bubble {
    explicit Bubble(const char* file) { root = reader.Read(file); }

    // Gives null when the named control is not of the type asked for, so callers test the result
    // wherever they use it directly.
    template <class Control = engine::Widget>
    Control* get(const char* name) const
    {
        return dynamic_cast<Control*>(reader.FindController(name));
    }

    SimpleCSReader reader;
    engine::Node* root = nullptr;
};

/// Widens the bubble's frame by the text it shows.
void fitFrameToText(const Bubble& bubble)
{
    auto* text = bubble.get<engine::Text>("m_pText");
    auto* frame = bubble.get<engine::ImageView>("Image_1");
    if (!text || !frame)
        return;
    engine::Size size = frame->getContentSize();
    // The width from the layout serves as the margin: a frame of 40 with a text of 120 becomes
    // 160. Call it once for each freshly read bubble and after the text is set, since a second
    // call would add the text's width again.
    size.width += text->getRenderedSize().width;
    frame->setContentSize(size);
    engine::layOut(frame);
}

} // namespace

// Returns true only when a new layout was put on the slot. False covers a missing slot, a closed
// city, an empty or unreadable file, and the same file still on show; in that last case the
// display stays and just its areas are hidden for the caller to fill again.
bool CBuildingModel::init(engine::Node* slot, const std::string& file)
{
    if (!slot || !cityShown())
        return false;
    if (file == m_file && m_root) {
        hideHandPoint();
        return false;
    }
    // The old display has to go before the new one is recorded. Its exit callback runs
    // forgetDisplay, which would wipe m_root, m_file and the areas if they already belonged to the
    // new layout.
    slot->removeChildByTag(kDisplayTag);
    forgetDisplay();
    if (file.empty())
        return false;

    engine::Timeline* timeline = nullptr;
    engine::Node* root = m_reader.Read(file, &timeline);
    if (!root)
        return false;
    m_file = file;
    m_root = root;
    bindController(Finder(m_reader), BindByName(m_reader), BindByPtr());
    // The random speed lies between 0.9 and 1.1, so equal buildings drift out of step: a draw of 0
    // gives 0.9, 4095 gives 1.1.
    if (timeline)
        timeline->setTimeSpeed(0.9F + static_cast<float>(lrand48() & 4095) * 0.2F / 4095.0F);

    slot->addChild(root, 0, kDisplayTag);
    // Once the display leaves the scene, nothing here may touch it: the next init loads afresh.
    root->setOnExitCallback(guarded([this] { forgetDisplay(); }));
    return true;
}

// Drops what is known of the display without removing any node. Clearing m_file matters as much as
// clearing the pointers, for init compares it to decide whether a load can be skipped.
void CBuildingModel::forgetDisplay()
{
    m_root = nullptr;
    m_areas = {};
    m_countdown = {};
    m_file.clear();
    m_effectsInRoot.clear();
    m_tipEffect = 0;
}

// Looks the areas up as optional, so a layout may lack some of them, and the methods that fill an
// area must allow for null. The tip's position in the layout is kept in tipPlace as the starting
// point for placeTipArea.
void CBuildingModel::bindController(const Finder& find, const BindByName&, const BindByPtr& onClickWidget)
{
    m_areas.tip = find.optional("m_pLayerTipIcon");
    if (m_areas.tip)
        m_areas.tipPlace = m_areas.tip->getPosition();
    m_areas.name = find.optional("m_pLayerName");
    m_areas.countdown = find.optional("m_pTimeBar");
    m_areas.fences = find.optional("m_pLayerFences");
    m_areas.building = find.optional("m_pLayerBuilding");
    hideHandPoint();
    const auto tapBuilding = [this] {
        if (CMainCityUI* city = CMainCityUI::_getDialog())
            city->onClickBuildingCell(m_index);
    };
    onClickWidget(m_areas.building, guarded(tapBuilding));
    // A tip that is only an effect (the sleeping workers, the hospital's bandage) answers a tap as its building does;
    // the other tips bring buttons of their own.
    onClickWidget(m_areas.tip, guarded(tapBuilding));
    // Touch starts disabled and is switched on by playEffectInTipIcon alone; otherwise the area
    // could take taps meant for what lies beneath it.
    if (m_areas.tip)
        m_areas.tip->setTouchEnabled(false);
}

// Loads the count-down at its first use and keeps it. While a child with the tag exists, the
// stored bar, text and icon still belong to it and are used again; after clearHandPoint has
// emptied the area, the next call reads the layout anew.
void CBuildingModel::loadCountdown()
{
    engine::Widget* area = m_areas.countdown;
    if (!area || area->getChildByTag(kCountdownTag))
        return;
    SimpleCSReader reader;
    engine::Node* widget = reader.Read("ui/buildtime.csb");
    if (!widget)
        return;
    m_countdown.bar = dynamic_cast<engine::LoadingBar*>(reader.FindController("LoadingBar_1"));
    m_countdown.text = dynamic_cast<engine::Text*>(reader.FindController("m_pTextBuildtime"));
    m_countdown.icon = dynamic_cast<engine::ImageView*>(reader.FindController("m_pimgchuizi"));
    area->addChild(widget, 0, kCountdownTag);
    widget->setOnExitCallback(guarded([this] { clearModelTimeWiget(); }));
}

// Starts the text and the bar together, both running to zero in `remaining` seconds. An empty
// iconPath leaves the icon as it is.
void CBuildingModel::runCountdown(int64_t remaining, int64_t elapsed, const std::string& iconPath)
{
    loadCountdown();
    safeVisible(m_areas.countdown, true);
    if (engine::Text* text = m_countdown.text) {
        setText(text, "build_up_time");
        // A refresh may come while the previous count still runs; without the stop, two actions
        // would write to the same text. The bar is treated the same way.
        text->stopAllActions();
        text->runAction(CTimeTextCounterAction::create(static_cast<int>(remaining), 0, kTimeParts));
    }
    const int64_t total = remaining + elapsed;
    // The bar shows the time left, not the time spent. With 30 seconds remaining and 90 elapsed,
    // the elapsed share is 75, so the bar starts at 25 and empties in 30 seconds. A total of 0
    // counts as nothing elapsed and starts it at 100.
    const int64_t elapsedShare = total > 0 ? elapsed * 100 / total : 0;
    if (engine::LoadingBar* bar = m_countdown.bar) {
        bar->stopAllActions();
        bar->runAction(CArcLoadingBarProgressAction::create(static_cast<float>(100 - elapsedShare), 0,
                                                            static_cast<double>(remaining)));
    }
    if (!iconPath.empty())
        setPicture(m_countdown.icon, iconPath);
}

// Passes no icon to runCountdown and sets the hammer itself at the end. Unlike updateFairTime it
// plans no redraw for the end of the time.
void CBuildingModel::updateRepair(int64_t remaining, int64_t elapsed, const std::string& fencesFile)
{
    if (!cityShown())
        return;
    runCountdown(remaining, elapsed, {});
    if (engine::Widget* fences = m_areas.fences) {
        SimpleCSReader reader;
        // Repeated updates would otherwise stack one set of fences on another.
        fences->removeAllChildren();
        if (engine::Node* layout = reader.Read(fencesFile))
            fences->addChild(layout);
        fences->setVisible(true);
    }
    setPicture(m_countdown.icon, CImagePathConfig::singleton()->getPath(kHammerIcon));
}

void CBuildingModel::updateFairTime(int64_t remaining, int64_t elapsed, const std::string& iconPath)
{
    // With neither time left nor time spent there is no job to show, and the areas stay untouched.
    if (!cityShown() || remaining + elapsed == 0)
        return;
    runCountdown(remaining, elapsed, iconPath.empty() ? CImagePathConfig::singleton()->getPath(kHammerIcon) : iconPath);
    if (remaining > 0) {
        // Replacing the handle cancels the redraw that was planned before. A job may run for longer than one
        // timer's millisecond count can wait, and its end comes from the server: the long wait takes care of both.
        constexpr int64_t kLongestWait = std::numeric_limits<int64_t>::max() / 1000;
        // The cap keeps the product with 1000 inside 64 bits; 90 seconds wait 90000 milliseconds.
        // The callback holds the slot's number instead of this object and lets the manager redraw
        // whatever stands there by then.
        m_pendingRefresh = callAfterMilliseconds(std::min(remaining, kLongestWait) * 1000, [slot = m_index] {
            CBuildingDataManager::singleton()->showBuilding(slot);
        });
    }
}

bool CBuildingModel::canShowTip() const
{
    return cityShown() && m_areas.tip;
}

// Replaces whatever the tip area held, so one tip shows at a time. Touch on the area goes off
// because a bubble brings its own controls; an earlier effect may have left it on. A null bubble
// leaves the area empty.
void CBuildingModel::showInTipArea(engine::Node* bubble)
{
    engine::Widget* tip = m_areas.tip;
    if (!tip)
        return;
    tip->removeAllChildren();
    tip->setTouchEnabled(false);
    if (bubble)
        tip->addChild(bubble);
    tip->setVisible(true);
    placeTipArea();
}

void CBuildingModel::placeTipArea()
{
    engine::Widget* tip = m_areas.tip;
    const CMainCityUI* city = CMainCityUI::_getDialog();
    if (!tip || !city)
        return;
    // Starts again from the layout's position, so that a shift made for an earlier tip does not
    // carry over into this one.
    tip->setPosition(m_areas.tipPlace);
    city->keepClearOfTheNames(*tip);
}

void CBuildingModel::initTipEffectCollect(int effectId, Callback collect)
{
    if (!cityShown())
        return;
    // The same effect is already in place, so it is only shown again and its animation does not
    // restart. The callback given now is dropped and the one from the first call stays in force.
    // Id 0 means no effect and takes the full path each time.
    if (effectId != 0 && effectId == m_tipEffect) {
        safeVisible(m_areas.tip, true);
        return;
    }
    if (engine::Widget* tip = m_areas.tip) {
        tip->setVisible(false);
        tip->removeAllChildren();
    }
    // Set only after the old children are gone: the exit callback of an old effect puts
    // m_tipEffect back to 0 and would otherwise erase the new id.
    m_tipEffect = effectId;

    Bubble bubble("ui/collect2.csb");
    showCollectBubble(bubble.reader, std::move(collect));
    if (bubble.get<engine::Button>("m_pBtnCollect_2")) {
        if (IEffect* effect = IEffect::createFromID(effectId, bubble.get("m_pLayerCollect_2")))
            effect->setOnExitCallback(guarded([this] { m_tipEffect = 0; }));
    }
    // The effect takes the place of the still picture that updateCollect uses in the same layout.
    safeVisible(bubble.get("m_pimgCollect"), false);
    showInTipArea(bubble.root);
}

void CBuildingModel::updateCollect(const std::string& imagePath)
{
    if (!cityShown())
        return;
    if (engine::Widget* tip = m_areas.tip) {
        tip->setVisible(false);
        tip->removeAllChildren();
    }
    m_tipEffect = 0;
    Bubble bubble("ui/collect2.csb");
    // Holds the slot by value, so the tap needs nothing from this object and collects from the
    // slot it was made for.
    showCollectBubble(bubble.reader, [slot = m_index] { CBuildingDataManager::singleton()->sendCollect(slot); });
    setPicture(bubble.get("m_pimgCollect"), imagePath);
    showInTipArea(bubble.root);
}

// Lays a wipe node of the button's size, anchor and position over the button, so that a swipe
// across it collects as well. The node becomes a sibling of the button and goes away with the
// bubble.
void CBuildingModel::showCollectBubble(const SimpleCSReader& reader, Callback collect)
{
    safeVisible(reader.FindController("m_pTextCollect"), false);
    auto* button = dynamic_cast<engine::Button*>(reader.FindController("m_pBtnCollect_2"));
    if (!button)
        return;
    CMainCityBuilding* building = buildingAt(m_index);
    // A slot without a building is treated as a resource building, which means its button
    // disappears once collected.
    const bool resource = !building || building->isResourceBuilding();
    // The collect callback may rebuild the tip and destroy the button before the line that hides
    // it runs, hence a weak reference in place of a plain pointer.
    engine::WeakRef<engine::Button> weakButton = button;
    auto* sweep = CUIWipeNode::create(
        [collect = std::move(collect), weakButton, resource] {
            if (collect)
                collect();
            safeVisible(weakButton, !resource);
        },
        button->getContentSize());
    sweep->setAnchorPoint(button->getAnchorPoint());
    sweep->setPosition(button->getPosition());
    if (engine::Node* parent = button->getParent())
        parent->addChild(sweep);
}

// Ignores its first argument. It uses the same layout as initFreeBtn, but with the label hidden.
void CBuildingModel::initHelp(int, Callback onTap)
{
    if (!canShowTip())
        return;
    m_tipEffect = 0;
    Bubble bubble("ui/b_r_01_3.csb");
    safeVisible(bubble.get("m_pText"), false);
    BindByPtr()(bubble.get("m_playerFree"), std::move(onTap));
    showInTipArea(bubble.root);
}

void CBuildingModel::initFreeBtn(const char* textId, Callback onTap)
{
    if (!cityShown())
        return;
    Bubble bubble("ui/b_r_01_3.csb");
    BindByPtr()(bubble.get("m_playerFree"), std::move(onTap));
    // With a null textId the label keeps the state the layout gave it.
    if (auto* text = bubble.get<engine::Text>("m_pText"); text && textId) {
        setText(text, textId);
        text->setVisible(true);
        // The label's plate grows with the label.
        engine::layOutToFit(text->getParent());
    }
    showInTipArea(bubble.root);
}

void CBuildingModel::playBubble(const TextInfo& text)
{
    if (!cityShown())
        return;
    Bubble bubble("ui/ui5_bubble.csb");
    text.applyTo(bubble.get<engine::Text>("m_pText"));
    showInTipArea(bubble.root);
}

// Zero seconds only hides the area and keeps its contents. Otherwise the text counts down to 0,
// with format.text as the pattern for each new value.
void CBuildingModel::playBubbleByTimeText(const TextInfo& format, int64_t seconds)
{
    if (!cityShown())
        return;
    if (seconds == 0) {
        safeVisible(m_areas.tip, false);
        return;
    }
    Bubble bubble("ui/ui5_bubble_2.csb");
    if (auto* text = bubble.get<engine::Text>("m_pText")) {
        format.applyTo(text);
        text->stopAllActions();
        text->runAction(CTimeTextCounterAction::create(format.text, static_cast<int>(seconds), 0, kTimeParts));
    }
    // Measured once, with the text as it stands now; later ticks do not resize the frame.
    fitFrameToText(bubble);
    showInTipArea(bubble.root);
}

void CBuildingModel::playWishPollBubble(const TextInfo& text)
{
    if (!cityShown())
        return;
    Bubble bubble("ui/ui5_bubble_2.csb");
    // The tap is bound to the frame itself, as it opens the wish pool and not the building.
    BindByPtr()(bubble.get("Image_1"), [] { CWishPoolUI::showUI(false); });
    text.applyTo(bubble.get<engine::Text>("m_pText"));
    fitFrameToText(bubble);
    showInTipArea(bubble.root);
}

// Shared by the sleeping, hospital, wish pool and pub tips. An effect has no button, so the area
// takes the tap and passes it on through the handler that bindController attached.
void CBuildingModel::playEffectInTipIcon(int effectId)
{
    if (!canShowTip())
        return;
    engine::Widget* tip = m_areas.tip;
    tip->removeAllChildren();
    tip->setVisible(true);
    tip->setTouchEnabled(true);
    IEffect::createFromID(effectId, tip);
    placeTipArea();
}

void CBuildingModel::playZZZ()
{
    playEffectInTipIcon(kZzzEffect);
}

void CBuildingModel::playFariyZZZ()
{
    playEffectInTipIcon(kFairyZzzEffect);
}

void CBuildingModel::playScienceZZZ()
{
    playEffectInTipIcon(kScienceZzzEffect);
}

void CBuildingModel::playTrapZZZ()
{
    playEffectInTipIcon(kTrapZzzEffect);
}

void CBuildingModel::playHostptialEffect()
{
    playEffectInTipIcon(kHospitalEffect);
}

void CBuildingModel::playWishPoolEffect()
{
    playEffectInTipIcon(kWishPoolEffect);
}

void CBuildingModel::playPubEffect()
{
    playEffectInTipIcon(kPubEffect);
}

void CBuildingModel::playRemoveEffect()
{
    clearTipHandPoint();
    if (canShowTip()) {
        IEffect::createFromID(kRemoveEffect, m_areas.tip);
        placeTipArea();
    }
}

// Empties the tip area and forgets its effect, so that initTipEffectCollect with the same id
// builds the bubble again and does not just show an empty area.
void CBuildingModel::clearTipHandPoint()
{
    if (engine::Widget* tip = m_areas.tip) {
        tip->setVisible(false);
        tip->removeAllChildren();
        tip->setTouchEnabled(false);
    }
    m_tipEffect = 0;
}

// Hides the areas but keeps their contents, which lets a count-down or a collect effect be shown
// again without loading. clearHandPoint is the one that throws the contents away.
void CBuildingModel::hideHandPoint()
{
    safeVisible(m_areas.tip, false);
    safeVisible(m_areas.name, false);
    safeVisible(m_areas.countdown, false);
    safeVisible(m_areas.fences, false);
}

void CBuildingModel::clearHandPoint()
{
    if (!cityShown())
        return;
    for (engine::Widget* area :
         {m_areas.tip.get(), m_areas.name.get(), m_areas.countdown.get(), m_areas.fences.get()}) {
        if (area) {
            area->setVisible(false);
            area->removeAllChildren();
        }
    }
    m_tipEffect = 0;
}

// Each id plays at most once at a time: a second call is ignored while the id is in
// m_effectsInRoot. The effect's callback takes the id out again, and so does forgetDisplay.
void CBuildingModel::playEffectInRoot(int effectId)
{
    engine::Node* root = m_root;
    if (!cityShown() || !root || m_effectsInRoot.contains(effectId))
        return;
    IEffect* effect = IEffect::createFromID(effectId, root, nullptr,
                                            guarded([this, effectId](IEffect*) { m_effectsInRoot.erase(effectId); }));
    if (effect)
        effect->setTag(effectId + kRootEffectTagBase);
    m_effectsInRoot.insert(effectId);
}

void CBuildingModel::removeEffectInRoot(int effectId)
{
    if (engine::Node* root = m_root; root && cityShown())
        root->removeChildByTag(effectId + kRootEffectTagBase);
}

// Stops a running effect early and removes its id here, so the same effect may be played again at
// once.
void CBuildingModel::clearEffect(int effectId)
{
    engine::Node* root = m_root;
    if (!root || !m_effectsInRoot.contains(effectId) || !root->getChildByTag(effectId + kRootEffectTagBase))
        return;
    root->removeChildByTag(effectId + kRootEffectTagBase);
    m_effectsInRoot.erase(effectId);
}

// Forgetting the file name forces the next init to load the layout even if the path is unchanged;
// the present display stays on the slot until then.
void CBuildingModel::clearTmpData()
{
    m_effectsInRoot.clear();
    m_file.clear();
}

void CBuildingModel::playTrapFinish()
{
    playEffectInRoot(kTrapFinishEffect);
}

void CBuildingModel::playCreatingTrapEffect()
{
    playEffectInRoot(kCreatingTrapEffect);
}

void CBuildingModel::playResourceSpeedUp()
{
    engine::Node* root = m_root;
    if (!root)
        return;
    // Waits 0 to 4 whole seconds, so that buildings sped up together do not all flash at once. The
    // action runs on the display's root and ends with it.
    root->runAction(
        engine::act::sequence(engine::act::delay(static_cast<double>(lrand48() % 5)),
                              engine::act::call(guarded([this] { playEffectInRoot(kResourceSpeedUpEffect); }))));
}

// The effect and the sound start at once; only the note may wait for the level-up tips to close.
void CBuildingModel::playFinish()
{
    playEffectInRoot(kFinishEffect);
    AudioManager::singleton()->PlayEffect(kFinishSound, false);
    // The tips of the new level, opened as the work ended, would lie under the note and the power's rise.
    if (CBuildingUpTipsUI* const tips = CBuildingUpTipsUI::_getDialog()) {
        tips->runAfterClose(guarded([this] { showFinishNote(); }));
        return;
    }
    showFinishNote();
}

// Expects the building to carry its new level already, since both the note and the power's rise
// take getLevel() as the level just reached. Without a building or its client row there is nothing
// to name, and no note appears.
void CBuildingModel::showFinishNote()
{
    CMainCityBuilding* building = buildingAt(m_index);
    const ClientBuildingInfo* row = building ? building->getClientInfo() : nullptr;
    if (!row)
        return;
    const TextConfigManager& texts = *TextConfigManager::singleton();
    const SSString name = texts.getText(row->name_tid);
    const SSString first = texts.getConfig("build_note_complete_text").filled(name, building->getLevel());

    int oldValue = 0;
    int newValue = 0;
    float oldPercent = 0;
    float newPercent = 0;
    // Fills either the whole numbers or the percentages, and the returned kind tells which pair to
    // put into the text. The other pair keeps its zeros.
    const LevelUpTipKind kind = building->getLevelUpTip(oldValue, newValue, oldPercent, newPercent);
    const SSStringForUI function(row->up_tid.empty() ? SSString() : texts.getText(row->up_tid));
    const SSString gain =
        kind == LevelUpTipKind::Values ? function.format(oldValue, newValue) : function.format(oldPercent, newPercent);
    const SSString second = texts.getConfig("build_note_complete_title").filled(gain);

    const std::string& image = CImagePathConfig::singleton()->getPath("aui_resource_28");
    CSystemTip::show({.imagePath = image.c_str(), .firstLine = &first, .secondLine = &second, .duration = 2.0F});

    const CBuildingLevelUpConfig& levels = *CBuildingLevelUpConfig::singleton();
    const BuildingType type = building->getBuildTpye();
    const LevelUpInfo* now = levels.getBuildInfo(type, building->getLevel());
    const LevelUpInfo* before = levels.getBuildInfo(type, building->getLevel() - 1);
    // The rise is the difference to the level below: 1200 at level 5 against 1000 at level 4 gives
    // 200. A level without a row counts as 0, so a first level with no row beneath it shows its
    // full power.
    const int64_t rise = (now ? now->power : 0) - (before ? before->power : 0);
    if (CMainUI* main = CMainUI::_getDialog())
        main->showBattleValueEffect(rise);
}
