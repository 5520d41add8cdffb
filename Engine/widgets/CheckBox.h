#pragma once

#include "Engine/widgets/Widget.h"
#include "Engine/widgets/WidgetPicture.h"

namespace engine {

/// A box with a mark that a tap toggles. The click callback runs first, then the toggle, then the event callback.
class CheckBox : public Widget {
public:
    enum class Event { Selected, Unselected };
    using EventCallback = std::function<void(CheckBox* sender, Event event)>;

    explicit CheckBox(const std::string& boxPicture = {}, const std::string& markPicture = {});

    /// The widget has the box's size until it is given one.
    void setBoxPicture(const std::string& picture);
    void setMarkPicture(const std::string& picture);
    WidgetPicture* getBox() const { return m_box; }
    WidgetPicture* getMark() const { return m_mark; }

    bool isSelected() const { return m_mark->isVisible(); }
    /// Fires no event.
    void setSelected(bool selected) { m_mark->setVisible(selected); }
    const EventCallback& getEventCallback() const { return m_onEvent; }
    void setEventCallback(EventCallback callback) { m_onEvent = std::move(callback); }

    WidgetPicture* getRenderer() override { return m_box; }

protected:
    void onClicked() override;
    void onSizeChanged() override;
    void onLookChanged() override;
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    WidgetPicture* m_box;
    WidgetPicture* m_mark;
    EventCallback m_onEvent;
};

} // namespace engine
