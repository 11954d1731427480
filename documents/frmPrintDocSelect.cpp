/*
 * Hosts the print selection dialog and passes its clicks, grid double clicks and activations to
 * the core functions of PrintDocSelect_cr. The constructor connects the widgets, runs
 * Form_Load_Core and then clears loading_, which until then holds back the activation handler.
 * Display is the modal entry point.
 */
#include "documents/frmPrintDocSelect.h"

#include "documents/PrintDocSelect_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"

#include <QEvent>

namespace koru {

frmPrintDocSelect::frmPrintDocSelect(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace PrintDocSelect_cr;
    // The three options share one handler that is not told which was clicked, so it has to read
    // the buttons. Qt emits clicked for a user's click but not for setChecked.
    for (QRadioButton* option : {optDoc_0, optDoc_1, optDoc_2})
        forms::bind(option, &QRadioButton::clicked, [this] { return optDoc_Click_Core(*this); });
    connect(vsprdPrintDocs, &forms::Grid::DblClick, this, [this](int col, int row) {
        forms::RunEvent({}, [&] { return vsprdPrintDocs_DblClick_Core(*this, col, row); });
    });
    forms::bind(cmdmansedt, &QPushButton::clicked, [this] { return cmdmansedt_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
    loading_ = false;
}

void frmPrintDocSelect::Display() { forms::ShowModal(this); }

void frmPrintDocSelect::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // ActivationChange arrives both when the window gains and when it loses activation;
    // isActiveWindow keeps the gaining half.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !loading_)
        forms::RunEvent({}, [this] { return PrintDocSelect_cr::Form_Activate_Core(*this); });
}

void frmPrintDocSelect::reject() { done(QDialog::Rejected); }

}  // namespace koru
