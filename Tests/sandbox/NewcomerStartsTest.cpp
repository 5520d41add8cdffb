#include "Sandbox/server/StateBag.h"
#include "Sandbox/server/StateStore.h"
#include "Tests/sandbox/SandboxWire.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace sandbox {
namespace {

/// Two accounts that the store holds nothing of: the first logs in while the tutorial guides nobody, the second
/// while it guides every newcomer.
constexpr int64_t kUnguided = 1'002;
constexpr int64_t kGuided = 1'003;

class NewcomerStarts : public SandboxWire {};

// Every kept state that the program registers says how a new account's begins, for the version of its fields, and
// begins so for two newcomers, one whom the tutorial guides and one whom it does not: a state of the newcomer's own
// differs from the sample's for one of them at least, one at the sample's values for neither, and a state shared by
// every player is held by no account.
TEST_F(NewcomerStarts, EveryKeptStateBeginsForANewcomerAsItSays)
{
    for (const auto& [name, kind] : keptKinds()) {
        EXPECT_EQ(kind.newcomer.version, kind.name.version)
            << "the " << name << "'s fields have changed since it was judged how a newcomer's begins: judge the new "
            << "fields' start, and give its kNewcomerStart the version they came with";
    }

    const auto unguided = logIn(kUnguided);
    unguided->drain();
    server.setGuidingNewcomers(true);
    const auto guided = logIn(kGuided);
    guided->drain();

    // For each kind, whether each newcomer's body is the sample's.
    std::map<std::string, std::vector<bool>> asTheSample;
    for (const auto& [row, body] : keptRows()) {
        const auto& [owner, name] = row;
        const auto kind = keptKinds().find(name);
        ASSERT_NE(kind, keptKinds().end()) << name;
        const Begins begins = kind->second.newcomer.begins;
        if (owner == StateStore::kShared) {
            EXPECT_EQ(begins, Begins::Shared) << "the " << name << " is kept once for every player, not per account";
            continue;
        }
        if (owner != kUnguided && owner != kGuided)
            continue;
        EXPECT_NE(begins, Begins::Shared) << "account " << owner << " keeps a " << name << " of his own";
        asTheSample[name].push_back(kind->second.sample() == body);
    }
    ASSERT_FALSE(asTheSample.empty());
    for (const auto& [name, kind] : keptKinds()) {
        const auto held = asTheSample.find(std::string(name));
        const bool anyOwn = held != asTheSample.end() && std::ranges::count(held->second, false) > 0;
        if (kind.newcomer.begins == Begins::OfItsOwn) {
            EXPECT_TRUE(anyOwn) << "no newcomer's " << name << " begins at values of his own, where its "
                                << "kNewcomerStart says so: its start is gone, or it begins as the sample";
        } else if (kind.newcomer.begins == Begins::AsTheSample) {
            EXPECT_FALSE(anyOwn) << "a newcomer's " << name << " begins at values of his own, where its "
                                 << "kNewcomerStart says it begins as the sample's";
        }
    }
}

} // namespace
} // namespace sandbox
