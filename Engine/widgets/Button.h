#pragma once

#include "Engine/widgets/Widget.h"
#include "Engine/widgets/WidgetPicture.h"

namespace engine {

class Label;

/// A picture with a title that reacts to a press. It is sized like an `ImageView`; the title shrinks to fit.
/// Without a pressed or a disabled picture, the normal one is darkened for that state.
class Button : public Widget {
public:
    explicit Button(const std::string& picture = {});

    void setNormalPicture(const std::string& picture);
    const std::string& getNormalPicture() const { return m_normalPicture; }
    void setPressedPicture(const std::string& picture);
    /// Shown while the button is not bright.
    void setDisabledPicture(const std::string& picture);
    PictureMode getPictureMode() const { return m_face->getMode(); }
    void setPictureMode(PictureMode mode);
    /// Also selects `PictureMode::Sliced`.
    void setCapInsets(const CapInsets& insets);
    void setFlippedX(bool flipped);

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const;
    void setTitleColor(Color color);
    void setTitleFontSize(float size);
    void setTitleFontName(const std::string& name);
    /// Made on first use. Its colour is the node colour.
    Label* getTitleLabel();

    /// Whether a press draws the button and its children larger, by `1 + zoom scale`.
    bool isPressedActionEnabled() const { return m_zoomsOnPress; }
    void setPressedActionEnabled(bool enabled);
    float getZoomScale() const { return m_zoomScale; }
    void setZoomScale(float scale) { m_zoomScale = scale; }
    /// The factor by which the button is drawn larger at this moment.
    float getPressZoom() const { return m_pressZoom; }

    /// The node that all buttons put on top of the scene where they are pressed. It is not kept alive by this, and
    /// takes itself away again.
    static void setPressEffect(Node* effect);

    bool onTouchBegan(const Touch& touch) override;
    /// The dull state has a part of its own, so a program given to it leaves the bright state alone.
    WidgetPicture* getRenderer() override { return isBright() ? m_face : m_dullFace; }
    void visit(Renderer& renderer, const Mat4& parentToWorld) override;
    void onExit() override;

protected:
    void onSizeChanged() override;
    void onLookChanged() override;
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    void refreshFaces();
    void adoptNaturalSize();
    void placeTitle();
    void zoomTo(float zoom);
    void resetZoom();

    WidgetPicture* m_face;
    WidgetPicture* m_dullFace = nullptr;
    Label* m_title = nullptr;
    std::string m_normalPicture;
    std::string m_pressedPicture;
    std::string m_disabledPicture;
    float m_zoomScale = 0.1f;
    float m_pressZoom = 1;
    bool m_zoomsOnPress = false;
};

} // namespace engine
