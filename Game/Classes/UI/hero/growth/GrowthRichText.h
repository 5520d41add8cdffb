#pragma once

#include "UI/framework/reader/Binding.h"
#include "base/SSString.h"
#include "config/text/SSStringForUI.h"
#include "config/text/TextConfigManager.h"

#include <optional>
#include <string>

class BBRichText;

/// A rich text laid over a label of a growth dialog. The label's custom property names its text ids, split at ";":
/// one id serves for every value; with two, the first is for a value that rises and the second for one that stays.
struct GrowthRichText {
    BBRichText* text = nullptr;
    SSString steadyId;
    SSString riseId;

    /// Shows the id's text with "{1}", "{2}" ... filled, in the id's style.
    template <class... Args>
    void show(const SSString& textId, const Args&... args) const
    {
        showFilled(textId, TextConfigManager::singleton()->getConfig(textId.AsStdString()).filled(args...));
    }

private:
    void showFilled(const SSString& textId, const SSString& filled) const;
};

/// How the rich text sits over its label.
enum class RichTextFit {
    /// As large as the label, anchored at its bottom left, and as large as its contents.
    Corner,
    /// Over the label's own anchor, wrapping within the label's size.
    Wrapped,
};

/// Empty when the layout lacks the label.
std::optional<GrowthRichText> bindGrowthRichText(const Finder& find, const std::string& labelName, RichTextFit fit);
