/*
 * Keeps the list of additional insured clients for one policy, or for one risk row of the
 * worksheet, in a two-column grid of client number and name. Loading fills the grid from a stored
 * procedure, typing in the name box opens the client search and adds the client picked, and OK
 * sends the whole column of numbers back in one call. The grid is the working copy, and
 * gstrAddlInsuredNos is rebuilt from it after each change so that it can be tested for duplicates.
 * The client search returns its choice through gClientRecord, which is therefore saved and
 * restored around it.
 */
#include "clients/ClientAdditionalInsuranceDetail_cr.h"

#include "clients/frmClientAdditionalInsuranceDetail.h"
#include "clients/open_search.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "worksheet/gridrow.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace koru::ClientAdditionalInsuranceDetail_cr {

namespace {

// True while the name box's search is opening or open.
bool searchOpen = false;

// The client of the policy, as the general information screen shows it.
QString policyClientNo() {
    // The general information screen may be open under either of two form names, so the second is
    // tried when the first is not loaded. Without a screen or its box the number is empty.
    QWidget* ginfo = gfrmGInfo.isNothing() ? nullptr : forms::loadedScreen(gfrmGInfo.formName());
    if (!ginfo) ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML"));
    const auto* box = ginfo ? ginfo->findChild<QLineEdit*>(QStringLiteral("txtClientID")) : nullptr;
    return box ? TrimBlanks(box->text()) : QString();
}

QString cellText(const frmClientAdditionalInsuranceDetail& s, int row, int col) {
    const QTableWidgetItem* item = s.grdAddlInsured->item(row, col);
    return item ? TrimBlanks(item->text()) : QString();
}

// Element 0 the policy's client, then the clients listed.
void listNumbers(const frmClientAdditionalInsuranceDetail& s) {
    // The list is rebuilt whole, so it has to run after every row added or removed. Element 0 is
    // there even when the policy's client number is empty, which keeps grid row n at element n +
    // 1.
    gstrAddlInsuredNos = QStringList{policyClientNo()};
    for (int row = 0; row < s.grdAddlInsured->rowCount(); ++row) gstrAddlInsuredNos << cellText(s, row, 0);
}

void addRow(frmClientAdditionalInsuranceDetail& s, const QString& clientNo, const QString& name) {
    const int row = s.grdAddlInsured->rowCount();
    s.grdAddlInsured->insertRow(row);
    s.grdAddlInsured->setItem(row, 0, new QTableWidgetItem(clientNo));
    s.grdAddlInsured->setItem(row, 1, new QTableWidgetItem(name));
}

// Both stored procedures start with these five parameters in this order; call it straight after
// SP_Begin and before any further parameter.
void addPlace(const frmClientAdditionalInsuranceDetail& s) {
    SP_AddParam(TrimBlanks(gstrRefNo));
    SP_AddParam(TrimBlanks(gstrWipIterNo));
    SP_AddParam(s.mlLocNo);
    SP_AddParam(s.mlSectNo);
    SP_AddParam(s.mlRiskNo);
}

}  // namespace

bool Form_Load_Core(frmClientAdditionalInsuranceDetail& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    // Opened from the worksheet, the place is that of the grid row in work; otherwise the form's
    // three numbers stay as they are.
    if (gbAddlInsuFromWorksheet) {
        s.mlLocNo = gGridRow.LocNo;
        s.mlSectNo = gGridRow.SectNo;
        s.mlRiskNo = gGridRow.RiskNo;
    }
    SP_Begin(QStringLiteral("cl_chn_addl_insured_prs"));
    addPlace(s);
    QVector<QStringList> rows;
    // A failed read leaves the grid empty and the screen still opens; a short row gives empty
    // texts, as value() does not fail past the end.
    if (ReadProcedureRows(&rows))
        for (const QStringList& r : rows) addRow(s, TrimBlanks(r.value(0)), TrimBlanks(r.value(1)));
    listNumbers(s);
    return true;
}

bool txtClientName_KeyPress_Core(frmClientAdditionalInsuranceDetail& s, qint16& key) {
    if (key < 32) return true;  // Backspace and the control keys stay the box's own
    // The modal search runs its own event loop, so further keys can reach this box while it is up.
    // They are handed on to the search instead of opening a second one.
    if (searchOpen) {
        HandKeyToOpenSearch(forms::loadedScreen(gfrmClientSearch.formName()), key);
        key = 0;
        return true;
    }
    // Goes back to false on every way out, the rethrow below included.
    const QScopedValueRollback<bool> opening(searchOpen, true);
    gstrSearchKey = QString(QChar(key));
    key = 0;
    gbClientPickMode = true;
    // The pick loads the chosen client into the record; the policy's client is the one in work.
    const ClientRecord kept = gClientRecord;
    // Emptied so that a search closed without a pick leaves an empty ClientId, which ends the
    // method below without a new row.
    gClientRecord = ClientRecord{};
    QString clientNo;
    QString name;
    try {
        if (QWidget* search = LoadScreen(gfrmClientSearch, QStringLiteral("ClientSearch"))) forms::ShowModal(search);
        clientNo = TrimBlanks(gClientRecord.ClientId);
        name = TrimBlanks(gClientRecord.LastName);
    } catch (...) {
        // Both globals are put back before the exception goes on, or the rest of the program would
        // work with a blank or wrong client.
        gClientRecord = kept;
        gbClientPickMode = false;
        throw;
    }
    gClientRecord = kept;
    gbClientPickMode = false;
    s.txtClientName->clear();
    // The search refused the policy's client and those listed; this keeps the list clean too.
    if (clientNo.isEmpty() || gstrAddlInsuredNos.contains(clientNo)) return true;
    addRow(s, clientNo, name);
    listNumbers(s);
    return true;
}

bool cmdDelete_Click_Core(frmClientAdditionalInsuranceDetail& s) {
    const int row = s.grdAddlInsured->currentRow();
    if (row < 0) return true;
    s.grdAddlInsured->removeRow(row);
    listNumbers(s);
    return true;
}

bool cmdOK_Click_Core(frmClientAdditionalInsuranceDetail& s) {
    QStringList clients;
    for (int row = 0; row < s.grdAddlInsured->rowCount(); ++row) clients << cellText(s, row, 0);
    SP_Begin(QStringLiteral("cl_chn_addl_insured_pru"));
    addPlace(s);
    // The numbers travel as one parameter, for example "100,205" for two rows; an empty grid sends
    // an empty text.
    SP_AddParam(clients.join(u','));
    if (!SendCommandAccepted(gstrSPCommand)) return false;
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

bool cmdCancel_Click_Core(frmClientAdditionalInsuranceDetail& s) {
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

}  // namespace koru::ClientAdditionalInsuranceDetail_cr
