/*
 * Drives the battle scene's screen: both sides' names, power bars and skill icons, the round
 * banner, the pause panel, the playback speed and the shaking of the field. Event handlers mostly
 * write scene properties, and watchers set up in initialize carry the changes to the widgets. The
 * widgets exist only once the layout is bound, so binding also draws the current values, and the
 * handlers put up with sides or widgets that are not there yet. Binding also publishes the card
 * areas, the cells and the effect layer for other actors to use. Deactivation empties that layer,
 * closes the dialog and withdraws the shared pointers.
 */
#include "playback/components/SceneCSBComponent.h"

#include "Engine/actions/Actions.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/text/NumberText.h"
#include "base/Formatting.h"
#include "config/campaign/CPveConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/skill/SkillConfig.h"
#include "config/skill/VedioSkillConfig.h"
#include "playback/components/CardNoteUI.h"
#include "playback/components/SceneCSBUI.h"
#include "playback/events/ShowReport.h"
#include "playback/stage/PlaybackProperties.h"
#include "playback/stage/PlaybackStage.h"
#include "playback/stage/VideoBattleManager.h"

#include <cstdio>
#include <string>

using namespace engine;
using namespace playback;

namespace {

/// The most effects and pop-ups that the effect layer shows at once, with room to spare.
constexpr size_t kEffectsAtOnce = 256;

// The buffer holds 63 characters and a longer name is cut off. A pattern with one %d ignores the
// second number; "m_pPanelCardCell%d_%d" with 1 and 3 gives m_pPanelCardCell1_3.
std::string numbered(const char* pattern, int first, int second = 0)
{
    char name[64];
    std::snprintf(name, sizeof name, pattern, first, second);
    return name;
}

// A maximum of zero gives an empty bar instead of a division by zero. The division is done in
// double, because a float cannot hold large power values exactly; 250 of 1000 gives 25.
float percentOf(unsigned long long value, unsigned long long maximum)
{
    return maximum != 0 ? static_cast<float>(static_cast<double>(value) / static_cast<double>(maximum) * 100.0) : 0.0F;
}

const CClientGlobalConfig& client()
{
    return *CClientGlobalConfig::singleton();
}

VideoBattleManager& video()
{
    return *VideoBattleManager::singleton();
}

PropertyKey<unsigned long long> powerOf(int side)
{
    return side == SceneCSBComponent::kAttackerSide ? prop::attackerPower : prop::defenderPower;
}

PropertyKey<unsigned long long> maxPowerOf(int side)
{
    return side == SceneCSBComponent::kAttackerSide ? prop::attackerMaxPower : prop::defenderMaxPower;
}

/// Adds a banner effect in the middle of the effect layer.
void addCentred(IEffect& effect, Node& layer)
{
    const Size size = layer.getContentSize();
    effect.setPosition(size.width * 0.5F, size.height * 0.5F);
    layer.addChild(&effect);
    effect.playEffectSound();
}

} // namespace

SceneCSBComponent::SceneCSBComponent(Core::Dancer* dancer) : Component(dancer, static_cast<uint32_t>(kType)) {}

SceneCSBComponent::~SceneCSBComponent() = default;

// The two sides get different indexes whichever is on top: with the attacker on top it has 2 and
// the defender 1, otherwise the attacker has 1 and the defender 2.
int SceneCSBComponent::layoutIndexOf(int side, bool attackInTop)
{
    const bool attacker = side == kAttackerSide;
    return attacker == attackInTop ? 2 : 1;
}

float SceneCSBComponent::panelScale(Size window, Size panel)
{
    // A panel without a size keeps scale 1, which avoids a division by zero. For a window of 1000
    // by 2000 and a panel of 500 by 800 the ratios are 2 and 2.5, and the smaller one, 2, is
    // taken.
    if (panel.width <= 0 || panel.height <= 0)
        return 1;
    // The whole field stays in sight: on a screen taller than the field, scaling it to the screen's height would
    // push the side's last cards off its right edge.
    return std::min(window.width / panel.width, window.height / panel.height);
}

// Keeps the shown power from moving against the announced direction. With a positive change, 120
// shown and 100 received stays at 120; with a negative one it falls to 100. A change of zero takes
// the received value as it is.
unsigned long long SceneCSBComponent::steppedPower(int change, unsigned long long current, unsigned long long received)
{
    if (change > 0)
        return std::max(received, current);
    if (change < 0)
        return std::min(received, current);
    return received;
}

// Null until bindLayout has made the side's entry, so callers must check it.
const SceneCSBComponent::DancerStruct* SceneCSBComponent::side(int key) const
{
    const auto found = m_sides.find(key);
    return found != m_sides.end() ? &found->second : nullptr;
}

SimpleCSReader* SceneCSBComponent::reader() const
{
    return get(getOwner(), prop::animController);
}

// The callback runs before this returns, and gets null when the layout has no such widget. Without
// a layout it is not called at all, and the result is false in both cases.
bool SceneCSBComponent::getWidgetAsync(const std::string& name, const std::function<void(Widget*)>& callback)
{
    const SimpleCSReader* const layout = reader();
    if (layout == nullptr)
        return false;
    Widget* const widget = layout->FindWidget(name);
    if (callback)
        callback(widget);
    return widget != nullptr;
}

void SceneCSBComponent::initialize()
{
    Core::Dancer* const self = getOwner();
    // The handlers below change these properties and leave the drawing to the watchers, so a value
    // set by other code reaches the screen in the same way.
    watch(self, prop::round, this, [this](const int& old, const int& now) { onRoundChanged(old, now); });
    using Power = unsigned long long;
    watch(self, prop::attackerPower, this,
          [this](const Power& old, const Power& now) { onAttackPowerChanged(old, now); });
    watch(self, prop::defenderPower, this,
          [this](const Power& old, const Power& now) { onDefancePowerChanged(old, now); });
    watch(self, prop::attackerMaxPower, this,
          [this](const Power& old, const Power& now) { onAttackMaxPowerChanged(old, now); });
    watch(self, prop::defenderMaxPower, this,
          [this](const Power& old, const Power& now) { onDefanceMaxPowerChanged(old, now); });
    watch(self, prop::atkTeamCount, this, [this](const int& old, const int& now) { onAtkCountChanged(old, now); });
    watch(self, prop::defTeamCount, this, [this](const int& old, const int& now) { onDefCountChanged(old, now); });

    listen<kRoundStart>(this, &SceneCSBComponent::onRoundStar);
    listen<kSceneInit>(this, &SceneCSBComponent::onSceneInit);
    listen<kPowerChanged>(this, &SceneCSBComponent::onPowerChanged);
    listen<kAddSkillBuff>(this, &SceneCSBComponent::onAddSkillBuff);
    listen<kShowResult>(this, &SceneCSBComponent::onShowBattleResult);
    listen<kFightStart>(this, &SceneCSBComponent::onFightStart);
    listen<kJumpSceneInit>(this, &SceneCSBComponent::onJumpRoundSceneInit);
    listen<kShake>(this, &SceneCSBComponent::onRunShankAnim);
    listen<kInitAnimSpeed>(this, &SceneCSBComponent::onInitAnimSpeed);
}

void SceneCSBComponent::onLoaded(bool loaded)
{
    if (!loaded)
        return;
    SceneCSBUI::showUI(false,
                       {.bindLayout = [this](const SimpleCSReader& layout, Node* root) { bindLayout(layout, root); }});
}

void SceneCSBComponent::bindLayout(const SimpleCSReader& layout, Node* root)
{
    const Finder find(layout);
    const BindByName onClick(layout);
    Core::Dancer* const self = getOwner();
    const bool attackInTop = get(self, prop::attackInTop);
    // Which row a side takes is settled here, from the property's value at binding. A later change
    // of the property does not move the sides.
    for (const int key : {kAttackerSide, kDefenderSide})
        bindSide(layout, key, layoutIndexOf(key, attackInTop));

    m_roundTid = findSavedText(find, m_pTextRound, "m_pTextRound");
    setText(m_pTextRound, m_roundTid, get(self, prop::round));
    m_btnText1Tid = findSavedText(find, m_pTextBtntext1, "m_pTextBtntext1");
    find(m_pPanelRound, "m_pPanelRound");
    // Before the first round starts there is no round to name.
    safeVisible(m_pPanelRound, get(self, prop::round) > 0);
    find(m_pPanelInteraction, "m_pPanelInteraction");
    safeVisible(m_pPanelInteraction, false);
    find(m_pImagespeed, "m_pImagespeed");
    onClick("Panel_1", [this] { onPuseButtonClicked(); });
    onClick("m_pButton_2", [this] { onNextRoundButtonClicked(); });
    onClick("m_pButton_1", [this] { onFastButtonClicked(); });
    onClick("m_pButton_3", [this] { onCloseButtonClicked(); });
    onClick("m_pButton_4", [this] { onResmuButtonClicked(); });
    for (const char* caption : {"m_pTextInteraction", "Text_1", "Text_2"})
        fillText(find.get<Node>(caption));

    // The layer belongs to the layout but is reached through the stage by other code, so
    // onSetActive has to clear this pointer when the dialog goes.
    dancers().effectNode = find.get<Node>("m_pEffectNode");
    // Effects and pop-ups come and go on this layer all round long: room for the most that play at once.
    if (Node* const effects = dancers().effectNode)
        effects->reserveChildren(kEffectsAtOnce);

    if (Node* const all = find.get<Node>("m_pPanelAll"))
        all->setScale(panelScale(Director::instance().getWinSize(), all->getContentSize()));
    // The map image may be missing from the layout, and a battle without a picture of its own
    // keeps the one that the layout shows.
    if (ImageView* const map = find.optional<ImageView>("Image_31")) {
        const char* const picture = CPveConfig::singleton()->getFightMapImagePath(video().getPVEID());
        if (picture != nullptr && *picture != '\0')
            setImageTexture(map, picture);
    }
    find(m_pPanel_1, "Panel_1");
    setTapPanelTouch(true);

    set(self, prop::animController, const_cast<SimpleCSReader*>(&layout));
    set(self, prop::rootNode, root);
}

// The key says whose side it is, the index which row of the layout it uses. With the attacker on
// top, the attacker binds m_pPanel_2 and still shows the red background, since colour follows the
// key.
void SceneCSBComponent::bindSide(const SimpleCSReader& layout, int key, int index)
{
    const Finder find(layout);
    const BindByName onClick(layout);
    // The entry is made at the first binding and filled again at a later one. A scene property
    // gets the address of its cell list below, so the entry must stay where it is in memory.
    DancerStruct& side = m_sides[key];
    find(side.panel, numbered("m_pPanel_%d", index));
    find(side.cardNode, numbered("m_pNodeCard_%d", index));
    find(side.redBackground, numbered("m_pImageRedBg_%d", index));
    find(side.blueBackground, numbered("m_pImageBlueBg_%d", index));
    find(side.powerBar, numbered("m_pLoadingBar_%d", index));
    find(side.cardCellPanel, numbered("m_pPanelCardCell_%d", index));
    find(side.cardNoteNode, numbered("m_pNodeCardnote_%d", index));
    fillText(find.get<Node>(numbered("m_pTextHeronum_%d_1", index)));
    side.nameTid = findSavedText(find, side.nameText, numbered("m_pTextInteraction_%d", index));
    side.powerTid = findSavedText(find, side.powerText, numbered("m_pTextTroops_%d", index));
    side.playerNameTid = findSavedText(find, side.playerNameText, numbered("m_pTextPlname_%d", index));
    side.heroCountTid = findSavedText(find, side.heroCountText, numbered("m_pTextHeronum_%d_2", index));
    safeVisible(side.redBackground, key == kAttackerSide);
    safeVisible(side.blueBackground, key == kDefenderSide);

    // The list gets its full length before the loop, which binds every slot in place. Cell 0 of
    // row 2 is m_pPanelCardCell2_1, since the layout counts from 1.
    side.cardCells.assign(kCardCells, nullptr);
    for (size_t cell = 0; cell < kCardCells; ++cell)
        find(side.cardCells[cell], numbered("m_pPanelCardCell%d_%d", index, static_cast<int>(cell) + 1));
    Core::Dancer* const self = getOwner();
    const bool attacker = key == kAttackerSide;
    set(self, attacker ? prop::attackCampsiteCells : prop::defenceCampsiteCells, &side.cardCells);
    set(self, attacker ? prop::attackDancersNode : prop::defenceDancersNode, side.cardNode);
    set(self, attacker ? prop::atkCardCampsiteNode : prop::defCardCampsiteNode, side.cardCellPanel);

    // The watchers act on changes, so values that were set before the layout was there have to be
    // drawn once here.
    setText(side.nameText, side.nameTid, get(self, attacker ? prop::attackerName : prop::defenderName));
    setText(side.heroCountText, side.heroCountTid, get(self, attacker ? prop::atkTeamCount : prop::defTeamCount));
    const unsigned long long power = get(self, powerOf(key));
    setText(side.powerText, side.powerTid, FormatThousandsSeparator(power));
    if (side.powerBar != nullptr)
        side.powerBar->setPercent(percentOf(power, get(self, maxPowerOf(key))));

    side.buffImages.assign(kBuffImages, nullptr);
    // A buff added mid-round takes room that is there already.
    side.buffs.reserve(kBuffImages);
    const size_t longestIcon = SkillConfig::singleton()->longestIconName();
    for (size_t image = 0; image < kBuffImages; ++image) {
        const std::string name = numbered("m_pImageBuff_%d_%d", index, static_cast<int>(image) + 1);
        find(side.buffImages[image], name);
        // Room for any skill's icon, so that the bar names a buff's icon in the frame it starts without the heap.
        if (side.buffImages[image] != nullptr)
            side.buffImages[image]->reservePictureName(longestIcon);
        // The image's position and the side's key are captured by value, and the position is later
        // used as the index into the side's buffs.
        onClick(name, [this, image, key] { onBufferNodeClicked(static_cast<int>(image), key); });
        safeVisible(side.buffImages[image], false);
    }
}

void SceneCSBComponent::onRoundChanged(const int&, const int& now)
{
    setText(m_pTextRound, m_roundTid, now);
}

void SceneCSBComponent::onAttackPowerChanged(const unsigned long long& old, const unsigned long long& now)
{
    runPower(kAttackerSide, old, now);
}

void SceneCSBComponent::onDefancePowerChanged(const unsigned long long& old, const unsigned long long& now)
{
    runPower(kDefenderSide, old, now);
}

void SceneCSBComponent::onAttackMaxPowerChanged(const unsigned long long&, const unsigned long long& now)
{
    rescaleBar(kAttackerSide, now);
}

void SceneCSBComponent::onDefanceMaxPowerChanged(const unsigned long long&, const unsigned long long& now)
{
    rescaleBar(kDefenderSide, now);
}

void SceneCSBComponent::onAtkCountChanged(const int&, const int& now)
{
    // A count that arrives before the side is bound needs no work here: bindSide reads the
    // property when it makes the widgets.
    if (DancerStruct* const found = const_cast<DancerStruct*>(side(kAttackerSide)))
        setText(found->heroCountText, found->heroCountTid, now);
}

void SceneCSBComponent::onDefCountChanged(const int&, const int& now)
{
    if (DancerStruct* const found = const_cast<DancerStruct*>(side(kDefenderSide)))
        setText(found->heroCountText, found->heroCountTid, now);
}

// Runs the bar and the number from the old power to the new one over PowerTime. With a maximum of
// 1000, a fall from 800 to 500 takes the bar from 80 to 50 percent.
void SceneCSBComponent::runPower(int key, unsigned long long from, unsigned long long to)
{
    const auto found = m_sides.find(key);
    if (found == m_sides.end())
        return;
    DancerStruct& side = found->second;
    // The maximum is read at the start and fixed for the whole run, so it must be up to date
    // before the power property changes.
    const unsigned long long maximum = get(getOwner(), maxPowerOf(key));
    const double seconds = client().CardMoveAtt.PowerTime;
    if (side.powerBar != nullptr) {
        const float start = percentOf(from, maximum);
        side.powerBar->setPercent(start);
        side.powerBar->runAction(CLoadingBarProgressAction::create(start, percentOf(to, maximum), seconds));
    }
    if (side.powerText == nullptr)
        return;
    // From this size on the number is shown in its short form, set at once and not counted up.
    if (to >= kShortPower) {
        setText(side.powerText, side.powerTid, FormateNumber(to));
        return;
    }
    // Counts up every frame, so each number is only filled into the text.
    const SSString textId = side.powerTid;
    // The tween holds the text weakly, so a step that comes after the text is gone does nothing.
    side.powerText->runAction(act::tween(seconds, static_cast<float>(from), static_cast<float>(to),
                                         [text = WeakRef<Text>(side.powerText), textId](float value) {
                                             if (text)
                                                 setNumberText(text.get(), textId.view(), static_cast<int64_t>(value));
                                         }));
}

void SceneCSBComponent::rescaleBar(int key, unsigned long long maximum)
{
    const DancerStruct* const found = side(key);
    if (found == nullptr || found->powerBar == nullptr)
        return;
    // The running progress was worked out against the old maximum and would overwrite the new
    // percentage. At a power of 500, a maximum going from 1000 to 2000 takes the bar from 50 to 25
    // percent.
    found->powerBar->stopAllActions();
    found->powerBar->setPercent(percentOf(get(getOwner(), powerOf(key)), maximum));
}

void SceneCSBComponent::onPowerChanged(const PowerPayload& power)
{
    // The maxima are written before the powers. Their watcher stops the bar and redraws it, and
    // the power's watcher then starts the run; in the other order the redraw would stop the run
    // that had just begun.
    const ShowReport report(power.report);
    Core::Dancer* const self = getOwner();
    set(self, prop::attackerMaxPower, power.attackerFullPower);
    set(self, prop::defenderMaxPower, power.defenderFullPower);
    set(self, prop::attackerPower,
        steppedPower(power.change, get(self, prop::attackerPower), power.attackerCurrentPower));
    set(self, prop::defenderPower,
        steppedPower(power.change, get(self, prop::defenderPower), power.defenderCurrentPower));
    // Reported straight away, without waiting for the bars and numbers to finish running.
    report.done();
}

void SceneCSBComponent::onRoundStar(const RoundStartPayload& start)
{
    const ShowReport report(start.report);
    if (m_pPanelRound == nullptr)
        return;
    set(getOwner(), prop::round, start.round);
    safeVisible(m_pPanelRound, false);
    // Taps on the field would pause the video, so they are off while the banner plays, and the end
    // step turns them on again.
    setTapPanelTouch(false);

    const Core::DancerID self = getOwner()->getID();
    // The banner can end after the scene has gone, so the step holds the actor's id and looks the
    // component up again. The report is made in either case, because the battle waits for it.
    const auto end = [self, report] {
        if (SceneCSBComponent* const scene = componentOf<SceneCSBComponent>(self)) {
            safeVisible(scene->m_pPanelRound, true);
            scene->setTapPanelTouch(true);
        }
        report.done();
    };
    Node* const layer = effectNode();
    IEffect* const banner = layer != nullptr
                                ? IEffect::createFromID(kRoundStartEffect, nullptr, "round", [end](IEffect*) { end(); })
                                : nullptr;
    // A banner that would never end is not shown: the round must go on.
    if (banner == nullptr || banner->checkLoopAnimation("round")) {
        // The end step runs here directly, so the round panel and the taps come back just as after
        // a banner that played.
        end();
        return;
    }
    if (auto* const number = banner->findController<Sprite>("1"))
        setImageTexture(number, client().getRoundImage(start.round));
    addCentred(*banner, *layer);
}

// Works like the round banner but changes no panel or touch state, so its end has only the report
// to make. Without a layer or a usable effect the report is made at once.
void SceneCSBComponent::onFightStart(const ReportPayload& start)
{
    const ShowReport report(start.report);
    Node* const layer = effectNode();
    IEffect* const banner = layer != nullptr ? IEffect::createFromID(kFightStartEffect, nullptr, "start",
                                                                     [report](IEffect*) { report.done(); })
                                             : nullptr;
    if (banner == nullptr || banner->checkLoopAnimation("start")) {
        report.done();
        return;
    }
    addCentred(*banner, *layer);
}

void SceneCSBComponent::onAddSkillBuff(const SkillBuffPayload& buff)
{
    // One bit of the camp type decides the side: set means the defender, clear means the attacker.
    const int key = (static_cast<uint32_t>(buff.campType) & kDefendingCampBit) != 0 ? kDefenderSide : kAttackerSide;
    const auto found = m_sides.find(key);
    if (found == m_sides.end())
        return;
    DancerStruct& side = found->second;
    // There is one image for each buff, so a full bar takes no further skill.
    if (side.buffs.size() >= side.buffImages.size())
        return;
    const ::SkillHashKey skill(buff.skillId, buff.skillLevel);
    for (::SkillHashKey& held : side.buffs) {
        // A skill that is held already has its level replaced in place and takes no second image.
        // Nothing is redrawn, because the icon is chosen by the skill id alone.
        if (held.skillId == skill.skillId) {
            held = skill;
            return;
        }
    }
    side.buffs.push_back(skill);
    redrawBuffs(side);
}

void SceneCSBComponent::redrawBuffs(DancerStruct& side)
{
    for (size_t i = 0; i < side.buffImages.size(); ++i) {
        ImageView* const image = side.buffImages[i];
        // Images beyond the held buffs are hidden: with two buffs, those from index 2 on.
        if (i >= side.buffs.size()) {
            safeVisible(image, false);
            continue;
        }
        const SkillCfgInfo* const skill = SkillConfig::singleton()->getSkillInfo(side.buffs[i].skillId);
        if (skill == nullptr)
            return;
        // Straight to the view, which keeps a picture that it shows already: the name is not copied for the bar.
        if (image != nullptr)
            image->setPicture(skill->Icon);
        safeVisible(image, true);
    }
}

void SceneCSBComponent::onBufferNodeClicked(int index, int key)
{
    const auto found = m_sides.find(key);
    if (found == m_sides.end() || index < 0)
        return;
    DancerStruct& side = found->second;
    const auto at = static_cast<size_t>(index);
    // Image and buff share the same index, as redrawBuffs fills the images in the order of the
    // list. A click on an image without a buff opens nothing.
    if (at >= side.buffImages.size() || at >= side.buffs.size())
        return;
    // The old note goes first, so that at most one note is open across both sides.
    closeNote();
    CardNoteUI* const note = CardNoteUI::create();
    if (note->getRootNode() == nullptr)
        return;
    m_note = note;
    m_note->setBuffInfo(side.buffs);
    m_note->onImageIconClicked(index);
    if (side.cardNoteNode == nullptr)
        return;
    Vec2 anchor;
    const std::string& text = side.cardNoteNode->getCustomProperty();
    // The layout gives the note's anchor as text with a comma: "0.5,1" becomes (0.5, 1). Text
    // without a comma leaves the default anchor.
    if (const size_t comma = text.find(','); comma != std::string::npos)
        anchor = {std::strtof(text.c_str(), nullptr), std::strtof(text.c_str() + comma + 1, nullptr)};
    m_note->setAnchorPoint(anchor);
    side.cardNoteNode->addChild(m_note.get());
}

// Can be called with no note open. Dropping the reference here lets the next click start afresh.
void SceneCSBComponent::closeNote()
{
    if (m_note)
        m_note->removeFromParent();
    m_note = nullptr;
}

// Pausing turns the icons' touch on and resuming turns it off, so that after a resume a tap on an
// icon does not open a note.
void SceneCSBComponent::setBuffTouch(bool on)
{
    for (auto& [key, side] : m_sides) {
        for (ImageView* const image : side.buffImages) {
            if (image != nullptr)
                image->setTouchEnabled(on);
        }
    }
}

// This panel covers taps that pause the video; turning its touch off keeps the video from being
// paused.
void SceneCSBComponent::setTapPanelTouch(bool on)
{
    if (m_pPanel_1 != nullptr)
        m_pPanel_1->setTouchEnabled(on);
}

void SceneCSBComponent::onPuseButtonClicked()
{
    closeNote();
    // A video that is already held is not paused a second time, though the open note has been
    // closed by then.
    if (video().isHeld())
        return;
    // The manager is told before the broadcast, so a listener that asks it already finds the video
    // paused.
    video().onSetPush(true);
    sendEvent<kPush>(Core::kBroadcastID, PushPayload{.paused = 1});
    safeVisible(m_pPanelInteraction, true);
    safeVisible(m_pPanelRound, false);
    setBuffTouch(true);
}

void SceneCSBComponent::onResmuButtonClicked()
{
    closeNote();
    video().onSetPush(false);
    sendEvent<kPush>(Core::kBroadcastID, PushPayload{.paused = 0});
    safeVisible(m_pPanelInteraction, false);
    // The round panel comes back only if a round has started; a resume before round 1 leaves it
    // hidden.
    safeVisible(m_pPanelRound, get(getOwner(), prop::round) > 0);
    setBuffTouch(false);
}

void SceneCSBComponent::onNextRoundButtonClicked()
{
    closeNote();
    const int round = get(getOwner(), prop::round);
    // From the last round there is nothing to jump to, so the button ends the playback as the
    // close button does: with 8 rounds, a click in round 8 closes and one in round 7 jumps to 8.
    if (round >= static_cast<int>(video().getMaxRound())) {
        safeVisible(m_pPanelInteraction, false);
        safeVisible(m_pPanelRound, false);
        onCloseButtonClicked();
        return;
    }
    // The actors are cleared only for a jump that the battle takes; one it refuses leaves the video as it was.
    if (!video().JumpToRound(round + 1))
        return;
    safeVisible(m_pPanelInteraction, false);
    safeVisible(m_pPanelRound, false);
    sendEvent<kJumpToNextRound>(kPlaybackChannelID);
    // Taps stay off across the jump; the end of the next round's banner turns them on again.
    setTapPanelTouch(false);
}

void SceneCSBComponent::onFastButtonClicked()
{
    closeNote();
    // The next step is looked up from the speed the director is running at, and is then stored in
    // the manager, where onInitAnimSpeed finds it again.
    const VideoAnimSpeed& next = client().getNextAnimSpeed(Director::instance().getActionSpeed());
    applySpeed(next.Speed, next.image);
    video().setAnimSpeed(next.Speed);
}

void SceneCSBComponent::onCloseButtonClicked()
{
    closeNote();
    video().onStopPlay();
    // Not queued, and not skipped: the result shows at once.
    EventParams result{Core::kBroadcastID, kShowResult, makeEventPayload<kShowResult>({.queued = 0, .skip = 0})};
    // The tutorial check sees the event first. When it returns true the result is not passed on
    // from here.
    if (video()._checkTutorialFunc(result))
        return;
    passOn(Core::kBroadcastID, kShowResult, &result.payload);
}

void SceneCSBComponent::onShowBattleResult()
{
    // The result runs at normal speed, whatever step was chosen; the chosen speed stays stored in
    // the manager.
    applySpeed(1.0F, client().getFirstAnimSpeed().image);
}

void SceneCSBComponent::onSceneInit()
{
    Core::Dancer* const self = getOwner();
    set(self, prop::round, 0);
    safeVisible(m_pPanelInteraction, false);
    // The round panel comes back with the first round's start: it would name round 0.
    safeVisible(m_pPanelRound, get(self, prop::round) > 0);
    if (get(self, prop::round, 0) < 1) {
        for (auto& [key, side] : m_sides) {
            side.buffs.clear();
            for (ImageView* const image : side.buffImages)
                safeVisible(image, false);
        }
    }
    // This removes the layer's children but does not stop actions running on the layer itself;
    // onSetActive does that separately when the scene goes.
    if (Node* const layer = effectNode())
        layer->removeAllChildren();
}

// Unlike onSceneInit this keeps the round and the buffs. It clears the effects and lifts the
// pause, since the jump button sits among the pause controls and the new round has to run.
void SceneCSBComponent::onJumpRoundSceneInit()
{
    safeVisible(m_pPanelInteraction, false);
    if (Node* const layer = effectNode())
        layer->removeAllChildren();
    video().onSetPush(false);
    sendEvent<kPush>(Core::kBroadcastID, PushPayload{.paused = 0});
}

void SceneCSBComponent::onInitAnimSpeed()
{
    const VideoAnimSpeed& first = client().getFirstAnimSpeed();
    const VideoAnimSpeed* step = &first;
    const float wanted = video().getAnimSpeed();
    // Walks the steps from the first one until the stored speed is found. With steps 1, 2 and 4
    // and a stored 3, the walk comes round to 1 and stops there with the first step. It ends only
    // because the steps form a ring that leads back to the first, and speeds are compared exactly.
    while (step->Speed != wanted) {
        step = &client().getNextAnimSpeed(step->Speed);
        if (step->Speed == first.Speed) {
            step = &first;
            break;
        }
    }
    applySpeed(step->Speed, step->image);
}

void SceneCSBComponent::applySpeed(float speed, const std::string& picture)
{
    // The speed is set on the director and not on this scene, so it outlasts the scene unless it
    // is put back to 1, as onSetActive does on leaving.
    Director::instance().setActionSpeed(speed);
    if (m_pImagespeed != nullptr && !picture.empty())
        setImageTexture(m_pImagespeed, picture);
}

void SceneCSBComponent::onRunShankAnim(const ShakePayload& shake)
{
    const SimpleCSReader* const layout = reader();
    Node* const shaken = layout != nullptr ? layout->getRootNode() : nullptr;
    if (shaken == nullptr)
        return;
    // A shake that comes during another one starts from the resting place; starting from wherever
    // the field happened to be would make it drift. This comes before the row is looked up, so an
    // unknown id still puts the field back.
    shaken->stopAllActions();
    shaken->setPosition(m_shakeOrigin);
    const ShankEffectParams* const row = VedioSkillConfig::singleton()->getShankEffect(shake.shakeId);
    if (row == nullptr)
        return;

    constexpr float kFullDraw = 4095;
    // Keeps the low 12 bits of a draw, giving 0 to 4095, so dividing by kFullDraw gives 0 to 1
    // with both ends included.
    const auto draw12 = [] { return static_cast<float>(drawLooks() & 4095); };
    const auto drawSign = [] { return (drawLooks() & 1) != 0 ? 1.0F : -1.0F; };
    std::vector<std::pair<Vec2, float>, BlockAllocator<std::pair<Vec2, float>>> points;
    for (int i = 0; i < row->piece; ++i) {
        // The draws are taken one statement at a time, because C++ does not fix the order in which
        // the operands of one expression are evaluated. This way the same run of draws gives the
        // same shake.
        const float rx = draw12();
        const float sx = drawSign();
        const float ry = draw12();
        const float sy = drawSign();
        // The draw picks a distance between the minimum weight and the sum of both weights, times
        // the limit. With a limit of 10 and weights of 0.2 and 0.8, a draw of 0 gives 2 and a draw
        // of 4095 gives 10. Offsets count from the origin and do not add up.
        const Vec2 offset(sx * row->move_limit_x * (row->min_limit_x_weight + rx * row->max_limit_x_weight / kFullDraw),
                          sy * row->move_limie_y *
                              (row->min_limit_y_weight + ry * row->max_limit_y_weight / kFullDraw));
        points.emplace_back(m_shakeOrigin + offset, draw12() / kFullDraw);
    }
    // The last point is the origin, so the field ends at rest. It also keeps the list from being
    // empty when the row has no pieces, which the division by its size below relies on.
    points.emplace_back(m_shakeOrigin, draw12() / kFullDraw);

    float total = 0;
    for (const auto& point : points)
        total += point.second;
    std::vector<Action*, BlockAllocator<Action*>> moves;
    for (const auto& [point, weight] : points) {
        // The weights share out the row's time, so the moves together last exactly that long:
        // weights 0.5, 0.25 and 0.25 with a time of 0.6 give 0.3, 0.15 and 0.15 seconds. If every
        // weight was drawn as zero, the points get equal shares.
        const double seconds = total > 0 ? row->time * weight / total : row->time / static_cast<double>(points.size());
        moves.push_back(act::ease(Ease::QuadOut, act::moveTo(seconds, point)));
    }
    shaken->runAction(act::sequence(std::span<Action* const>(moves)));
}

void SceneCSBComponent::onSetActive(bool active)
{
    if (active) {
        const VideoAnimSpeed& first = client().getFirstAnimSpeed();
        applySpeed(first.Speed, first.image);
        if (Node* const layer = effectNode())
            layer->removeAllChildren();
        return;
    }
    // Leaving undoes what reaches beyond the scene: the director's speed goes back to 1 and the
    // note is closed before the widgets it hangs on.
    applySpeed(1.0F, client().getFirstAnimSpeed().image);
    closeNote();
    if (Node* const layer = effectNode()) {
        // Timers on the layer are stopped before it is detached, so that none fires for a scene
        // that is gone.
        layer->stopAllActions();
        layer->removeAllChildren();
        layer->removeFromParent();
    }
    // The dialog may have been closed already, in which case there is nothing left to close.
    if (SceneCSBUI* const dialog = SceneCSBUI::_getDialog())
        dialog->_doClose(false);
    set(getOwner(), prop::rootNode, nullptr);
    // Code that asks for the layer after this must find none, and not a node that has left the
    // screen.
    dancers().effectNode = nullptr;
}
