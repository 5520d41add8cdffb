#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ListView.h"
#include "Tests/support/game/UiTest.h"
#include "UI/mail/CMailUI.h"
#include "UI/mail/cells/CMailMainCell.h"
#include "UI/mail/notice/CMailNoticeTitleCell.h"
#include "UI/mail/notice/NoticePage.h"
#include "data/mail/CMailManager.h"
#include "net/MessageSubject.h"
#include "net/messages/mail.h"

namespace {

/// The stars of a mail's row and of a notice's head, with the favourites filled by hand.
struct MailFavouritesFull : UiTest {
    static CMailManager& mail() { return *CMailManager::singleton(); }

    /// `favourites` battle reports kept as favourites, and plain mails of the type with the ids, newest first.
    static void receive(size_t favourites, MailType type, std::initializer_list<uint64_t> plain)
    {
        mail();
        CMSG_MAILBOX_MAIL arrived;
        for (size_t i = 0; i < favourites; ++i) {
            MailInfo kept;
            kept.id = 100 + i;
            kept.type = MailType::BattleReport;
            kept.flag = 2;
            kept.time = 1'600'000'000 + i;
            kept.content = "{}";
            arrived.mails.push_back(kept);
        }
        uint64_t time = 1'700'000'000;
        for (const uint64_t id : plain) {
            MailInfo mail;
            mail.id = id;
            mail.type = type;
            mail.time = time--;
            mail.title = "Orders";
            mail.content = R"({"text":"March at dawn."})";
            arrived.mails.push_back(mail);
        }
        MessageSubject::singleton()->dispatch(arrived.toFrame().data());
    }

    static CMail& mailOf(MailType type, uint64_t id)
    {
        return *mail().getMailGroup(analyzeMailType(type), E_MAIL_SHOW_TYPE::Mailbox)->findMail(id);
    }

    /// A row of the battle list as the table shows it, in operate mode with its box ticked.
    CMailMainCell& tickedRow(unsigned index)
    {
        auto* model = new CMailMainCell;
        engine::ReleasePool::add(model);
        model->initUI();
        auto* row = dynamic_cast<CMailMainCell*>(model->getUI());
        scene()->addChild(row);
        row->updateUI(E_MAIL_LIST_TYPE::Battle, index);
        row->setOperate(true);
        row->onClieckSel();
        settle();
        return *row;
    }
};

} // namespace

// The favourites hold fifty: the fiftieth is taken, the next one is refused with a tip and nothing changes, not even
// the tick of the row in operate mode.
TEST_F(MailFavouritesFull, ARowsStarTakesTheFiftiethAndRefusesTheNext)
{
    receive(CMailManager::kMaxFavorites - 1, MailType::BattleReport, {11, 10});
    ASSERT_FALSE(mail().isFavoriteMailFull());
    CMail& fiftieth = mailOf(MailType::BattleReport, 11);
    CMail& next = mailOf(MailType::BattleReport, 10);

    CMailMainCell& taken = tickedRow(0);
    ASSERT_EQ(taken.getMail(), &fiftieth);
    tap(taken.findWidget("m_pButtonCollection"));
    EXPECT_TRUE(fiftieth.isFavorite());
    EXPECT_TRUE(taken.find<engine::CheckBox>("m_pCheckBoxCollection")->isSelected());
    EXPECT_FALSE(taken.find<engine::CheckBox>("m_pCheckBoxCheck")->isVisible()) << "a favourite is not ticked";
    EXPECT_FALSE(shows(text("mail_msg_Favoris_full")));
    ASSERT_TRUE(mail().isFavoriteMailFull());
    taken.removeFromParent();

    CMailMainCell& refused = tickedRow(1);
    ASSERT_EQ(refused.getMail(), &next);
    tap(refused.findWidget("m_pButtonCollection"));
    EXPECT_TRUE(shows(text("mail_msg_Favoris_full")));
    EXPECT_FALSE(next.isFavorite());
    EXPECT_FALSE(refused.find<engine::CheckBox>("m_pCheckBoxCollection")->isSelected());
    EXPECT_TRUE(refused.find<engine::CheckBox>("m_pCheckBoxCheck")->isVisible());
    EXPECT_TRUE(refused.find<engine::CheckBox>("m_pCheckBoxCheck")->isSelected());
    EXPECT_EQ(mail().getFavoriteMailCount(), CMailManager::kMaxFavorites);
}

TEST_F(MailFavouritesFull, ANoticesStarRefusesAMailOverTheFifty)
{
    receive(CMailManager::kMaxFavorites, MailType::SystemNotice, {10});
    CMail& plain = mailOf(MailType::SystemNotice, 10);
    auto* page = engine::create<engine::ListView>(engine::Size{720, 1200}, engine::ScrollDirection::Vertical);
    scene()->addChild(page);
    buildNoticePage(*page, &plain, nullptr, E_MAIL_SHOW_TYPE::Mailbox);
    page->forceDoLayout();
    auto* head = page->getItem<CMailNoticeTitleCell>(0);
    ASSERT_NE(head, nullptr);
    settle();

    tap(head->findDescendant("m_pButtonCollection"));
    EXPECT_TRUE(shows(text("mail_msg_Favoris_full")));
    EXPECT_FALSE(plain.isFavorite());
    EXPECT_FALSE(head->find<engine::CheckBox>("m_pCheckBoxCollection")->isSelected());
    EXPECT_EQ(mail().getFavoriteMailCount(), CMailManager::kMaxFavorites);
}
