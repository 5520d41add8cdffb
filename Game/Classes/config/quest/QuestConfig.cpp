/*
 * Loads the quests and the newcomer reward tiers, and turns a quest's text ids into finished
 * sentences. A request for a name or info text finds the quest's row for the level, fetches the
 * text entry and fills it with arguments chosen by where the quest leads and by its type. The
 * names of buildings, research and resources are fetched from other tables when a text is asked
 * for, not during loading. Reloading empties the maps first, because reading a quest appends
 * levels to whatever its entry already holds.
 */
#include "config/quest/QuestConfig.h"

#include "base/IdTables.h"

#include "config/TableLists.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/science/ScienceConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"

namespace {

constexpr unsigned kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

SSString textOf(const std::string& id)
{
    return TextConfigManager::singleton()->getText(id);
}

/// Fills a quest text in plain digits, in its form for one where the count is one.
template <class... Args>
SSString fillPlain(const TextInfo& entry, const Args&... args)
{
    return entry.formFor(args...).format(args...);
}

/// A quest that leads to a building names the research done there, or else the building.
SSString fillBuildingQuest(const QuestCofigInfo& quest, const TextInfo& entry, unsigned progress)
{
    if (quest.Type == QuestType::Research) {
        const auto* research = ScienceConfig::singleton()->getScienceInfoByScienceId(quest.SubType);
        // An unknown research id gives the entry's text as written, with nothing filled in; an
        // unknown building below does the same.
        return research ? fillPlain(entry, progress, textOf(research->Tid)) : entry.text;
    }
    const auto type = static_cast<BuildingType>(quest.SkipValue);
    // Only the name is needed, so the building's entry for level 1 serves for every quest level.
    const auto* building = CClientBuildingConfigManager::singleton()->getInfo(type, 1);
    return building ? fillPlain(entry, progress, textOf(building->name_tid)) : entry.text;
}

SSString fillQuestText(const QuestCofigInfo& quest, const std::string& textId, int lv)
{
    const QuestLvInfo* level = rowAtLevel(quest.levels, lv);
    if (!level) {
        return {};
    }
    const TextInfo frame = TextConfigManager::singleton()->getConfig(textId);
    const auto progress = static_cast<unsigned>(level->Progress);
    // This comes before the switch, so a quest that leads to a building gets the building's text
    // whatever its type is.
    if (quest.SkipType == QuestSkipType::ExistingBuilding || quest.SkipType == QuestSkipType::NewBuilding) {
        return fillBuildingQuest(quest, frame, progress);
    }
    switch (quest.Type) {
    case QuestType::TimeSpent:
        // The division drops the remainder: 7200 seconds show as 2 hours, and 5400 as 1.
        return fillPlain(frame, progress / kSecondsPerHour, quest.SubType);
    case QuestType::KillMonsters:
    case QuestType::KillEliteMonsters:
        return fillPlain(frame, progress, quest.SubType % 100);
    case QuestType::WinStage:
        // The sub-type holds two numbers of two digits each at its end: 10203 fills in 2 and then
        // 3. The progress is not shown.
        return fillPlain(frame, quest.SubType / 100 % 100, quest.SubType % 100);
    case QuestType::CollectResource:
        // The resource's name goes before the amount. An attribute without a common icon has no
        // name to show, so the amount is then the only argument.
        if (const auto* resource = CClientGlobalConfig::singleton()->getUICommonIcon(quest.SubType)) {
            return fillPlain(frame, textOf(resource->tid), progress);
        }
        return fillPlain(frame, progress);
    default:
        return fillPlain(frame, progress);
    }
}

void readWebLinks(TableRow row, QuestCofigInfo& quest)
{
    const std::vector<std::string> links = row.pieces("SkipWeb", ';');
    // A single link serves as both, and without any link both are empty.
    quest.SkipWeb1 = links.empty() ? std::string() : links[0];
    quest.SkipWeb2 = links.size() > 1 ? links[1] : quest.SkipWeb1;
}

/// A repeated id keeps the levels read before.
void readQuest(TableRow row, QuestCofigInfo& quest)
{
    row.read("ID", quest.ID);
    row.read("Name", quest.Name);
    row.read("PreposedID", quest.PreposedID);
    row.read("Loop", quest.Loop);
    row.read("SubType", quest.SubType);
    row.read("Type", quest.Type);
    row.read("TimeBegin", quest.TimeBegin);
    row.read("TimeEnd", quest.TimeEnd);
    row.read("TimeShow", quest.TimeShow);
    row.read("TimeHide", quest.TimeHide);
    row.read("Time", quest.Time);
    row.read("SkipType", quest.SkipType);
    row.read("SkipValue", quest.SkipValue);
    row.read("SkipEmptyIndex", quest.SkipEmptyIndex);
    readWebLinks(row, quest);
    row.read("Class", quest.Class);
    row.read("ClassTid", quest.ClassTid);
    quest.Recommend = row.integer("Recommend") > 0;
    row.read("Icon", quest.Icon);
    row.read("TidName", quest.TidName);
    row.read("TidInfo", quest.TidInfo);
    quest.ShowFinish = row.integer("ShowFinish") != 0;
    quest.NewBieQuest = row.integer("NewBieQuest") > 0;
    row.read("NewBieClass", quest.NewBieClass);
    row.read("NewBieEnableDay", quest.NewBieEnableDay);
    row.read("NewBieFinishCount", quest.NewBieFinishCount);
    for (const TableRow level : row.children("List")) {
        // The values are matched to QuestLvInfo by position. The three reward lists share one
        // type, so swapping two of them would still compile.
        quest.levels.push_back({level.integer("Lv"), level.integer("Progress"), level.integer("Param"),
                                readIdValues(level, "RewardItem"), readIdValues(level, "RewardNature"),
                                readIdValues(level, "RewardShowIcon")});
    }
}

} // namespace

std::string QuestCofigInfo::getNameText(int lv) const
{
    return fillQuestText(*this, TidName, lv).AsStdString();
}

std::string QuestCofigInfo::getInfoText(int lv) const
{
    return fillQuestText(*this, TidInfo, lv).AsStdString();
}

void QuestConfig::initialize()
{
    m_quests.clear();
    m_enableDays.clear();
    m_tiers.clear();
    m_tipClasses.clear();
    loadConfig();
    loadNewBieConfig();
}

void QuestConfig::loadConfig()
{
    const TableFile file(SC_CONFIG_PATH, "loadConfig");
    for (const TableRow row : file.rows("QuestID")) {
        QuestCofigInfo& quest = m_quests[row.integer("ID")];
        readQuest(row, quest);
        // Whole days passed, plus one: 0 to 86399 seconds is day 1, and 172800 is day 3. Quests of
        // one class share this entry, so the last one read decides the day.
        m_enableDays[quest.NewBieClass] = quest.NewBieEnableDay / kSecondsPerDay + 1;
    }
}

void QuestConfig::loadNewBieConfig()
{
    const TableFile file("resource/xml/newbie_quest.xml");
    // The quests loaded before stay usable; only the tiers and the tip classes remain empty.
    if (!file) {
        showTableAlert("newbie_quest", "loadConfig");
        return;
    }
    file.root().child("Property").read("CloseTime", m_closeTime);
    const TableRow rewards = file.root().child("Reward");
    for (const int newcomerClass : rewards.integers("type")) {
        m_tipClasses.insert(newcomerClass);
    }
    for (const TableRow row : rewards.childrenFrom("List")) {
        m_tiers[row.integer("FinishVal")] = readRewardTriples(row, "Reward");
    }
}

void QuestConfig::getNewBieSection(int value, int& low, int& high) const
{
    // Walks the tiers in ascending order, and a tier counts as reached at exactly its number. With
    // tiers at 5, 10 and 20, a value of 10 gives 10 and 20, a value of 3 gives 0 and 5, and 25
    // gives 20 and 20.
    low = 0;
    for (const auto& tier : m_tiers) {
        high = tier.first;
        if (tier.first > value) {
            return;
        }
        low = tier.first;
    }
}

const IDValue* QuestConfig::getNewBieShow() const
{
    // Static, because its address is handed to the caller and must outlive this call.
    static const IDValue nothing{};
    // Without tiers the highest count is 0, which no tier has, so the list is empty and the zero
    // reward is returned.
    const std::vector<IDValue>& rewards = findRowOrEmpty(m_tiers, getMaxNewBieCount());
    return rewards.empty() ? &nothing : &rewards.front();
}

namespace {

const IdTables::Registration questIds({
    .kind = IdKind::Quest,
    .name = "the quest table",
    .holds = [](int id) { return QuestConfig::singleton()->getQuestConfigInfo(id) != nullptr; },
});

} // namespace
