#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/Unbuilt.h"

/// Stands in for IUniqueDialog as the base of a dialog that is not built yet. Its callers are written as they will
/// stay; a show logs the dialog's name and opens nothing.
template <class T>
class UnbuiltDialog : public IUniqueDialog<T> {
public:
    static void showUI(bool = false) { UNBUILT(); }

    template <class Dialog = T>
    static void showUI(bool, const typename Dialog::ShowData&)
    {
        UNBUILT();
    }

    static void showUIWithStream(bool, const Core::DataStream&) { UNBUILT(); }
};
