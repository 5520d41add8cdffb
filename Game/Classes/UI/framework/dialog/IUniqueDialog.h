#pragma once

#include "UI/framework/dialog/LayoutDialog.h"

namespace Core {
class DataStream;
}

/// Puts the stream's cursor back to its start.
void rewindShowData(const Core::DataStream& stream);

/// The base of every dialog `T`. At most one `T` is open; the first show creates it, and every show ends in its
/// public `initData`. Which `initData` it declares decides how it can be shown:
///
///     (none, or) void initData();                     T::showUI(false);
///     struct ShowData { int itemId; };
///     void initData(const ShowData&);                 T::showUI(false, {.itemId = 7});
///     void initData(const Core::DataStream&);         T::showUIWithStream(false, stream);
///
/// A public `handleCustomData` with the same parameter sees the first show's data before the layout is loaded.
/// The flag of a show or a close has no effect.
template <class T>
class IUniqueDialog : public LayoutDialog {
public:
    ~IUniqueDialog() override { IUniqueDialog::releaseInstance(); }

    /// The open instance, or null.
    static T* _getDialog() { return static_cast<T*>(s_instance); }

    /// Each show answers whether the dialog is open afterwards: false when its layout did not load or it closed
    /// itself at once, for a caller that must then go on without it.
    static bool showUI(bool = false)
    {
        T* const dialog = open([](T&) {});
        if (dialog)
            dialog->initData();
        return dialog != nullptr && s_instance == dialog;
    }

    template <class Dialog = T>
    static bool showUI(bool, const typename Dialog::ShowData& data)
    {
        T* const dialog = open([&](T& created) { created.handleCustomData(data); });
        if (dialog)
            dialog->initData(data);
        return dialog != nullptr && s_instance == dialog;
    }

    static void showUIWithStream(bool, const Core::DataStream& stream)
    {
        T* dialog = open([&](T& created) {
            rewindShowData(stream);
            created.handleCustomData(stream);
        });
        if (!dialog)
            return;
        rewindShowData(stream);
        if constexpr (requires { dialog->initData(); })
            dialog->initData();
        dialog->initData(stream);
    }

    static void closeUI(bool flag = false)
    {
        if (s_instance)
            s_instance->_doClose(flag);
    }

    void initData() {}
    void handleCustomData(const auto&) {}

private:
    /// The open instance, created if need be; null if its layout does not load or it closed itself at once.
    static T* open(const auto& beforeInit)
    {
        if (!s_instance) {
            T* created = new T;
            engine::ReleasePool::add(created);
            IUniqueDialog* dialog = created;
            s_instance = dialog;
            beforeInit(*created);
            if (!dialog->_init())
                dialog->releaseInstance();
        }
        return _getDialog();
    }

    void releaseInstance() override
    {
        if (s_instance == this)
            s_instance = nullptr;
    }

    static inline IUniqueDialog* s_instance = nullptr;
};
