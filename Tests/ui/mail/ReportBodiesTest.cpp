/*
 * Feeds damaged bodies to the pages of scout reports and system mails and passes if each page can
 * be built, laid out and removed without a crash. The damaged bodies come from the sandbox
 * server's sample mails, with one value swapped at a time. What a page shows is not checked.
 */
#include "Engine/widgets/ListView.h"
#include "Sandbox/server/features/MailSamples.h"
#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/game/UiTest.h"
#include "UI/mail/notice/NoticePage.h"
#include "UI/mail/scout/ScoutReportPage.h"
#include "data/mail/CMail.h"
#include "data/mail/CMailManager.h"

#include <regex>

namespace {

/// Every value of a body in turn replaced by a value of every other kind, and out-of-range numbers.
std::vector<std::string> mutations(const std::string& body)
{
    // Matches a number, text or boolean directly after a colon, so the samples must have no space
    // there. Group 1 leaves the colon out, and only the value is replaced.
    static const std::regex value(R"(:(-?[0-9]+|"[^"]*"|true|false))");
    // 4294967296 is one more than 32 unsigned bits hold, and 1e300 fits no integer type. A body
    // {"type":1} yields eight variants, among them {"type":[]}.
    static const char* const others[] = {R"("x")", "[]", "{}", "null", "-1", "4294967296", "1e300", "[{}]"};
    std::vector<std::string> bodies;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), value); it != std::sregex_iterator(); ++it) {
        const auto start = static_cast<size_t>(it->position(1));
        const auto length = static_cast<size_t>(it->length(1));
        for (const char* other : others)
            bodies.push_back(body.substr(0, start) + other + body.substr(start + length));
    }
    return bodies;
}

} // namespace

using ReportBodies = UiTest;

TEST_F(ReportBodies, NoneOfTheWrongShapeBreaksItsPage)
{
    size_t built = 0;
    for (const MailInfo& sample : sandbox::sampleMails(1'700'000'000, sandbox::CastleTile{}, 1, "Aldric", "EMB")) {
        const bool scout = sample.type == MailType::ScoutReport;
        if (!scout && sample.type != MailType::System)
            continue;
        for (const std::string& body : mutations(sample.content)) {
            MailInfo info = sample;
            info.content = body;
            // The mail lives on the stack, so its page must be removed before the loop body ends.
            CMail mail(info);
            auto* page = engine::create<engine::ListView>(engine::Size{720, 1200}, engine::ScrollDirection::Vertical);
            scene()->addChild(page);
            if (scout)
                buildScoutReportPage(*page, &mail, nullptr, E_MAIL_SHOW_TYPE::Other);
            else
                buildNoticePage(*page, &mail, nullptr, E_MAIL_SHOW_TYPE::Other);
            page->forceDoLayout();
            page->removeFromParent();
            ++built;
        }
    }
    // Guards against an empty run: with eight variants a value, at least 63 values must have been
    // found in the samples.
    EXPECT_GT(built, 500U);
}
