#pragma once

#include "unbuilt/UnbuiltDialog.h"

enum class E_UPDATE_TYPE { Optional = 0, Compulsory = 1, Maintenance = 2 };

/// The notice of an update or of maintenance.
class CUpdateWebUI : public UnbuiltDialog<CUpdateWebUI> {
public:
    void initUI(E_UPDATE_TYPE kind, const char* text, int32_t time);
    void setMaintain(bool applies, std::function<void()> onMaintain);
    void updateFromBackground();
};
