#pragma once
// What the search routines reach of the selection screens. The screens implement these; the
// routines keep no screen of their own, so a test hands them a fixture with real controls.

#include "common/services/qqwip.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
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

// frmPolicySelect: the criteria the search text reads and the list buttons the run sets. Its
// quick-quote list goes through the same WIP fill, reason column and lock as its searches.
class PolicySelectScreen : public SelectionGridScreen, public QuickQuoteWipScreen {
public:
    virtual QLineEdit& txtPolicyNo() = 0;
    virtual QComboBox& cmbUserID() = 0;
    virtual QLineEdit& txtCertificateNo() = 0;
    virtual QPushButton& cmdPrint() = 0;
    virtual QPushButton& cmdExport() = 0;

    QString userIdText() final;
    void fillWipSelectGrid() final;
    void fillPolicyReasonColumn() final;
    void lockListedCells() final;
};

}  // namespace koru
