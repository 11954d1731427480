#pragma once
// The environmental-impairment survey of a section ("EIL Survey Detail"): its fee, who pays it and
// a description, one record per section. OK saves, Delete removes the record, Cancel asks before
// dropping changes. Opened modally by the worksheet for screen code "FRMEILSURV". The screen keeps
// its logic in its own handlers.

#include "platform/forms/loaded.h"
#include "worksheet/gridrow.h"
#include "ui_frmEILSurv.h"

#include <QDialog>

namespace koru {

class frmEILSurv : public QDialog, public Ui::frmEILSurv, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmEILSurv(QWidget* parent = nullptr);

    // The worksheet row the screen was opened for.
    GridRow mRow;

    // The payer's code of the chosen option, and the option of a stored code.
    QString PayerCode() const;
    QRadioButton* PayerOption(const QString& code) const;

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void sidbSurveyFeeAmount_LostFocus();

    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    void reject() override { cmdCancel->click(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    // Asks before dropping changes; true when the screen may close.
    bool mayClose();
    bool mClosing = false;
};

}  // namespace koru
