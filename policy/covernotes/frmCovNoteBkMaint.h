#pragma once
// The cover-note books handed to one producer, each with its state (open, partial with its
// unused notes, closed), in the current view or the history; the door to a new book and to the
// notes of a book.

#include "ui_frmCovNoteBkMaint.h"

#include <QDialog>
#include <QString>

namespace koru {

class frmCovNoteBkMaint : public QDialog, public Ui::frmCovNoteBkMaint {
    Q_OBJECT
public:
    explicit frmCovNoteBkMaint(QWidget* parent = nullptr);

    // The screen's public operations, each through its three steps.
    bool BuildCovNoteBk();
    bool ClearCovNoteBk();
    // mode "Partial" (every book but the closed ones) or "All".
    bool GetCovNoteBkInfo(const QString& mode);

    int miMarkedRow = 0;  // the row whose book was chosen last (0: none)

protected:
    void reject() override;
};

}  // namespace koru
