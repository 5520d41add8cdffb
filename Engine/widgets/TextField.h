#pragma once

#include "Engine/platform/Keyboard.h"
#include "Engine/render/Label.h"
#include "Engine/widgets/Panel.h"

namespace engine {

/// Text that the player can type. A tap gives it the keyboard; Enter or a touch elsewhere takes it away. While it
/// has the keyboard, the host shows its own, set up for the field's input mode and return type.
class TextField : public Panel {
public:
    enum class Event { AttachKeyboard, DetachKeyboard, Insert, Delete };
    using EventCallback = std::function<void(TextField* sender, Event event)>;

    explicit TextField(Size size = {});

    /// Fires no event, and is not held to the maximum length.
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    /// Shown while the field is empty.
    void setPlaceholder(const std::string& text);
    const std::string& getPlaceholder() const { return m_placeholder; }
    void setPlaceholderColor(Color color);

    void setFontName(std::string_view name);
    void setFontSize(float size);
    float getFontSize() const { return m_label->getFontSize(); }
    /// Unlike `setColor`, this leaves the background alone.
    void setTextColor(Color color);
    Color getTextColor() const { return m_textColor; }
    void setHorizontalAlignment(TextAlign align);
    /// The space kept free at the left and right, and above several lines.
    void setPadding(float padding);

    /// The most characters that can be typed; 0 for no limit.
    void setMaxLength(int characters) { m_maxLength = characters; }
    int getMaxLength() const { return m_maxLength; }
    /// A single line unless set otherwise. Over several lines, the text wraps from the top and Enter starts a new
    /// line; in one, Enter ends the typing. The mode and the return type reach the host as the field takes the
    /// keyboard.
    void setInputMode(InputMode mode);
    InputMode getInputMode() const { return m_inputMode; }
    void setReturnType(ReturnType type) { m_returnType = type; }
    ReturnType getReturnType() const { return m_returnType; }

    void openKeyboard();
    void closeKeyboard();
    bool hasKeyboard() const { return m_input != nullptr; }

    const EventCallback& getEventCallback() const { return m_onEvent; }
    void setEventCallback(EventCallback callback) { m_onEvent = std::move(callback); }

    Label* getRenderer() override { return m_label; }
    void onExit() override;

protected:
    virtual void notify(Event event);
    /// Enter was typed in a single line.
    virtual void onEnterTyped();

    void onClicked() override;
    void onSizeChanged() override;
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    void insert(std::string_view typed);
    void deleteLast();
    void releaseKeyboard();
    void refresh();
    void placeLabel();
    void placeCursor();
    bool isMultiline() const { return m_inputMode == InputMode::Any; }

    Label* m_label;
    ColorLayer* m_cursor = nullptr;
    Ref<TextInputListener> m_input;
    Subscription m_touchesElsewhere;
    EventCallback m_onEvent;
    std::string m_text;
    std::string m_placeholder;
    Color m_textColor = kWhite;
    Color m_placeholderColor = kGray;
    float m_padding = 0;
    int m_maxLength = 0;
    InputMode m_inputMode = InputMode::SingleLine;
    ReturnType m_returnType = ReturnType::Default;
};

} // namespace engine
