#pragma once
// The screens of the document printing.

namespace koru {

// The print selection (also under the issue step's "ShowPrintDocSelect", filled through the
// print-document interface) and the older two-list selection.
void registerDocumentScreens();

}  // namespace koru
