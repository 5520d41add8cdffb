// The conditions about quests: "InQuest", "QuestBegin", "QuestDone" and "QuestAward". Each class is registered under
// its script name and used only through it.

#include "base/Logging.h"
#include "data/daily/TaskDataManager.h"
#include "tutorial/ScriptAttributes.h"
#include "tutorial/conditions/WaitingCondition.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const ClientQuestInfo* recommended()
{
    return TaskDataManager::singleton()->getCurrentRecommendQuest();
}

// Splits on commas and skips empty parts: "12,,30," gives 12 and 30, and an empty text gives no
// ids. A part that doesn't start with a number becomes 0, through atoi.
std::vector<int> questIds(const char* text)
{
    std::vector<int> ids;
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        if (!part.empty())
            ids.push_back(std::atoi(std::string(part).c_str()));
        // Must come before the prefix is removed: npos + 1 wraps to 0, so nothing would be cut off
        // and the last part would be read forever.
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return ids;
}

class TutCond_InQuest : public WaitingCondition {
public:
    int check(const TiXmlElement* element) override
    {
        const char* text = tutorialAttribute(element, "questid");
        if (!text) {
            LOG_ERROR("InQuest: lost attribute 'questid'");
            return 0;
        }
        const std::vector<int> ids = questIds(text);
        const ClientQuestInfo* quest = recommended();
        // The id alone decides here; unlike QuestBegin, a quest without a config also counts.
        if (quest && std::ranges::find(ids, quest->questId) != ids.end()) {
            stopWaiting();
            return 1;
        }
        // The callback outlives this call, so it holds its own copy of the ids. It only asks for a
        // new look; the next check returns 1 and drops it.
        TaskDataManager::singleton()->onRegisterCallback(this, [ids] {
            const ClientQuestInfo* now = recommended();
            if (!now)
                return;
            for (const int id : ids) {
                if (id == now->questId)
                    recheck();
            }
        });
        return 0;
    }
};

class TutCond_QuestBegin : public WaitingCondition {
public:
    int check(const TiXmlElement* element) override
    {
        // Returns before anything is registered, so an element without the id sets up no later
        // look.
        if (!tutorialAttribute(element, "questid"))
            return 0;
        const int id = tutorialIntAttribute(element, "questid");
        if (begun(id)) {
            stopWaiting();
            return 1;
        }
        TaskDataManager::singleton()->onRegisterCallback(this, [id] {
            if (begun(id))
                recheck();
        });
        return 0;
    }

private:
    // Static, so that check and its callback share one test and the callback needs no pointer to
    // the condition. A recommended quest whose config is null has not begun.
    static bool begun(int id)
    {
        const ClientQuestInfo* quest = recommended();
        return quest && quest->config && quest->questId == id;
    }
};

/// The quest has reached a state that `reached` asks the task manager about.
class QuestStateCondition : public WaitingCondition {
public:
    using Test = bool (*)(int questId);
    // A plain function pointer, so a subclass can pass only a function or a lambda without
    // captures.
    explicit QuestStateCondition(Test reached) : m_reached(reached) {}

    int check(const TiXmlElement* element) override
    {
        if (!tutorialAttribute(element, "questid"))
            return 0;
        const int id = tutorialIntAttribute(element, "questid");
        if (m_reached(id)) {
            stopWaiting();
            return 1;
        }
        // Copies the pointer instead of reading the member later. Testing before the recheck keeps
        // changes to other quests from starting a launch check.
        TaskDataManager::singleton()->onRegisterCallback(this, [id, reached = m_reached] {
            if (reached(id))
                recheck();
        });
        return 0;
    }

private:
    Test m_reached;
};

class TutCond_QuestDone : public QuestStateCondition {
public:
    // The test looks the manager up on each call. The cast wraps a negative id: -1 becomes
    // 4294967295 with a 32-bit unsigned.
    TutCond_QuestDone()
        : QuestStateCondition(
              [](int id) { return TaskDataManager::singleton()->isQuestDone(static_cast<unsigned>(id)); })
    {}
};

class TutCond_QuestAward : public QuestStateCondition {
public:
    TutCond_QuestAward()
        : QuestStateCondition(
              [](int id) { return TaskDataManager::singleton()->isQuestAwardable(static_cast<unsigned>(id)); })
    {}
};

REGISTER_TUTORIAL_CONDITION("InQuest", TutCond_InQuest);
REGISTER_TUTORIAL_CONDITION("QuestBegin", TutCond_QuestBegin);
REGISTER_TUTORIAL_CONDITION("QuestDone", TutCond_QuestDone);
REGISTER_TUTORIAL_CONDITION("QuestAward", TutCond_QuestAward);

} // namespace
