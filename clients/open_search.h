#pragma once
// The name boxes that open a search with the character typed.

#include <QtGlobal>

class QWidget;

namespace koru {

// A key typed on while a search screen opens (its showing lets waiting keys run) belongs in the
// search's own box, where the user goes on typing: it is handed there, not to a second search.
void HandKeyToOpenSearch(QWidget* search, qint16 keyAscii);

}  // namespace koru
