/*
 * Gives a menu one reusable entry: its owner sets a callback, then the entry's index, text and
 * stripe, and gets that index back when the entry is clicked.
 */
#pragma once

#include "UI/framework/component/CellTemplate.h"

#include <functional>

namespace engine {
class Text;
}

/// One entry of a contribution menu, on a background that alternates with the entries around it.
class GuildContributionMenuText : public CellTemplate<GuildContributionMenuText> {
public:
    using Callback = std::function<void(int index)>;

    const char* getFilePath() const override { return "ui/contribution_leaderboard_list_2.csb"; }
    void setCellClickedCallback(Callback callback) { m_callback = std::move(callback); }
    // The stripe only picks the background; the index is what a click reports.
    void setMenuElementInfo(int index, const std::string& textId, int stripe);
    void onCellClicked();
    int index() const { return m_index; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::Node* m_pImage_1 = nullptr;
    engine::Node* m_pImage_2 = nullptr;
    engine::Text* m_pText_text = nullptr;
    std::string m_textId;
    int m_index = 0;
    // May stay empty; a click then does nothing.
    Callback m_callback;
};
