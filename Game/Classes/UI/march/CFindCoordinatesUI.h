#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

namespace engine {
class TextField;
}

/// Whether the server list lets the map look at that kingdom: it must be listed and not closed.
bool canLookAtServer(int serverId);

/// Takes a kingdom and a tile to go to on the world map. The map keeps the tile inside its bounds; the dialog only
/// checks the kingdom against the server list.
class CFindCoordinatesUI : public IUniqueDialog<CFindCoordinatesUI> {
public:
    /// What it starts with: the kingdom the map shows and the tile at its centre.
    struct ShowData {
        int serverId = 0;
        int x = 0;
        int y = 0;
    };

    const char* getUIFilePath() const override { return "ui/findcoordinates.csb"; }
    /// The values that the fields start with, when the dialog is made.
    void handleCustomData(const ShowData& data);
    /// A later show while it is open keeps what the player has typed.
    void initData(const ShowData& data);

    /// The go button: moves the map there and closes, or says that the kingdom cannot be looked at.
    void onClick();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void store(const ShowData& data);

    int m_serverId = 0;
    int m_x = 0;
    int m_y = 0;
    engine::TextField* m_pTextFieldName = nullptr;
    engine::TextField* m_pTextFieldX = nullptr;
    engine::TextField* m_pTextFieldY = nullptr;
};
