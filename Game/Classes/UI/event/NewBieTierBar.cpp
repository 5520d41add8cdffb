/*
 * Drives a score bar through its reward sections: a refresh reads the score from TaskDataManager
 * and the section limits from QuestConfig, then slides the bar there. The section shown belongs to
 * the last shown score, not the present one, so a change of section shows up as a difference
 * between the two. bind has to come first, since it hands over the widgets and both callbacks;
 * updateAllText then sets the limits that the other methods use.
 */
#include "UI/event/NewBieTierBar.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "config/quest/QuestConfig.h"
#include "data/daily/TaskDataManager.h"

#include <algorithm>

using namespace engine;
using namespace engine::act;

namespace {

constexpr double kBarSeconds = 0.1;

bool hasTiers()
{
    return !QuestConfig::singleton()->getNewBieAllReward().empty();
}

} // namespace

float tierPercent(int value, int start, int end)
{
    // Equal limits leave no distance to divide by and count as full. Otherwise a score of 30
    // between 20 and 60 gives 10 * 100 / 40 = 25 percent.
    if (start == end)
        return 100.0f;
    return static_cast<float>(static_cast<double>(value - start) * 100.0 / static_cast<double>(end - start));
}

void NewBieTierBar::bind(const Controls& controls, std::function<void()> close, std::function<void()> sectionLeft)
{
    m_controls = controls;
    m_close = std::move(close);
    m_sectionLeft = std::move(sectionLeft);
    if (m_controls.bar)
        m_controls.bar->setPercent(0);
}

void NewBieTierBar::updateAllText()
{
    // Without tiers there is no section: the texts stay empty and the bar still.
    if (!hasTiers()) {
        for (Text* label : {m_controls.value, m_controls.sectionStart, m_controls.sectionEnd, m_controls.toGo})
            setString(label, "");
        return;
    }
    QuestConfig::singleton()->getNewBieSection(m_shownValue, m_sectionStart, m_sectionEnd);
    const int value = TaskDataManager::singleton()->getNewBieValue();
    setText(m_controls.value, "activity_dragon_get_txt1", value);
    setText(m_controls.sectionStart, "activity_dragon_get_txt2", m_sectionStart);
    setText(m_controls.sectionEnd, "activity_dragon_get_txt3", m_sectionEnd);
    // While the bar runs on through a section that the score has left, its tier lies behind the score: what is left
    // is counted to the tier above the score.
    int valueStart = 0;
    int valueEnd = 0;
    QuestConfig::singleton()->getNewBieSection(value, valueStart, valueEnd);
    setText(m_controls.toGo, "activity_dragon_get_txt4", std::max(valueEnd - value, 0));
}

void NewBieTierBar::showAtOnce()
{
    if (m_controls.bar && hasTiers())
        m_controls.bar->setPercent(tierPercent(m_shownValue, m_sectionStart, m_sectionEnd));
}

void NewBieTierBar::refreshLoadingBar()
{
    updateAllText();
    LoadingBar* bar = m_controls.bar;
    if (!bar || !hasTiers())
        return;
    const int value = TaskDataManager::singleton()->getNewBieValue();
    // Equal limits mean that no section is left above the shown score. Closing can end the dialog
    // that holds this bar, so nothing here is touched after the callback.
    if (m_sectionStart == m_sectionEnd) {
        if (m_close)
            m_close();
        return;
    }
    int start = 0;
    int end = 0;
    QuestConfig::singleton()->getNewBieSection(value, start, end);
    // An unfinished run has to stop before a new one starts from the bar's present percent; its
    // pending section callback is dropped with it.
    bar->stopAllActions();
    if (start == m_sectionStart && end == m_sectionEnd) {
        bar->runAction(
            CLoadingBarProgressAction::create(bar->getPercent(), tierPercent(value, start, end), kBarSeconds));
    } else {
        m_shownValue = value;
        bar->runAction(
            sequence({CLoadingBarProgressAction::create(bar->getPercent(), 100.0f, kBarSeconds), call([this] {
                          if (m_sectionLeft)
                              m_sectionLeft();
                      })}));
    }
    // The next updateAllText takes its section from this value, which moves the limits on after a
    // full run.
    m_shownValue = value;
}

const std::vector<IDValue>* NewBieTierBar::sectionEndRewards() const
{
    const auto& tiers = QuestConfig::singleton()->getNewBieAllReward();
    // The key is the section end that updateAllText last stored, so the rewards match the limits
    // on screen even while the score is already further on.
    const auto found = tiers.find(m_sectionEnd);
    return found == tiers.end() ? nullptr : &found->second;
}
