/*
 * Checks how JSON text fills records that describe themselves through a load() method. loadJson()
 * passes a reader to the record, which asks for each field by name; nested records and lists are
 * filled through their own load(). Values of another kind are converted, read as empty or refused,
 * and a refusal leaves the whole record untouched.
 */
#include "base/JsonDocument.h"

#include <gtest/gtest.h>

namespace {

struct Reward {
    int32_t key = 0;
    int64_t value = 0;

    void load(base::JsonReader& reader)
    {
        reader.read("key", key);
        reader.read("value", value);
    }
};

struct Report {
    std::string name;
    bool victory = false;
    int16_t level = 0;
    uint8_t head = 0;
    uint32_t amount = 0;
    uint64_t account = 0;
    Reward best;
    std::vector<Reward> rewards;
    std::vector<uint32_t> ids;

    void load(base::JsonReader& reader)
    {
        reader.read("name", name);
        reader.read("victory", victory);
        reader.read("level", level);
        reader.read("head", head);
        reader.read("amount", amount);
        reader.read("account", account);
        reader.read("best", best);
        reader.readObject("rewards", rewards);
        reader.readObject("ids", ids);
    }
};

TEST(JsonReader, ConvertsAndCutsToTheFieldWidth)
{
    Report report;
    // Values wider than a small field keep their low bits: 70000 - 65536 is 4464 and 300 - 256 is
    // 44. A fraction is cut off, true becomes 1, and a null in a list still yields an element,
    // with default values.
    ASSERT_TRUE(base::loadJson(R"({"name": 42, "victory": 1, "level": 70000, "head": 300, "amount": 7.9,
        "account": 18446744073709551615, "best": {"key": true}, "ids": [3, 1],
        "rewards": [{"key": -1, "value": 5000000000}, null]})",
                               report));
    EXPECT_EQ(report.name, "42");
    EXPECT_TRUE(report.victory);
    EXPECT_EQ(report.level, 4464);
    EXPECT_EQ(report.head, 44);
    EXPECT_EQ(report.amount, 7u);
    EXPECT_EQ(report.account, UINT64_MAX);
    EXPECT_EQ(report.best.key, 1);
    EXPECT_EQ(report.ids, (std::vector<uint32_t>{3, 1}));
    ASSERT_EQ(report.rewards.size(), 2u);
    EXPECT_EQ(report.rewards[0].value, 5000000000);
    EXPECT_EQ(report.rewards[1].key, 0);
}

TEST(JsonReader, WhatIsMissingReadsAsEmpty)
{
    for (const char* text : {"{}", "null", R"({"name": null, "best": null, "rewards": "none", "ids": {}})"}) {
        Report report;
        // Old contents show that a missing field is cleared, not left alone.
        report.name = "old";
        report.ids = {1};
        ASSERT_TRUE(base::loadJson(text, report)) << text;
        EXPECT_EQ(report.name, "");
        EXPECT_TRUE(report.rewards.empty() && report.ids.empty());
    }
}

TEST(JsonReader, RefusesABodyThatDoesNotFitAndLeavesTheRecordAlone)
{
    // Unlike the 16-bit and 8-bit fields, a 32-bit field refuses a number out of its range. An
    // empty object passed for a list above, but one with content does not. The last body is nested
    // 5,000 levels deep and has to be refused without exhausting the stack.
    const std::string bodies[] = {"",
                                  R"({"name": "cut)",
                                  "[1]",
                                  "7",
                                  R"({"amount": "5"})",
                                  R"({"amount": -1})",
                                  R"({"amount": 4294967296})",
                                  R"({"name": []})",
                                  R"({"best": 3})",
                                  R"({"rewards": [3]})",
                                  R"({"ids": {"a": 1}})",
                                  std::string(5000, '[')};
    for (const std::string& text : bodies) {
        Report report;
        report.name = "old";
        EXPECT_FALSE(base::loadJson(text, report)) << text.substr(0, 40);
        // Most of these bodies have no name, which would read as empty; the old one survives
        // because nothing is stored unless the whole body fits.
        EXPECT_EQ(report.name, "old");
    }
}

TEST(JsonReader, AccessorsAreSafeOnAnyShape)
{
    const base::JsonDocument document(R"({"list": [{"id": 4}], "text": "x", "nothing": null})");
    const base::JsonReader root = document.root();
    EXPECT_EQ(root.member("list").element(0).getInt("id"), 4);
    // Element 9 does not exist, yet the chain goes on through empty readers down to an empty
    // string.
    EXPECT_EQ(root.member("list").element(9).member("deep").getString("er"), "");
    EXPECT_TRUE(root.has("nothing"));
    EXPECT_FALSE(root.member("list").has("id"));
    EXPECT_FALSE(document.hasMismatch());

    // A value of the wrong kind gives 0 and marks the document, while the absent members and
    // elements above left no mark.
    EXPECT_EQ(root.getInt("text"), 0);
    EXPECT_TRUE(document.hasMismatch());
}

} // namespace
