#pragma once

#include "UI/framework/WidgetTypes.h"
#include "UI/framework/reader/Binding.h"
#include "base/CallbackOwner.h"

/// The part of CellTemplate that is the same for every cell class.
class LayoutCell : public engine::Widget, public CallbackOwner {
public:
    /// Loads and binds the layout, and switches touch on. False if the layout did not load.
    virtual bool initialize();
    virtual const char* getFilePath() const = 0;

    virtual void setCellClickedCallback(std::function<void()> callback) { m_onClicked = std::move(callback); }

    engine::Node* getRootNode() const { return m_reader.getRootNode(); }
    engine::Size getCellSize() const { return m_cellSize; }

protected:
    virtual void bindController(const Finder&, const BindByName&, const BindByPtr&) {}
    /// Tells the owner of a click; which control leads here is the cell's choice.
    virtual void _onClickedCallback() { engine::callCopyOf(m_onClicked); }

    Finder finder() const { return Finder(m_reader); }

    SimpleCSReader m_reader;

private:
    std::function<void()> m_onClicked;
    engine::Size m_cellSize;
};

/// The base of a list cell `T`: a widget of its layout's size that its list fills again for each row it shows.
/// Lighter than a component: it is neither resized nor cloned.
template <class T>
class CellTemplate : public LayoutCell {
public:
    /// Never null: a cell whose layout did not load is empty.
    static T* create()
    {
        T* cell = new T;
        engine::ReleasePool::add(cell);
        static_cast<LayoutCell*>(cell)->initialize();
        return cell;
    }
};
