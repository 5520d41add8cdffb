#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

/// A section of a territory's detail table: a header that a tap opens or closes, over the rows that the section
/// keeps. The detail table asks each section for its rows by index.
class DominionInfoCellBase : public IBaseUIComponent {
public:
    static constexpr const char* kHeaderLayout = "ui/alliance_detail_6.csb";

    /// A section of the class, titled by the text id.
    template <class Section>
    static Section* create(const char* titleTextId)
    {
        auto* section = createFromFile<Section>(kHeaderLayout);
        section->setTitle(titleTextId);
        return section;
    }

    /// Takes back a row that the table no longer shows.
    virtual void recycleSubCell(engine::Node* row) = 0;
    /// The row at `index`, filled with its data when `fill` is set; otherwise null, with `index` lowered by the
    /// number of rows of the section.
    virtual engine::Node* getSubCell(int& index, bool fill) = 0;
    virtual int getCellCount() const = 0;

    bool isExpanded() const { return m_expanded; }
    void toggle();
    void setTitle(const char* titleTextId);
    /// Fills and shows the count beside the title: how many of how many.
    void showCount(int64_t count, int64_t total);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

    engine::Text* m_pTextAdd = nullptr;
    engine::Text* m_pTextNum = nullptr;

private:
    bool m_expanded = false;
    engine::Node* m_pImgOn = nullptr;
    engine::Node* m_pImgOff = nullptr;
};

/// A section with exactly one row, which it keeps.
template <class Row>
class DominionInfoCellWithOneSubCell : public DominionInfoCellBase {
public:
    void setRow(Row* row) { m_row = row; }
    Row* getRow() const { return m_row.get(); }

    void recycleSubCell(engine::Node*) override {}
    engine::Node* getSubCell(int& index, bool) override
    {
        if (index == 0)
            return m_row.get();
        index -= 1;
        return nullptr;
    }
    int getCellCount() const override { return 1; }

private:
    engine::Ref<Row> m_row;
};
