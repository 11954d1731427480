#pragma once
// The text of an entry of the client search's link tree, as the tree and the link deletion screen
// both read it.

#include <QString>

namespace koru {

// The client number of a tree entry: its last field, after the last Tab.
QString LinkEntryClientNo(const QString& entryText);

}  // namespace koru
