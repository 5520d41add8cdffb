#pragma once

#include <cstdint>

/// The account that a manager's kept state belongs to. State that outlives a soft restart stays for the same account
/// and is dropped once the game has loaded into another.
class LoadedAccount {
public:
    /// Takes the main player's account as the current one; true when it differs from the one taken before.
    bool changed();

private:
    int64_t m_accountId = 0;
};
