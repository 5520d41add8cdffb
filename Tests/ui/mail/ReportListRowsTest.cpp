/*
 * Puts report mails into the mail manager by dispatching a mailbox message, then checks what a
 * gathering or monster row shows for them. A row finds its mail by a list type and an index that
 * starts at 1, so the mails must be received before updateUI is called. The tests move one row
 * object from mail to mail, which also shows whether anything of the previous mail stays behind.
 * Later helpers walk the visible nodes and compare their screen areas with the row's own, to find
 * pictures or texts that stick out.
 */
#include "Engine/render/Sprite.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/UiTest.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/mail/CMailUI.h"
#include "UI/mail/gather/CMailResource.h"
#include "UI/mail/monster/CMailMonsterCell.h"
#include "UI/mail/monster/MonsterRewardSlots.h"
#include "config/campaign/CMonsterConfig.h"
#include "data/mail/CMailManager.h"
#include "net/MessageSubject.h"
#include "net/messages/mail.h"

namespace {

/// The rows of the gathering and monster report tables, filled from mails that the mail manager holds.
struct ReportListRows : UiTest {
    /// Mails of one type, newest first: the first body is row 1.
    static void receive(MailType type, const std::vector<std::string>& bodies)
    {
        // The result is dropped because the call only makes sure that the manager exists before
        // the message goes out.
        CMailManager::singleton();
        CMSG_MAILBOX_MAIL arrived;
        // Ids start at the type's value times 100, so two types received in one test keep apart
        // for up to 100 bodies each. A second call for the same type would repeat the ids of the
        // first.
        uint64_t id = static_cast<uint64_t>(type) * 100;
        int64_t time = 1'700'000'000;
        for (const std::string& body : bodies) {
            MailInfo mail;
            mail.id = ++id;
            mail.type = type;
            mail.content = body;
            // The time falls by one with each body: the first gets 1'700'000'000, the second
            // 1'699'999'999. That is what puts the first body at index 1 in a list sorted newest
            // first.
            mail.time = static_cast<uint64_t>(time--);
            arrived.mails.push_back(mail);
        }
        // The frame is a temporary that lives until the end of this statement, so its data pointer
        // is good for the dispatch and no longer.
        MessageSubject::singleton()->dispatch(arrived.toFrame().data());
    }

    template <class Row>
    static Row* row()
    {
        auto* model = new Row;
        engine::ReleasePool::add(model);
        model->initUI();
        // The node put on screen is the one getUI returns, which is fetched only after initUI has
        // run. The cast gives the tests the row's own methods.
        auto* shown = dynamic_cast<Row*>(model->getUI());
        scene()->addChild(shown);
        return shown;
    }
};

int lineCount(const CMailResource* row)
{
    return row->find<engine::ListView>("ListView_1")->getItemCount();
}

std::string monster(bool win, const std::string& drops = "[]", const std::string& firstKill = "")
{
    // Both arguments are pasted in as raw JSON, so they must be complete arrays. Without a first
    // kill both of its keys are left out, instead of being written with an empty list.
    return R"({"nMonsterID":2,"nMonsterPosX":30,"nMonsterPosY":40,"server_id":1,"bWin":)" +
           std::string(win ? "true" : "false") +
           R"(,"nExp":480,"battle":5200,"army":1200,"loss":35,"injured":60,)"
           R"("survival":1105,"drop":)" +
           drops + (firstKill.empty() ? "" : R"(,"bFirstKill":true,"first_kill_drop":)" + firstKill) + "}";
}

engine::Node* slot(engine::Node* row, int n)
{
    return row->findDescendant("m_pNode_" + std::to_string(n));
}

} // namespace

TEST_F(ReportListRows, AGatheringRowIsOneLineTallerForEachDropAndTheExperience)
{
    // The four bodies are two drops with zero experience, experience without drops, a drop with
    // the id 9999 and no amount, and a resource id sent as text, which makes the body unreadable.
    receive(MailType::GatherReport,
            {R"({"nResourceID":302,"nValue":9600,"HeroExp":0,"drop":[{"nItemID":1001,"nCount":2,"nType":2},)"
             R"({"nItemID":6,"nCount":300,"nType":1}]})",
             R"({"nResourceID":302,"nValue":9600,"HeroExp":250})",
             R"({"nResourceID":302,"drop":[{"nItemID":9999,"nCount":1,"nType":1}]})", R"({"nResourceID":"302"})"});
    auto* row = this->row<CMailResource>();
    // Mails count from 1, so index 0 stands for no mail and gives the height that the other rows
    // are measured against.
    const float base = row->getSize(0).height;
    // Taken before the first updateUI, while the list still has its layout height, which the cases
    // below use as the height of one line.
    const float line = row->find<engine::ListView>("ListView_1")->getContentSize().height;
    struct Case {
        unsigned index;
        int lines;
        float extra;
    };
    // The base height already holds one line, so the extra is the line count less one. Body 1 has
    // its resource and two drops, three lines, and stands two lines above the base; its zero
    // experience adds none. The unreadable body has no lines, yet it keeps the base height and
    // does not go below it.
    for (const Case& each : {Case{1, 3, 2}, Case{2, 2, 1}, Case{3, 2, 1}, Case{4, 0, 0}}) {
        row->updateUI(E_MAIL_LIST_TYPE::Gather, each.index);
        EXPECT_EQ(lineCount(row), each.lines) << each.index;
        EXPECT_FLOAT_EQ(row->getSize(each.index).height, base + each.extra * line) << each.index;
        EXPECT_FLOAT_EQ(row->getContentSize().height, row->getSize(each.index).height) << each.index;
    }
    // Going back to the first mail puts an amount into the row again, so the switch to the
    // unreadable body has something to clear.
    row->updateUI(E_MAIL_LIST_TYPE::Gather, 1);
    shot("gathering-row");
    EXPECT_TRUE(shows(text("item_name_1001"), row)) << "a dropped item is named whether or not it is still held";
    EXPECT_TRUE(shows("+9,600", row));
    row->updateUI(E_MAIL_LIST_TYPE::Gather, 4);
    EXPECT_FALSE(shows("+9,600", row)) << "a row shown again for a body it cannot read keeps nothing of the last";
    EXPECT_EQ(textOf(row->findDescendant("m_pTextLv")), "");
}

TEST(MonsterRewardRules, EntriesSpreadOutFromTheMiddleSlot)
{
    // Slots are numbered outward from the middle: 0 in the centre, odd numbers on one side and
    // even ones on the other. With four entries the first goes to slot 2 and the second to slot 0.
    // Seven entries still get five slots, so the row has no place for the last two.
    const std::pair<size_t, std::vector<int>> cases[] = {{1, {0}},          {2, {0, 1}},          {3, {2, 0, 1}},
                                                         {4, {2, 0, 1, 3}}, {5, {4, 2, 0, 1, 3}}, {7, {4, 2, 0, 1, 3}}};
    for (const auto& [count, slots] : cases)
        EXPECT_EQ(monsterRewardSlots(count), slots) << count;
}

TEST_F(ReportListRows, AWonHuntShowsTheRewardsCentredAndALostOneTheHint)
{
    receive(MailType::OtherReport,
            {monster(true), monster(true, R"([{"nType":1,"nItemID":3,"nCount":2000}])"), monster(false),
             monster(true, "[]",
                     R"([{"nType":2,"nItemID":1005,"nCount":1},{"nType":3,"nItemID":1003,)"
                     R"("nCount":1},{"nType":1,"nItemID":1,"nCount":50}])"),
             R"({"bWin":"yes"})"});
    auto* row = this->row<CMailMonsterCell>();
    const float base = row->getSize(0).height;
    // Remembered before any update, because a row with two entries moves slot 0 away from its
    // layout place.
    const engine::Vec2 middle = slot(row, 0)->getPosition();

    row->updateUI(E_MAIL_LIST_TYPE::Monster, 1);
    EXPECT_TRUE(slot(row, 0)->isVisible());
    EXPECT_FALSE(slot(row, 1)->isVisible());
    EXPECT_EQ(slot(row, 0)->getPosition(), middle) << "one entry stands in the middle";
    EXPECT_TRUE(shows("x480", row));

    row->updateUI(E_MAIL_LIST_TYPE::Monster, 2);
    // The experience and one drop make two entries, in slots 0 and 1. Moving slot 0 left by half a
    // picture's width centres the pair on the old middle.
    const float half = row->find<engine::ImageView>("Image_0")->getContentSize().width / 2;
    EXPECT_TRUE(slot(row, 1)->isVisible());
    EXPECT_FLOAT_EQ(slot(row, 0)->getPosition().x, middle.x - half) << "two entries share the middle";
    EXPECT_TRUE(shows("x2,000", row));
    EXPECT_FLOAT_EQ(row->getSize(2).height, base);

    row->updateUI(E_MAIL_LIST_TYPE::Monster, 3);
    shot("monster-row-lost");
    EXPECT_FALSE(row->findDescendant("Panel_7")->isVisible());
    EXPECT_TRUE(row->findDescendant("m_pImageBlue")->isVisible());
    EXPECT_FALSE(row->findDescendant("m_pImageRed")->isVisible());
    // The level comes from the table entry of monster 2, the id that the helper writes into the
    // body, so a change to the table does not break the expected texts.
    const int level = CMonsterConfig::singleton()->getMonsterConfigInfo(2)->lv;
    EXPECT_TRUE(shows("This monster of level " + std::to_string(level) + " was too strong for your army.", row));
    // The line adds the two figures of the body: 35 lost and 60 injured make 95.
    EXPECT_TRUE(shows("Lost and wounded: 95", row));
    EXPECT_NE(row->getSize(3).height, base) << "the hint takes the reward row's place";
    EXPECT_FLOAT_EQ(row->getContentSize().height, row->getSize(3).height);

    // The lost hunt before this one hid the reward panel, so this step also proves that updateUI
    // brings it back.
    row->updateUI(E_MAIL_LIST_TYPE::Monster, 4);
    shot("monster-row-first-kill");
    EXPECT_TRUE(row->findDescendant("Panel_7")->isVisible());
    EXPECT_TRUE(shows("Monsters of level " + std::to_string(level) + " can now be hunted", row));
    EXPECT_FLOAT_EQ(row->getContentSize().height, row->getSize(4).height);
    EXPECT_GT(row->getSize(4).height, base);

    row->updateUI(E_MAIL_LIST_TYPE::Monster, 5);
    EXPECT_FALSE(shows("Victory", row)) << "a report that cannot be read shows nothing of the one before";
    EXPECT_FLOAT_EQ(row->getContentSize().height, base);
}

TEST_F(ReportListRows, AHeroRewardOpensTheHeroOnlyFromTheRow)
{
    // The experience takes slot 0 and hero 1002 slot 1, while hero 1003 belongs to the first kill.
    receive(MailType::OtherReport, {monster(true, R"([{"nType":3,"nItemID":1002,"nCount":1}])",
                                            R"([{"nType":3,"nItemID":1003,"nCount":1}])")});
    auto* row = this->row<CMailMonsterCell>();
    row->updateUI(E_MAIL_LIST_TYPE::Monster, 1);
    settle();
    engine::Node* firstKill = row->findDescendantIf(
        [](const engine::Node& node) { return dynamic_cast<const CMailMonsterFirstKillCell*>(&node) != nullptr; });
    ASSERT_NE(firstKill, nullptr);
    // The first kill is tapped first. Once the other tap has opened the hero dialog, a check that
    // it is closed would mean nothing.
    tap(firstKill->findDescendant("m_pLayerHero"));
    EXPECT_FALSE(isOpen<HeroInfoUI>()) << "the first kill's hero only shows";
    tap(slot(row, 1)->findDescendant("m_pLayerHero"));
    EXPECT_TRUE(isOpen<HeroInfoUI>());
}

namespace {

/// Every text and picture shown under `node`.
void collectShown(const engine::Node& node, std::vector<const engine::Node*>& shown)
{
    // Stopping here drops the whole branch, so a child that is itself visible but sits under a
    // hidden parent is not counted.
    if (!node.isVisible())
        return;
    // Plain containers are walked but not collected, since their boxes may reach past the row
    // without anything being drawn there.
    if (dynamic_cast<const engine::Text*>(&node) || dynamic_cast<const engine::Sprite*>(&node) ||
        dynamic_cast<const engine::ImageView*>(&node))
        shown.push_back(&node);
    for (const auto& child : node.getChildren())
        collectShown(*child, shown);
}

/// The reward slots shown under `node`.
void collectSlots(const engine::Node& node, std::vector<const engine::Node*>& slots)
{
    if (!node.isVisible())
        return;
    if (node.getName().starts_with("m_pNode_"))
        slots.push_back(&node);
    for (const auto& child : node.getChildren())
        collectSlots(*child, slots);
}

/// What of `row` stands outside it, by name.
std::vector<std::string> outside(const engine::Node& row)
{
    std::vector<const engine::Node*> shown;
    collectShown(row, shown);
    std::vector<std::string> names;
    for (const engine::Node* node : shown) {
        if (!UiTest::standsInside(UiTest::onScreen(*node), UiTest::onScreen(row)))
            names.push_back(node->getName().empty() ? "(unnamed)" : std::string(node->getName()));
    }
    return names;
}

} // namespace

TEST_F(ReportListRows, WhatARowShowsStandsInsideItAndClearOfItsNeighbours)
{
    // The same two rewards serve as drop and as first kill, so hero 1003 appears twice in one row.
    const std::string rewards = R"([{"nType":2,"nItemID":1005,"nCount":1},{"nType":3,"nItemID":1003,"nCount":1}])";
    receive(MailType::OtherReport, {monster(true, rewards, rewards), monster(false)});
    receive(MailType::GatherReport, {R"({"nResourceID":302,"nValue":9600,"HeroExp":250,)"
                                     R"("drop":[{"nItemID":1001,"nCount":2,"nType":2}]})"});
    auto* hunt = this->row<CMailMonsterCell>();
    for (const unsigned index : {1u, 2u}) {
        hunt->updateUI(E_MAIL_LIST_TYPE::Monster, index);
        step();
        EXPECT_EQ(outside(*hunt), std::vector<std::string>{}) << "hunt " << index;
    }
    hunt->updateUI(E_MAIL_LIST_TYPE::Monster, 1);
    step();
    // The hero stands in a slot of the first-kill panel and of the rewards; its star keeps clear of the count.
    std::vector<const engine::Node*> slots;
    collectSlots(*hunt, slots);
    int portraits = 0;
    for (const engine::Node* each : slots) {
        const engine::Node* star = each->findDescendant("m_pImageStars_0");
        if (!star || !star->isVisible())
            continue;
        ++portraits;
        // The number after the prefix links a slot to its count: m_pNode_1 goes with
        // m_pTextItemnum1.
        const std::string count = "m_pTextItemnum" + each->getName().substr(std::string("m_pNode_").size());
        EXPECT_TRUE(standApart(onScreen(*star), onScreen(*each->findDescendant(count)))) << each->getName();
    }
    // Without this count the loop above would pass even if no star had been found.
    EXPECT_EQ(portraits, 2);

    auto* gathering = this->row<CMailResource>();
    gathering->updateUI(E_MAIL_LIST_TYPE::Gather, 1);
    step();
    EXPECT_EQ(outside(*gathering), std::vector<std::string>{});
    const auto* lines = gathering->find<engine::ListView>("ListView_1");
    // The list should be as high as its lines together, with one unit of tolerance.
    float shown = 0;
    for (const auto& line : lines->getItems())
        shown += line->getContentSize().height;
    EXPECT_NEAR(lines->getContentSize().height, shown, 1) << "no blank below the lines";
}
