/*
 * Shows a random hero card and a loading bar until a battle replay is ready. The screen finishes
 * once two things have happened, in either order: the bar has reached its waiting point, reported
 * by onBarEnd, and the replay's file has arrived, reported through onFinish to finish. m_loadState
 * remembers which came first, and the later one leads to doClose. A failed file closes the screen
 * without waiting for the bar, and a panel that appears after a delay lets the player close it by
 * hand.
 */
#include "app/screens/BattleLoadingUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "app/frame/CContinualRunner.h"
#include "config/display/BattleLoadingConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/skill/SkillConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"
#include "data/mail/CBattleReport.h"
#include "playback/stage/VideoBattleManager.h"

#include <cmath>

using namespace engine;

namespace {

// The first run stops here. If the replay comes later than the bar, the remaining 15 percent run
// in kBarFinishSeconds.
constexpr float kBarWaitPercent = 85;
constexpr double kBarFinishSeconds = 0.15;
constexpr int kCloseDelayMs = 100;
constexpr double kTapToCloseDelaySeconds = 5;
/// A fraction above this shows the half star.
constexpr float kHalfStarFraction = 0.1F;

} // namespace

void BattleLoadingUI::showUI(const Callback& onEnter, const Callback& onClose, bool flag)
{
    // Passes only the addresses of the caller's callbacks, which is why initData copies what they
    // point to.
    IUniqueDialog::showUI(true, {&onEnter, &onClose, flag});
}

BattleLoadingUI::~BattleLoadingUI()
{
    // Undoes the registration from initControls, so that the report does not keep a pointer to a
    // destroyed screen.
    CBattleReport::singleton()->UnRegListener(this);
}

void BattleLoadingUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // The backdrop takes touches so that they do not reach the screen below, and does nothing with them.
    onClick("touchclose", [] {});
    find(m_touchClose, "touchclose");
    find(m_pImgCard_frame, "m_pImgCard_frame");
    find(m_pImgCardBox, "m_pImgCardBox");
    find(m_pImgCard_quality, "m_pImgCard_quality");
    find(m_pImageInfoHero, "m_pImageInfoHero");
    find(m_pImgHero, "m_pImgHero");
    find(m_pTextHerolv, "m_pTextHerolv");
    find(m_pTextHeroname_1, "m_pTextHeroname_1");
    find(m_pTextHeroname_2, "m_pTextHeroname_2");
    find(m_pTextNote_1, "m_pTextNote_1");
    find(m_pTextClickToClose, "m_pTextClickToClose");
    find(m_pTextTroopnum, "m_pTextTroopnum");
    find(m_pLoadingBar, "m_pLoadingBar");
    find(m_pLayerDetailScore, "m_pLayerDetailScore");
    find(m_pPanelText, "m_pPanelText");
    if (m_touchClose)
        m_touchClose->setEnabled(true);
}

void BattleLoadingUI::initControls()
{
    CBattleReport::singleton()->RegListener(this);
    m_loadState = LoadState::Running;
    // Without the panel only closing by tap is lost; the bar and the replay still close the
    // screen.
    if (!m_pPanelText)
        return;
    m_pPanelText->setVisible(false);
    m_pPanelText->scheduleOnce("timeout", kTapToCloseDelaySeconds, [panel = m_pPanelText] { panel->setVisible(true); });
    // The tap-to-close panel closes the screen directly, without the close callback.
    m_pPanelText->setTouchEnabled(true);
    m_pPanelText->onClick([] { closeUI(false); });
}

void BattleLoadingUI::initData(const ShowData& data)
{
    if (data.onEnter)
        m_onEnter = *data.onEnter;
    if (data.onClose)
        m_onClose = *data.onClose;
    // Handed to the scheduler so that the callback does not run in the middle of the setup below.
    if (m_onEnter)
        scheduleOnce("enter", 0, [this] {
            if (m_onEnter)
                m_onEnter();
        });

    // The bar runs even when the card cannot be filled: the screen is closed by the bar and the replay together.
    showHeroCard();
    if (m_pLoadingBar)
        m_pLoadingBar->setPercent(0);
    runBar(0, kBarWaitPercent, BattleLoadingConfig::getInstance()->keeptime, [this] { onBarEnd(); });
    scheduleUpdate();
}

// Fills in as much as the data allows. The texts need the hero's row and its skill level, and the
// pictures and stars also need the hero's entry in HeroDataManager. A missing skill row costs only
// the skill's name and icon.
void BattleLoadingUI::showHeroCard()
{
    const BattleLoadingConfig::HeroInfo* entry = BattleLoadingConfig::getInstance()->getHeroInfoRandomly();
    if (!entry)
        return;
    const HeroCfgInfo* heroRow = HeroConfig::singleton()->getHeroCfgInfoByID(entry->id);
    if (!heroRow)
        return;
    const SkillLvCfg* skillLevel = SkillConfig::singleton()->getSkillLvInfo(heroRow->Skill, entry->lv);
    if (!skillLevel)
        return;
    const SkillCfgInfo* skill = SkillConfig::singleton()->getSkillInfo(heroRow->Skill);

    setString(m_pTextNote_1, skillLevel->getInfoText());
    setText(m_pTextHerolv, "loding_hero_spell_lv", entry->lv);
    setText(m_pTextHeroname_1, heroRow->Name);
    if (skill)
        setText(m_pTextHeroname_2, skill->Name);

    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(entry->id);
    if (!hero)
        return;
    setImageTexture(m_pImgCard_quality, hero->qualityGem);
    setImageTexture(m_pImgCardBox, hero->qualityImageBig);
    setImageTexture(m_pImgCard_frame, hero->qualityImage);
    // The card's quality pictures frame the hero, whose own picture stands inside them as on the hero cards.
    setImageTexture(m_pImgHero, hero->iconBody);
    if (skill)
        setImageTexture(m_pImageInfoHero, skill->Icon);
    showScore(hero->score);
}

// Cuts the layout's row of stars down to the score by removing items. A score of 3.5 keeps four:
// three whole stars and the half one at the end. A score of 3.05 drops the half star and keeps
// three.
void BattleLoadingUI::showScore(float score)
{
    if (!m_pLayerDetailScore || m_pLayerDetailScore->getItemCount() == 0)
        return;
    const float whole = std::floor(score);
    int keep = static_cast<int>(whole);
    // The layout's row ends with the half star.
    if (score - whole > kHalfStarFraction)
        ++keep;
    else
        m_pLayerDetailScore->removeLastItem();
    // Removes from the front, because a half star that is kept stands at the end. A negative score
    // empties the row.
    while (m_pLayerDetailScore->getItemCount() > std::max(keep, 0))
        m_pLayerDetailScore->removeItem(0);
}

void BattleLoadingUI::runBar(float from, float to, double seconds, Callback then)
{
    // Without a bar the next step runs at once, so the screen still closes: initData goes straight
    // to waiting for the replay, and finish straight to doClose.
    if (!m_pLoadingBar) {
        then();
        return;
    }
    // Ends an earlier run together with its follow-up, so that two runs do not move the bar at
    // once.
    m_pLoadingBar->stopAllActions();
    m_pLoadingBar->runAction(
        act::sequence(CLoadingBarProgressAction::create(from, to, seconds), act::call(guarded(std::move(then)))));
}

void BattleLoadingUI::update(float)
{
    // The label shows the bar's percent with the fraction cut off, so 84.9 reads 84.
    if (m_pLoadingBar)
        fillText(m_pTextTroopnum, static_cast<int>(m_pLoadingBar->getPercent()));
}

void BattleLoadingUI::onBarEnd()
{
    // The replay is not here yet, so the bar stays where it is and finish takes over from this
    // state.
    if (m_loadState != LoadState::ReadyEarly) {
        m_loadState = LoadState::WaitingForReplay;
        return;
    }
    if (m_pLoadingBar)
        m_pLoadingBar->setPercent(100);
    // The short delay leaves the full bar on the screen for a moment. The caller is kept in a
    // member because the wait outlasts this method.
    m_closeLater = DelayCaller::create([this](int) { doClose(); });
    m_closeLater->start(kCloseDelayMs);
}

// If the bar is already waiting, it runs to its end and closes the screen. Otherwise the arrival
// is only noted, and onBarEnd closes the screen when the bar gets there.
void BattleLoadingUI::finish()
{
    if (m_loadState == LoadState::WaitingForReplay)
        runBar(kBarWaitPercent, 100, kBarFinishSeconds, [this] { doClose(); });
    else
        m_loadState = LoadState::ReadyEarly;
}

void BattleLoadingUI::onFinish(BattleReportFileType kind, bool ok, int code)
{
    if (kind != BattleReportFileType::Video)
        return;
    // The manager hears of the result, good or bad, before the screen starts to close.
    VideoBattleManager::singleton()->onFinish(kind, ok, code);
    if (!ok)
        doClose();
    else
        finish();
}

void BattleLoadingUI::runEndCallback()
{
    // Empties the member before the call, so the callback runs once even though both doClose and
    // onClose come here.
    if (const Callback onEnd = std::exchange(m_onEnd, nullptr))
        onEnd();
}

void BattleLoadingUI::onClose()
{
    runEndCallback();
}

void BattleLoadingUI::doClose()
{
    if (m_onClose)
        m_onClose();
    runEndCallback();
    // Posted as an event because doClose may be running inside the bar's action or the delayed
    // call, both of which belong to this screen. The event captures nothing, so it does not depend
    // on the screen still being there.
    CContinualRunner::singleton()->PostUserEvent([] { closeUI(true); }, eEventPriority::Normal);
}
