#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

struct TextInfo;

/// One icon of an item tip and the text beside it. The pointers need only live for the call.
struct TipInfoEx {
    /// Null hides the picture.
    const char* imagePath = nullptr;
    const TextInfo* textInfo = nullptr;
};

/// A panel of up to four gains that shows for two seconds, fades and removes itself. Shown by CTipUIManager.
class CTipUI : public IBaseUIComponent {
public:
    /// Null without entries.
    static CTipUI* create(const std::vector<TipInfoEx>& entries);

    void showInfo(const std::vector<TipInfoEx>& entries, unsigned count);
};
