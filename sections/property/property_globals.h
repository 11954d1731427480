#pragma once
// The state the property screens share between them.

#include <QString>

namespace koru {

// The PD/BI mode shared by the property screens: "P" for a PD product, "X" for a BI one, empty for
// neither; each load of the property details screen sets it from the product name.
inline QString gstrPropDetailMode;

}  // namespace koru
