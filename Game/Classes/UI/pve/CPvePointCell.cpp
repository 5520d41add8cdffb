/*
 * Draws one campaign stage from the player's progress and opens the attack dialog when it is
 * touched. showInfo derives the state from the passed stages, and the markers, the touch hint and
 * the click handler all depend on that state. updatePoint runs showInfo again when a change
 * concerns this stage. Effects hang as children on holder nodes, and a holder with children counts
 * as occupied, so a marker has to be deleted before another can take its place.
 */
#include "UI/pve/CPvePointCell.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/reader/NumberedName.h"
#include "UI/pve/CPveAttackUI.h"
#include "config/campaign/CPveConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/pve/CPveManager.h"
#include "tutorial/CTutorialManager.h"

namespace {

constexpr int kPassedMarker = 1161;
constexpr int kCurrentMarker = 1162;
constexpr int kTouchHint = 1184;
/// The markers of a fresh pass wait for the map to come in; the next stage's waits for the passed one's to leave.
constexpr float kPassedDelay = 1.2f;
constexpr float kNextStageDelay = 3.2f;
/// New players are shown where to touch until their town hall passes this level.
constexpr int kTouchHintTownHall = 3;

} // namespace

CPvePointCell* CPvePointCell::create()
{
    return createFromFile<CPvePointCell>(SC_UI_FILE_PATH);
}

CPvePointCell::~CPvePointCell()
{
    // The tutorial manager's callback captures this object, so it must be gone before the object
    // is. The flag limits this to points that did register.
    if (m_tutorialListener)
        CTutorialManager::singleton()->unregisterListener(this);
}

void CPvePointCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pPanelBoss, "m_pPanelBoss");
    find(m_pPanelOrdinary, "m_pPanelOrdinary");
    onClick("m_pPanelBoss", [this] { onBtnClick(); });
    onClick("m_pPanelOrdinary", [this] { onBtnClick(); });
    find(m_pImageHero, "m_pImageHero");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    m_bossNameFormat = findSavedText(find, m_pTextBossName, "m_pTextBossName");
    m_ordinaryNameFormat = findSavedText(find, m_pTextOptical_card, "m_pTextOptical_card");
    fillText(find.get<engine::Text>("m_pTextBoss"));
    find(m_pNodeBoss, "m_pNodeBoss");
    find(m_pNodeOrdinary, "m_pNodeOrdinary");
    find(m_pNodeNext, "m_pNodeNext");
    find(m_pNodeClick, "m_pNodeClick");
    for (int i = 0; i < 3; ++i)
        find(m_stars[i], numberedName("m_pImgStar_%d", i + 1));
}

int CPvePointCell::getPointID() const
{
    return m_stage ? m_stage->LengthID : 0;
}

engine::Widget* CPvePointCell::getWidget() const
{
    if (m_pPanelBoss && m_pPanelBoss->isVisible())
        return m_pPanelBoss;
    if (m_pPanelOrdinary && m_pPanelOrdinary->isVisible())
        return m_pPanelOrdinary;
    return nullptr;
}

void CPvePointCell::showInfo(const CheckpointInfo* stage)
{
    if (!stage)
        return;
    const CPveManager& campaign = *CPveManager::singleton();
    const int stageId = stage->LengthID;
    const bool boss = stage->IfBoss;
    safeVisible(m_pPanelBoss, boss);
    safeVisible(m_pPanelOrdinary, !boss);

    // The stage's own pass is checked first. Otherwise a passed prerequisite makes it Open, and
    // anything else leaves it Locked.
    if (campaign.isPassPoint(stageId))
        m_state = Passed;
    else
        m_state = campaign.isPassPoint(stage->Preorder) ? Open : Locked;
    if (boss)
        setImageTexture(m_pImageHero, SSString(stage->Icon));

    // showMarkers reads both the stage and the state from the members, so both must be set before
    // it is called.
    m_stage = stage;
    showMarkers(campaign.getFirstPassChapter());
    showTouchHint();

    // The last two digits of the id are the stage's number and the two before them the chapter's:
    // 10203 gives 10203 / 100 % 100 = 2 and 10203 % 100 = 3.
    const int chapter = stageId / 100 % 100;
    const int point = stageId % 100;
    if (boss)
        setText(m_pTextBossName, m_bossNameFormat, chapter, point);
    else
        setText(m_pTextOptical_card, m_ordinaryNameFormat, chapter, point);

    const int stars = campaign.getStarByPoint(stageId);
    // With 2 stars, indexes 0 and 1 are shown and index 2 is hidden.
    for (int i = 0; i < 3; ++i)
        safeVisible(m_stars[i], stars > i);
}

void CPvePointCell::showMarkers(int firstPassStage)
{
    const int stageId = m_stage->LengthID;
    const bool boss = m_stage->IfBoss;
    engine::Node* holder = boss ? m_pNodeBoss : m_pNodeOrdinary;
    engine::Node* otherHolder = boss ? m_pNodeOrdinary : m_pNodeBoss;
    // True for a single stage id at most: the one the campaign reports as freshly passed. A value
    // of 0 is treated below as no fresh pass.
    const bool justPassed = m_state == Passed && firstPassStage == stageId;

    if (m_state == Passed) {
        if (justPassed)
            delayAddEffect(kPassedDelay, holder, kPassedMarker, nullptr);
        else
            addEffect(holder, kPassedMarker, "autoplay2");
        // The point may have shown a stage of the other look before, whose mark would otherwise
        // stay on the hidden side.
        deleteEffect(otherHolder);
    } else {
        deleteEffect(m_pNodeBoss);
        deleteEffect(m_pNodeOrdinary);
    }

    // There are three cases: the freshly passed stage gets "autoplay2", any stage gets "autoplay1"
    // when there is no fresh pass, and the other stages get no named animation while there is one.
    const char* animation = justPassed ? "autoplay2" : (firstPassStage == 0 ? "autoplay1" : nullptr);
    if (justPassed) {
        // The marker plays its leaving animation on the stage just passed.
        delayAddEffect(kPassedDelay, m_pNodeNext, kCurrentMarker, animation);
    } else if (m_state == Open && firstPassStage != 0) {
        // Stage number 1 of a chapter uses the shorter delay: 10201 waits 1.2 seconds, while 10204
        // waits 3.2, which is 2 seconds after the passed stage's markers begin.
        delayAddEffect(stageId % 100 == 1 ? kPassedDelay : kNextStageDelay, m_pNodeNext, kCurrentMarker, animation);
    } else if (m_state == Open) {
        addEffect(m_pNodeNext, kCurrentMarker, animation);
    } else {
        // Reached by locked stages and by those passed earlier, neither of which carries the
        // current marker.
        deleteEffect(m_pNodeNext);
    }
}

void CPvePointCell::showTouchHint()
{
    const bool hint = !CTutorialManager::singleton()->isInAnyTutorial() && m_state == Open &&
                      CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall) <= kTouchHintTownHall;
    if (!hint) {
        deleteEffect(m_pNodeClick);
        return;
    }
    addEffect(m_pNodeClick, kTouchHint, nullptr);
    // showInfo can run many times on one point, so the flag keeps the registration to one.
    if (!m_tutorialListener) {
        m_tutorialListener = true;
        CTutorialManager::singleton()->registerListener(this, [this](CTutorialManager::eEvent event, const void*) {
            // The hint was allowed because no tutorial was running, so it has to go as soon as one
            // starts.
            if (event == CTutorialManager::eEvent::eStarted)
                deleteEffect(m_pNodeClick);
        });
    }
}

void CPvePointCell::updatePoint(int stageId)
{
    if (!m_stage)
        return;
    // After 10203 is passed, its own point redraws if not yet shown as passed, and so does a
    // locked point that names 10203 as its prerequisite. Other points keep their running effects.
    if ((m_stage->LengthID == stageId && m_state != Passed) || (m_stage->Preorder == stageId && m_state == Locked))
        showInfo(m_stage);
}

void CPvePointCell::onBtnClick()
{
    if (m_state == Locked || !m_stage)
        return;
    CPveAttackUI::showUI(false, {.stageId = m_stage->LengthID});
}

void CPvePointCell::addEffect(engine::Node* node, int effectId, const char* animation)
{
    if (!node || node->getChildrenCount() > 0)
        return;
    // A marker stays on its last frame: the passed stage keeps its mark, and the leaving arrow ends unseen.
    if (IEffect* effect = IEffect::createFromID(effectId, node, animation))
        effect->m_bAutoRemove = false;
}

void CPvePointCell::delayAddEffect(float seconds, engine::Node* node, int effectId, const char* animation)
{
    if (!node)
        return;
    // Drops an effect still waiting on this node, so that a second call within the delay restarts
    // the wait. It also stops any other action running on the node.
    node->stopAllActions();
    // The node may be destroyed before the delay ends. The weak reference then yields null, which
    // addEffect ignores.
    engine::WeakRef<engine::Node> target(node);
    node->runAction(engine::act::callAfter(
        seconds, [target, effectId, animation] { addEffect(target.get(), effectId, animation); }));
}

void CPvePointCell::deleteEffect(engine::Node* node)
{
    if (node && node->getChildrenCount() > 0)
        node->removeAllChildren();
}
