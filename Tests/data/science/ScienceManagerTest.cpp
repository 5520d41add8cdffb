/*
 * Checks the science messages byte by byte and then the manager that acts on them. The frame tests
 * compare hex text with what is written and read. The other tests build a state or action message,
 * turn it into a frame and dispatch it, so parsing and handling are both exercised, and then look
 * at the manager's study, learned levels and notices. Time moves only through the test clock.
 */
#include "Tests/support/Bytes.h"
#include "Tests/support/game/UiTest.h"
#include "data/science/CScienceManager.h"
#include "net/MessageSubject.h"
#include "net/messages/science.h"

namespace {

TEST(ScienceMessages, TheFramesAsWritten)
{
    CMSG_SCIENCE_NORMAL_STUDY_REQUEST study;
    study.scienceId = 1040;
    // A frame is little-endian: its length in 16 bits, counting itself, then the message id in 16
    // bits, then the fields. Here 0600 is 6 bytes, bf00 is 191 and 1004 is 0x0410, or 1040.
    EXPECT_EQ(hexOf(study.toFrame()), "0600bf001004");
    CMSG_SCIENCE_GOLD_STUDY_REQUEST gold;
    gold.scienceId = 1040;
    EXPECT_EQ(hexOf(gold.toFrame()), "0600c0001004");
    EXPECT_EQ(hexOf(CMSG_SCIENCE_CANCEL_STUDY_REQUEST{}.toFrame()), "0400c100");
    EXPECT_EQ(hexOf(CMSG_SCIENCE_UPGRADE_OVER{}.toFrame()), "0400c200");
    EXPECT_EQ(hexOf(CMSG_SCIENCE_GOLD_SPEED{}.toFrame()), "0400c300");
    CMSG_SCIENCE_ITEM_SPEED items;
    items.itemId = 5;
    items.count = 2;
    // Item id and count take 32 bits each, unlike the 16-bit science id: 4 + 4 + 4 gives the
    // length 0c00, or 12.
    EXPECT_EQ(hexOf(items.toFrame()), "0c00c4000500000002000000");

    // The reply's fields after the action lie at odd offsets.
    const auto reply = CMSG_SCIENCE_ACTION_RETURN::fromFrame(frameOf(197, "01 6500 6600 0200 58020000").data());
    // The action fills one byte, so the id starts at payload offset 1: 6500 is 101, 6600 is 102,
    // 0200 is 2 and 58020000 is 0x258, or 600.
    EXPECT_EQ(reply.action, ScienceAction::Started);
    EXPECT_EQ(reply.scienceId, 101);
    EXPECT_EQ(reply.lastId, 102);
    EXPECT_EQ(reply.level, 2);
    EXPECT_EQ(reply.remainingSeconds, 600);

    // Three entries announced, one and a half sent: the cut one keeps its id.
    const auto state = CMSG_SCIENCE_INFO::fromFrame(frameOf(190, "6500 6500 58020000 0300 6500 0100 6600").data());
    // An entry is a 16-bit id and a 16-bit level. After the count 0300 come 6500 0100, a whole
    // entry, and 6600, an id whose level is cut off and stays 0. The size is asserted because
    // entry 1 is indexed next.
    ASSERT_EQ(state.learned.size(), 2U) << "none is made past the frame's end";
    EXPECT_EQ(state.learned[1].scienceId, 102);
    EXPECT_EQ(state.learned[1].level, 0);
}

struct Research : UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        // The manager has to exist before the first message is dispatched, or nothing would be
        // there to take it in.
        CScienceManager::singleton();
    }

    // The temporary frame lives until the end of the full expression, so the pointer stays valid
    // for the whole dispatch.
    static void receive(const auto& message) { MessageSubject::singleton()->dispatch(message.toFrame().data()); }

    // The last id is fixed at 101, so tests that check it do so after an action, which sets its
    // own.
    static void state(int currentId, int seconds, std::vector<MSG_SCIENCE_INFO> learned)
    {
        CMSG_SCIENCE_INFO message;
        message.currentId = static_cast<int16_t>(currentId);
        message.lastId = 101;
        message.remainingSeconds = seconds;
        message.learned = std::move(learned);
        receive(message);
    }

    static void action(ScienceAction code, int scienceId, int level, int seconds)
    {
        CMSG_SCIENCE_ACTION_RETURN message;
        message.action = code;
        message.scienceId = static_cast<int16_t>(scienceId);
        message.lastId = static_cast<int16_t>(scienceId);
        message.level = static_cast<int16_t>(level);
        message.remainingSeconds = seconds;
        receive(message);
    }

    static CScienceManager& manager() { return *CScienceManager::singleton(); }
};

TEST_F(Research, TheNoticeHoldsTheSecondsLeftWhateverTheClockReads)
{
    advance(5000s);
    state(102, 600, {{101, 1}});
    // The clock already stands at 5000, yet the entry holds 600: it is a time span and not a
    // moment of the clock.
    EXPECT_EQ(manager().noticeEntries, (INotifyMsgListioner::NoticeEntries{{102, 600}}));

    advance(100s);
    action(ScienceAction::SpedUp, 102, 0, 200);
    EXPECT_EQ(manager().noticeEntries, (INotifyMsgListioner::NoticeEntries{{102, 200}}));
    // The ending time is also given as seconds left. The new 200 replaces the old rest of 500 and
    // is not taken off it.
    EXPECT_EQ(manager().getEndingTime(), 200);
}

TEST_F(Research, TheStateReplacesTheNoticesAndAStudyWithoutALevelStartsAtZero)
{
    state(101, 600, {{101, 3}});
    // The current level is looked up among the learned entries by the current id: 101 has 3, while
    // 102 below has no entry and gets 0.
    EXPECT_EQ(manager().getAllScienceInfo()->currentLevel, 3);

    state(102, 900, {{101, 3}});
    EXPECT_EQ(manager().getAllScienceInfo()->currentLevel, 0);
    EXPECT_EQ(manager().noticeEntries, (INotifyMsgListioner::NoticeEntries{{102, 900}}));

    // An ended study is announced no more.
    state(0, 0, {{101, 3}, {102, 1}});
    // A current id of 0 means that no study runs, so the earlier entry for 102 must go.
    EXPECT_TRUE(manager().noticeEntries.empty());
    EXPECT_FALSE(manager().isResearchScienceNow());
    EXPECT_EQ(manager().getScienceLvBySkillByID(102), 1);
}

TEST_F(Research, AStudyRunsOnTheLocalClockAndItsEndKeepsTheLevelTheServerSends)
{
    action(ScienceAction::Started, 102, 0, 240);
    EXPECT_TRUE(manager().isResearchScienceNow());
    EXPECT_EQ(manager().getAllScienceInfo()->duration, 240);

    // One second past the 240 is enough to end the study locally, before any message says so.
    advance(241s);
    EXPECT_FALSE(manager().isResearchScienceNow());
    EXPECT_EQ(manager().getEndingTime(), 0);

    action(ScienceAction::Finished, 102, 1, 0);
    EXPECT_EQ(manager().getScienceLvBySkillByID(102), 1);
    // Finishing clears the current id but keeps the study as the last one.
    EXPECT_EQ(manager().getAllScienceInfo()->currentId, 0);
    EXPECT_EQ(manager().getAllScienceInfo()->lastId, 102);
    EXPECT_TRUE(manager().noticeEntries.empty());

    // A cancel stores the level it is sent too.
    action(ScienceAction::Started, 103, 0, 240);
    action(ScienceAction::Cancelled, 103, 0, 0);
    EXPECT_EQ(manager().getScienceLvBySkillByID(103), 0);
    // The entry itself is counted, since a level of 0 alone does not show that anything was
    // stored.
    EXPECT_EQ(manager().getAllScienceInfo()->learned.count(103), 1U);
}

TEST_F(Research, EveryLearnedLevelGivesItsEffectAndAnEmptyYStoresNoPosition)
{
    state(0, 0, {{101, 1}, {102, 2}});
    // In these effect ids the level follows the science id: 101 at level 1 gives 1011, 102 at
    // level 2 gives 1022.
    EXPECT_EQ(manager().getVec(), (std::vector<int>{1011, 1022}));

    manager().setListViewRecordPostion({40, 80});
    manager().setListViewRecordPostion({120, 0});
    // The second position has y 0 and is dropped, so the x of the first one remains.
    EXPECT_EQ(manager().getListViewRecordPosition().x, 40);
}

TEST_F(Research, CallbacksHearEveryActionAndGoWithTheirOwner)
{
    // Declared outside the block because the callback writes to it by reference and the result is
    // read after the owner is gone.
    std::vector<ScienceAction> heard;
    {
        CallbackOwner owner;
        manager().bindScienceActionBack(&owner, [&](ScienceAction code) { heard.push_back(code); });
        action(ScienceAction::Started, 102, 0, 240);
        action(ScienceAction::None, 0, 0, 0);
    }
    // The owner was destroyed at the end of the block, so this action must not reach the callback.
    action(ScienceAction::Cancelled, 102, 0, 0);
    EXPECT_EQ(heard, (std::vector<ScienceAction>{ScienceAction::Started, ScienceAction::None}));
}

} // namespace
