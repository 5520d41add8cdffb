/*
 * Shows the league's settings as a list whose rows swap between a collapsed cell and an editor at
 * the same position. initControls drops the rows the player's rank forbids, then wires the others;
 * a first tap builds the editor, and from then on the hidden holder keeps whichever of the two is
 * out of the list. The recruitment, language and protection editors call LeagueDataManager on each
 * tap; declaration, name and short name wait for their button and check the text first. Pending
 * changes go out in the destructor, unless the player left the league or the game reloaded.
 */
#include "UI/league/LeagueInfoChangeUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/LeagueInfoChangeCellDominionColor.h"
#include "UI/league/LeagueInfoChangeCellJoinExamination.h"
#include "UI/league/LeagueRules.h"
#include "UI/role/CLanguagCell.h"
#include "app/text/CKeyWords.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/CLanguageConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"

using namespace engine;

namespace {

// Ties a collapsed cell in the layout to the factory of its editor and to the permission that
// decides whether the row stays.
struct Row {
    const char* cell;
    const char* caption;
    LeagueInfoChangeUI::CreateCell create;
    ELeagueQualityType permission;
};

// Built on the first call and shared after that. The index of a row here is also its index in
// m_cells, but not its position in the list, which shifts when rows are dropped. Two rows ask for
// the same permission, SetRecruitment, so recruitment and the conditions of joining show or vanish
// together.
const std::vector<Row>& rows()
{
    static const std::vector<Row> table = {
        {"m_pCell_decl", "m_pCellText_decl", LeagueInfoChangeCell::create<LeagueInfoChangeCellDeclaration>,
         ELeagueQualityType::EditDeclaration},
        {"m_pCell_recruit", "m_pCellText_recruit", LeagueInfoChangeCell::create<LeagueInfoChangeCellRecruit>,
         ELeagueQualityType::SetRecruitment},
        {"m_pCell_guildName", "m_pCellText_guildName", LeagueInfoChangeCell::create<LeagueInfoChangeCellGuildName>,
         ELeagueQualityType::ChangeName},
        {"m_pCell_abbr", "m_pCellText_abbr", LeagueInfoChangeCell::create<LeagueInfoChangeCellAbbreviation>,
         ELeagueQualityType::ChangeShortName},
        {"m_pCell_lang", "m_pCellText_lang", LeagueInfoChangeCell::create<LeagueInfoChangeCellGuildLanguage>,
         ELeagueQualityType::ChangeLanguage},
        {"m_pCell_official", "m_pCellText_permissions", LeagueInfoChangeCell::create<LeagueInfoChangeCellProtectEnable>,
         ELeagueQualityType::ShieldDominion},
        {"m_pCell_color", "m_pCellText_color", LeagueInfoChangeCell::create<LeagueInfoChangeCellDominionColor>,
         ELeagueQualityType::ChangeColor},
        {"m_pCell_exam", "m_pCellText_exam", LeagueInfoChangeCell::create<LeagueInfoChangeCellJoinExamination>,
         ELeagueQualityType::SetRecruitment},
    };
    return table;
}

bool permitted(ELeagueQualityType permission, uint32_t rank)
{
    return LeagueConfigManager::singleton()->checkPower(permission, rank);
}

/// The cost of a rename, or the red form of it when the player cannot pay.
void showCost(Text* label, const NumberValue& cost)
{
    showPriceText(label, static_cast<AttributeNumber>(cost.first), cost.second, "", "guild_flag_btn_ok_cost_red");
}

const GoldAsk kLeagueChangeShort{
    "league info: short of its price",
    {.textId = "guild_create_insufficent_money", .askWhenFree = true, .layoutTitleWithPrice = true}};

// Callers come here only after canPay has refused, and return at once: the action is empty,
// nothing is sent, and the text the player typed stays in the field.
void showCannotPay(const NumberValue& cost)
{
    askToSpendGold(kLeagueChangeShort, {.gold = cost.second}, [] {});
}

const SLeagueInfo& ownLeague()
{
    return LeagueDataManager::singleton()->getLeagueInfo();
}

} // namespace

LeagueInfoChangeUI::LeagueInfoChangeUI() = default;

// The body runs before m_holder and the base class are torn down, so editors parked in the holder
// can still be called. Slots in m_editors are null for rows that were never opened.
LeagueInfoChangeUI::~LeagueInfoChangeUI()
{
    LeagueDataManager::singleton()->unregisterListener(this);
    if (!m_dropPending)
        for (LeagueInfoChangeCell* editor : m_editors)
            if (editor)
                editor->sendPending();
}

void LeagueInfoChangeUI::OnGameReloaded()
{
    // The league is read again from the server; what was changed here before is not to be sent over it.
    m_dropPending = true;
    IUniqueDialog::OnGameReloaded();
}

// Pushes an entry for each row even when the layout lacks the cell, so that m_cells[i] keeps
// matching rows()[i]; a missing cell is a null that initControls skips.
void LeagueInfoChangeUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find.get<Text>("m_pTextTitle");
    find(m_pListView, "m_pListView");
    for (const Row& row : rows()) {
        find.get<Text>(row.caption);
        m_cells.push_back(find.get<Widget>(row.cell));
    }
}

void LeagueInfoChangeUI::initControls()
{
    m_holder = create<Node>();
    m_holder->setVisible(false);
    addChild(m_holder.get());

    const LeagueDataManager& manager = *LeagueDataManager::singleton();
    const SLeagueMemberSynInfo* me = manager.getMember(static_cast<uint64_t>(GetMainPlayer()->getJovID()));
    if (!me || !m_pListView)
        return;
    const uint32_t rank = me->rank;
    for (size_t i = 0; i < rows().size(); ++i)
        if (m_cells[i] && !permitted(rows()[i].permission, rank))
            m_pListView->removeItem(m_pListView->getIndex(m_cells[i]));
    // A second loop, because positions are final only once the forbidden rows are gone. If the row
    // at 1 is dropped, one that was at 4 ends up at 3, and a handler wired too early would carry
    // the wrong index.
    for (size_t i = 0; i < rows().size(); ++i) {
        Widget* cell = m_cells[i];
        if (!cell || !permitted(rows()[i].permission, rank))
            continue;
        const int position = m_pListView->getIndex(cell);
        // The position is fixed in the handler. That holds because opening and shrinking take one
        // item out and put one back at the same index, so no other row moves.
        cell->onClick([this, cell, position, create = rows()[i].create] { onCellClicked(cell, position, create); });
    }
    LeagueDataManager::singleton()->registerListener(this, [this](LeagueDataManager::eEvent event, const auto&) {
        if (event == LeagueDataManager::eEvent::Left) {
            m_dropPending = true;
            close();
        }
    });
}

// Puts the editor where the collapsed cell was. m_editors is indexed by list position: opening
// position 4 first grows it to five slots. The editor is made once and reused, so its fields keep
// what was typed before it was shrunk.
void LeagueInfoChangeUI::onCellClicked(Widget*, int position, const CreateCell& create)
{
    if (!m_pListView || position < 0)
        return;
    if (m_editors.size() < static_cast<size_t>(position) + 1)
        m_editors.resize(static_cast<size_t>(position) + 1, nullptr);
    auto* collapsed = m_pListView->getItem<Widget>(position);
    if (!collapsed)
        return;
    LeagueInfoChangeCell*& editor = m_editors[static_cast<size_t>(position)];
    if (!editor)
        editor = create(m_pListView, m_holder.get(), collapsed);
    // Taking the cell out of the list may drop the last reference to it; this one keeps it alive
    // until the holder has it.
    const Ref<Node> keepCollapsed(collapsed);
    m_pListView->removeItem(position);
    m_holder->addChild(collapsed);
    const Ref<Node> keepEditor(editor);
    // On a second opening the editor still sits in the holder and has to leave it before it can
    // become a list item.
    if (editor->getParent())
        editor->removeFromParent(false);
    m_pListView->insertItem(editor, position);
    m_pListView->requestDoLayout();
}

void LeagueInfoChangeCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    if (auto* title = find.get<Text>("m_pTextTitle"))
        runShowLongTextAction(title);
    onClick("m_pBtnShrink", [this] { onShrink(); });
    bindCellCtrl(find, onClick);
}

// The reverse of onCellClicked. The position is looked up afresh, and a negative one means the
// editor is not in the list, so there is nothing to fold.
void LeagueInfoChangeCell::onShrink()
{
    if (!m_list || !m_collapsed)
        return;
    const int position = m_list->getIndex(this);
    if (position < 0)
        return;
    const Ref<Node> keep(this);
    m_list->removeItem(position);
    m_holder->addChild(this);
    const Ref<Node> keepCollapsed(m_collapsed);
    m_collapsed->removeFromParent(false);
    m_list->insertItem(m_collapsed, position);
    m_list->requestDoLayout();
}

// The field is filled before its callback is set, so the count is brought up to date by the
// explicit call after it. The limit is tested on saving; a text over it brings a tip and stays in
// the field.
void LeagueInfoChangeCellDeclaration::bindCellCtrl(const Finder& find, const BindByName& onClick)
{
    find.get<Text>("m_pTextEdit");
    find.get<Text>("m_pTextSave");
    find(m_remaining, "m_pTextLimitation");
    find(m_field, "m_pTextFieldEdit");
    if (m_field) {
        m_field->setString(ownLeague().declaration);
        m_field->setEventCallback([this](TextField*, TextField::Event event) {
            if (event == TextField::Event::Insert || event == TextField::Event::Delete)
                showRemaining();
        });
    }
    showRemaining();
    onClick("m_pButtonSave", [this] {
        const std::string text = m_field ? m_field->getString() : std::string();
        if (utf8Length(text) <= kMaxDeclarationLength)
            LeagueDataManager::singleton()->reqSendDeclaration(text);
        else
            CSystemTip::showTid("msg_guildinfo_declaration_fail");
    });
}

void LeagueInfoChangeCellDeclaration::showRemaining()
{
    if (!m_remaining || !TextConfigManager::singleton()->tryGetConfig(ownTextId(m_remaining).view()))
        return;
    // Clamped because the lengths are unsigned: a text two characters over the limit shows 0,
    // where the plain subtraction would wrap to a huge number.
    const size_t length = m_field ? utf8Length(m_field->getString()) : 0;
    fillText(m_remaining, length >= kMaxDeclarationLength ? 0 : kMaxDeclarationLength - length);
}

void LeagueInfoChangeCellRecruit::bindCellCtrl(const Finder& find, const BindByName& onClick)
{
    for (const char* caption : {"m_pTextDesc", "m_pTextButtonOn", "m_pTextButtonOff"})
        find.get<Text>(caption);
    find(m_on, "m_pButtonOn");
    find(m_off, "m_pButtonOff");
    // Each button stands for the current state and a tap flips it: m_pButtonOn shows while
    // autoEnter is set, and tapping it turns autoEnter off.
    onClick("m_pButtonOn", [this] {
        LeagueDataManager::singleton()->setLeagueAutoEnter(false);
        showState();
    });
    onClick("m_pButtonOff", [this] {
        LeagueDataManager::singleton()->setLeagueAutoEnter(true);
        showState();
    });
    showState();
}

void LeagueInfoChangeCellRecruit::showState()
{
    const bool autoEnter = ownLeague().autoEnter != 0;
    safeVisible(m_on, autoEnter);
    safeVisible(m_off, !autoEnter);
}

namespace {

/// Binds a rename field with its hint, which shows while the field is empty.
void bindRenameField(TextField* field, Text* hint, bool filtered)
{
    if (!field)
        return;
    field->setEventCallback([hint, filtered](TextField* sender, TextField::Event event) {
        if (filtered) {
            // Written back only when the filter changed something. This precedes the hint test, so
            // a text that the filter empties brings the hint back on the same event.
            const std::string clean = CKeyWords::singleton()->filtrateKeywords(sender->getString().c_str());
            if (clean != sender->getString())
                sender->setString(clean);
        }
        if (event == TextField::Event::Insert || event == TextField::Event::Delete)
            safeVisible(hint, sender->getString().empty());
    });
}

} // namespace

void LeagueInfoChangeCellGuildName::bindCellCtrl(const Finder& find, const BindByName& onClick)
{
    find(m_hint, "m_pTextDesc1");
    find.get<Text>("m_pTextDesc2");
    find.get<Text>("m_pButtonText");
    showCost(find.get<Text>("m_pTextGuildnamenum"),
             *LeagueConfigManager::singleton()->changeCost(ELeagueQualityType::ChangeName));
    find(m_field, "m_pTextFieldEdit");
    bindRenameField(m_field, m_hint, true);
    onClick("m_pButton", [this] { save(); });
}

// Line breaks are stripped before the name is validated, and the cost is tested last. Only when
// both checks pass is the request sent and the field emptied.
void LeagueInfoChangeCellGuildName::save()
{
    const std::string name = withoutLineBreaks(m_field ? m_field->getString() : std::string());
    if (!isValidLeagueRename(name)) {
        CSystemTip::showTid("msg_guildinfo_guildname_fail");
        return;
    }
    const NumberValue& cost = *LeagueConfigManager::singleton()->changeCost(ELeagueQualityType::ChangeName);
    if (!canPay(cost))
        return showCannotPay(cost);
    LeagueDataManager::singleton()->reqRename(name);
    m_field->setString("");
}

void LeagueInfoChangeCellAbbreviation::bindCellCtrl(const Finder& find, const BindByName& onClick)
{
    find(m_hint, "m_pTextDesc1");
    find.get<Text>("m_pTextDesc2");
    find.get<Text>("m_pTextBtn");
    showCost(find.get<Text>("m_pTextAbbrevianum"),
             *LeagueConfigManager::singleton()->changeCost(ELeagueQualityType::ChangeShortName));
    find(m_field, "m_pTextFieldEdit");
    bindRenameField(m_field, m_hint, false);
    onClick("m_pButtonAbbr", [this] { save(); });
}

// Same order of checks as for the league name, but the text is taken as typed, line breaks
// included, and left to isValidShortName to judge.
void LeagueInfoChangeCellAbbreviation::save()
{
    const std::string text = m_field ? m_field->getString() : std::string();
    if (!isValidShortName(text)) {
        CSystemTip::showTid("msg_guildinfo_abbreviation_fail");
        return;
    }
    const NumberValue& cost = *LeagueConfigManager::singleton()->changeCost(ELeagueQualityType::ChangeShortName);
    if (!canPay(cost))
        return showCannotPay(cost);
    LeagueDataManager::singleton()->reqRenameShortName(text);
    m_field->setString("");
}

void LeagueInfoChangeCellGuildLanguage::bindCellCtrl(const Finder& find, const BindByName&)
{
    find.get<Text>("m_pTextDesc");
    auto* list = find.get<ListView>("ListView_2");
    if (!list)
        return;
    list->removeAllItems();
    const auto language = static_cast<int>(ownLeague().language);
    float height = 0;
    int index = 0;
    for (const auto& [type, row] : CLanguageConfig::singleton()->getAllData()) {
        const bool selected = static_cast<int>(type) == language;
        CLanguagCell* cell = CLanguagCell::create();
        cell->initUI(index++, &row, selected, !selected);
        cell->setBtnEvent([this, chosen = static_cast<int>(type)](const LanguageData*) { choose(chosen); });
        m_rows[static_cast<int>(type)] = cell;
        list->pushBackItem(cell);
        height += cell->getContentSize().height;
    }
    // The height counts the rows just added: with a root of 100 and six rows of 40 the editor is
    // set to 340, at the root's width.
    if (Node* root = getRootNode()) {
        setContentSize({root->getContentSize().width, root->getContentSize().height + height});
        layoutUI();
    }
}

void LeagueInfoChangeCellGuildLanguage::choose(int language)
{
    LeagueDataManager::singleton()->setLanguage(language);
    int index = 0;
    for (const auto& [type, cell] : m_rows) {
        const bool selected = type == language;
        cell->initUI(index++, nullptr, selected, !selected);
    }
}

void LeagueInfoChangeCellProtectEnable::bindCellCtrl(const Finder& find, const BindByName&)
{
    find.get<Text>("m_pTextDesc_1");
    find.get<Text>("m_pTextDesc_2");
    find(m_on, "m_pCheckBox0");
    find(m_off, "m_pCheckBox1");
    const bool protect = ownLeague().protectPermission != 0;
    if (m_on) {
        m_on->setSelected(protect);
        m_on->onClick([this] { onClick(m_on); });
    }
    if (m_off) {
        m_off->setSelected(!protect);
        m_off->onClick([this] { onClick(m_off); });
    }
}

// Makes the two boxes act as a pair with one choice. Tapping the box that is already selected
// clears it here and its own toggle sets it again, so it cannot be switched off by itself.
void LeagueInfoChangeCellProtectEnable::onClick(CheckBox* box)
{
    // The box toggles itself after this, which leaves the tapped one selected.
    if (m_on)
        m_on->setSelected(false);
    if (m_off)
        m_off->setSelected(false);
    LeagueDataManager::singleton()->setProtectPermission(box == m_on);
}
