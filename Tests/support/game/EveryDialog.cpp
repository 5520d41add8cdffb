#include "Tests/support/game/EveryDialog.h"

#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/ThreadClock.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "UI/city/science/ScienceTreeSkill_First.h"
#include "UI/city/science/ScienceTreeSkill_Second.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/league/member/LeagueViewNewMemberUI.h"
#include "UI/march/CServerMigrationUI.h"
#include "UI/shop/levelup/CBuildingUpTipsUI.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingConfigManager.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <unordered_set>

namespace {

/// The time the calling thread has spent in the disk's calls of the game's file reads and writes, while the visit's
/// calls stand (see TimedDisk).
thread_local double secondsOnTheDisk = 0;

/// Runs a call of the system's and adds its time to secondsOnTheDisk.
template <typename Call>
auto timedOnTheDisk(Call&& call)
{
    const auto start = std::chrono::steady_clock::now();
    auto result = call();
    secondsOnTheDisk += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

const engine::FileSystem::DiskCalls kTimedDiskCalls{
    [](const char* path, int flags, mode_t mode) { return timedOnTheDisk([&] { return ::open(path, flags, mode); }); },
    [](int descriptor, const void* bytes, size_t size) {
        return timedOnTheDisk([&] { return ::write(descriptor, bytes, size); });
    },
    [](int descriptor, void* bytes, size_t size) {
        return timedOnTheDisk([&] { return ::read(descriptor, bytes, size); });
    },
    [](int descriptor) { return timedOnTheDisk([&] { return ::fsync(descriptor); }); },
    [](const char* from, const char* to) { return timedOnTheDisk([&] { return ::rename(from, to); }); },
};

/// While one stands, the game's file reads and writes go through the system's calls, timed.
class TimedDisk {
public:
    TimedDisk() { engine::FileSystem::setDiskCalls(&kTimedDiskCalls); }
    ~TimedDisk() { engine::FileSystem::setDiskCalls(nullptr); }
    TimedDisk(const TimedDisk&) = delete;
    TimedDisk& operator=(const TimedDisk&) = delete;
};

constexpr int kCropRotation = 101;

/// Dialogs whose plain data names nothing to show: their layout comes with the data, or they ask the server about
/// what the data names.
const DialogSamples kLayoutInTheData = {
    {"ScienceTreeSkill_First",
     [] {
         return ScienceTreeSkill_First::showUI(false,
                                               {.id = kCropRotation, .layout = "ui/science_check1.csb", .screen = {}});
     }},
    {"ScienceTreeSkill_Second",
     [] {
         return ScienceTreeSkill_Second::showUI(false,
                                                {.id = kCropRotation, .layout = "ui/science_check2.csb", .screen = {}});
     }},
    {"CBuildingUpTipsUI",
     [] {
         CBuildingUpTipsUI::showUI(false, {.type = BuildingType::TownHall, .level = 4});
         return UiTest::isOpen<CBuildingUpTipsUI>();
     }},
    // The farm's next level, as its upgrade button opens it.
    {"CNewBuildingDetail",
     [] {
         CNewBuildingDetail::showUI(
             false, {.slot = sample::kFarmSlot,
                     .info = CClientBuildingConfigManager::singleton()->getInfo(BuildingType::Farm, 2),
                     .levelInfo = CBuildingLevelUpConfig::singleton()->getBuildInfo(BuildingType::Farm, 2)});
         return UiTest::isOpen<CNewBuildingDetail>();
     }},
    // Another kingdom of the realm, whose price the dialog asks for.
    {"CServerMigrationUI",
     [] {
         CServerMigrationUI::showUI(false, {.serverId = 2});
         return UiTest::isOpen<CServerMigrationUI>();
     }},
    // A member of the player's league, whose card the dialog asks for.
    {"LeagueViewNewMemberUI",
     [] {
         SLeagueMemberSynInfo member;
         member.playerId = sample::kCedric;
         member.name = "Cedric";
         LeagueViewNewMemberUI::showUI(false, {.member = member});
         return UiTest::isOpen<LeagueViewNewMemberUI>();
     }},
};

using NodeSet = std::unordered_set<const engine::Node*>;

void collectNodes(const engine::Node* root, NodeSet& into)
{
    into.insert(root);
    for (const engine::Node* child : root->getChildren())
        collectNodes(child, into);
}

/// The tops of the trees below `root` that are not among `before`.
void collectNew(engine::Node* root, const NodeSet& before, std::vector<engine::Node*>& into)
{
    for (engine::Node* child : root->getChildren()) {
        if (before.contains(child))
            collectNew(child, before, into);
        else
            into.push_back(child);
    }
}

} // namespace

long countNodes(const engine::Node* root)
{
    if (!root)
        return 0;
    long count = 1;
    for (const engine::Node* child : root->getChildren())
        count += countNodes(child);
    return count;
}

std::vector<DialogVisit> visitEveryDialog(Journey& journey, const DialogSamples& samples, const WhileOpen& whileOpen)
{
    const std::vector<DialogClass> dialogs = dialogClasses();
    std::vector<bool> openBefore;
    for (const DialogClass& dialog : dialogs)
        openBefore.push_back(dialog.isOpen());
    // A dialog that a visit opened, or that the game opened meanwhile (a greeting after a new login), is closed;
    // one that was open when the visit began stays.
    std::vector<bool> openBeforeVisit;
    const auto closeOthers = [&] {
        for (size_t i = 0; i < dialogs.size(); ++i) {
            if (!openBeforeVisit[i] && dialogs[i].isOpen())
                dialogs[i].close();
        }
    };

    std::vector<DialogVisit> visits;
    for (size_t i = 0; i < dialogs.size(); ++i) {
        if (openBefore[i])
            continue;
        openBeforeVisit.clear();
        for (const DialogClass& dialog : dialogs)
            openBeforeVisit.push_back(dialog.isOpen());
        DialogVisit visit;
        visit.name = dialogs[i].name();
        const long nodesBefore = countNodes(SceneTest::scene());
        NodeSet before;
        if (whileOpen)
            collectNodes(SceneTest::scene(), before);
        const TimedDisk timedDisk;
        const double diskBefore = secondsOnTheDisk;
        const auto start = std::chrono::steady_clock::now();
        const SceneTest::Seconds startProcessor = threadCpuTime();
        const auto sample = samples.find(visit.name);
        const auto layoutSample = kLayoutInTheData.find(visit.name);
        visit.opened = sample != samples.end()                  ? sample->second()
                       : layoutSample != kLayoutInTheData.end() ? layoutSample->second()
                                                                : dialogs[i].openWithSample();
        const SceneTest::Seconds showProcessor = threadCpuTime() - startProcessor;
        const SceneTest::Seconds show = std::chrono::steady_clock::now() - start;
        journey.takeLongestFrame();
        journey.takeLongestWallFrame();
        journey.step();
        visit.seconds = (show + journey.takeLongestWallFrame()).count();
        visit.processorSeconds = (showProcessor + journey.takeLongestFrame()).count();
        visit.diskSeconds = secondsOnTheDisk - diskBefore;
        if (whileOpen && visit.opened) {
            std::vector<engine::Node*> shown;
            collectNew(SceneTest::scene(), before, shown);
            whileOpen(visit, shown);
        }
        closeOthers();
        // A dialog leaves the screen in the frame after its closing.
        journey.step(2);
        visit.nodesLeft = countNodes(SceneTest::scene()) - nodesBefore;
        visit.missing = engine::MissingResources::take();
        visits.push_back(std::move(visit));
    }
    return visits;
}
