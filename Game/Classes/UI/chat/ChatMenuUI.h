#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <functional>
#include <vector>

struct TextInfo;

/// One entry of a chat row's pop-up menu.
struct ChatMenuItem {
    /// The entry's caption, from the text table; null keeps the layout's.
    const TextInfo* label = nullptr;
    std::function<void()> action;
};

/// A small pop-up of two buttons whose captions and actions its opener gives. It knows nothing of what they do and
/// does not close itself: each entry's action closes it when its work is done.
class ChatMenuUI : public IUniqueDialog<ChatMenuUI> {
public:
    struct ShowData {
        std::vector<ChatMenuItem> items;
    };

    const char* getUIFilePath() const override { return "ui/chat_copy.csb"; }

    /// The entries are taken when the menu opens; a show while it is open keeps the ones it has.
    void handleCustomData(const ShowData& data) { m_items = data.items; }
    void initData(const ShowData&) {}

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    std::vector<ChatMenuItem> m_items;
    engine::Widget* m_pPanelBtnReport = nullptr;
    engine::Text* m_pTextReport = nullptr;
    engine::Widget* m_pPanelBtncopy = nullptr;
    engine::Text* m_pTextCopy = nullptr;
};
