#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/SSString.h"

#include <vector>

struct SSimpleDropInfoEx;

namespace engine {
class Text;
}

/// One fight of a sweep: its number and its drops in slots. The three kinds differ in how many slots their layout
/// has: up to 5, 10 or 15 drops.
class CPveWipeOutCellItem : public IBaseUIComponent {
public:
    enum class Kind { MostFive, MostTen, MostFifteen };

    static Kind kindFor(size_t drops);

    Kind getKind() const { return m_kind; }
    /// Shows fight number index + 1.
    void initData(unsigned index, const std::vector<SSimpleDropInfoEx>& drops);

protected:
    explicit CPveWipeOutCellItem(Kind kind) : m_kind(kind) {}
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

    engine::Text* m_pTextInfo = nullptr;
    SSString m_titleFormat;
    std::vector<engine::Node*> m_slots;
    std::vector<engine::Vec2> m_homes;

private:
    void centre(size_t drops);

    Kind m_kind;
};

class CMostFivePveWipeOutCellItem : public CPveWipeOutCellItem {
public:
    CMostFivePveWipeOutCellItem() : CPveWipeOutCellItem(Kind::MostFive) {}
    static CMostFivePveWipeOutCellItem* createCell();
};

class CMostTenPveWipeOutCellItem : public CPveWipeOutCellItem {
public:
    CMostTenPveWipeOutCellItem() : CPveWipeOutCellItem(Kind::MostTen) {}
    static CMostTenPveWipeOutCellItem* createCell();
};

class CMostFiveteenPveWipeOutCellItem : public CPveWipeOutCellItem {
public:
    CMostFiveteenPveWipeOutCellItem() : CPveWipeOutCellItem(Kind::MostFifteen) {}
    static CMostFiveteenPveWipeOutCellItem* createCell();
};

/// A row of the kind for that many drops.
CPveWipeOutCellItem* createWipeOutRow(size_t drops);
