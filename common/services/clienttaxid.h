#pragma once
// Client tax ids (RUT): stored and shown right-aligned in ten characters.

#include <QString>

namespace koru {

// The id without its blanks, right-aligned in ten characters; an id longer than ten
// characters after trimming comes back unchanged.
QString RightAlignRUT(const QString& taxId);
QString GetClientRUTNo(const QString& clientId);
QString GetClientNoByRUT(const QString& taxId);

}  // namespace koru
