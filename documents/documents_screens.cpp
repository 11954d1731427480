#include "documents/documents_screens.h"

#include "documents/cPrintdocInterface.h"
#include "documents/frmDocPrinting.h"
#include "documents/frmDocViewer.h"
#include "documents/frmPrintDocSelect.h"
#include "documents/frmPrintDocs.h"
#include "documents/frmPrintedJobs.h"
#include "documents/frmReprintArchive.h"
#include "documents/print_engine.h"
#include "documents/print_worker.h"
#include "platform/forms/registry.h"

namespace koru {

void registerDocumentScreens() {
    // The screens that view or print a declaration page run the real engine.
    setPrintEngine(RunPrintEngine);
    installEmbeddedPrintWorker();
    forms::registerScreen(QStringLiteral("frmPrintDocSelect"), [] { return new frmPrintDocSelect; });
    forms::registerScreen(QStringLiteral("frmPrintedJobs"), [] { return new frmPrintedJobs; });
    // Opened by no command: the older two-list selection.
    forms::registerScreen(QStringLiteral("frmPrintDocs"), [] { return new frmPrintDocs; });
    // The issue, quote and reprint steps: the session handed over first, then the selection.
    forms::registerScreen(QStringLiteral("ShowPrintDocSelect"), [] {
        cPrintdocInterface doc;
        FillPrintdocInterface(doc);
        return new frmPrintDocSelect;
    });
    forms::registerScreen(QStringLiteral("frmDocViewer"), [] { return new frmDocViewer; });
    forms::registerScreen(QStringLiteral("frmReprintArchive"), [] { return new frmReprintArchive; });
    forms::registerScreen(QStringLiteral("frmDocPrinting"), [] { return new frmDocPrinting; });
}

}  // namespace koru
