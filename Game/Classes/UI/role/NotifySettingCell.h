#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "base/SSString.h"

#include <functional>

/// One kind of push notification with its on and off switch. A change goes to the changed action at once.
class NotifySettingCell : public CellTemplate<NotifySettingCell> {
public:
    static inline const char* SC_UI_FILE_PATH = "ui/message_notification_cell.csb";

    using ChangedAction = std::function<void(int kind, bool on)>;

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }

    /// Names the kind when the push table knows it, and shows the switch.
    void setFlag(int kind, bool on);
    void setClickedCallback(ChangedAction action) { m_changed = std::move(action); }
    void onCheckBoxClicked(engine::CheckBox* sender, int event);

    int kind() const { return m_kind; }
    bool isOn() const { return m_on; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::Text* m_pTextPush = nullptr;
    engine::CheckBox* m_pCheckBoxCheck = nullptr;
    SSString m_labelTemplate;
    int m_kind = 0;
    bool m_on = true;
    ChangedAction m_changed;
};
