/*
 * Reads mail bodies through readMailBody and checks who shares a parse: copies of the info held by
 * a CMail point at one parse that the first reading fills, while a MailInfo made by hand has none.
 */
#include "data/mail/CMail.h"

#include <gtest/gtest.h>

namespace {

MailInfo mailWith(std::string content)
{
    MailInfo info;
    info.type = MailType::ScoutReport;
    info.content = std::move(content);
    return info;
}

TEST(MailBody, AnArrivedMailIsParsedOnceForAllItsReadersAndEachReadingKeepsWhatItMet)
{
    const CMail mail(mailWith(R"({"type":"nine","target":{"name":"Kim"}})"));
    const MailInfo copy = mail.getData();
    ASSERT_TRUE(copy.body.parsed);
    EXPECT_EQ(copy.body.parsed, mail.getData().body.parsed);
    EXPECT_FALSE(copy.body.parsed->has_value()) << "nothing is parsed before the mail is read";

    {
        const base::JsonDocument first = readMailBody(copy);
        // The body holds the text "nine" where a number is asked for, so the reading gives 0 and
        // marks the mismatch on this document.
        EXPECT_EQ(first.root().getInt("type"), 0);
        EXPECT_TRUE(first.hasMismatch());
    }
    ASSERT_TRUE(mail.getData().body.parsed->has_value());
    // Taken after the first reading, so that the later comparison shows that the second one reused
    // this object.
    const base::ParsedJson* const parse = &**mail.getData().body.parsed;

    const base::JsonDocument second = readMailBody(mail.getData());
    EXPECT_EQ(second.root().member("target").getString("name"), "Kim");
    EXPECT_FALSE(second.hasMismatch()) << "the first reading's wrong type is not the second's";
    EXPECT_EQ(&**mail.getData().body.parsed, parse);

    EXPECT_EQ(copy, mailWith(copy.content)) << "the parse takes no part in comparing mails";
}

TEST(MailBody, ARecordThatDidNotArriveAsAMailIsReadThroughAParseOfItsOwn)
{
    const MailInfo plain = mailWith(R"({"type":21})");
    ASSERT_FALSE(plain.body.parsed);
    const base::JsonDocument body = readMailBody(plain);
    EXPECT_TRUE(body.isParsed());
    EXPECT_EQ(body.root().getInt("type"), 21);
    EXPECT_FALSE(readMailBody(mailWith("{cut")).isParsed());
}

} // namespace
