#pragma once
// The list of the selection screens as the rooms' list export and the search routines reach it.

#include <QString>

class QWidget;

namespace koru {

namespace forms {
class Grid;
}

// A screen whose grdPolicySelect lists policies: frmPolicySelect or frmEnquiryPolicySelect.
class SelectionGridScreen {
public:
    virtual ~SelectionGridScreen() = default;
    // The screen itself: its object name says which of the two it is, its font measures texts.
    virtual QWidget& form() = 0;
    virtual forms::Grid& grdPolicySelect() = 0;

    // The width of a text in the screen's font, in twips.
    int TextWidth(const QString& text);
    bool isEnquiryScreen();
};

}  // namespace koru
