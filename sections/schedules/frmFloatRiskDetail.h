#pragma once
// The inland float risk level screen ("Inland Float Risk Level"): the transit lines of the risk row
// in hand, each with two texts and a description kept under the line's text id, edited through
// the entry bar; OK checks every line and writes them, and removes the stored lines taken out of
// the grid, in one transaction. Opened modally by the worksheet's risk dispatch. Handlers only
// run the cores (FrmFloatRiskDetail_Cr.h).

#include "common/ui/editgrid.h"
#include "ui_frmFloatRiskDetail.h"

#include <QDialog>
#include <QList>

namespace koru {

class frmFloatRiskDetail : public QDialog, public Ui::frmFloatRiskDetail {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmFloatRiskDetail(QWidget* parent = nullptr);

    EditGridState Gridfloat;
    EditGridControls m_Controls;
    EditGridColumns m_Columns;
    // 1 when the last save stopped at a check or a refusal.
    qint16 mSaveFailed = 0;
    // The worksheet row's section, risk and location by their object numbers.
    QString mSection, mRisk, mLocation;
    qint32 mTextId = 0;
    // The text ids of the lines the load found: one no longer in the grid is removed by OK.
    QList<qint64> mStoredTextIds;

    // --- Public methods (each runs its hooks and core) -------------------------------------------
    void FrmFloatRiskDetail_InitGrid();
    void FrmFloatRiskDetail_Get_FloatDtls();
    void FrmFloatRiskDetail_Get_FloatEnq();
    void FrmFloatRiskDetail_SelectText();
    void FrmFloatRiskDetail_InsertRec();

protected:
    // Esc is Cancel.
    void reject() override;
};

}  // namespace koru
