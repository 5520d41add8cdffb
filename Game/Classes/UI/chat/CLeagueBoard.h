#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <cstdint>
#include <string>

struct ChatHistory;

/// A league's message board.
class CLeagueBoard : public UnbuiltDialog<CLeagueBoard> {
public:
    struct ShowData {
        std::string shortName;
        uint64_t leagueId = 0;
    };

    void refreshSingleChat(const ChatHistory& message);
    /// New posts have arrived.
    void onAddData();
    /// Rebuilds the list from the board.
    void initListview();
    void onTranslateEvet(uint64_t chatId, const std::string& text);
    /// The translation will not come: the rows of the message stop waiting for it.
    void onTranslateFailed(uint64_t chatId);
};
