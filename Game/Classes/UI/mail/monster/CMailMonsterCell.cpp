/*
 * Shows one monster battle report as a row of the mail table. The template's getUI() makes the
 * rows, updateUI() fills one and getSize() tells its size; both read the report afresh through
 * loadReport(), so they judge by the same data. The row owns a first-kill panel and a hint, and
 * hangs them on or takes them off as the report asks, each time through resize(). Sizes start from
 * the one measured at binding, so the layout must be bound before either is asked for.
 */
#include "UI/mail/monster/CMailMonsterCell.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/mail/CMailUI.h"
#include "base/Formatting.h"
#include "base/JsonDocument.h"
#include "config/campaign/CMonsterConfig.h"
#include "data/mail/CMail.h"

#include <algorithm>

namespace {

// Initialising this constant is what registers the cell, so it must stay although nothing reads
// it.
const bool kRegistered = registerMailCell<CMailMonsterCell>(E_TEMPLET_CELL::Monster);

// In the order of m_labels. The binding loop runs to the size of that array, so the two must keep
// the same length.
constexpr const char* kLabels[] = {"Text_81", "Text_75", "Text_76", "Text_75_1", "Text_75_1_1"};

void openHero(int heroId)
{
    HeroInfoUI::showUI(false, {.heroId = heroId, .viewMode = HeroInfoUI::kOwnHero, .playerId = 0, .heroIds = {}});
}

} // namespace

// Both panels are built and measured here, before the row has a layout: bindController() corrects
// the hint's height and getSize() needs the heights even while neither panel is attached.
CMailMonsterCell::CMailMonsterCell()
    : m_firstKill(CMailMonsterFirstKillCell::create()), m_hint(CMailMonsterTextCell::create())
{
    m_firstKillSize = m_firstKill->getUISize();
    m_hintSize = m_hint->getUISize();
}

CMailMonsterCell::~CMailMonsterCell()
{
    m_firstKill = nullptr;
    m_hint = nullptr;
}

CMailMonsterCell* CMailMonsterCell::create()
{
    auto* row = new CMailMonsterCell;
    engine::ReleasePool::add(row);
    return row;
}

void CMailMonsterCell::initUI()
{
    initFromFile(SC_UI_FILE_PATH, nullptr);
}

IBaseMailCell* CMailMonsterCell::getUI()
{
    CMailMonsterCell* row = create();
    row->initUI();
    // A row reads its mail from the set that its table shows, so it takes the template's.
    row->setShowType(getShowType());
    return row;
}

void CMailMonsterCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImageHeroicon, "m_pImageHeroicon");
    find(m_pTextResult, "m_pTextResult");
    find(m_pTextMonstertime, "m_pTextMonstertime");
    find(m_pTextMonstername, "m_pTextMonstername");
    for (size_t i = 0; i < m_labels.size(); ++i)
        find(m_labels[i], kLabels[i]);
    find(m_pTextMap, "m_pTextMap");
    find(m_pTextFightnum, "m_pTextFightnum");
    find(m_pTextInjurednum, "m_pTextInjurednum");
    find(m_pTextTroopsnum, "m_pTextTroopsnum");
    find(m_pTextOvernum, "m_pTextOvernum");
    find(m_pImageRed, "m_pImageRed");
    find(m_pImageBlue, "m_pImageBlue");
    find(m_pPanel7, "Panel_7");
    find(m_pPanel5, "Panel_5");
    find(m_pPanel8, "Panel_8");
    m_slots.bind(find);
    // A lost fight hides Panel_7 and shows the hint, so the row grows only by the difference. With
    // a hint 200 high and a panel of 120, m_hintSize.height becomes 80.
    if (m_pPanel7)
        m_hintSize.height -= m_pPanel7->getContentSize().height;
    BindByPtr()(m_pTextMap, [this] { onClickPosition(); });
    // Taken before any panel has stretched the root; delCell() and delTextCell() go back to this
    // size.
    if (engine::Node* root = getRootNode())
        m_baseSize = root->getContentSize();
}

void CMailMonsterCell::initCtrl()
{
    // The loader has already put the texts of the five labels' ids into them.
}

bool CMailMonsterCell::loadReport(unsigned row, MonsterBattleReport& report)
{
    m_mail = nullptr;
    // Rows count from 1 and mails from 0: row 3 reads the mail at index 2, and row 0 has no
    // report. On true m_mail is set, which updateUI() relies on.
    if (row == 0)
        return false;
    const CMailGroup* group = CMailManager::singleton()->getMailGroup(MailType::OtherReport, groupSet());
    m_mail = group ? group->getMailByIndex(row - 1) : nullptr;
    // A body that is no JSON object, or holds a value of the wrong type, is no report.
    return m_mail && base::loadJson(readMailBody(m_mail->getData()), report);
}

// `size` is absolute but `grown` is a difference, so each removal must pass the negative of what
// the adding passed. A background of 300 goes to 450 with 150 and back to 300 with -150.
void CMailMonsterCell::resize(engine::Size size, float grown)
{
    setContentSize(size);
    engine::Node* root = getRootNode();
    if (!root)
        return;
    root->setContentSize(size);
    if (m_pPanel5) {
        engine::Size background = m_pPanel5->getContentSize();
        background.height += grown;
        m_pPanel5->setContentSize(background);
    }
    engine::layOut(root);
}

void CMailMonsterCell::addCell()
{
    // A panel that already hangs in the row is left alone; adding its height again would stretch
    // the background twice.
    if (!m_firstKill || m_firstKill->getParent() || !m_pPanel7 || !m_pPanel7->getParent())
        return;
    m_firstKill->setAnchorPoint({0, 0});
    m_firstKill->setPosition(m_pPanel7->getPosition());
    m_pPanel7->getParent()->addChild(m_firstKill.get());
    resize({m_baseSize.width, m_baseSize.height + m_firstKillSize.height}, m_firstKillSize.height);
}

void CMailMonsterCell::delCell()
{
    if (!m_firstKill || !m_firstKill->getParent())
        return;
    // The Ref still holds the panel once it is off the tree, so addCell() can hang the same one
    // again.
    m_firstKill->removeFromParent(false);
    resize(m_baseSize, -m_firstKillSize.height);
}

void CMailMonsterCell::addTextCell(unsigned level)
{
    if (!m_hint)
        return;
    // Comes before the check for a parent, so that a hint already hanging in the row also gets the
    // new report's level.
    m_hint->initUI(level);
    if (m_hint->getParent() || !m_pPanel7 || !m_pPanel7->getParent() || !m_pPanel8)
        return;
    m_hint->setAnchorPoint({0, 0});
    m_hint->setPosition(m_pPanel8->getPosition());
    // Added beside Panel_7 and not into it, since updateUI() hides Panel_7 for a lost fight and
    // would hide the hint with it.
    m_pPanel7->getParent()->addChild(m_hint.get());
    resize({m_baseSize.width, m_baseSize.height + m_hintSize.height}, m_hintSize.height);
}

void CMailMonsterCell::delTextCell()
{
    if (!m_hint || !m_hint->getParent())
        return;
    m_hint->removeFromParent(false);
    resize(m_baseSize, -m_hintSize.height);
}

void CMailMonsterCell::updateUI(E_MAIL_LIST_TYPE, unsigned row)
{
    if (row == 0)
        return;
    MonsterBattleReport report;
    if (!loadReport(row, report)) {
        // A row shown again for a report that cannot be read shows nothing of the one before.
        delCell();
        delTextCell();
        for (engine::Text* text : {m_pTextResult, m_pTextMonstertime, m_pTextMonstername, m_pTextMap, m_pTextFightnum,
                                   m_pTextInjurednum, m_pTextTroopsnum, m_pTextOvernum})
            setString(text, "");
        safeVisible(m_pImageRed, false);
        safeVisible(m_pImageBlue, false);
        safeVisible(m_pImageHeroicon, false);
        safeVisible(m_pPanel7, false);
        return;
    }
    const MailInfo& info = m_mail->getData();
    setText(m_pTextResult, report.bWin ? "mail_monster_win" : "mail_monster_fail");
    safeVisible(m_pImageRed, report.bWin);
    safeVisible(m_pImageBlue, !report.bWin);
    setStyledText(m_pTextMonstertime, TextConfigManager::singleton()->getConfig("mail_monster_time"),
                  SSString(FormateDateFromNow(static_cast<int64_t>(info.time))));

    // A monster that the table lacks leaves its lines empty rather than those of the row's report before.
    unsigned level = 0;
    setString(m_pTextMonstername, "");
    setString(m_pTextMap, "");
    safeVisible(m_pImageHeroicon, false);
    if (const SMonsterConfigInfo* monster = CMonsterConfig::singleton()->getMonsterConfigInfo(report.nMonsterID)) {
        const TextConfigManager& texts = *TextConfigManager::singleton();
        setText(m_pTextMonstername, "mail_monster_name", texts.getText(monster->name), monster->lv);
        safeVisible(m_pImageHeroicon, true);
        setImageTexture(m_pImageHeroicon, SSString(monster->icon));
        setStyledText(
            m_pTextMap, texts.getConfig("mail_monster_map"),
            texts.getConfig("map_coordinates").filled(report.server_id, report.nMonsterPosX, report.nMonsterPosY));
        m_x = static_cast<float>(report.nMonsterPosX);
        m_y = static_cast<float>(report.nMonsterPosY);
        // A negative level is raised to 0 first; cast as it is, -1 would become 4294967295.
        level = static_cast<unsigned>(std::max<int>(monster->lv, 0));
    }

    // Panels that no longer apply go before new ones come, because each resize() sets the size
    // outright. With a base of 400, a hint of 80 and a first-kill panel of 150, going from a lost
    // fight to a first kill gives 400 and then 550; the other way round the row would end at 400.
    if (!report.bFirstKill)
        delCell();
    if (report.bWin)
        delTextCell();
    if (m_firstKill && report.bFirstKill) {
        addCell();
        m_firstKill->flashUI(report);
    }
    if (!report.bWin) {
        addTextCell(level);
        safeVisible(m_pPanel7, false);
    } else {
        safeVisible(m_pPanel7, true);
        // The experience is the first entry and so takes the leftmost slot in use, which leaves
        // room for four drops.
        std::vector<MonsterRewardSlots::Entry> entries{{.experience = true, .amount = report.nExp, .drop = {}}};
        for (const MonsterBattleReport::DropItem& drop : report.drop)
            entries.push_back({.experience = false, .amount = 0, .drop = drop});
        m_slots.fill(entries, openHero);
    }
    setText(m_pTextFightnum, "mail_monster_fight_num", report.battle);
    // Added in 64 bits: 3000000000 lost and 2000000000 injured make 5000000000, which 32 bits
    // cannot hold.
    setText(m_pTextInjurednum, "mail_monster_injured_num", uint64_t{report.loss} + report.injured);
    setText(m_pTextTroopsnum, "mail_monster_troops_num", report.army);
    setText(m_pTextOvernum, "mail_monster_over_num", report.survival);
    // The texts that follow their words (the time, the place) take their width from a pass of the layout: a row that
    // neither grew nor shrank has had none since its texts were filled.
    if (engine::Node* root = getRootNode())
        engine::layOut(root);
}

// Must add the same heights as updateUI() does through the panels, or the room for the row and its
// content differ. A report that cannot be read gets the base size, as updateUI() then removes both
// panels.
engine::Size CMailMonsterCell::getSize(unsigned row)
{
    MonsterBattleReport report;
    if (!loadReport(row, report))
        return m_baseSize;
    engine::Size size = m_baseSize;
    if (report.bFirstKill)
        size.height += m_firstKillSize.height;
    if (!report.bWin)
        size.height += m_hintSize.height;
    return size;
}

void CMailMonsterCell::onClickPosition()
{
    CMailUI::onMapFocus(m_x, m_y, 0);
}
