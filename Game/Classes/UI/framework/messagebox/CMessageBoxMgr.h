#pragma once

#include "UI/framework/messagebox/MessageBoxParams.h"
#include "config/enums/AttributeNumber.h"

#include <memory>
#include <string>

class CMessageBoxConfirm;

/// The one way to ask the player something. Callers fill a record, pass a callback and forget the box.
class CMessageBoxMgr {
public:
    static CMessageBoxMgr* singleton();

    /// Replaces an open confirm box, whose callback hears `Closed`; with `multi` it opens a box of its own instead,
    /// and of such boxes no more than `kMostWaiting` stay open: the oldest gives way to a new one.
    /// Whoever keeps the result drops it once the callback has been called.
    CMessageBoxConfirm* showConfirm(const ConfirmParam& param, MessageBoxCallback callback, bool multi = false);
    CMessageBoxConfirm* showMultiConfirmBox(const ConfirmParam& param, MessageBoxCallback callback);
    /// A plain confirm box from text ids.
    void showConfirm(const std::string& textId, const MessageBoxCallback& callback = nullptr,
                     const std::string& buttonTextId = {});
    /// These two reuse an open box of their kind, whose callback hears nothing more.
    void showConfirm(const TwoButtonParam& param, MessageBoxCallback callback);
    void showChoice(const ChoiceButonParam& param, MessageBoxChoiceCallback callback);

    /// Opens the gift packs, if any are on offer.
    void buyGold();
    /// Offers to buy more of a resource.
    void buyResource(AttributeNumber attribute);

    /// The boxes of their own that are open.
    size_t openExtraBoxes() const;
    /// Destroys a box of `showMultiConfirmBox` that has closed.
    void releaseExtraBox(const CMessageBoxConfirm* box);

private:
    CMessageBoxMgr();
    ~CMessageBoxMgr();

    std::unique_ptr<CMessageBoxConfirm> m_sharedBox;
    std::vector<std::unique_ptr<CMessageBoxConfirm>> m_extraBoxes;
};
