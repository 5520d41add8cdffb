#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <functional>

struct LanguageData;

/// One language of a list to choose from, with a mark on the chosen one.
class CLanguagCell : public IBaseUIComponent {
public:
    /// Null while it cannot be made.
    static CLanguagCell* create();
    /// A null row keeps the language shown.
    void initData(int index, const LanguageData* row, bool selected, bool tappable);
    void setClickCallback(std::function<void()> callback);
};
