#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <functional>
#include <type_traits>

/// The base of a list cell `T`: a component of its layout's size, with one click callback that its owner (a list
/// or a dialog) sets. Unlike other components it keeps the widget's centre anchor, is never resized to a parent
/// and cannot be cloned. Its list fills it again for each row it shows. Whatever its layout, `create` gives a cell:
/// one whose layout did not load is empty, never null. A family of cells on one base names the member it makes.
///
///     class RankCell : public CellTemplate<RankCell> {
///         const char* getFilePath() const override { return "ui/rank_row.csb"; }
///         void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override
///         {
///             find(m_pTextName, "m_pTextName");
///             onClick("m_pBtnVisit", [this] { _onClickedCallback(); });
///         }
///     };
template <class T>
class CellTemplate : public IBaseUIComponent {
public:
    /// Never null: a cell whose layout did not load is empty. `Cell` is `T` or, for a family, a class derived from it.
    /// `prepare`, when given, sets what the cell's bindController needs before the layout is read.
    template <class Cell = T>
    static Cell* create(const std::function<void(std::type_identity_t<Cell>&)>& prepare = {})
    {
        Cell* cell = new Cell;
        engine::ReleasePool::add(cell);
        if (prepare)
            prepare(*cell);
        static_cast<CellTemplate*>(cell)->initialize();
        return cell;
    }

    /// Loads and binds the layout, and switches touch on. False if the layout did not load.
    virtual bool initialize()
    {
        engine::Node* root = addLayout(getFilePath());
        if (!root)
            return false;
        m_cellSize = root->getContentSize();
        setContentSize(m_cellSize);
        bind();
        setTouchEnabled(true);
        return true;
    }
    virtual const char* getFilePath() const = 0;

    /// Replaces the callback that a click on the cell calls.
    virtual void setCellClickedCallback(std::function<void()> callback) { m_onClicked = std::move(callback); }

    engine::Size getCellSize() const { return m_cellSize; }

protected:
    /// Tells the owner of a click; which control leads here is the cell's choice.
    virtual void _onClickedCallback() { engine::callCopyOf(m_onClicked); }

private:
    std::function<void()> m_onClicked;
    engine::Size m_cellSize;
};
