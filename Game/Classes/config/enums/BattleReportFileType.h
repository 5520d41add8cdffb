#pragma once

#include <cstdint>

/// What a file of the replay service holds.
enum class BattleReportFileType : uint8_t {
    None = 0,
    /// The figures behind a battle report, for the battle detail dialog.
    Detail = 1,
    /// A battle record, to be played.
    Video = 2,
};
