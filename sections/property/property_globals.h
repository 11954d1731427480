#pragma once
// The state the property screens share between them.

#include <QString>

namespace koru {

// The PD/BI mode shared by the property and energy screens: "P" for a PD product, "X" (property
// details) or "B" (energy screens) for a BI one, empty for neither; each of their loads sets it
// from the product name.
inline QString gstrPropDetailMode;

}  // namespace koru
