// Fights a battle record with the sample tables and prints what happened.

#include "Engine/io/FileSystem.h"
#include "Sandbox/SampleContent.h"
#include "Sandbox/tools/BattleLog.h"
#include "battle/BattleRandom.h"
#include "battle/record/BattleRecordPlayer.h"
#include "battle/tables/BattleConfigInfo.h"
#include "battle/tables/BattleEnv.h"
#include "battle/units/CFightSide.h"

#include <filesystem>
#include <iostream>
#include <optional>

namespace {

// Returns the exit code, so that main can report and leave in one statement.
int fail(const std::string& message)
{
    std::cerr << "battle-replay: " << message << '\n';
    return 1;
}

void printUnits(const battle::CBattle& fight)
{
    // The attackers' side comes first. Units carry the same names as in the log, so a final state
    // can be matched to its events.
    for (const battle::SidePtr& side : {fight.getSideOne(), fight.getSideTwo()}) {
        for (const battle::UnitPtr& unit : side->getUnits()) {
            std::cout << sandbox::BattleLog::nameOf(unit) << ' ' << unit->dump() << '\n';
        }
    }
}

/// What the end of the fight weighed, beside the bound it was weighed against, so that a fight that ends on the
/// bound shows it.
void printWeighed(const battle::CBattle& fight)
{
    std::cout << "weighed: ";
    if (battle::CBattle::weighsLostShare(fight.getBattleType())) {
        // Empty when there is no share to compute, which is told apart from a share of 0.
        const std::optional<int64_t> share = fight.pveLostShare();
        if (share) {
            std::cout << "defenders' share lost " << *share << ", the attackers win above "
                      << fight.getConfig().pveWinRate << '\n';
        } else {
            std::cout << "no share, a side has no soldiers\n";
        }
        return;
    }
    std::cout << "power lost by the attackers " << fight.getSideOne()->getPowerLoss() << ", by the defenders "
              << fight.getSideTwo()->getPowerLoss() << ", the attackers win below the defenders'\n";
}

/// Ends with the generator's next number, which shows a single extra or missing draw.
void printResult(const battle::CBattle& fight)
{
    std::cout << "== result\n";
    printUnits(fight);
    printWeighed(fight);
    // Any result other than 1 is printed as the defenders' win, as the log does too.
    std::cout << "winner: " << (fight.getResult() == 1 ? "attackers" : "defenders") << ", rounds: " << fight.getRound()
              << ", seed: " << fight.getSeed() << ", next draw: " << battle::rand() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    // The flag counts only as the first of two arguments. A lone "--result" is taken as a file
    // name, and "FILE --result" ends in the usage text.
    const bool resultOnly = argc == 3 && std::string_view(argv[1]) == "--result";
    if (argc != (resultOnly ? 3 : 2)) {
        return fail("usage: battle-replay [--result] FILE\n  --result  fight without a recorder");
    }
    // The file is the last argument in both forms.
    const std::string path = argv[argc - 1];
    const auto text = engine::FileSystem::readFile(std::filesystem::absolute(path).string());
    if (!text) {
        return fail("cannot read " + path);
    }
    // The content is mounted before the tables are checked, and both come before the record is
    // read, so a failure there is not blamed on the record.
    sandbox::mountSampleContent();
    if (!battle::BattleEnv::instance().isLoaded()) {
        return fail("the battle tables did not load");
    }
    battle::BattleRecordPlayer player;
    // Here 0 means failure, unlike the exit codes of this program.
    if (player.init(*text) == 0) {
        return fail(path + " is not a battle record of a known version");
    }

    sandbox::BattleLog log;
    // With a null recorder no callback reaches the log, so the text taken below is empty and only
    // the result is printed.
    player.play(resultOnly ? nullptr : &log);
    std::cout << log.take();
    // The battle is dereferenced unchecked, so this must stay behind the successful init and the
    // play.
    printResult(*player.getBattle());
    return 0;
}
