#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The result of a fight against a monster of the map, won.
/// When the stored report says the battle was lost, its show opens the defeat dialog in its place and hands it the
/// same done function.
class CBanditFight : public UnbuiltDialog<CBanditFight> {
public:
    using DoneFunc = void (*)();

    struct ShowData {
        /// Run when the dialog is closed with its done button.
        DoneFunc done = nullptr;
    };
};

/// The result of a fight against a monster of the map, lost.
class CBanditLoseUI : public UnbuiltDialog<CBanditLoseUI> {
public:
    using DoneFunc = void (*)();

    struct ShowData {
        /// Run when the dialog is left through its done control or a reason.
        DoneFunc done = nullptr;
    };
};
