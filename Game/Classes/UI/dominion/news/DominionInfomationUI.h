#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/dominionDetail.h"

#include <vector>

namespace engine {
class ListView;
class Text;
} // namespace engine
class DominionInfomationDetailUI;
class SimpleTable;

/// The news of the territory last asked about, one report per entry as DominionInfomationManager received them.
/// Its list is made when it opens: news that comes while it is open waits for the next opening. A table in the list
/// view's place shows it, building only the reports in view: a reply may bring thousands.
class DominionInfomationUI : public IUniqueDialog<DominionInfomationUI> {
public:
    const char* getUIFilePath() const override { return "ui/alliance_standings.csb"; }

    /// The reports that the list holds, the no-news line included.
    int reportCount() const { return static_cast<int>(m_entries.size()); }
    /// The report of that row, when it is in view; null otherwise.
    DominionInfomationDetailUI* reportAt(int index) const;
    SimpleTable* getTable() const { return m_table; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    engine::Text* m_pTextInfo = nullptr;
    engine::ListView* m_pListView = nullptr;
    SimpleTable* m_table = nullptr;
    std::vector<DominionLatestInfo> m_entries;
    /// Each report's height, as its sentence makes it.
    std::vector<float> m_heights;
};
