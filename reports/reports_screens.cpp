/*
 * Ties the names of the report forms to functions that build them, so that a screen can be asked
 * for by a string instead of by its class.
 */
#include "reports/reports_screens.h"

#include "platform/forms/registry.h"
#include "reports/frmCHNCReports.h"
#include "reports/frmConfirm.h"
#include "reports/frmCovNoteRpt.h"
#include "reports/frmCriteria.h"
#include "reports/frmPFolio.h"
#include "reports/frmReport.h"
#include "reports/frmRenewalLetters.h"
#include "reports/frmRenewalPrintStatus.h"

namespace koru {

// Each lambda makes its form only when it is called, and every call gives a new object. A further
// report screen needs both its include and a line here.
void registerReportsScreens() {
    forms::registerScreen(QStringLiteral("frmCHNCReports"), [] { return new frmCHNCReports; });
    forms::registerScreen(QStringLiteral("frmCriteria"), [] { return new frmCriteria; });
    forms::registerScreen(QStringLiteral("frmPFolio"), [] { return new frmPFolio; });
    forms::registerScreen(QStringLiteral("frmConfirm"), [] { return new frmConfirm; });
    forms::registerScreen(QStringLiteral("frmReport"), [] { return new frmReport; });
    forms::registerScreen(QStringLiteral("frmRenewalLetters"), [] { return new frmRenewalLetters; });
    forms::registerScreen(QStringLiteral("frmRenewalPrintStatus"), [] { return new frmRenewalPrintStatus; });
    forms::registerScreen(QStringLiteral("frmCovNoteRpt"), [] { return new frmCovNoteRpt; });
}

}  // namespace koru
