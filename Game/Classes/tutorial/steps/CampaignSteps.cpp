// The guides through the campaign: "DoPVEGuide" from the main screen to the result of one stage, and "DoPVEReward" to
// the reward chests of one chapter. Each looks at the campaign dialogs that are open, waits for the one that moves
// the task on, and runs the script's children for that situation. Each class is registered under its script name and
// used only through it.

#include "Engine/widgets/Scroller.h"
#include "UI/framework/UIManager.h"
#include "UI/pve/CPveAttackUI.h"
#include "UI/pve/CPveMainUI.h"
#include "app/screens/BattleLoadingUI.h"
#include "data/pve/CPveManager.h"
#include "net/MessageSubject.h"
#include "net/messages/pve.h"
#include "playback/stage/VideoBattleManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/ScriptAttributes.h"
#include "tutorial/TutFunc_BaseFunc.h"

#include <tinyxml.h>

#include <array>
#include <memory>

namespace {

constexpr const char* kCampaignMap = "pve_map";
constexpr const char* kStageDialog = "pve_map_1";
constexpr const char* kDispatchDialog = "pve_map_attack_1";
constexpr const char* kBattleScene = "card_play";
constexpr std::array<const char*, 3> kResultDialogs = {"card_reward_first", "card_reward_win", "card_reward_lose"};

void advance()
{
    CTutorialManager::singleton()->Next(nullptr);
}

/// A control of a dialog as its dialog hands it over now; null when it does not.
engine::Widget* widgetNow(IBaseDialog& dialog, const std::string& name)
{
    // The answer may come later, after this frame has gone: it is kept where it outlives the frame.
    auto found = std::make_shared<engine::WeakRef<engine::Widget>>();
    dialog.getWidgetAsync(name, [found](engine::Widget* widget) { *found = widget; });
    return found->get();
}

/// A guide that the runner may drop at any time: its watches end with it.
class CampaignGuide : public TutFunc_BaseFunc {
public:
    void clear() override
    {
        UIManager::singleton()->removeEvent(this);
        MessageSubject::singleton()->unregisterListener(this);
        dropCallbacks();
    }
};

/// Leads the player to the result of one stage, or of any when "pveid" is 0.
class TutFunc_DoPVEGuide : public CampaignGuide {
public:
    void execute(const TiXmlElement* element) override
    {
        m_pveId = tutorialIntAttribute(element, "pveid");
        m_battleHintShown = false;
        m_stageFought = 0;
        // A guide started again, after a dropped connection or a restart, may find its stage already won.
        m_passedAtStart = m_pveId != 0 && CPveManager::singleton()->isPassPoint(m_pveId);
        TutFunc_BaseFunc::execute(element);
    }

protected:
    int doNext() override
    {
        const int played = VideoBattleManager::singleton()->getPVEID();
        if (played != VideoBattleManager::INVALID_PVE_ID)
            m_stageFought = played;
        for (const char* result : kResultDialogs) {
            if (_findDialog(result)) {
                // The playback lets its record go as the result shows, and the guide looks only afterwards: the
                // stage is the one seen fought or sent to the fight.
                if (m_pveId == 0 || m_pveId == m_stageFought || m_passedAtStart)
                    return done();
                return runStep("AtPVEMap");
            }
        }
        for (const char* result : kResultDialogs)
            setListenUI(nullptr, result);

        if (UIManager::singleton()->getMainLayer()->getChildByName(kBattleScene)) {
            if (m_pveId != 0 && m_pveId != played)
                return runStep("AtPVEMap");
            if (m_battleHintShown)
                return 1;
            m_battleHintShown = true;
            return runStep("AtCardPlay");
        }
        // A fight sent from the dispatch is passed on the server before its battle shows: while its loading screen
        // stands, or the playback holds its record without a scene yet, the campaign's dialogs are gone and the
        // stage counts as passed, but the player has seen nothing of it. The guide waits for the battle's scene,
        // then for its result, as it does once the scene is there.
        BattleLoadingUI* loading = BattleLoadingUI::_getDialog();
        if (loading || played != VideoBattleManager::INVALID_PVE_ID) {
            if (loading)
                setListenUI(loading, {});
            setListenUI(nullptr, kBattleScene);
            return 1;
        }
        // With the stage won before the guide began, and no battle of it still to show, what the guide leads to
        // already holds: leading through the campaign's dialogs again would only fight the stage a second time.
        if (m_passedAtStart)
            return done();
        if (IBaseDialog* dispatch = _findDialog(kDispatchDialog)) {
            setListenUI(dispatch, {});
            const CPveAttackUI* stage = CPveAttackUI::_getDialog();
            const int shown = stage ? stage->getStageId() : 0;
            if (shown != 0)
                m_stageFought = shown;
            return runStep(m_pveId != 0 && m_pveId != shown ? "AtPVEMap" : "AtPVEAttack");
        }
        if (IBaseDialog* stage = _findDialog(kStageDialog)) {
            setListenUI(stage, {});
            setListenUI(nullptr, kDispatchDialog);
            return runStep("AtPVEMap");
        }
        if (IBaseDialog* map = _findDialog(kCampaignMap)) {
            setListenUI(map, {});
            setListenUI(nullptr, kStageDialog);
            return runStep("AtPVEMain");
        }
        if (m_pveId != 0 && CPveManager::singleton()->isPassPoint(m_pveId))
            return done();
        setListenUI(nullptr, kCampaignMap);
        return runStep("AtFirst");
    }

private:
    int m_pveId = 0;
    bool m_battleHintShown = false;
    /// The stage of the battle last seen played, or of the dispatch last seen open; 0 before either.
    int m_stageFought = 0;
    /// The stage was already passed when this use of the guide began.
    bool m_passedAtStart = false;
};

/// Leads the player to the reward chests of one chapter at one difficulty.
class TutFunc_DoPVEReward : public CampaignGuide {
public:
    void execute(const TiXmlElement* element) override
    {
        m_difficulty = tutorialIntAttribute(element, "Difficulty");
        m_chapterIndex = tutorialIntAttribute(element, "ChapterIdx");
        TutFunc_BaseFunc::execute(element);
    }

protected:
    int doNext() override
    {
        CPveMainUI* map = CPveMainUI::_getDialog();
        if (!map || !_findDialog(kCampaignMap)) {
            setListenUI(nullptr, kCampaignMap);
            return runStep("AtMain");
        }
        setListenUI(map, {});
        int chapter = 0;
        int difficulty = 0;
        map->getChapter(chapter, difficulty);
        if (chapter == m_chapterIndex && difficulty == m_difficulty) {
            MessageSubject::singleton()->registerListener<CMSG_SYN_CHAPTER_REWARD>(
                this, [](const CMSG_SYN_CHAPTER_REWARD&) { advance(); });
            static constexpr std::array<const char*, 3> kChests = {"m_pImgOpen_0", "m_pImgOpen_1", "m_pImgOpen_2"};
            static constexpr std::array<const char*, 3> kGroups = {"AtReward1", "AtReward2", "AtReward3"};
            for (size_t i = 0; i < kChests.size(); ++i) {
                const engine::Widget* chest = widgetNow(*map, kChests[i]);
                if (chest && chest->isVisible())
                    return runStep(kGroups[i]);
            }
            return done();
        }
        // The chapter's page leaves the screen when the map turns to another chapter.
        if (auto* scroller = dynamic_cast<engine::Scroller*>(widgetNow(*map, "m_pScrollView"))) {
            const auto& pages = scroller->getContainer()->getChildren();
            if (!pages.empty())
                pages.front()->setOnExitCallback(guarded([] { advance(); }));
        }
        return runStep(chapter < m_chapterIndex ? "AtNextPVELevel" : "AtPrevPVELevel");
    }

private:
    int m_difficulty = 0;
    int m_chapterIndex = 0;
};

REGISTER_TUTORIAL_FUNCTION("DoPVEGuide", TutFunc_DoPVEGuide);
REGISTER_TUTORIAL_FUNCTION("DoPVEReward", TutFunc_DoPVEReward);

} // namespace
