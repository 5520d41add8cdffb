#pragma once

#include "base/NumberValue.h"
#include "config/TableReader.h"
#include "config/item/RewardThing64.h"

#include <string>
#include <vector>

// The less common ways in which a table writes a list into one attribute.

/// "1,100;3,50" as ids with values.
std::vector<IDValue> readIdValues(TableRow row, const char* name);

/// "kind,id,value;...": the id and value of every group of exactly three numbers.
std::vector<IDValue> readRewardTriples(TableRow row, const char* name);

/// "kind,id,amount;...": every group of at least three numbers, with a 64-bit amount.
std::vector<RewardThing64> readRewardThings(TableRow row, const char* name);

/// "1,2;3": the numbers of all groups in one list.
std::vector<int> readFlattened(TableRow row, const char* name);

/// The first two of at least two numbers; with fewer, `out` stays and the result is false.
bool readLeadingPair(TableRow row, const char* name, NumberValue& out, char separator = ',');

/// The first two numbers, with 0 for a missing one.
NumberValue readPaddedPair(TableRow row, const char* name, char separator = ',');

/// The ','-separated texts with the empty ones, so never an empty list.
std::vector<std::string> readAllTexts(TableRow row, const char* name);

/// The ','-separated texts without the empty ones.
std::vector<std::string> readFilledTexts(TableRow row, const char* name);

/// The texts of every group, for lists that hold more than 32-bit integers.
std::vector<std::vector<std::string>> readTextGroups(TableRow row, const char* name, char between = ';',
                                                     char within = ',');

/// The leading number of a piece of such a list; 0 when there is none.
int toInt(const std::string& piece);
int64_t toInt64(const std::string& piece);
double toDouble(const std::string& piece);

template <class T>
void appendAll(std::vector<T>& list, const std::vector<T>& more)
{
    list.insert(list.end(), more.begin(), more.end());
}
