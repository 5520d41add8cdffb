#include "Tests/support/game/TutorialReach.h"

#include "tutorial/CTutorialManager.h"
#include "tutorial/ITutorialCondition.h"

#include <utility>

namespace {

/// A condition that tells the tally when it is asked and what it answers.
class FollowedCondition : public ITutorialCondition {
public:
    FollowedCondition(std::string name, ITutorialCondition* condition, std::shared_ptr<TutorialReach::Tally> tally)
        : m_name(std::move(name)), m_condition(condition), m_tally(std::move(tally))
    {}

    int check(const TiXmlElement* element) override
    {
        const int held = m_condition->check(element);
        m_tally->conditionsAsked.insert(m_name);
        if (held == 1)
            m_tally->conditionsHeld.insert(m_name);
        return held;
    }

private:
    std::string m_name;
    TutorialConditionPtr m_condition;
    std::shared_ptr<TutorialReach::Tally> m_tally;
};

} // namespace

TutorialReach::TutorialReach(std::string pictures) : m_pictures(std::move(pictures))
{
    CTutorialManager::singleton()->watchSteps([tally = m_tally](const char* name) {
        if (tally->steps.insert(name).second)
            tally->awaitingPictures[name] = kPictureFrames;
    });
    for (auto& [name, factory] : TutorialConditions::GetRegisterMap()) {
        m_factories[name] = factory;
        factory = [name = name, made = factory, tally = m_tally]() -> ITutorialCondition* {
            ITutorialCondition* condition = made();
            return condition ? new FollowedCondition(name, condition, tally) : nullptr;
        };
    }
    CTutorialManager::singleton()->Reset();
}

TutorialReach::~TutorialReach()
{
    CTutorialManager::singleton()->watchSteps({});
    for (auto& [name, factory] : m_factories)
        TutorialConditions::GetRegisterMap()[name] = std::move(factory);
}

void TutorialReach::takePictures(const std::function<void(const std::string& name)>& shoot)
{
    for (auto it = m_tally->awaitingPictures.begin(); it != m_tally->awaitingPictures.end();) {
        if (--it->second > 0) {
            ++it;
            continue;
        }
        shoot(m_pictures + it->first);
        it = m_tally->awaitingPictures.erase(it);
    }
}
