#include "reports/frmCHNCReports.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "reports/CHNCReports_cr.h"

namespace koru {

frmCHNCReports::frmCHNCReports(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace CHNCReports_cr;
    // The list's Click comes for a choice made by code too, as the old list raised it.
    forms::bind(lstReports, &QTreeWidget::currentItemChanged,
                [this] { return frmCHNCReports_lstReports_Click_Core(*this); });
    forms::bind(lstReports, &QTreeWidget::itemDoubleClicked,
                [this] { return frmCHNCReports_lstReports_DblClick_Core(*this); });
    forms::bind(cmdShowRpt, &QPushButton::clicked, [this] { return frmCHNCReports_cmdShowRpt_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmCHNCReports_cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return frmCHNCReports_Form_Load_Core(*this); });
}

// Esc is Cancel.
void frmCHNCReports::reject() { cmdCancel->click(); }

}  // namespace koru
