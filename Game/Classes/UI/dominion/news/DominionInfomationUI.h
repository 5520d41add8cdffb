#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

namespace engine {
class ListView;
class Text;
} // namespace engine

/// The news of the territory last asked about, one report per entry as DominionInfomationManager received them.
/// Its list is made when it opens: news that comes while it is open waits for the next opening.
class DominionInfomationUI : public IUniqueDialog<DominionInfomationUI> {
public:
    const char* getUIFilePath() const override { return "ui/alliance_standings.csb"; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    engine::Text* m_pTextInfo = nullptr;
    engine::ListView* m_pListView = nullptr;
};
