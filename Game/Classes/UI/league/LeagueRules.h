#pragma once

#include "base/NumberValue.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The rules of the league screens that need no widget.

/// Characters of a UTF-8 text; a byte that starts none counts as one.
size_t utf8Length(const std::string& text);

/// A new league's name as it is sent: without line breaks and, when it is UTF-8, without white space around it.
std::string normaliseNewLeagueName(std::string name);
/// 4 to 24 bytes, and no space at either end.
bool isValidNewLeagueName(const std::string& normalised);
/// A declaration may hold up to 300 characters.
inline constexpr size_t kMaxDeclarationLength = 300;

/// A new name for a league that exists, without line breaks: 4 to 20 characters within 29 bytes.
bool isValidLeagueRename(const std::string& withoutLineBreaks);
std::string withoutLineBreaks(std::string text);
/// Three ASCII characters.
bool isValidShortName(const std::string& text);

/// Whether the player may pay the cost, an attribute number and an amount.
bool canPay(const NumberValue& cost);

/// The least battle power one step up or down from `current`, from the table of lower limits and steps in file
/// order. The multiplier is taken within 1 to 10, and the result never falls below 0.
int64_t stepBattlePower(int64_t current, int multiplier, int64_t direction,
                        const std::vector<std::pair<int64_t, int64_t>>& steps);
/// What a typed least battle power means: separators and points dropped, then read as a decimal number as far as
/// it goes. A negative number is 0, and one past the range the largest.
int64_t parseBattlePower(const std::string& typed);

/// Whether the player's battle power meets a league's condition; 0 asks for none.
bool meetsBattlePower(int64_t playerPower, int64_t minBattlePower);
