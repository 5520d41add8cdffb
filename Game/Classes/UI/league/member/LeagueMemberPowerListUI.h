#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "UI/framework/dialog/IUniqueDialog.h"

namespace engine {
class ImageView;
class ListView;
class Text;
} // namespace engine

/// What each rank of a league may do, from the league table: a rank per entry, each opening onto its permissions.
class LeagueMemberPowerListUI : public IUniqueDialog<LeagueMemberPowerListUI> {
public:
    /// One rank: a title that opens and closes, over the list of its permissions. The title is the cell's own layout.
    class ListCell : public CellTemplate<ListCell> {
    public:
        const char* getFilePath() const override { return "ui/alliance_view_2.csb"; }
        void initData(uint32_t rank, bool expanded);
        void onTitleClicked();
        /// Sizes the entry to what shows and has its list place the entries again.
        void relayout();

        bool isExpanded() const;
        /// What a tap opens and closes with; null for a rank without a row.
        engine::Widget* getTitle() const { return m_shown ? m_title : nullptr; }
        int getPermissionCount() const { return m_permissionCount; }

    protected:
        void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

    private:
        engine::Widget* m_title = nullptr;
        engine::Text* m_pTextName = nullptr;
        engine::ImageView* m_pImgLv = nullptr;
        bool m_shown = false;
        IBaseUIComponent* m_body = nullptr;
        engine::Node* m_pButtonOn = nullptr;
        engine::Node* m_pButtonOff = nullptr;
        int m_permissionCount = 0;
    };

    const char* getUIFilePath() const override { return "ui/alliance_competence.csb"; }
    engine::ListView* getList() const { return m_list; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    engine::Node* m_pLayer = nullptr;
    engine::ListView* m_list = nullptr;
};
