#pragma once
// The worksheet dump: the whole row store (counts, every row slot, every display-index entry)
// written to a new text file and opened in the text viewer, for a look at a moment of trouble.

#include <QString>

namespace koru {

// Writes the dump under the title and opens it without waiting. Files go into the private
// folder "dumps" of the Windows directory and never replace a file that is already there.
void GridDump(const QString& title);

// The file name of a tick count: 8 upper-case hexadecimal digits (two's complement) and ".DMP".
QString GridDumpFileName(qint32 tickCount);
// The folder the dumps are written to (made on first use, readable by its owner only).
QString GridDumpFolder();

}  // namespace koru
