#pragma once

namespace engine {

class Node;
struct Size;

/// Places and sizes what lies below `node` by the rules of its layout file: rows, columns, docking, percentages.
/// `node` itself stays as it is, and so does any position or size that code has set since the last pass.
/// Null is ignored.
void layOut(Node* node);

/// Gives `node` the height that its rows and texts need now, and the width too where its layout sizes it to fit
/// ("auto"), then lays it out.
void layOutToFit(Node* node);

/// Lays out again, once each, the files in which a collapsing row or column has had a child shown or hidden since
/// the last call, so that what follows that child takes or gives up its room. The director calls it every frame.
void layOutWhereRowsCameOrWent();

/// The first pass over a freshly built tree, which also sizes and places its root as if it lay on `screen`.
void layOutRoot(Node& root, const Size& screen);

} // namespace engine
