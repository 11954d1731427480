#pragma once
// "Document Print Selection": the documents of the policy in work with six copy counts each, in
// English, Chinese or both; OK queues a print request per document and copy kind with its
// recipients and updates the confirmation sheet. Its handlers do the work themselves.

#include "ui_frmPrintDocSelect.h"

#include <QDialog>

namespace koru {

class frmPrintDocSelect : public QDialog, public Ui::frmPrintDocSelect {
    Q_OBJECT
public:
    explicit frmPrintDocSelect(QWidget* parent = nullptr);
    // Shows the screen modally; returns when it closes.
    void Display();

protected:
    void changeEvent(QEvent* event) override;
    // Esc and the close box close the screen and change nothing (Cancel is the button's).
    void reject() override;

private:
    bool loading_ = true;
};

}  // namespace koru
