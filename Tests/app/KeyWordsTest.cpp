/*
 * Checks which parts of a text CKeyWords masks for a given word list.
 */
#include "app/text/CKeyWords.h"

#include "Tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyWords, MasksWordsAndSplitPatterns)
{
    TestFiles::putAsset(
        "resource/xml/Illegality.xml",
        R"(<Words><X X="abc"/><X X="ab"/><X X="cat"/><X X="坏"/><X X="fa%ke"/><X X="%z"/><X/></Words>)");
    // One star stands for one byte, so 坏 gives three. ab wins over the longer abc, line breaks are
    // dropped before matching, and case counts. The parts of fa%ke are masked only in that order,
    // with just the nearest fa before ke.
    const std::pair<const char*, const char*> cases[] = {
        {"abcd", "**cd"}, {"concatenate", "con***enate"}, {"Cat z", "Cat z"},       {"很坏", "很***"},
        {"a\r\nb", "**"}, {"fa-x-ke ke", "**-x-** **"},   {"fa fa ke", "fa ** **"}, {"ke fa", "ke fa"},
        {nullptr, ""},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(CKeyWords::singleton()->filtrateKeywords(text), masked);
}

TEST(KeyWords, AnOverLongEntryCutsTheList)
{
    // Reading stops at the long entry and reports failure, yet the word before it stays in use.
    TestFiles::putAsset("words.xml", R"(<W><X X="one"/><X X=")" + std::string(128, 'x') + R"("/><X X="two"/></W>)");
    CKeyWords filter;
    EXPECT_FALSE(filter.readFile("words.xml"));
    EXPECT_EQ(filter.filtrateKeywords("one two"), "*** two");
}

} // namespace
