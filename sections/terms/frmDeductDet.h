#pragma once
// The deductible terms of one worksheet row ("Deductible"): the deductible, with its number of
// days and working days, and the SIR and other deductible (their frames below the client area),
// each with type, percentage, amount, aggregate, claim handling, comments and territory; and the
// row's numbered remarks, written at once by their buttons. OK writes the terms, the day counts and
// a line "06" product's deductible class in one transaction, then the row's deductible cell.
// Opened modally by the worksheet's pop-up item "Deductible Details". Handlers only run the cores
// (deddetl_cr.h).

#include "platform/forms/loaded.h"
#include "ui_frmDeductDet.h"

#include <QDialog>

namespace koru {

class frmDeductDet : public QDialog, public Ui::frmDeductDet, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmDeductDet(QWidget* parent = nullptr);
    // Closes quietly: leaving a box while the screen goes raises no LostFocus on a screen half gone.
    ~frmDeductDet() override;

    // The row key: its location and product element codes, with its object numbers; read at load.
    bool mbRowRead = false;
    qint32 mlLocNo = 0;
    qint32 miSectCd = 0, miRiskCd = 0, miCovCd = 0;
    qint32 miSectNo = 0, miRiskNo = 0, miCovNo = 0;

    // The remarks grid's column headings.
    void sDisplayGridLabelsRemarks();

    // The close button asks as Cancel does.
    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    // Esc is Cancel.
    void reject() override;
};

}  // namespace koru
