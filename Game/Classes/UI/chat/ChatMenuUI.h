#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <functional>
#include <vector>

struct TextInfo;

/// One entry of a chat row's pop-up menu.
struct ChatMenuItem {
    /// The entry's caption, from the text table.
    const TextInfo* label = nullptr;
    std::function<void()> action;
};

/// The pop-up menu of a chat row; each entry's action closes it.
class ChatMenuUI : public UnbuiltDialog<ChatMenuUI> {
public:
    struct ShowData {
        std::vector<ChatMenuItem> items;
    };
};
