/*
 * Implements BattleEnv's text parsers, which the table readers share. Two templates do the list
 * work: one for comma-separated numbers, one for semicolon-separated pairs; the public functions
 * choose the number type or convert the result. Both templates append to the output without
 * clearing it.
 */
#include "battle/tables/BattleEnv.h"
#include "battle/tables/SimpleTokenParser.h"

namespace battle {
namespace {

// Numbers are pushed as they are read, so if the second element of three is bad, the call fails
// but the first stays in the output. A caller that ignores the result can still use that part.
template <typename Number>
bool parseList(const char* text, std::vector<Number>& out)
{
    SimpleTokenParser parser;
    if (!parser.parse(text, ',')) {
        return false;
    }
    for (size_t i = 0; i < parser.getElementCount(); ++i) {
        Number number = 0;
        if (!parser.getElement(i, number)) {
            return false;
        }
        out.push_back(number);
    }
    return true;
}

template <typename Number>
bool parsePairs(const char* text, std::vector<std::pair<Number, Number>>& out)
{
    // Null is an error here, so readers of optional attributes test for it before calling.
    if (text == nullptr) {
        return false;
    }
    std::vector<std::string> groups;
    splitString(text, ';', groups);
    for (const std::string& group : groups) {
        std::pair<Number, Number> pair;
        // For "1,2;3,4" this runs twice and yields the pairs (1, 2) and (3, 4).
        if (!parseNumbers(group.c_str(), pair.first, pair.second)) {
            return false;
        }
        out.push_back(pair);
    }
    return true;
}

} // namespace

bool BattleEnv::parseValue(const std::string& text, std::vector<int32_t>& out)
{
    return parseList(text.c_str(), out);
}

bool BattleEnv::parseStringToUintVec(const char* text, IdList& out)
{
    return parseList(text, out);
}

bool BattleEnv::parseString(const char* text, IntPairs& out)
{
    return parsePairs(text, out);
}

bool BattleEnv::parseString(const char* text, UintPairs& out)
{
    return parsePairs(text, out);
}

bool BattleEnv::parseString(const std::string& text, IntPairs& out)
{
    return parsePairs(text.c_str(), out);
}

bool BattleEnv::parseAttackAi(const char* text, AttackAi& out)
{
    // The type is read as a plain number and converted afterwards, so a failed parse leaves the
    // old type in place.
    uint32_t type = 0;
    if (!parseNumbers(text, type, out.count)) {
        return false;
    }
    out.type = static_cast<HeroArmyAttackAiType>(type);
    return true;
}

bool BattleEnv::parseAtkOrder(const char* text, AttackOrder& out)
{
    return parseNumbers(text, out.mask, out.count);
}

bool BattleEnv::parseFairy(const char* text, FairyAmount& out)
{
    return parseNumbers(text, out.first, out.second);
}

bool BattleEnv::parseIdAndAmountString(const char* text,
                                       std::vector<ArmySkillConfigInfo::ArmySkillLevelInfo::UpgradeResource>& out)
{
    // Parsing into a temporary list means the output gains either all the resources or none,
    // unlike the pair parsers themselves.
    UintPairs pairs;
    if (!parseString(text, pairs)) {
        return false;
    }
    for (const auto& [id, amount] : pairs) {
        out.push_back({id, amount});
    }
    return true;
}

} // namespace battle
