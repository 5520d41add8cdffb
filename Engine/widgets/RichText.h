#pragma once

#include "Engine/render/Label.h"
#include "Engine/widgets/Widget.h"

#include <vector>

namespace engine {

struct RichTextStyle {
    /// A font file, or the name of a system font.
    std::string fontName;
    float fontSize = Label::kDefaultFontSize;
    /// Its alpha is the opacity.
    Color color = kWhite;
    float outlineSize = 0;
    Color outlineColor = kTransparent;
    Vec2 shadowOffset;
    Color shadowColor = kTransparent;
    bool underline = false;
};

/// A run of text in one style or, if `picture` is set, a picture as tall as a line of that style, in its colour.
struct RichElement {
    int tag = 0;
    RichTextStyle style;
    std::string text;
    std::string picture;
    /// What follows starts a new line.
    bool endsLine = false;
};

/// Runs of text and pictures, set in lines from the top of the widget. It is laid out whenever it changes.
class RichText : public Widget {
public:
    void setElements(std::vector<RichElement> elements);
    const std::vector<RichElement>& getElements() const { return m_elements; }
    /// The text of all elements, with a line feed for each line end.
    std::string getPlainText() const;

    /// On (as at first), the widget takes the size of its contents. Off, it keeps its size and wraps at its width.
    void setSizeFollowsContent(bool follows);
    bool isSizeFollowingContent() const { return m_followsContent; }
    /// Where a widget that follows its contents wraps; 0 for nowhere. Giving it a size does the same.
    void setMaxWidth(float width);
    void setAlignment(TextAlign horizontal, TextVAlign vertical = TextVAlign::Top);
    void setLineSpacing(float spacing);

    /// The extent of the lines.
    Size getRenderedSize() const { return m_renderedSize; }
    int getLineCount() const { return m_lineCount; }

protected:
    void onSizeChanged() override;
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    void layOut();

    std::vector<RichElement> m_elements;
    Size m_renderedSize;
    float m_maxWidth = 0;
    float m_lineSpacing = 0;
    int m_lineCount = 0;
    TextAlign m_align = TextAlign::Left;
    TextVAlign m_verticalAlign = TextVAlign::Top;
    bool m_followsContent = true;
};

} // namespace engine
