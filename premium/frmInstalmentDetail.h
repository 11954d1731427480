#pragma once
// The instalment detail: the gross premium with its taxes, charges and fees split into
// instalments, each with a due date, a share of the premium, a premium and a tax amount. New
// business and renewal edit and save the WIP's plan; endorsement, cancellation and enquiry show
// theirs read-only. The caller sets the four inputs, then shows the screen: it loads when first
// shown (or by Form_Load). Handlers only run the cores (InstDet_cr.h).

#include "money/currency.h"
#include "ui_frmInstalmentDetail.h"

#include <QDate>
#include <QDialog>

namespace koru {

class frmInstalmentDetail : public QDialog, public Ui::frmInstalmentDetail {
    Q_OBJECT
public:
    explicit frmInstalmentDetail(QWidget* parent = nullptr);

    // Inputs, set before the screen loads.
    Currency cGrossPrem;  // the plan's 100 percent
    Currency cNetPrem;    // shown only
    QString strPremTax;   // taxes, charges and fees to split or to pay up front
    QDate dInceptDt;      // the first due date; a year on, the end of the last instalment

    // Runs the load once (showing the screen runs it when it has not run).
    void Form_Load();
    bool loaded() const { return m_bLoaded; }

    void Load_labels();
    void load_Grid_Header();
    void SpreadProps();
    // The plan rows given (number or marker, due date, percentage, premium, taxes) into the grid.
    bool Load_Grid(const QVector<QStringList>& rows);
    void InstPlanNS();
    void InstPlanES();
    void InstPlanQS();
    void InstPlanRS();
    void ChangeForeColor();
    void VariableInst();
    void CalcPremPer();
    void CalcPremAmt();
    void AddInstAmt();
    // True lets Save go on; the differences may have been moved into the plan on the way.
    bool ValidateRows();
    void SubInstDetXQ5Conv();
    // The totals under their grid columns.
    void placeTotals();

    // The column of the last clicked cell (0 before any click) and whether the count box was
    // edited since it last lost focus.
    int m_iClickedCol = 0;
    bool m_bCountEdited = false;
    // True while the load runs: a charge mode set then recalculates nothing.
    bool m_bLoading = false;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The close box leaves as Close does.
    void reject() override { cmdCancel->click(); }

private:
    bool m_bLoaded = false;
};

}  // namespace koru
