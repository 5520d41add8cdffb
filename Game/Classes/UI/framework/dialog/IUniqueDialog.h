#pragma once

#include "UI/framework/dialog/LayoutDialog.h"

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Core {
class DataStream;
}

/// Puts the stream's cursor back to its start.
void rewindShowData(const Core::DataStream& stream);
/// A stream with nothing in it, for opening a stream dialog without data.
const Core::DataStream& emptyShowStream();

/// One dialog class of the program. Each `IUniqueDialog<T>` enters its own by itself, so that a check of every dialog
/// needs no list kept by hand.
struct DialogClass {
    const std::type_info* type = nullptr;
    /// Opens it with plain sample data: a default show, an empty stream, or none for a dialog without data. Answers
    /// whether it is open afterwards.
    bool (*openWithSample)() = nullptr;
    void (*close)() = nullptr;
    bool (*isOpen)() = nullptr;

    std::string name() const;
};

/// Every dialog class of the program, by name.
std::vector<DialogClass> dialogClasses();
/// Answers true; for `IUniqueDialog` alone.
bool enterDialogClass(DialogClass (*describe)());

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
    /// Through `T::showUI`, which a dialog may wrap.
    static bool openWithSample()
    {
        if constexpr (requires { typename T::ShowData; }) {
            if constexpr (requires(const typename T::ShowData& data) { T::showUI(false, data); })
                T::showUI(false, typename T::ShowData{});
            else if constexpr (std::is_default_constructible_v<typename T::ShowData>)
                showUI(false, typename T::ShowData{});
        } else if constexpr (requires(T & dialog) { dialog.initData(emptyShowStream()); }) {
            T::showUIWithStream(false, emptyShowStream());
        } else if constexpr (requires { T::showUI(false); }) {
            T::showUI(false);
        } else {
            showUI(false);
        }
        return s_instance != nullptr;
    }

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
    static bool isOpenNow() { return s_instance != nullptr; }
    static void closeNow() { closeUI(); }
    static DialogClass describe()
    {
        return {.type = &typeid(T), .openWithSample = &openWithSample, .close = &closeNow, .isOpen = &isOpenNow};
    }
    // Only the address of `describe` is needed here, so the class may still be incomplete.
    static inline const bool s_entered = enterDialogClass(&describe);
    // Naming its address here makes the entry of every dialog class that derives from this, shown or not.
    using Entered = std::integral_constant<const bool*, &s_entered>;
};
