/*
 * Reprints the document open in the viewer and records the reason on the server. Loading copies
 * the file name and job number from the viewer; Reprint prints first and records afterwards. Both
 * Reprint and Cancel hand the focus back to the viewer before unloading.
 */
#include "documents/ReprintArchive_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "documents/frmDocViewer.h"
#include "documents/frmReprintArchive.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/wordproc/session.h"

namespace koru::ReprintArchive_cr {

namespace {

// Null when the viewer is not loaded, so callers test the result.
frmDocViewer* viewer() { return qobject_cast<frmDocViewer*>(forms::loadedScreen(QStringLiteral("frmDocViewer"))); }

void activateViewer() {
    if (frmDocViewer* v = viewer()) v->oleWord6->setFocus();
}

// The document to the word processor's current printer; returns once the job is handed over.
bool printDocument(const QString& path) {
    // An automation failure while opening, printing or closing turns into false, so no exception
    // reaches the click handler.
    try {
        wordproc::Application word;
        wordproc::Document& doc = word.open(path);
        word.printOut(doc);
        word.close(doc);
        return true;
    } catch (const wordproc::AutomationFailure&) {
        return false;
    }
}

}  // namespace

bool Form_Load_Core(frmReprintArchive& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    CenterForm(&s);
    // Without a viewer both fields keep their earlier values.
    if (const frmDocViewer* v = viewer()) {
        s.mstrFileName = v->txtFileName->text();
        s.mstrJobNo = v->txtJobNo->text();
    }
    return true;
}

bool cmdReprint_Click_Core(frmReprintArchive& s) {
    const QString reason = s.txtReprintReason->text();
    if (reason.isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNoReason), forms::vbOKOnly);
        return false;
    }
    forms::setMousePointer(forms::vbHourglass);
    bool done = printDocument(s.mstrFileName);
    if (done) {
        // The job number is checked before it goes into the command. If it is no number, nothing
        // is recorded and the user gets the failure message, although the pages were already
        // handed to the printer.
        bool number = false;
        s.mstrJobNo.trimmed().toLongLong(&number);
        // A reprint the server did not record is reported as one that failed.
        done = number && SendCommandAccepted(QStringLiteral("exec cl_cr_update_tpoldoc ") +
                                             SQL_FormatValue(gstrLoginID, 1) + QStringLiteral(" , ") +
                                             SQL_FormatValue(reason, 1) + QStringLiteral(" , ") +
                                             SQL_FormatValue(s.mstrJobNo, 2));
    }
    activateViewer();
    forms::setMousePointer(forms::vbDefault);
    if (!done) forms::MsgBox(GetMessageText(kMsgNotReprinted), forms::vbOKOnly);
    forms::Unload(&s);
    return done;
}

bool cmdCancel_Click_Core(frmReprintArchive& s) {
    activateViewer();
    forms::Unload(&s);
    return true;
}

}  // namespace koru::ReprintArchive_cr
