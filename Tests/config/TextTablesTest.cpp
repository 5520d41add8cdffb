/*
 * Checks the path from XML text files to what the player reads: number formatting, placeholder
 * filling, text styles, language switching, and the language, URL and mail tables built on them.
 * Tests put their files in place before they build a table, because building a TextConfigManager
 * already loads the login texts. Some tests go through the shared TextConfigManager singleton,
 * since the placeholder handlers, the URL table and the mail arguments read from it.
 */
#include "Engine/core/MissingResources.h"
#include "Tests/config/TableFixtures.h"
#include "config/mail/CMailConfig.h"
#include "config/mail/CSystemMailConfig.h"
#include "config/settings/CUrlConfig.h"
#include "config/text/CLanguageConfig.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using engine::Color;
using testing::ElementsAre;
using Kind = TextConfigManager::eConfigFileType;
using Language = E_LANGUAGE_TYPE;

// Adds the root element, so callers pass only the groups. The name has no extension, and
// "text_login_en" replaces the English login file.
void putTextFile(const std::string& name, const std::string& groups)
{
    TestFiles::putAsset("resource/local/text/" + name + ".xml", "<r>" + groups + "</r>");
}

// Keeps the caller's exact type, so a uint8_t is tested as a number and not as a character.
template <class Value>
SSString shown(Value value)
{
    return SSStringForUI::fromVariant(value).text();
}

TEST(SSStringForUI, GroupsDigits)
{
    EXPECT_EQ(shown(0), "0");
    EXPECT_EQ(shown(999), "999");
    EXPECT_EQ(shown(-1000), "-1,000");
    // The minus sign must not count as a digit, or the result would be "-,100,000".
    EXPECT_EQ(shown(-100000), "-100,000");
    EXPECT_EQ(shown(uint8_t{200}), "200");
    EXPECT_EQ(shown(4294967295U), "4,294,967,295");
    // The lowest int64_t has no positive counterpart, so simply negating it before formatting
    // would overflow.
    EXPECT_EQ(shown(std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808");
}

TEST(SSStringForUI, ShowsTwoDecimalsAndCarries)
{
    // A whole value shows no decimals, but 2.999 is not whole and so rounds to "3.00". As a float
    // 0.29 lies slightly below 0.29, and cutting it off would show 0.28. Rounding -999.999 carries
    // into the whole part, which then needs a separator.
    const std::pair<float, const char*> cases[] = {
        {2.5F, "2.50"},  {-2.5F, "-2.50"}, {3.0F, "3"},           {0.1F, "0.10"},           {0.05F, "0.05"},
        {0.29F, "0.29"}, {2.999F, "3.00"}, {1234.5F, "1,234.50"}, {-999.999F, "-1,000.00"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(shown(value), text);
    }
}

TEST(SSStringForUI, FillsConsecutivePlaceholders)
{
    EXPECT_EQ(SSStringForUI("{2}/{1} {3}").format(3000, "a", std::string("b")), "a/3,000 b");
    // The first argument is the placeholder's number, so only {2} is filled.
    EXPECT_EQ(SSStringForUI("{1} {2}")._format(2, 7), "{1} 7");
    EXPECT_EQ(SSStringForUI("plain").format(5), "plain");
}

TEST(TextTable, ReadsEscapesAndStyles)
{
    putTextFile("text_login_en", R"(<g>
        <e Id="escapes" t="a\nb\\n\q\"/>
        <e Id="styled" t="x" c="0x00FF00" f="a.ttf" fs="30" s="2" o="0.1" oc="11223344" sx="0.5" sc="010203" unline="1"/>
        <e Id="twice" t="first" c="FF0000" fs="30" sy="0.25" strike="1"/>
        <e Id="twice" t="second" c=""/>
        <e t="no id"/></g>
        <g Type="lh"><e Id="tip" t="hint"/></g>)");
    const TextConfigManager texts;

    EXPECT_EQ(texts.getText("escapes"), "a\nb\\n\\q\\");

    const TextInfo& styled = texts.getConfig("styled");
    EXPECT_TRUE(styled.hasColor && styled.underline && !styled.strikethrough);
    EXPECT_EQ(styled.color, engine::kGreen);
    // Eight digits carry their own alpha, here 0x44; the six-digit shadow colour gets 255.
    EXPECT_EQ(styled.outlineColor, (Color{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(styled.shadowColor, (Color{1, 2, 3, 255}));
    EXPECT_EQ(styled.fontFile, "resource/ui/font/a.ttf");
    EXPECT_THAT((std::vector{styled.fontSize, styled.scale, styled.outlineSize, styled.shadowOffsetX}),
                ElementsAre(30, 2, 0.1F, 0.5F));

    // A repeated id updates the earlier entry instead of starting afresh. The text is replaced,
    // the empty c removes the colour and the font size falls from 30 to 0, but the strike and the
    // shadow offset of the first entry remain.
    const TextInfo& twice = texts.getConfig("twice");
    EXPECT_EQ(twice.text, "second");
    EXPECT_TRUE(!twice.hasColor && twice.strikethrough);
    EXPECT_THAT((std::vector{twice.fontSize, twice.scale, twice.outlineSize, twice.shadowOffsetY}),
                ElementsAre(0, -1, -1, 0.25F));

    // The entry without an id is not stored under an empty one.
    EXPECT_FALSE(texts.tryGetConfig(""));
    // Asserted, because the next line indexes the list. Groups of type "lh" feed the tips.
    ASSERT_EQ(texts.getTipsConfigList().size(), 1U);
    EXPECT_EQ(texts.getTipsConfigList()[0].text, "hint");
}

TEST(TextTable, AMissingIdShowsItselfInRedAndIsRecordedUnlessOptional)
{
    const TextConfigManager texts;
    // Must leave no record, so that the list taken below holds only "nowhere".
    EXPECT_FALSE(texts.tryGetConfig("optional"));
    const TextInfo& info = texts.getConfig("nowhere");
    EXPECT_EQ(info.text, "nowhere");
    EXPECT_TRUE(info.hasColor && info.color == engine::kRed);
    EXPECT_THAT(engine::MissingResources::take(), ElementsAre("text: nowhere"));
}

TEST(TextTable, AnotherLanguageReplacesTheTextsAndAnUnknownOneChangesNothing)
{
    TextConfigManager texts;
    texts.initFromFile(Kind::Login, Language::English);
    texts.initFromFile(Kind::Main, Language::English);
    EXPECT_EQ(texts.getAttrText(AttributeNumber::Wood), "Wood");
    const size_t tips = texts.getTipsConfigList().size();

    // Loading the same file twice must not double the tips, and Korean, which has no sample login
    // file, must leave language and texts untouched.
    texts.initFromFile(Kind::Main, Language::English);
    texts.initFromFile(Kind::Login, Language::Korean);
    EXPECT_EQ(texts.getTipsConfigList().size(), tips);
    EXPECT_EQ(texts.getLoadedLanguage(), Language::English);
    EXPECT_EQ(texts.dayUnitText, "d");

    texts.chosenLanguage = Language::French;
    // NotChosen falls back on chosenLanguage. The switch to French drops the English main texts
    // and tips too, so the main file has to be loaded again after it.
    texts.initFromFile(Kind::Login, Language::NotChosen);
    EXPECT_EQ(texts.dayUnitText, "j");
    EXPECT_FALSE(texts.tryGetConfig("ui_resource_4"));
    EXPECT_TRUE(texts.getTipsConfigList().empty());
}

TEST(TextTable, ALanguageWithoutATableOfItsOwnShowsTheEnglishOne)
{
    // The sample has French login texts only.
    TextConfigManager texts;
    texts.chosenLanguage = Language::French;
    texts.initFromFile(Kind::Login, Language::NotChosen);
    texts.initFromFile(Kind::Main, Language::NotChosen);
    EXPECT_EQ(texts.getLoadedLanguage(), Language::French);
    EXPECT_EQ(texts.dayUnitText, "j") << "the French login texts stay";
    EXPECT_EQ(texts.getAttrText(AttributeNumber::Wood), "Wood");
}

TEST(TextTable, TheEmojiFileWinsOverEveryTextFile)
{
    // Even a text file loaded after the manager is built cannot replace an emoji.
    putTextFile("text_en", R"(<g><e Id="emoji_smile" t="overridden"/></g>)");
    TextConfigManager texts;
    texts.initFromFile(Kind::Main, Language::NotChosen);
    EXPECT_EQ(texts.getText("emoji_smile"), "\U0001F604");
}

TEST(TextTable, ACountOfOneTakesTheEntrysFormForOne)
{
    // "one" is the wording for a count of 1, and "count" names the argument that holds the count;
    // without it the first argument decides.
    putTextFile("text_login_en", R"(<g>
        <e Id="days" t="Logged in {1} days" one="Logged in {1} day"/>
        <e Id="second" t="{1} ends in {2} minutes" one="{1} ends in {2} minute" count="2"/>
        <e Id="plain" t="{1} days"/></g>)");
    const TextConfigManager texts;
    const TextInfo& days = texts.getConfig("days");
    const TextInfo& second = texts.getConfig("second");

    EXPECT_EQ(days.filled(1), "Logged in 1 day");
    EXPECT_EQ(days.filled(int64_t{1}), "Logged in 1 day");
    EXPECT_EQ(days.filled(1.0F), "Logged in 1 day");
    EXPECT_EQ(days.filled("1"), "Logged in 1 day");
    EXPECT_EQ(days.filled(std::vector<SSString>{"1"}), "Logged in 1 day");
    // Only exactly 1 is singular: 11 and 1001 merely end in 1, and -1 is not 1.
    for (const int count : {0, 2, 11, -1, 1001}) {
        EXPECT_EQ(days.filled(count), "Logged in " + shown(count) + " days") << count;
    }
    EXPECT_EQ(days.filled(1.5F), "Logged in 1.50 days");
    EXPECT_EQ(days.filled(), "Logged in {1} days");

    // The count is the argument the entry names, not the first one.
    EXPECT_EQ(second.filled(1, 1), "1 ends in 1 minute");
    EXPECT_EQ(second.filled(1, 3), "1 ends in 3 minutes");
    EXPECT_EQ(second.filled("Fair", 1), "Fair ends in 1 minute");
    // The first argument is "1", but the count is the second, so the plural stays.
    EXPECT_EQ(second.filled(std::vector<SSString>{"1", "2"}), "1 ends in 2 minutes");

    // Without a "one" wording the usual text serves for 1 as well.
    EXPECT_EQ(texts.getConfig("plain").filled(1), "1 days");
}

TEST(TextTable, NamedPlaceholders)
{
    // The text that {resource} shows for the value 3.
    putTexts({{"i_a_3", "Food"}});
    std::string text = "{num} {resource} {item} {num}}";
    std::vector<std::string> tokens;
    TextConfigManager::findFormat(text, '{', '}', tokens);
    // The stray closing brace at the end yields an empty token.
    EXPECT_THAT(tokens, ElementsAre("{num}", "{resource}", "{item}", "{num}", ""));

    const auto fill = [&text](const char* token, const char* value) {
        (*TextConfigManager::singleton()->getPlaceholderHandler(token))(text, value);
    };
    // No text exists for 99, so the placeholder stays and the next call can still fill it. {num}
    // is filled only at its first occurrence, and {item} stays because 1 has no text here.
    fill("{resource}", "99");
    fill("{resource}", "3");
    fill("{num}", "5");
    fill("{item}", "1");
    EXPECT_EQ(text, "5 Food {item} {num}}");
}

TEST(LanguageList, FirstRowOfAKeyWinsAndKeyZeroIsTheDefault)
{
    // Both rows of key 5 can be found by flag, but they share the first row's data. A row without
    // a key counts as key 0, where the later row wins, and that default is not part of getAllData.
    TestFiles::putAsset("resource/local/language.xml",
                        R"(<r><l key="5" name="a" flag="A"/><l key="5" name="b" flag="B"/>
        <l key="0" name="old"/><l name="default" flag="D"/></r>)");
    const CLanguageConfig list;
    EXPECT_EQ(list.getLanguageInfo("B")->name, "a");
    EXPECT_EQ(list.getLanguageInfo("D")->name, "default");
    EXPECT_EQ(list.getAllData().size(), 1U);
    EXPECT_FALSE(list.getLanguageInfo(Language::English));

    std::string code;
    EXPECT_TRUE(CLanguageConfig::getLangueString(Language::Hebrew, code));
    EXPECT_FALSE(CLanguageConfig::getLangueString(Language{34}, code));
    EXPECT_FALSE(CLanguageConfig::getLangueString(Language{-1}, code));
    // The failed lookups for 34 and -1 leave the string as Hebrew set it.
    EXPECT_EQ(code, "iw");
}

TEST(UrlTable, FollowsTheChosenLanguageAndKeepsWhatTheNewFileLacks)
{
    const auto putFrench = [](const std::string& forum) {
        TestFiles::putAsset("resource/local/url_android/url_fr.xml",
                            R"(<r><setting GameID="1234"/><url ForumUrl=")" + forum + R"("/><quest a="link"/></r>)");
    };
    putFrench("forum");
    TextConfigManager::singleton()->deviceLanguage = Language::French;
    CUrlConfig urls;
    urls.init();
    urls.setTranslationUrl("translate");
    const std::string help = urls.getHelpUrl();
    // The device language fills only the local game info; the main one waits for the chosen
    // language.
    EXPECT_EQ(urls.getGameInfo().gameId, 1001);
    EXPECT_EQ(urls.getLocalGameInfo().gameIdText, "1234");

    TextConfigManager::singleton()->chosenLanguage = Language::French;
    urls.checkAndLoadFile();
    // The file changes but the language does not, so the second check must not read it again and
    // the forum address stays "forum".
    putFrench("read again");
    urls.checkAndLoadFile();
    EXPECT_EQ(urls.getGameInfo().gameId, 1234);
    EXPECT_EQ(urls.getForumUrl(), "forum");
    // Addresses the French file lacks keep their earlier value, but the quest links are replaced
    // as a set, so "community" is gone below.
    EXPECT_EQ(urls.getHelpUrl(), help);
    EXPECT_EQ(urls.getTranslationUrl(), "translate");
    EXPECT_STREQ(urls.getTaskUrl("a"), "link");
    EXPECT_FALSE(urls.getTaskUrl("community") || urls.getTaskUrl(nullptr));
}

// One mail: its type, the comma-separated arguments as they arrive, and the arguments expected
// after names are filled in.
struct MailCase {
    int type;
    const char* raw;
    std::vector<SSString> arguments;
};

// Takes a function pointer so that titles and bodies share one loop. The main texts are loaded
// first because ids in the raw arguments turn into names such as "Oakford".
void expectArguments(decltype(CSystemMailConfig::getTitleArg)* get, const std::vector<MailCase>& cases)
{
    TextConfigManager::singleton()->initFromFile(Kind::Main, Language::English);
    for (const MailCase& mail : cases) {
        std::vector<SSString> out;
        get(mail.type, mail.raw, out);
        EXPECT_EQ(out, mail.arguments) << mail.type << ": " << mail.raw;
    }
}

TEST(SystemMail, TitleArguments)
{
    // Type 16 needs two pieces and folds a third into "(b)c". Type 17 puts a leading tag in front
    // of the place name, yet an unknown place gives an empty string without the tag.
    const std::vector<MailCase> cases = {
        {1, "a,,b", {"a", "", "b"}},
        {11, "1", {"Founder's Pack"}},
        {11, "", {}},
        {12, "x,1", {"x", "a league gift"}},
        {16, "a", {}},
        {16, "a,b", {"a", "b"}},
        {16, "a,b,c", {"a", "(b)c"}},
        {17, "1", {"Oakford"}},
        {17, "TAG,2", {"(TAG)Millbrook"}},
        {17, "TAG,99", {""}},
        {32, "99", {""}},
    };
    expectArguments(CSystemMailConfig::getTitleArg, cases);
}

TEST(SystemMail, AMissingNameDoesNotShiftTheBodysArguments)
{
    // An unknown name in the middle becomes an empty string, so the ones after it keep their
    // places: in type 35 "4,99" gives "" and "4,1" still lands fourth. At the end, as in type 34,
    // nothing is added. Type 46 needs all nine pieces and moves the name from "4,2" ahead of g;
    // with eight it gives nothing.
    const std::vector<MailCase> cases = {
        {11, "1,500", {"Founder's Pack", "500"}},
        {12, "Ann,1,1", {"Ann", "Founder's Pack", "a league gift"}},
        {33, "32,Ann,4,2", {"Leader", "Ann", "Warden"}},
        {34, "32,Ann,4,99", {"Leader", "Ann"}},
        {35, "32,Ann,4,99,4,1", {"Leader", "Ann", "", "Governor"}},
        {36, "4,1", {"Governor"}},
        {46, "a,b,c,d,e,f,g,4,2", {"a", "b", "c", "d", "e", "f", "Warden", "g"}},
        {46, "a,b,c,d,e,f,g,4", {}},
        {50, "Ann,99,32", {"", "Ann", "Leader"}},
        {55, "1", {"Oakford"}},
    };
    expectArguments(CSystemMailConfig::getContentArg, cases);
}

TEST(MailGroups, KeepFileOrder)
{
    // The index is the row's place in the file, counted from 0, so id 1 has index 1 behind id 3.
    // The second row with id 1 is ignored.
    putTable("mail", R"(<r><g id="3"/><g id="1" name="first"/><g id="1" name="second"/></r>)");
    const CMailConfig groups;
    EXPECT_EQ(groups.getGroupInfoEx(1)->index, 1);
    EXPECT_EQ(groups.getGroupInfoEx(1)->name, "first");
    EXPECT_FALSE(groups.getGroupInfoEx(2));
}

} // namespace
