#pragma once
// The merchandise description and particular conditions of the certificate in work ("Merchandise
// and Particular Conditions"): two free texts of the WIP's certificate record, shown and, outside
// the transactions that only look, saved by OK. Opened by its name for the policy whose key the
// globals hold; the screen keeps its logic here.

#include "ui_frmMerchPartCond.h"

#include <QDialog>

namespace koru {

class frmMerchPartCond : public QDialog, public Ui::frmMerchPartCond {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmMerchPartCond(QWidget* parent = nullptr);

    // An enquiry or cancellation, or an endorsement of change code 80 or 81, only looks.
    static bool ViewOnly();
    // The policy-in-work key, the rights group, "CL" and the user, as the reads take them.
    static QString KeyArguments();

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void reject() override { cmdCancel_Click(); }

private:
    void Form_Load();
};

}  // namespace koru
