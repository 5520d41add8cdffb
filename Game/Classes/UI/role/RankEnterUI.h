#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <map>
#include <string>

/// The ranking categories. A tap asks the server for that ranking and opens it at once; the ranking fills when the
/// reply comes, even after the player has closed it while this list stayed open.
class RankEnterUI : public IUniqueDialog<RankEnterUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/rankinfo.csb";

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData();

    void onPlaneClicked(int rankType);
    void onCmsgRankInfoReturn(const char* message);
    /// The title's text id of a category; empty for one that the list does not have.
    std::string titleIdOf(int rankType) const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override {}
    void onClose() override;

private:
    std::map<int, std::string> m_titleIds;
};
