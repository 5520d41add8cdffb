/*
 * Wraps a Label in a widget and keeps the sizes of the two in step. Most setters change the label
 * and then call onLabelChanged, which makes the widget as large as the rendered text and places
 * the label in it. With a fixed area the size flows the other way: onSizeChanged hands the
 * widget's size to the label. The bitmap and atlas variants change only where the glyphs come from
 * and use the same path.
 */
#include "Engine/widgets/Text.h"

#include "Engine/io/FileSystem.h"

#include <map>

namespace engine {

void setFontByName(Label& label, std::string_view name)
{
    if (name.empty() || name == label.getFontFile())
        return;
    // Styles name the same few fonts again and again: whether a name is a file is looked up once. Fonts are part
    // of the content and do not come or go while the game runs.
    static std::map<std::string, bool, std::less<>> isFile;
    auto known = isFile.find(name);
    if (known == isFile.end()) {
        const std::string file(name);
        // Only a name with a dot is looked up as a file; one without goes straight to the system
        // fonts. Misses are remembered too.
        known = isFile
                    .emplace(file, name.find('.') != std::string::npos &&
                                       FileSystem::instance().exists(file, "the font loader"))
                    .first;
    }
    if (known->second)
        label.setFontFile(known->first);
    else
        label.setSystemFontName(name);
}

Text::Text(const std::string& text, float fontSize) : m_label(addPart<Label>())
{
    m_label->setAnchorPoint(kAnchorBottomLeft);
    m_label->setFontSize(fontSize);
    if (!text.empty())
        setString(text);
}

void Text::setString(std::string_view text)
{
    if (text == getString())
        return;
    m_label->setString(text);
    onLabelChanged();
}

void Text::setFontName(std::string_view name)
{
    setFontByName(*m_label, name);
    onLabelChanged();
}

void Text::setFontSize(float size)
{
    m_label->setFontSize(size);
    onLabelChanged();
}

void Text::setLineSpacing(float spacing)
{
    m_label->setLineSpacing(spacing);
    onLabelChanged();
}

void Text::setTextAreaSize(Size area)
{
    // Cleared first, so that onLabelChanged lets the widget take the text's size again.
    m_fixedArea = false;
    m_label->setArea(area);
    onLabelChanged();
}

void Text::setFixedArea(bool fixed)
{
    m_fixedArea = fixed;
    m_label->setArea(fixed ? getContentSize() : Size());
    onLabelChanged();
}

void Text::setAlignment(TextAlign horizontal, TextVAlign vertical)
{
    m_label->setAlignment(horizontal, vertical);
    placeLabel();
}

void Text::setWrap(bool wrap)
{
    m_label->setWrap(wrap);
    onLabelChanged();
}

void Text::setOverflow(TextOverflow overflow)
{
    m_label->setOverflow(overflow);
    onLabelChanged();
}

void Text::onLabelChanged()
{
    if (!m_fixedArea)
        setContentSize(getRenderedSize());
    placeLabel();
}

void Text::onSizeChanged()
{
    // Without a fixed area the size is a result of the text, and handing it back would tie later
    // text to the present size.
    if (m_fixedArea)
        m_label->setArea(getContentSize());
    placeLabel();
}

void Text::placeLabel()
{
    // A widget of 200 x 50 around text of 120 x 30 has 80 x 20 to spare; a share of one half puts
    // the label at (40, 10).
    const Size spare = getContentSize() - getRenderedSize();
    m_label->setPosition(spare.width * shareBefore(m_label->getHorizontalAlignment()),
                         spare.height * shareBelow(m_label->getVerticalAlignment()));
}

Node* Text::createBlank() const
{
    return create<Text>();
}

void Text::copyFrom(const Node& source)
{
    Widget::copyFrom(source);
    const auto& text = static_cast<const Text&>(source);
    m_fixedArea = text.m_fixedArea;
    replacePartWithClone(m_label, text.m_label);
}

BitmapText::BitmapText(const std::string& text, const std::string& fontFile) : Text(text)
{
    if (!fontFile.empty())
        setFontFile(fontFile);
}

void BitmapText::setFontFile(const std::string& file)
{
    getRenderer()->setFontFile(file);
    // The setter went straight to the label, so the widget has yet to take the size that the text
    // has in the new font.
    onLabelChanged();
}

Node* BitmapText::createBlank() const
{
    return create<BitmapText>();
}

void AtlasText::setCharacterMap(const std::string& picture, Size cell, char32_t firstCharacter)
{
    getRenderer()->setCharacterMap(picture, cell, firstCharacter);
    onLabelChanged();
}

Node* AtlasText::createBlank() const
{
    return create<AtlasText>();
}

} // namespace engine
