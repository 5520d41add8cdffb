/*
 * Fills a mail database once, off the clock, then times reading it back whole, from opening the
 * file to closing it. The filling and the timed loop share one store object, so the filling closes
 * it before the loop opens it again.
 */
#include "data/mail/CMailDBUtil.h"

#include <benchmark/benchmark.h>

namespace {

/// What the mail manager does at each login: a thousand stored mails, each with a report body and attachments.
void LoadThousandMails(benchmark::State& state)
{
    CMailDBUtil store;
    store.openDB("mail.db");
    store.createTable("record1");
    std::vector<MailInfo> mails(1'000);
    for (size_t i = 0; i < mails.size(); ++i) {
        MailInfo& mail = mails[i];
        mail.id = i + 1;
        mail.type = MailType::BattleReport;
        mail.senderName = "Mira";
        mail.title = "Battle at the Fens";
        mail.content = std::string(600, 'r');
        mail.accessory = {{.kind = 1, .id = 2, .count = 300}, {.kind = 2, .id = 101, .count = 1}};
        mail.time = 1'700'000'000 + i;
    }
    store.insertData(mails);
    store.closeDB();

    for (auto _ : state) {
        // A new container in each round, so that the count checked below is of this round's mails
        // alone.
        CMailDBUtil::Records records;
        store.openDB("mail.db");
        store.createTable("record1");
        store.getDataInfo(records);
        store.closeDB();
        if (records.size() != mails.size())
            state.SkipWithError("mails were lost");
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(LoadThousandMails)->Unit(benchmark::kMillisecond);

} // namespace
