#pragma once

namespace engine {

class Node;

/// Places and sizes what lies below `node` by the rules of its layout file: rows, columns, docking, percentages.
/// `node` itself stays as it is, and so does any position or size that code has set since the last pass.
/// Null is ignored.
void layOut(Node* node);

/// Gives `node` the height that its rows and texts need now, then lays it out.
void layOutToFit(Node* node);

} // namespace engine
