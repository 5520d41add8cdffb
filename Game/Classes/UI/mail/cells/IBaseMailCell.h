#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/SSAutoRegistry.h"
#include "data/mail/CMailManager.h"

class CMail;
class CMailUI;
enum class E_MAIL_LIST_TYPE : int32_t;
enum class E_TEMPLET_CELL : int32_t;

/// A row of the mailbox's tables. The list engine keeps one template of each kind, loaded once, and shows clones
/// of it; a clone loads nothing, binds its own copies of the controls and takes the template's show type.
class IBaseMailCell : public IBaseUIComponent {
public:
    /// Loads the layout into this template.
    virtual void initUI() = 0;
    /// A new row cloned from this template.
    virtual IBaseMailCell* getUI() = 0;
    /// Whether the list engine keeps it as the template of its kind.
    virtual bool isTemplet() = 0;
    /// Fills the row for a list type and row; a row reused for another mail shows nothing of the one before.
    virtual void updateUI(E_MAIL_LIST_TYPE list, unsigned row) = 0;
    virtual void setSelect(bool) {}
    virtual void setOperate(bool operate) { m_operate = operate; }
    virtual void setData(CMail*) {}
    virtual void onTouch() {}
    /// The height of a row, asked of the template.
    virtual engine::Size getSize(unsigned row);
    /// The mail type of the group a group row shows, or 0.
    virtual int getCellMailType() { return 0; }

    bool isOperate() const { return m_operate; }
    /// The list engine that hears the row's callbacks; may be null.
    void setOwner(CMailUI* owner) { m_owner = owner; }
    CMailUI* getOwner() const { return m_owner; }
    void setShowType(E_MAIL_SHOW_TYPE show) { m_showType = show; }
    E_MAIL_SHOW_TYPE getShowType() const { return m_showType; }

protected:
    void onCloned(const engine::Node& source) override;
    /// The set of mail the row reads.
    E_MAIL_SHOW_TYPE groupSet() const
    {
        return m_showType == E_MAIL_SHOW_TYPE::Favorites ? E_MAIL_SHOW_TYPE::Favorites : E_MAIL_SHOW_TYPE::Mailbox;
    }

    CMailUI* m_owner = nullptr;
    E_MAIL_SHOW_TYPE m_showType = E_MAIL_SHOW_TYPE::Mailbox;
    bool m_operate = false;
};

/// Makes the template of a row kind; each row class registers its maker under its kind.
using MailCellFactory = SSAutoProduct<E_TEMPLET_CELL, IBaseMailCell>;

/// A row class `T` registers itself with `static const bool registered = registerMailCell<T>(kind);`.
template <class T>
bool registerMailCell(E_TEMPLET_CELL kind)
{
    return MailCellFactory::Register(kind, [] {
        T* cell = new T;
        engine::ReleasePool::add(cell);
        return cell;
    });
}

/// The clone of a row class, for its `getUI`.
template <class T>
T* cloneMailCell(const T& model)
{
    return dynamic_cast<T*>(model.clone());
}
