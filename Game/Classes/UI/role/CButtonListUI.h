#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <cstdint>
#include <vector>

/// Rows of link buttons to the game's outside pages, built from a kind of list.
class CButtonListUI : public IUniqueDialog<CButtonListUI> {
public:
    enum E_BTN_LIST_TYPE : uint8_t {
        /// The social-network page and the forum.
        E_BTN_LIST_COMMUNITY = 0,
    };

    struct ShowData {
        E_BTN_LIST_TYPE kind = E_BTN_LIST_COMMUNITY;
    };

    const char* getUIFilePath() const override { return "ui/system_bug.csb"; }

    /// Each show lists the kind's entries afresh.
    void initData(const ShowData& data);

    /// Adds the entries of the list kind and builds their rows; an unknown kind adds none.
    void initUI(E_BTN_LIST_TYPE kind);
    void addBtn(unsigned char entry);
    /// Appends rows of up to three for the entries.
    void reflashUI();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::ListView* m_pListView_3 = nullptr;
    std::vector<unsigned char> m_entries;
};
