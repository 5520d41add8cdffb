/*
 * Turns entries of the league's event log into readable lines and lays them out as cells of the
 * log's list. getTextInfo looks up a formatter by the entry's kind; the formatter reads the
 * payload, fills the table's text and hands the result to LogOutput::show, which passes it to a
 * cell, to a plain TextInfo, or to both. For a cell this means initText for the words and the
 * size, then the tap action, then initLayout for the bubble. The sizes recorded in bindController
 * are the base for this, so binding has to come before initData. LeagueTimeCell is the simple row
 * that shows a time.
 */
#include "UI/league/LeagueMsgCell.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/LeagueScrollMsgUI.h"
#include "UI/league/member/LeagueMemberUI.h"
#include "UI/league/tech/CLeagueTechUI.h"
#include "base/Formatting.h"
#include "base/JsonDocument.h"
#include "base/JsonReader.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/league/CLeagueTechConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/CLanguageConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"

#include <map>

using namespace engine;

namespace {

/// What a formatter fills: the text and its style, for a cell and its tap, or for a line elsewhere.
struct LogOutput {
    // The callers here set one of these two: a cell to fill, or a text to hand back. A formatter
    // need not know which.
    LeagueMsgCell* cell = nullptr;
    TextInfo* out = nullptr;

    void show(const std::string& textId, const SSString& text, std::function<void()> tap = nullptr) const
    {
        // One text id picks the style here and the bubble in initLayout, so it must be the id
        // whose words were filled into text.
        TextInfo info = TextConfigManager::singleton()->getConfig(textId);
        info.text = text;
        if (cell) {
            cell->initText(info);
            // A line without a tap leaves the cell as initData reset it, so touching it does
            // nothing.
            if (tap)
                cell->setTapAction(std::move(tap));
            cell->initLayout(textId);
        }
        if (out)
            *out = info;
    }
};

using Formatter = void (*)(const LogOutput&, const std::string& payload);

/// Ids of league-NPC territories' holders are offset by this on the wire.
constexpr uint64_t kNpcLeagueBase = 1'000'000'000'000'000'000ULL;

// The values go to the table's text in the order given, so the order of arguments in each
// formatter is part of that text's format and must not be changed alone.
template <class... Values>
SSString filled(const std::string& textId, const Values&... values)
{
    return SSStringForUI(tableText(textId)).format(values...);
}

/// Walks the map to a tile of the player's own kingdom and closes the dialogs over it.
std::function<void()> mapTap(int x, int y)
{
    // Only the coordinates are captured. The map is looked up at the moment of the tap, as there
    // may be none then, and the dialogs are closed either way.
    return [x, y] {
        if (RurerevMap* map = RurerevMap::getInstance())
            map->focusFromUI(GetMainPlayer()->getServerId(), static_cast<float>(x), static_cast<float>(y), false);
        UIManager::singleton()->closeAllAutoCloseDialog(false);
    };
}

std::function<void()> dominionTap(int dominionId)
{
    const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(dominionId);
    return mapTap(dominion ? dominion->x : 0, dominion ? dominion->y : 0);
}

SSString dominionName(int dominionId)
{
    const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(dominionId);
    return dominion ? tableText(dominion->TID) : SSString();
}

/// The entry's values; a payload that is not JSON reads as an empty object.
struct Payload {
    explicit Payload(const std::string& text) : document(text) {}
    base::JsonReader root() const { return document.root(); }
    std::string str(std::string_view key) const { return root().getString(key); }
    int32_t num(std::string_view key) const { return root().getInt(key); }
    bool flag(std::string_view key) const { return root().getBool(key); }

    base::JsonDocument document;
};

void openMembers()
{
    LeagueMemberUI::showUI(false);
}

void openTechnology()
{
    CLeagueTechUI::showUI(false);
}

/// Kinds 3, 4: a city or resource point fought over; is_win true means the attacker won, which the first text says.
template <const char* Fail, const char* Victory>
void fightAtTile(const LogOutput& to, const std::string& text)
{
    const Payload p(text);
    // The chosen literal is turned into a temporary string, which the reference keeps alive to the
    // end of the function.
    const std::string& id = p.flag("is_win") ? Fail : Victory;
    to.show(id, filled(id, p.str("attacker_name"), p.str("name"), p.str("name")), mapTap(p.num("x"), p.num("y")));
}

/// Kinds 12, 15, 16: the same across kingdoms, with the attacker's kingdom first.
template <const char* Fail, const char* Victory, bool WithTap>
void fightAcross(const LogOutput& to, const std::string& text)
{
    const Payload p(text);
    const std::string& id = p.flag("is_win") ? Fail : Victory;
    const SSString line = filled(id, p.num("atk_server_id"), p.str("attacker_name"), p.str("name"), p.str("name"));
    // Kinds 15 and 16 come without a tap, so their cells do not react, while kind 12 leads to the
    // tile.
    to.show(id, line, WithTap ? mapTap(p.num("x"), p.num("y")) : nullptr);
}

void technology(const LogOutput& to, const Payload& p, const char* textId, bool withName)
{
    // The level is both half of the lookup key and a value in the text. A pair that the table
    // lacks leaves cell and output untouched.
    const TechInfo* tech = CLeagueTechConfig::singleton()->getTechInfo(p.num("science_id"), p.num("level"));
    if (!tech)
        return;
    const SSString name = tableText(tech->Tid);
    const SSString line =
        withName ? filled(textId, p.str("name"), name, p.num("level")) : filled(textId, name, p.num("level"));
    to.show(textId, line, openTechnology);
}

/// The name and league of a territory's attacker or defender, which for an NPC league come from its table.
void npcNames(const Payload& p, std::string& name, std::string* leagueName)
{
    // The names from the payload stand unless every step succeeds: the id is present, is not below
    // the base, and is known to the table.
    if (!p.root().has("npc_league_id"))
        return;
    const uint64_t id = p.root().getUInt64("npc_league_id");
    if (id < kNpcLeagueBase)
        return;
    // Taking off the offset gives the table's key: 1'000'000'000'000'000'007 becomes 7. The check
    // above keeps this unsigned subtraction from wrapping round.
    if (const auto* npc = CDominionNpcConfig::singleton()->getinfo(id - kNpcLeagueBase)) {
        name = tableText(npc->LeagueLeader).AsStdString();
        if (leagueName)
            *leagueName = tableText(npc->LeagueName).AsStdString();
    }
}

template <const char* Id, bool Npc>
void territoryWithLeague(const LogOutput& to, const std::string& text)
{
    const Payload p(text);
    std::string name = p.str("name");
    std::string leagueName = p.str("league_name");
    if (Npc)
        npcNames(p, name, &leagueName);
    const int dominion = p.num("dominion_id");
    to.show(Id, filled(Id, name, leagueName, dominionName(dominion)), dominionTap(dominion));
}

template <const char* Id, bool Npc>
void territoryNamed(const LogOutput& to, const std::string& text)
{
    const Payload p(text);
    std::string name = p.str("name");
    // This text is not given a league, so null is passed and only the name can be replaced.
    if (Npc)
        npcNames(p, name, nullptr);
    const int dominion = p.num("dominion_id");
    to.show(Id, filled(Id, name, dominionName(dominion)), dominionTap(dominion));
}

/// An office's name; the text id itself, unfilled, when the table lacks the office.
bool officeName(int dominionId, int officeId, SSString& out)
{
    // out is written only when the office is found, so callers check the result before using it.
    const DominionPlace* place = CDominionPlaceConfig::singleton()->getPlaceInfo(dominionId, officeId);
    if (place)
        out = tableText(place->TID);
    return place != nullptr;
}

template <const char* Id>
void officerPair(const LogOutput& to, const std::string& text)
{
    const Payload p(text);
    to.show(Id, filled(Id, p.str("operator"), p.str("other")));
}

template <const char* Id>
void officerAlone(const LogOutput& to, const std::string& text)
{
    const Payload p(text);
    to.show(Id, filled(Id, p.str("operator")));
}

template <const char* Id>
void officerOffice(const LogOutput& to, const std::string& text)
{
    const Payload p(text);
    SSString office;
    if (!officeName(p.num("dominion_id"), p.num("official_id"), office))
        return to.show(Id, tableText(Id));
    to.show(Id, filled(Id, p.str("operator"), p.str("other"), office));
}

template <const char* Id>
void officerMoved(const LogOutput& to, const std::string& text)
{
    const Payload p(text);
    SSString office;
    SSString former;
    // Both offices must be known; the ori_ keys describe the former one. The text takes the
    // operator, the former office, the other member and the new office, in that order.
    if (!officeName(p.num("dominion_id"), p.num("official_id"), office) ||
        !officeName(p.num("ori_dominion_id"), p.num("ori_official_id"), former))
        return to.show(Id, tableText(Id));
    to.show(Id, filled(Id, p.str("operator"), former, p.str("other"), office));
}

template <const char* Id>
void officerRank(const LogOutput& to, const std::string& text)
{
    const Payload p(text);
    const auto rank = static_cast<uint32_t>(p.num("level"));
    // The league manager's own name for the rank comes first; when that is empty, the name is
    // taken from the text table through the configuration.
    std::string title = LeagueDataManager::singleton()->getMemberLevelName(rankIndexOf(rank));
    if (title.empty())
        title = tableText(LeagueConfigManager::getLeaguePower2OfficeTid(rank)).AsStdString();
    to.show(Id, filled(Id, p.str("operator"), p.str("other"), title));
}

template <const char* Id>
void officerTerritory(const LogOutput& to, const std::string& text)
{
    const Payload p(text);
    const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(p.num("dominion_id"));
    if (!dominion)
        return to.show(Id, tableText(Id));
    to.show(Id, filled(Id, p.str("operator"), tableText(dominion->TID)));
}

// These are named arrays because a string literal cannot be a template argument, while an array
// with static storage can. Each formatter instance in the table below is tied to its texts that
// way.
constexpr char kCityFail[] = "guild_city_war_fail";
constexpr char kCityVictory[] = "guild_city_war_victory";
constexpr char kPointFail[] = "guild_resource_point_fail";
constexpr char kPointVictory[] = "guild_resource_point_victory";
constexpr char kConquerFail[] = "guild_conquer_city_war_fail";
constexpr char kConquerVictory[] = "guild_conquer_city_war_victory";
constexpr char kServiceFail[] = "guild_service_city_war_fail";
constexpr char kServiceVictory[] = "guild_service_city_war_victory";
constexpr char kServicePointFail[] = "guild_service_resource_point_fail";
constexpr char kServicePointVictory[] = "guild_service_resource_point_victory";
constexpr char kDominionAttack1[] = "guild_msg_dominionatk1";
constexpr char kDominionAttack2[] = "guild_msg_dominionatk2";
constexpr char kResourceDefence1[] = "guild_msg_resourcedef1";
constexpr char kResourceDefence2[] = "guild_msg_resourcedef2";
constexpr char kDominionAttack3[] = "guild_msg_dominionatk3";
constexpr char kDominionAttack4[] = "guild_msg_dominionatk4";
constexpr char kRecord1[] = "Guild_operation_record_1";
constexpr char kRecord2[] = "Guild_operation_record_2";
constexpr char kRecord3[] = "Guild_operation_record_3";
constexpr char kRecord4[] = "Guild_operation_record_4";
constexpr char kRecord5[] = "Guild_operation_record_5";
constexpr char kRecord6[] = "Guild_operation_record_6";
constexpr char kRecord7[] = "Guild_operation_record_7";
constexpr char kRecord8[] = "Guild_operation_record_8";
constexpr char kRecord11[] = "Guild_operation_record_11";
constexpr char kRecord12[] = "Guild_operation_record_12";
constexpr char kRecord13[] = "Guild_operation_record_13";
constexpr char kRecord15[] = "Guild_operation_record_15";
constexpr char kRecord17[] = "Guild_operation_record_17";

const std::map<LeagueLatestType, Formatter>& formatters()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::map<LeagueLatestType, Formatter> table = [] {
        // Kinds run from 0 to 16 and from 101 to 117. Kind 0 alone puts its payload into the text
        // as it stands; the others read it as JSON. A new kind needs a row here, since getTextInfo
        // refuses an entry without one.
        std::map<int, Formatter> byKind = {
            {0, [](const LogOutput& to,
                   const std::string& text) { to.show("guild_msg_guildnew", filled("guild_msg_guildnew", text)); }},
            {1,
             [](const LogOutput& to, const std::string& text) {
                 // The Payload lives only for this statement, which is enough because str returns
                 // a copy.
                 to.show("guild_msg_newmate", filled("guild_msg_newmate", Payload(text).str("name")), openMembers);
             }},
            {2,
             [](const LogOutput& to, const std::string& text) {
                 to.show("guild_msg_mateleave", filled("guild_msg_mateleave", Payload(text).str("name")), openMembers);
             }},
            {3, fightAtTile<kCityFail, kCityVictory>},
            {4, fightAtTile<kPointFail, kPointVictory>},
            {5, [](const LogOutput& to,
                   const std::string& text) { technology(to, Payload(text), "guild_msg_scien", false); }},
            {6, territoryWithLeague<kDominionAttack1, false>},
            {7, territoryWithLeague<kDominionAttack2, true>},
            {8, territoryNamed<kResourceDefence1, true>},
            {9, territoryNamed<kResourceDefence2, true>},
            {10, territoryNamed<kDominionAttack3, false>},
            {11, territoryNamed<kDominionAttack4, false>},
            {12, fightAcross<kConquerFail, kConquerVictory, true>},
            {13,
             [](const LogOutput& to, const std::string& text) {
                 const Payload p(text);
                 to.show("guild_msg_resource",
                         filled("guild_msg_resource", p.num("dominion_count"), p.num("wealth_count")));
             }},
            {14, [](const LogOutput& to,
                    const std::string& text) { technology(to, Payload(text), "guild_msg_scien1", true); }},
            {15, fightAcross<kServiceFail, kServiceVictory, false>},
            {16, fightAcross<kServicePointFail, kServicePointVictory, false>},
            {101, officerPair<kRecord1>},
            {102, officerPair<kRecord2>},
            {103, officerOffice<kRecord3>},
            {104, officerOffice<kRecord4>},
            {105, officerMoved<kRecord5>},
            {106, officerRank<kRecord6>},
            {107, officerRank<kRecord7>},
            {108, officerTerritory<kRecord8>},
            {109,
             [](const LogOutput& to, const std::string& text) {
                 const Payload p(text);
                 const int type = p.num("type");
                 // The numbers of type and text do not run in step: type 2 takes text 2, type 1
                 // takes text 3, and anything else takes text 1.
                 const char* mode = type == 2   ? "guild_type_show_text2"
                                    : type == 1 ? "guild_type_show_text3"
                                                : "guild_type_show_text1";
                 to.show("Guild_operation_record_9",
                         filled("Guild_operation_record_9", p.str("operator"), tableText(mode)));
             }},
            {110,
             [](const LogOutput& to, const std::string& text) {
                 const Payload p(text);
                 to.show("Guild_operation_record_10", filled("Guild_operation_record_10", p.str("operator"),
                                                             FormatThousandsSeparator(p.num("battle_value"))));
             }},
            {111, officerPair<kRecord11>},
            {112, officerPair<kRecord12>},
            {113, officerAlone<kRecord13>},
            {114,
             [](const LogOutput& to, const std::string& text) {
                 const Payload p(text);
                 const LanguageData* language =
                     CLanguageConfig::singleton()->getLanguageInfo(static_cast<E_LANGUAGE_TYPE>(p.num("language")));
                 if (!language)
                     return to.show("Guild_operation_record_14", tableText("Guild_operation_record_14"));
                 to.show("Guild_operation_record_14",
                         filled("Guild_operation_record_14", p.str("operator"), tableText(language->name)));
             }},
            {115, officerAlone<kRecord15>},
            {116,
             [](const LogOutput& to, const std::string& text) {
                 const Payload p(text);
                 to.show("Guild_operation_record_16",
                         filled("Guild_operation_record_16", p.str("operator"),
                                tableText(p.flag("flag") ? "open_shield_text" : "close_shield_text")));
             }},
            {117, officerTerritory<kRecord17>},
        };
        std::map<LeagueLatestType, Formatter> table;
        // The rows above use plain numbers; they become the enum here, so that a lookup by an
        // entry's type needs no cast.
        for (const auto& [kind, formatter] : byKind)
            table.emplace(static_cast<LeagueLatestType>(kind), formatter);
        return table;
    }();
    return table;
}

/// The room that the bubble leaves around the text.
constexpr float kFitMargin = 10;
constexpr float kWrapMargin = 70;
// Added to the height of each cell, even when the text is no taller than in the layout.
constexpr float kRowPadding = 5;

} // namespace

bool getTextInfo(const LeagueLatestInfo& entry, TextInfo* out, LeagueMsgCell* cell)
{
    const auto found = formatters().find(entry.type);
    if (found == formatters().end())
        return false;
    found->second(LogOutput{cell, out}, entry.content);
    return true;
}

LeagueMsgCell* LeagueMsgCell::createCell(const LeagueLatestInfo& entry)
{
    auto* cell = createFromFile<LeagueMsgCell>("ui/alliance_scrolling_1.csb");
    // An entry of unknown kind keeps this size, since initText, which sets a new one, is then not
    // reached.
    if (Node* root = cell->getRootNode())
        cell->setContentSize(root->getContentSize());
    cell->initData(entry);
    return cell;
}

void LeagueMsgCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextScrolling, "m_pTextScrolling");
    // The order matters: the index is the layout number that initLayout compares with, and index 3
    // is the bubble measured below for every kind.
    static constexpr const char* kBubbles[] = {"m_pImage_juse", "m_pImage_molvse", "m_pImage_hongse", "m_pImage_lvse"};
    for (size_t i = 0; i < m_bubbles.size(); ++i) {
        find(m_bubbles[i], kBubbles[i]);
        safeVisible(m_bubbles[i], false);
    }
    // The sizes are recorded before any text is set, because initText changes them and works out
    // each new size from these originals.
    if (m_pTextScrolling)
        m_textSize = m_pTextScrolling->getContentSize();
    if (m_bubbles[3])
        m_bubbleSize = m_bubbles[3]->getContentSize();
    if (Node* root = getRootNode())
        m_cellSize = root->getContentSize();
    onClick("Panel_1", [this] { onTapped(); });
}

void LeagueMsgCell::initData(const LeagueLatestInfo& entry)
{
    m_entryId = entry.id;
    // Cleared first, so that a formatter without a tap cannot leave an earlier one in force.
    m_tap = nullptr;
    getTextInfo(entry, nullptr, this);
}

void LeagueMsgCell::initText(const TextInfo& text)
{
    if (!m_pTextScrolling)
        return;
    const float bubble = m_bubbleSize.width;
    // A zero area lifts the wrapping, so the text is first measured at its natural width.
    m_pTextScrolling->setTextAreaSize({0, 0});
    setStyledText(m_pTextScrolling, text, text.text);
    Size natural = m_pTextScrolling->getRenderedSize();
    int widthChange = 0;
    // With a bubble 400 wide, a text of 300 is below the limit of 390, and the cell narrows by
    // 100. A text of 395 is not, so it wraps at 330 and the cell keeps its width. Anything
    // narrower than 10 counts as 10.
    if (natural.width < bubble - kFitMargin) {
        natural.width = std::max(natural.width, kFitMargin);
        widthChange = static_cast<int>(natural.width - bubble);
    } else {
        m_pTextScrolling->setTextAreaSize({bubble - kWrapMargin, 0});
        setStyledText(m_pTextScrolling, text, text.text);
        natural = m_pTextScrolling->getRenderedSize();
    }
    m_pTextScrolling->setContentSize(natural);
    // The height only grows: a text of 30 in the layout and 75 when rendered adds 45 plus the
    // padding of 5, while a shorter one adds just the 5.
    const int heightChange = static_cast<int>(natural.height - m_textSize.height);
    const float grow = static_cast<float>(heightChange < 0 ? 0 : heightChange) + kRowPadding;
    // Starts from the layout's size, not the current one, so a second call does not add to the
    // first.
    const Size size{m_cellSize.width + static_cast<float>(widthChange), m_cellSize.height + grow};
    if (Node* root = getRootNode()) {
        root->setContentSize(size);
        layOut(root);
    }
    setContentSize(size);
}

void LeagueMsgCell::initLayout(const std::string& textId)
{
    // One bubble shows for a number within the array; any other number hides them all.
    const int layout = LeagueConfigManager::singleton()->getLayId(textId);
    for (size_t i = 0; i < m_bubbles.size(); ++i)
        safeVisible(m_bubbles[i], static_cast<int>(i) == layout);
}

void LeagueMsgCell::onTapped()
{
    if (!m_tap)
        return;
    // The call may close the dialog that holds this cell, as the one from mapTap can, and destroy
    // m_tap with it, so a copy is run and no member is used afterwards.
    const std::function<void()> tap = m_tap;
    tap();
    LeagueScrollMsgUI::closeUI(false);
}

LeagueTimeCell* LeagueTimeCell::createCell(uint64_t time)
{
    auto* cell = createFromFile<LeagueTimeCell>("ui/alliance_scrolling_2.csb");
    if (Node* root = cell->getRootNode())
        cell->setContentSize(root->getContentSize());
    cell->initTime(time);
    return cell;
}

void LeagueTimeCell::initTime(uint64_t time)
{
    // The formatted time goes in as a value of the guild_main_time text, so any wording around it
    // comes from the table.
    setText(finder().get<Text>("m_pTextTime"), "guild_main_time", FormateDateMin(static_cast<int64_t>(time)));
}
