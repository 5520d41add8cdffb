#pragma once

// The engine's nodes and widgets by name only, for the headers of dialogs and cells.
namespace engine {
class AtlasText;
class BitmapText;
class Button;
class CheckBox;
class EditBox;
class ImageView;
class ListView;
class LoadingBar;
class Node;
class PageView;
class Panel;
class ScrollPanel;
class ScrollView;
class Slider;
class Sprite;
class TableView;
class Text;
class TextField;
class Widget;
} // namespace engine
