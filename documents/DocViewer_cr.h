#pragma once
// The cores of "Document Viewer" (frmDocViewer).

#include <QString>

namespace koru {

class frmDocViewer;

namespace DocViewer_cr {

// What a click of a scroll button moves the document by.
inline constexpr int kScrollLines = 10;

bool Form_Load_Core(frmDocViewer& s);
bool InformationHeader_Core(frmDocViewer& s);
// Scrolls the shown document by whole lines: down for lines > 0, up for lines < 0.
bool VLine(frmDocViewer& s, int lines);
bool imageDownButton_Click_Core(frmDocViewer& s);
bool imageUpButton_Click_Core(frmDocViewer& s);
bool cmdReprint_Click_Core(frmDocViewer& s);
bool cmdCancel_Click_Core(frmDocViewer& s);

}  // namespace DocViewer_cr
}  // namespace koru
