/*
 * Fills the statistics dialog once, from its constructor: headings first, then name, code, status
 * and licence date, then one row per product in both grids. The values come from the open detail
 * screen, the agreement screen or the edited producer, and nothing is written back. The grids are
 * cut to their heading row before the products are added, and the view-only lock comes after all
 * filling.
 */
#include "producers/frmAgentStatDetail.h"

#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/services/product_list.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/bind.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/runtime_error.h"
#include "producers/commission_rates.h"
#include "producers/frmProducerDetailA.h"

#include <QListWidget>

namespace koru {

namespace {

// Sizes both heading arrays and bounds the loop that reads them. A larger number without new
// headings would leave null entries at the end of the arrays.
constexpr int kColumns = 11;

// Removes trailing spaces only: "  A12  " becomes "  A12", and tabs or leading spaces stay.
QString rtrim(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ') --n;
    return text.left(n);
}

}  // namespace

namespace agentstat_cr {

// The two grids agree in columns 0 to 7 and in 10 but differ between: column 8 is "Acct Exec" by
// month and "Loss" by year, column 9 "Loss" by month and "Loss Ratio" by year. Code that fills
// figures cannot share one column map.
bool SetupLabelsInGrids_Core(frmAgentStatDetail& s) {
    static const char* const mtd[kColumns] = {"Product", "Submit", "Quote",     "Bound", "Hit",   "Prem",
                                              "Renew",   "Renewed", "Acct Exec", "Loss",  "Cancel"};
    static const char* const ytd[kColumns] = {"Product", "Submit",  "Quote", "Bound",      "Hit",   "Prem",
                                              "Renew",   "Renewed", "Loss",  "Loss Ratio", "Cancel"};
    const auto label = [](const char* text) { return TranslateLabel(QString::fromLatin1(text)); };
    for (auto [grid, headings] : {std::pair{s.grdMTD, mtd}, std::pair{s.grdYTD, ytd}}) {
        grid->setCols(kColumns);
        grid->setFixedRows(1);
        grid->setFixedCols(0);  // the product column keeps its heading
        // The heading row has to exist before texts are written into row 0.
        if (grid->Rows() < 1) grid->setRows(1);
        for (int c = 0; c < kColumns; ++c) {
            grid->setColWidth(c, c == 0 ? 1200 : 850);
            grid->setTextMatrix(0, c, label(headings[c]));
        }
    }
    return true;
}

bool Form_Load_Core(frmAgentStatDetail& s) {
    WriteTraceLine(s.windowTitle());
    frmProducerDetailA* detail = ProducerDetailForm();
    if (detail) PlaceFormAtBottomOf(detail, &s);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    s.grdMTD->setRows(1);
    s.grdYTD->setRows(1);
    s.frmAgentStatDetail_SetupLabelsInGrids();
    s.txtPName->setEnabled(false);
    if (detail) {
        s.txtPName->setText(rtrim(detail->txtPLName->text()));
        s.lblPCodeText->setText(rtrim(detail->txtPCode->text()));
        // Cutting to 30 characters comes before trimming, so spaces left at the cut are removed
        // too.
        s.lblStatusText->setText(rtrim(forms::ListText(detail->cmbStatus).left(30)));
    }
    // The licence date: the agreement screen's box while it is open, else the producer's own.
    QWidget* agreement = gfrmProducerAgreement.isNothing() ? nullptr : forms::loadedScreen(gfrmProducerAgreement.formName());
    // A missing agreement screen and a screen without this box both give null, and the date then
    // comes from the edited producer.
    QLineEdit* agreementDt = agreement ? agreement->findChild<QLineEdit*>(QStringLiteral("txtAgreementDt")) : nullptr;
    s.lblDataLicensedOn->setText(rtrim(agreementDt ? agreementDt->text() : QString(EditedProducer().AgreementDate)));

    QStringList products;
    // Without a product list the grids keep just their headings.
    if (QListWidget* list = HiddenProductList())
        for (int i = 0; i < list->count(); ++i) products << list->item(i)->text();
    FillAgentStatProductRows(products, *s.grdMTD, *s.grdYTD);

    // Cancel must be enabled again because Escape works by clicking it, and click does nothing on
    // a disabled button. The frames are enabled along with the grids since Qt keeps a child
    // disabled while its parent is.
    if (ProducerDetailViewOnly()) {
        SetFormReadOnly(&s);
        for (QWidget* w : {static_cast<QWidget*>(s.cmdCancel), static_cast<QWidget*>(s.fraMTD),
                           static_cast<QWidget*>(s.fraYTD), static_cast<QWidget*>(s.grdMTD),
                           static_cast<QWidget*>(s.grdYTD)})
            w->setEnabled(true);
    }
    s.cmdPrint->setEnabled(false);  // nothing to print yet
    return true;
}

}  // namespace agentstat_cr

frmAgentStatDetail::frmAgentStatDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdCancel, &QPushButton::clicked, [this] {
        forms::Unload(this, forms::vbFormCode);
        return true;
    });
    forms::RunEvent({}, [this] { return agentstat_cr::Form_Load_Core(*this); });
}

void frmAgentStatDetail::frmAgentStatDetail_SetupLabelsInGrids() {
    forms::RunSteps({}, [this] { return agentstat_cr::SetupLabelsInGrids_Core(*this); });
}

}  // namespace koru
