/*
 * Builds the page of a system mail in a live scene and checks its cells, texts and buttons. Each
 * test makes a mail with notice() and passes it to the fixture's build(), which sends it through
 * the message dispatcher into the mail manager, takes the stored mail back out and fills a list
 * view from it. The items come in a fixed order: head, attachments if there are some, receive
 * button while they are untaken, then text. Tests that build several pages remove the one before
 * first, so that they do not pile up in the scene.
 */
#include "UI/mail/notice/NoticePage.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/UiTest.h"
#include "UI/common/item/IbaseBagList.h"
#include "UI/mail/battle/CMailBattleResourceCellUI.h"
#include "UI/mail/notice/CMailNoticeButtonCell.h"
#include "UI/mail/notice/CMailNoticeGiftListCell.h"
#include "UI/mail/notice/CMailNoticeTitleCell.h"
#include "config/dominion/CDominionConfig.h"
#include "data/mail/CMail.h"
#include "data/mail/CMailManager.h"
#include "net/MessageSubject.h"
#include "net/messages/mail.h"

#include <algorithm>
#include <functional>

namespace {

// Makes a mail with an id of its own and a fixed time. The flag defaults to 0, which leaves
// attachments still to be received.
MailInfo notice(MailType type, std::string title, std::string content, std::vector<MailAccessory> attachments = {},
                uint32_t flag = 0)
{
    // The counter is static and runs on across tests, so no two mails made here share an id, even
    // if the mail manager keeps earlier ones.
    static uint64_t nextId = 30;
    MailInfo mail;
    mail.id = ++nextId;
    mail.type = type;
    mail.flag = flag;
    mail.title = std::move(title);
    mail.content = std::move(content);
    mail.accessory = std::move(attachments);
    mail.time = 1'700'000'000;
    return mail;
}

// One attachment of each kind the tables know: a resource, an item and a hero. The tests below
// expect their lines in this order.
const MailAccessory kFood{.kind = 1, .id = 3, .count = 5'000};
const MailAccessory kBread{.kind = MailAccessory::kItem, .id = sample::kSmallFood, .count = 2};
const MailAccessory kHero{.kind = MailAccessory::kHero, .id = sample::kHeroBrenna, .count = 1};

/// A system mail's page built straight from the mail, as the mailbox builds it, held by the mail manager.
struct NoticePage : UiTest {
    // The show argument affects only the page. The mail itself arrives in the mailbox either way,
    // so a test can show the same stored mail as if it came from elsewhere.
    engine::ListView* build(const MailInfo& info, E_MAIL_SHOW_TYPE show = E_MAIL_SHOW_TYPE::Mailbox)
    {
        // The call makes sure the manager exists before the message is dispatched, because the
        // mail is looked up in it right afterwards.
        CMailManager::singleton();
        CMSG_MAILBOX_MAIL arrived;
        arrived.mails = {info};
        // Sending the mail as a message frame takes it through encoding and decoding as well, so
        // the page is built from what was stored and not from the local info.
        MessageSubject::singleton()->dispatch(arrived.toFrame().data());
        CMailGroup* group =
            CMailManager::singleton()->getMailGroup(analyzeMailType(info.type), E_MAIL_SHOW_TYPE::Mailbox);
        // Stays null when the group or the mail is not found, and each build overwrites it. Tests
        // that read mail must do so before they build another page.
        mail = group ? group->findMail(info.id) : nullptr;
        auto* page = engine::create<engine::ListView>(engine::Size{720, 1200}, engine::ScrollDirection::Vertical);
        scene()->addChild(page);
        buildNoticePage(*page, mail, nullptr, show);
        // Without a forced layout, sizes and positions would not be settled when the test reads
        // them straight after building.
        page->forceDoLayout();
        return page;
    }

    // Compares whole texts, not parts of them, so a title with an unfilled placeholder or extra
    // words does not count as shown.
    static bool pageShows(const engine::ListView* page, const std::string& what)
    {
        const std::vector<std::string> texts = visibleTexts(page);
        return std::ranges::any_of(texts, [&](const std::string& text) { return text == what; });
    }

    CMail* mail = nullptr;
};

} // namespace

TEST_F(NoticePage, APlainNoticeShowsItsOwnWordsAndWhatItBrings)
{
    engine::ListView* page =
        build(notice(MailType::SystemNotice, "Welcome, my lord", "The realm is yours.", {kFood, kBread, kHero}));
    shot("notice-plain");
    ASSERT_EQ(page->getItemCount(), 4) << "head, gifts, receive button, text";
    EXPECT_TRUE(pageShows(page, "Welcome, my lord"));
    EXPECT_TRUE(pageShows(page, "The realm is yours."));
    auto* gifts = page->getItem<CMailNoticeGiftListCell>(1);
    ASSERT_NE(gifts, nullptr);
    auto* lines = gifts->find<engine::ListView>("m_pListViewNotice");
    ASSERT_EQ(lines->getItemCount(), 3);
    // The count of 5'000 is expected with a thousands separator.
    EXPECT_TRUE(shows("x5,000", lines->getItem(0)));
    EXPECT_TRUE(shows(text("item_name_1001"), lines->getItem(1))) << "a gift is named whether or not it is held";
    EXPECT_TRUE(shows("Lv.1", lines->getItem(2))) << "a hero comes new";
    EXPECT_TRUE(lines->getItem(2)->findDescendant("m_pImageStars_0")->isVisible());
    EXPECT_FALSE(lines->getItem(2)->findDescendant("m_pImageStars_1")->isVisible());
    // The cell must be at least as tall as all its lines together, or the last gifts would be cut
    // off inside the page.
    EXPECT_GE(gifts->getContentSize().height, lines->getInnerContainerSize().height);
}

TEST_F(NoticePage, TheGiftListLeavesOutWhatTheTablesDoNotKnow)
{
    // Made-up ids of each kind and a kind of no table, as a server may send them, around the known three.
    engine::ListView* page = build(notice(MailType::SystemNotice, "Gifts", "",
                                          {
                                              {.kind = 1, .id = 3'000'001, .count = 1},
                                              kFood,
                                              {.kind = MailAccessory::kItem, .id = 99'999, .count = 1},
                                              kBread,
                                              {.kind = MailAccessory::kHero, .id = 3'000'002, .count = 1},
                                              {.kind = 3'000'003, .id = 3'000'004, .count = 1},
                                              kHero,
                                          }));
    // Seven attachments go in and three lines must come out, in their old order: the unknown ones
    // are dropped without leaving blank lines between the known.
    auto* lines = page->getItem<CMailNoticeGiftListCell>(1)->find<engine::ListView>("m_pListViewNotice");
    ASSERT_EQ(lines->getItemCount(), 3);
    EXPECT_TRUE(shows("x5,000", lines->getItem(0)));
    EXPECT_TRUE(shows(text("item_name_1001"), lines->getItem(1)));
    EXPECT_TRUE(shows("Lv.1", lines->getItem(2)));
    EXPECT_NE(page->getItem<CMailNoticeButtonCell>(2), nullptr) << "the mail still offers what it brings";
}

TEST_F(NoticePage, ReceivingTakesTheAttachmentsOnceAndShowsItAtOnce)
{
    engine::ListView* page = build(notice(MailType::SystemNotice, "Gift", "For you.", {kFood}));
    auto* button = page->getItem<CMailNoticeButtonCell>(2);
    ASSERT_NE(button, nullptr);
    // The page has to come to rest before the tap, since the tap goes to the button's place on
    // screen.
    settle();
    tap(button->findDescendant("Button_10"));
    // The mail, the button's text and its enabled state must all change without a rebuild. A
    // button that stayed enabled would let the player ask for the same gifts twice.
    EXPECT_TRUE(isMailFlag(mail->getData(), MailFlagType::AccessoryCollected));
    EXPECT_EQ(textOf(button->findDescendant("m_pTextBtntext")), text("mail_notice_btn_over"));
    EXPECT_FALSE(button->find<engine::Button>("Button_10")->isEnabled());
    shot("notice-received");

    page->removeFromParent();
    MailInfo taken = mail->getData();
    // The copy keeps the collected flag but gets a new id, for example 31 becomes 1031, so it
    // arrives as another mail and not as the one already stored.
    taken.id += 1'000;
    engine::ListView* again = build(taken);
    EXPECT_EQ(again->getItemCount(), 3) << "a rebuilt page has no button once taken, but still the gifts";
}

TEST_F(NoticePage, ATypedNoticeIsWordedByItsTableRow)
{
    const auto& [territoryId, territory] = *CDominionConfig::singleton()->getAll().begin();
    const std::string id = std::to_string(territoryId);
    const std::string name = text(territory.TID);
    // The mail's title field holds the arguments of the title, and the value in the body those of
    // the text. Both are the territory's id here, and the table row of type 31 turns it into the
    // territory's name.
    engine::ListView* page = build(notice(MailType::System, id, R"({"type":31,"value":")" + id + R"("})"));
    shot("notice-typed");
    ASSERT_EQ(page->getItemCount(), 2) << "without attachments only the head and the text";
    EXPECT_TRUE(pageShows(page, name + " is ours"));
    EXPECT_TRUE(pageShows(page, "Your league has taken " + name + "."));
    page->removeFromParent();

    // With an empty title field there is nothing to put in, so the placeholder {1} must stay
    // visible instead of becoming a blank.
    engine::ListView* unfilled = build(notice(MailType::System, "", R"({"type":31,"value":""})"));
    EXPECT_TRUE(pageShows(unfilled, "{1} is ours")) << "no title arguments leave the entry as it is";
    unfilled->removeFromParent();

    engine::ListView* plunder = build(notice(MailType::System, "", R"({"type":1,"value":""})", {kFood, kBread}));
    shot("notice-typed-attachments");
    // The plunder cell takes the place of the gift list at index 1, so the number of items is the
    // same as for a plain notice with gifts.
    ASSERT_EQ(plunder->getItemCount(), 4);
    EXPECT_NE(plunder->getItem<CMailBattleResourceCellUI>(1), nullptr) << "its row shows attachments as plunder";
    EXPECT_TRUE(pageShows(plunder, text("dominion_profit_configure_title")));
}

TEST_F(NoticePage, ThePlunderCellLeavesOutWhatTheTablesDoNotKnowAsTheGiftListDoes)
{
    // The two that the tables know fill one row of two; the made-up ones of every kind would add rows of blanks.
    engine::ListView* page = build(notice(MailType::System, "", R"({"type":1,"value":""})",
                                          {
                                              {.kind = 1, .id = 3'000'001, .count = 1},
                                              kFood,
                                              {.kind = MailAccessory::kItem, .id = 99'999, .count = 1},
                                              kBread,
                                              {.kind = MailAccessory::kHero, .id = 3'000'002, .count = 1},
                                              {.kind = 3'000'003, .id = 3'000'004, .count = 1},
                                          }));
    auto* plunder = page->getItem<CMailBattleResourceCellUI>(1);
    ASSERT_NE(plunder, nullptr);
    ASSERT_NE(plunder->getList(), nullptr);
    // Six attachments at two to a row would take three rows. One row therefore means that the four
    // unknown ones were left out and not drawn as blanks.
    EXPECT_EQ(plunder->getList()->getItemCount(), 1);
}

TEST_F(NoticePage, ANoticeWithoutATableRowFallsBackToTheCommonWords)
{
    // Neither mail type 150 nor body type 999 has wording of its own, so title and text both come
    // from the common entries, while the attachments are still listed and can be received.
    engine::ListView* page = build(notice(static_cast<MailType>(150), "Raw title", R"({"type":999})", {kBread}));
    ASSERT_EQ(page->getItemCount(), 4);
    EXPECT_TRUE(pageShows(page, text("mail_title_47"))) << "whatever its title field holds";
    EXPECT_FALSE(pageShows(page, "Raw title"));
    EXPECT_TRUE(pageShows(page, text("mail_main_47")));
    EXPECT_NE(page->getItem<CMailNoticeGiftListCell>(1), nullptr) << "the empty row lists the gifts";
}

TEST_F(NoticePage, TakenAttachmentsStayShownWithoutTheButton)
{
    // The last argument sets the mail's flag to 4. The page then has head, gifts and text, one
    // item fewer than the four it has while the gifts are untaken.
    engine::ListView* page = build(notice(MailType::SystemNotice, "Gift", "For you.", {kFood}, 4));
    ASSERT_EQ(page->getItemCount(), 3);
    EXPECT_NE(page->getItem<CMailNoticeGiftListCell>(1), nullptr);
}

TEST_F(NoticePage, ABodyThatCannotBeReadLeavesThePageEmpty)
{
    // The first two are no JSON object; the others are objects with a type given as text or a
    // value given as a list. Each must leave the page without even a head, instead of one that is
    // half built.
    for (const char* body : {"not json", "[1]", R"({"type":"31","value":"1"})", R"({"type":31,"value":[1]})"}) {
        engine::ListView* page = build(notice(MailType::System, "", body));
        EXPECT_EQ(page->getItemCount(), 0) << body;
        page->removeFromParent();
    }
}

TEST_F(NoticePage, AMailFromOutsideTheMailboxOffersNeitherDeleteNorFavourite)
{
    engine::ListView* page = build(notice(MailType::SystemNotice, "Gift", "For you."), E_MAIL_SHOW_TYPE::Other);
    auto* head = page->getItem<CMailNoticeTitleCell>(0);
    ASSERT_NE(head, nullptr);
    EXPECT_FALSE(head->findDescendant("m_pButtonDel")->isVisible());
    EXPECT_FALSE(head->findDescendant("m_pButtonCollection")->isVisible());
    page->removeFromParent();

    // The same content built for the mailbox does show the delete button, which proves that the
    // page's origin hides it above and not the mail.
    engine::ListView* own = build(notice(MailType::SystemNotice, "Gift", "For you."));
    EXPECT_TRUE(own->getItem(0)->findDescendant("m_pButtonDel")->isVisible());
}

TEST_F(NoticePage, EnclosedLinesFrameTheirPicturesAlikeAndKeepTheHerosLevelOffItsFace)
{
    engine::ListView* page = build(notice(MailType::SystemNotice, "Gifts", "", {kFood, kBread, kHero}));
    auto* lines = page->getItem<CMailNoticeGiftListCell>(1)->find<engine::ListView>("m_pListViewNotice");
    ASSERT_EQ(lines->getItemCount(), 3);
    // The framed pictures: the resource's slot, the item's icon made in its holder, the hero's quality frame.
    const engine::Node* resource = lines->getItem(0)->findDescendant("Image_3")->getParent();
    const engine::Node* item = nullptr;
    // A std::function is used because the search calls itself. It visits a node before its
    // children and keeps the first icon found, so icons nested deeper or further on do not replace
    // it.
    std::function<void(const engine::Node&)> findIcon = [&](const engine::Node& node) {
        for (const auto& child : node.getChildren()) {
            if (!item && dynamic_cast<const IbaseBagList*>(child.get()))
                item = child.get();
            findIcon(*child);
        }
    };
    findIcon(*lines->getItem(1));
    ASSERT_NE(item, nullptr);
    const engine::Node* hero = lines->getItem(2)->findDescendant("m_pImgHero_photo");
    // The resource's slot is the yardstick: item and hero must match its size on screen, after all
    // scaling, to within half a unit.
    const engine::Rect frame = onScreen(*resource);
    for (const engine::Node* other : {item, hero}) {
        EXPECT_NEAR(onScreen(*other).size.width, frame.size.width, 0.5) << other->getName();
        EXPECT_NEAR(onScreen(*other).size.height, frame.size.height, 0.5) << other->getName();
    }
    const engine::Node* level = lines->getItem(2)->findDescendant("m_pTextHerolv");
    EXPECT_EQ(textOf(level), "Lv.1");
    // The level label must not overlap the hero's picture, where it would be hard to read.
    EXPECT_TRUE(standApart(onScreen(*level), onScreen(*hero)));
    for (int index = 0; index < 3; ++index) {
        const engine::Node& line = *lines->getItem(index);
        // The line is both the root of the search and the limit, so a part that sticks out of its
        // own line is reported by name in the failure.
        EXPECT_EQ(partsOutside(line, line), std::vector<std::string>{}) << index;
    }
}
