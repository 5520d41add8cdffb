/*
 * Checks the readers for lists in text, bounded copies, local files, XML and ini files, above all
 * on input that is cut short, malformed or too deep. Files go to the writable directory and are
 * read back to see what was stored. Where a message matters, a log sink collects the lines; it
 * refers to a local vector, so it has to be taken out before the test ends.
 */
#include "Engine/core/Log.h"
#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "base/Ini.h"
#include "base/Tinyxml_loader.h"
#include "base/Utilities.h"
#include "base/ValueParsing.h"

#include <gmock/gmock.h>
#include <tinyxml.h>

namespace {

using engine::FileSystem;
using testing::ElementsAre;
using testing::HasSubstr;

std::string writable(const std::string& name)
{
    return FileSystem::instance().writableDir() + name;
}

TEST(ValueParsing, SkipsGroupsOfTheWrongSize)
{
    // The five elements present beforehand do not survive: the result replaces them.
    std::vector<NumberValue> pairs(5);
    convertSSStringToTypeValueVec("1,100;2;3,300;", pairs);
    EXPECT_THAT(pairs, ElementsAre(NumberValue{1, 100}, NumberValue{3, 300}));

    std::vector<IDValue> rewards;
    // Takes groups of three and drops the first number. The pair 4,5 is skipped, while an x inside
    // a full group counts as 0.
    convertSSStringToTypeValueWithType("1,2,3;4,5;6,x,8", rewards);
    EXPECT_THAT(rewards, ElementsAre(IDValue{2, 3}, IDValue{0, 8}));

    const auto document = Tinyxml_loader::LoadTiXmlCodumentOnData(R"(<Row list="5,,7"/>)");
    std::vector<int> numbers;
    // These calls append, so the numbers add up over all three; the missing attribute adds none,
    // and the gap in "5,,7" becomes 0.
    convertStringToValueVec("1,2;3", numbers);
    getVector(numbers, document->RootElement(), "list");
    getVector(numbers, document->RootElement(), "missing");
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 5, 0, 7));
}

TEST(ValueParsing, CutsStandardStrings)
{
    std::vector<std::string> pieces;
    SplitStr("a--b--", "--", pieces);
    EXPECT_THAT(pieces, ElementsAre("a", "b", ""));
    EXPECT_TRUE(SplitWithForm("at {12,34}", pieces));
    EXPECT_THAT(pieces, ElementsAre("12", "34"));
    // A refusal must also empty the pieces left over from the successful call before it.
    for (const char* bad : {"{12}", "{,3}", "{1,2,3}", "}1,2{", "{{1,2}", "1,2}", "{1,2"})
        EXPECT_FALSE(SplitWithForm(bad, pieces) || !pieces.empty()) << bad;

    const std::string_view noisy = "xx{a:{b:1}}yy}";
    const std::vector<char> bytes(noisy.begin(), noisy.end());
    std::string json;
    // Takes the text from the first brace to the one that closes it, and cuts it at the given
    // length, so the second call stops after three characters. The bytes have no terminating zero.
    TramsformJsonData(&bytes, json, 100);
    EXPECT_EQ(json, "{a:{b:1}}");
    TramsformJsonData(&bytes, json, 3);
    EXPECT_EQ(json, "{a:");
}

TEST(Utilities, BoundedCopiesReportTruncation)
{
    char out[4] = {};
    EXPECT_EQ(strcpy_s(out, 3, "abc"), -1);
    EXPECT_STREQ(out, "ab");
    EXPECT_EQ(strcpy_s(out, 4, "abc"), 0);
    EXPECT_EQ(memcpy_s(out, 4, "xy", 2), 0);
    // One byte fits, so '1' is copied and the failure reported; the remaining "yc" comes from the
    // earlier copies.
    EXPECT_EQ(memcpy_s(out, 1, "12", 2), -1);
    EXPECT_STREQ(out, "1yc");
}

TEST(Utilities, LocalFilesGrowByBoundedLines)
{
    saveLocalFile("trace", "n=%d", 1);
    saveLocalFile("trace", "%s", std::string(2000, 'x').c_str());
    // A line is cut to 1,023 characters before its line end is added.
    EXPECT_EQ(FileSystem::readFile(writable("trace")), "n=1\r\n" + std::string(1023, 'x') + "\r\n");
    deleteLocalFile("trace");
    EXPECT_FALSE(FileSystem::readFile(writable("trace")));
}

TEST(XmlLoader, TellsMissingFromBroken)
{
    EXPECT_FALSE(Tinyxml_loader::LoadTiXmlCodument("quiet.xml", false));
    EXPECT_FALSE(Tinyxml_loader::LoadTiXmlCodument("loud.xml", true));
    EXPECT_THAT(engine::MissingResources::take(), ElementsAre("file: loud.xml"));

    FileSystem::write(writable("tmp/cut.xml"), "<Root><Open");
    // The directories in the name are ignored: the file is looked for by its last part in tmp.
    const auto document = Tinyxml_loader::LoadTiXmlCodumentOnTmp("../any/cut.xml");
    ASSERT_TRUE(document);
    EXPECT_TRUE(document->Error());
}

std::string nested(int depth, std::string_view inside = "")
{
    std::string text;
    // The quoted > must not be taken for the end of the tag when depth is counted.
    for (int level = 0; level < depth; ++level)
        text += "<a x='>'>";
    text += inside;
    for (int level = 0; level < depth; ++level)
        text += "</a>";
    return text;
}

TEST(XmlLoader, RefusesElementsNestedTooDeeply)
{
    const int limit = Tinyxml_loader::kMaxDepth;
    // Empty elements, closed ones, comments and sections add no level.
    const std::string inside = "<b/><c>t</c><!-- <d> --><![CDATA[<e>]]>";
    // The elements inside sit one level below the nesting around them, so they fit at limit - 1
    // and are too deep at limit. Being closed again, they do not add up among themselves.
    for (const auto& [text, reads] : {std::pair{nested(limit), true},
                                      {nested(limit + 1), false},
                                      {nested(limit - 1, inside), true},
                                      {nested(limit, inside), false}}) {
        TiXmlDocument document;
        EXPECT_EQ(Tinyxml_loader::parse(document, text.c_str()), reads) << text.size();
        EXPECT_EQ(document.RootElement() != nullptr, reads) << text.size();
    }

    // Deep enough to overflow the stack, were it parsed by a reader that recursed without a limit: every way in
    // refuses it.
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const std::string deep = nested(200'000);
    // This way in returns a document marked with an error, whereas parse() returns false.
    const auto fromText = Tinyxml_loader::LoadTiXmlCodumentOnData(deep.c_str());
    ASSERT_TRUE(fromText);
    EXPECT_TRUE(fromText->Error());
    TiXmlDocument document;
    EXPECT_FALSE(Tinyxml_loader::parse(document, deep.c_str(), "deep.xml"));
    EXPECT_THAT(lines, ElementsAre(HasSubstr("xml could not be read: elements nested deeper"),
                                   HasSubstr("deep.xml could not be read: elements nested")));
    engine::setLogSink({});
}

TEST(XmlLoader, ATextCutWithinACharacterEndsWhereItIsCut)
{
    // Each text ends at its first zero: what follows in memory, here a well-formed rest, is no part of it.
    for (const char* cut : {"\xcb", "\xe2\x82", "\xf0\x9f\x98"}) {
        // The three texts hold one byte of a two-byte character, two of a three-byte one and three
        // of a four-byte one.
        SCOPED_TRACE(testing::PrintToString(cut));
        std::string memory = std::string("<a b='x") + cut;
        // Adds a real zero byte; appending the literal "\0" would add nothing.
        memory.append(1, '\0');
        memory += "' c='beyond'/>";
        TiXmlDocument document;
        EXPECT_FALSE(Tinyxml_loader::parse(document, memory.c_str()));
        const TiXmlElement* root = document.RootElement();
        // Either outcome will do, no root or a root without the attribute from beyond the zero.
        EXPECT_TRUE(root == nullptr || root->Attribute("c") == nullptr);
    }
    // A whole character at the end is read as it stands.
    TiXmlDocument whole;
    EXPECT_TRUE(Tinyxml_loader::parse(whole, "<a b='\xe2\x82\xac'/>"));
    ASSERT_NE(whole.RootElement(), nullptr);
    EXPECT_STREQ(whole.RootElement()->Attribute("b"), "\xe2\x82\xac");
}

TEST(XmlLoader, KeepsADamagedOwnFileAsideWithOneLine)
{
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(Tinyxml_loader::loadOwnFile(writable("absent.tmp")));

    for (const std::string& damaged : {nested(200'000), std::string("<Root><Open"), std::string("just text")}) {
        lines.clear();
        FileSystem::write(writable("own.tmp"), damaged);
        EXPECT_FALSE(Tinyxml_loader::loadOwnFile(writable("own.tmp")));
        // The damaged file has been moved away, which frees its name for a new one.
        EXPECT_FALSE(FileSystem::readFile(writable("own.tmp")));
        EXPECT_EQ(lines.size(), 1U);
    }
    // The lines are cleared in each round, so this is the third one. Every copy gets a name of its
    // own, and the first is still intact below.
    EXPECT_THAT(lines, ElementsAre(HasSubstr("kept as " + writable("own.tmp.damaged-3"))));
    EXPECT_EQ(FileSystem::readFile(writable("own.tmp.damaged")), nested(200'000));

    FileSystem::write(writable("own.tmp"), "<User><Item/></User>");
    const auto sound = Tinyxml_loader::loadOwnFile(writable("own.tmp"));
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->RootElement()->FirstChildElement("Item"));
    engine::setLogSink({});
}

Ini iniOf(std::string_view text)
{
    FileSystem::write(writable("test.ini"), text);
    return Ini(writable("test.ini").c_str());
}

TEST(Ini, LooksUpByKeyAndByLine)
{
    Ini ini = iniOf("[a]\r\nx=1;note\r\ny = two\r\n[b]\r\nx=3\r\nz=4");
    char out[8];
    // Spaces around the equals sign belong to the key and to the value.
    EXPECT_STREQ(ini.ReadText("a", "y ", out, sizeof out), " two");
    EXPECT_STREQ(ini.ReadText("a", "z", out, sizeof out, "none"), "none");
    EXPECT_EQ(ini.ReadInt("b", "x"), 3);
    // A number in place of a key picks the entry by its position in the section, counted from 0.
    EXPECT_EQ(ini.ReadInt("a", 0), 1);
    EXPECT_EQ(ini.ReadInt("a", 9), Ini::kMissingNumber);
    EXPECT_EQ(ini.ReadCaption("b", 1, out, sizeof out), "z");
    EXPECT_EQ(ini.GetContinueDataNum("a"), 5);
    EXPECT_EQ(ini.ReturnLineNum("b"), 3);
    EXPECT_STREQ(ini.ReadOneLine(2), "x=1;note\r");
    EXPECT_EQ(ini.ReadOneLine(6), nullptr);
}

TEST(Ini, WritesEachKeyIntoItsOwnSection)
{
    Ini ini = iniOf("[a]\r\nx=1;note\r\n\r\n[b]\r\nx=3\r\n");
    // The new value replaces the old one up to the semicolon, so the note stays.
    ini.Write("a", "x", 100);
    // A new key goes after the last entry of its section, ahead of the blank line, and not to the
    // end of the file.
    ini.Write("a", "y", "new");
    ini.Write("b", "y", 5);
    EXPECT_EQ(ini.GetData(), "[a]\r\nx=100;note\r\ny=new\r\n\r\n[b]\r\nx=3\r\ny=5\r\n");

    // Opening a missing file reports false but keeps the name, so the later Save() creates it.
    EXPECT_FALSE(ini.Open(writable("new.ini").c_str()));
    ini.Write("s", "k", "v");
    EXPECT_TRUE(ini.Save());
    EXPECT_EQ(FileSystem::readFile(writable("new.ini")), "\r\n[s]\r\nk=v");
}

} // namespace
