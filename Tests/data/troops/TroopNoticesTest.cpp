/*
 * Follows a notice from the server message through its manager to the push file on disk. Each test
 * first sends messages that start a training or a healing and checks both the manager's entries
 * and the file. It then sends the messages that end it and expects both to be empty. The file is
 * read back from disk, so a notice removed only in memory would be noticed.
 */
#include "Engine/io/FileSystem.h"
#include "Tests/support/game/UiTest.h"
#include "config/notice/NotifyConfig.h"
#include "data/notify/NotifyMessage.h"
#include "data/troops/CFairyCureNotice.h"
#include "data/troops/CFairyManager.h"
#include "net/MessageSubject.h"
#include "net/messages/troops.h"

#include <sstream>

namespace {

struct TroopNotices : UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        // The game load reads the push table.
        NotifyConfig::singleton()->initialize();
        // The manager is made before the first message is dispatched, so that it is there to
        // receive it.
        CFairyManager::singleton();
    }

    static void receive(const auto& message) { MessageSubject::singleton()->dispatch(message.toFrame().data()); }

    /// The kinds of the notices in the push file, in their order.
    static std::vector<int> kindsInPushFile()
    {
        const std::string path = engine::FileSystem::instance().writableDir() + NotifyMessage::ms_pushFilePath;
        std::vector<int> kinds;
        std::istringstream lines(engine::FileSystem::readFile(path).value_or(""));
        std::string line;
        // The first line is no notice and is dropped. In the others the kind is the number after
        // the last ampersand, so a line ending in &3 gives 3. A missing file reads as empty and
        // gives no kinds.
        std::getline(lines, line);
        while (std::getline(lines, line))
            kinds.push_back(std::stoi(line.substr(line.rfind('&') + 1)));
        return kinds;
    }
};

TEST_F(TroopNotices, ABatchThatEndsTakesItsNoticeFromThePushFile)
{
    CMSG_PRODUCE_FAIRY_INFO training;
    // The third number, 50, becomes the key of the notice and the fourth, 3600, its seconds.
    training.batches = {{56, 12, 50, 3600}};
    receive(training);
    EXPECT_EQ(CFairyManager::singleton()->noticeEntries, (INotifyMsgListioner::NoticeEntries{{50, 3600}}));
    EXPECT_EQ(kindsInPushFile(), (std::vector<int>{static_cast<int>(NoticeKind::Training)}));

    CMSG_PRODUCE_CHANGE collected;
    collected.change = TrainingChange::TrainedWithGold;
    // The same batch with 0 seconds left, so its notice has nothing more to announce.
    collected.batch = {56, 12, 50, 0};
    receive(collected);
    EXPECT_TRUE(CFairyManager::singleton()->noticeEntries.empty());
    EXPECT_TRUE(kindsInPushFile().empty());
}

TEST_F(TroopNotices, HealingThatLeavesNobodyWaitingTakesItsNoticeFromThePushFile)
{
    CMSG_CURE_FAIRY_INFO hospital;
    hospital.injured = {{12, 40}};
    receive(hospital);
    CMSG_NORMAL_CURE_RETURN started;
    started.secondsLeft = 1800;
    started.healing = {{12, 10}};
    receive(started);
    EXPECT_EQ(CFairyCureNotice::singleton()->noticeEntries, (INotifyMsgListioner::NoticeEntries{{40, 1800}}));
    EXPECT_EQ(kindsInPushFile(), (std::vector<int>{static_cast<int>(NoticeKind::Healing)}));

    CMSG_SYN_INJURED_NUM none;
    // The count of injured troop 12 goes to 0 before the healing is reported finished, so nobody
    // is waiting when that message is handled.
    none.troops = {12, 0};
    receive(none);
    CMSG_CURE_CHANGE finished;
    finished.change = HealingChange::Finished;
    receive(finished);
    EXPECT_TRUE(CFairyCureNotice::singleton()->noticeEntries.empty());
    EXPECT_TRUE(kindsInPushFile().empty());
}

} // namespace
