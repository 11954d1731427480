#pragma once
// The stock declaration of a policy in work ("Stock Declaration Policy Data"): its risks with rate
// and deposit factor over its coverage lines. A factor set on a risk goes to the risk's coverages;
// closing stores every line again. Opened by the rating screen's Rate before the rating, and
// loaded and closed unseen after it so that the lines are stored again. Handlers only run the
// cores (modCHNStockDec_cr.h).

#include "platform/forms/edits.h"
#include "platform/forms/loaded.h"
#include "ui_frmCHNstockdec.h"

#include <QDialog>

namespace koru {

class frmCHNstockdec : public QDialog, public Ui::frmCHNstockdec, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmCHNstockdec(QWidget* parent = nullptr);

    // The product type of the policy in work, upper case ("CBU" ...).
    QString pstrProductType;
    // The deposit-factor editor, over the risk grid's cell while it is open.
    forms::AmountEdit* sidbdepositfac = nullptr;
    // The declaration lines the list gave (0: none, the grid's one line is empty), and the risk
    // grid's line the open editor was placed over.
    int mnLines = 0;
    int mnEditRow = 0;

    void grdStockDecINI();
    void grdStockDecFill();
    void GrdRiskINI();
    void GrdRiskFill();
    // The call that stores declaration line row with its carried columns.
    QString StockDecI(int row) const;
    // 1 when a declaration line has no deposit factor, else 0.
    int CheckDeposit() const;

    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    // Escape closes as the close box does.
    void reject() override { forms::Unload(this, forms::vbFormControlMenu); }
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace koru
