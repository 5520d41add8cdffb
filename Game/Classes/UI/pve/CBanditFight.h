#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The result of a fight against a monster of the map, won.
class CBanditFight : public UnbuiltDialog<CBanditFight> {
public:
    using DoneFunc = void (*)();
    /// Run when the dialog is closed with its done button.
    void setDoneFunc(DoneFunc done);
};

/// The result of a fight against a monster of the map, lost.
class CBanditLoseUI : public UnbuiltDialog<CBanditLoseUI> {
public:
    using DoneFunc = void (*)();
    void setDoneFunc(DoneFunc done);
};
