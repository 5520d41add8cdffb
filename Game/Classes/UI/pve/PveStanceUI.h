#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <vector>

namespace engine {
class ListView;
}

/// How a campaign line-up stands: a row for each army place, in order, naming the stance and listing the heroes
/// whose soldiers take it. It only shows.
class PveStanceUI : public IUniqueDialog<PveStanceUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/pve_stance.csb";

    struct ShowData {
        /// The line-up in slot order, lent heroes included.
        std::vector<int> heroIds;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }

    void initData(const ShowData& data);
    void setShowHero(const std::vector<int>& heroIds);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::ListView* m_pListViewAll = nullptr;
};
