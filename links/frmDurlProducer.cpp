/*
 * Matches a request's producer to a producer record, saves the match for the WIP and opens the
 * product screen. The code is either typed and looked up on Enter, or picked in the search screen
 * that a key in the name box opens. Both ways leave the record in gProducerMain, from which the
 * name is shown. OK starts disabled and is enabled by a successful lookup or pick. The other
 * screens and the loaders share their data with this one through globals.
 */
#include "links/frmDurlProducer.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/open_screen.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "producers/producer_context.h"
#include "producers/producer_load.h"
#include "shell/rights.h"
#include "shell/startup_steps.h"
#include "links/links_constants.h"

namespace koru {

namespace {

}  // namespace

frmDurlProducer::frmDurlProducer(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    forms::markLoaded(this);
    forms::onKeyPress(txtKORUProducerCode, [this](qint16& k) { txtKORUProducerCode_KeyPress(k); });
    forms::onKeyPress(txtKORUProducerName, [this](qint16& k) { txtKORUProducerName_KeyPress(k); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    Form_Load();
}

// Runs once, from the constructor, so gstrDurlProducerCd must be set before the dialog is created.
// The main menu stays disabled until RefreshMainMenuRights gives it back, as cmdCancel_Click does.
void frmDurlProducer::Form_Load() {
    DisableMainMenu();
    txtKORUProducerCode->clear();
    txtKORUProducerName->clear();
    lblDURLProducerCode_1->setText(gstrDurlProducerCd);
    cmdOK->setEnabled(false);
}

// Reads gProducerMain, so a record must be loaded first. The comma is fixed: a last name "Agency"
// with an empty first name shows as "Agency, ".
void frmDurlProducer::showProducerName() {
    txtKORUProducerName->setText(RTrimBlanks(gProducerMain.LastName) + ", " + RTrimBlanks(gProducerMain.FirstName));
}

void frmDurlProducer::txtKORUProducerCode_KeyPress(qint16& keyAscii) {
    // Backspace (8) has to leave before the digit test, which would zero it.
    if (keyAscii == 8) return;
    if (keyAscii != 13) {
        // Lets digits through and drops the rest: '7' (55) stays, 'A' (65) becomes 0.
        if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
        return;
    }
    keyAscii = 0;
    const QString code = txtKORUProducerCode->text().trimmed();
    if (code.isEmpty()) return;
    // LoadProducerRecord takes no arguments; the code and the mode reach it through these globals,
    // so they are set before the call.
    gstrSelProducerCd = code;
    gstrProducerMode = QStringLiteral("M");
    if (LoadProducerRecord()) {
        showProducerName();
        cmdOK->setEnabled(true);
    } else {
        txtKORUProducerCode->clear();
    }
}

// Whatever key is pressed, Backspace and Enter included, opens the search and serves as its search
// key. If SqlCancel fails, the key goes to the box unchanged.
void frmDurlProducer::txtKORUProducerName_KeyPress(qint16& keyAscii) {
    gbProducerPickMode = true;
    forms::HourglassPointer hourglass;
    if (SqlCancel(giDBConn)) {
        gstrSearchKey = QString(QChar(keyAscii));
        gstrProducerMode = QStringLiteral("M");
        BindGenericForms();
        // Cleared before the search, so that an empty ProducerCd afterwards means nothing was
        // picked and not that an earlier producer is still there.
        ClearProducerRecord(gProducerMain);
        if (QWidget* search = LoadScreen(gfrmProducerSearch, QStringLiteral("ProducerSearch"))) forms::ShowModal(search);
        txtKORUProducerCode->setText(gProducerMain.ProducerCd.trimmed());
        if (!txtKORUProducerCode->text().trimmed().isEmpty()) {
            showProducerName();
        } else {
            txtKORUProducerCode->clear();
            txtKORUProducerName->clear();
        }
        // The key has served as the search key and must not be typed into the name that was just
        // filled in.
        keyAscii = 0;
    }
    // OK only with a producer in the box: an empty one would only be refused by the server.
    cmdOK->setEnabled(!txtKORUProducerCode->text().trimmed().isEmpty());
}

void frmDurlProducer::cmdOK_Click() {
    try {
        gstrDurlWipProducerCd.clear();
        gstrDurlWipProducerCd = txtKORUProducerCode->text();
        const QString text = QStringLiteral("EXECUTE cl_cr_durl_update_producer 1, ") + SQL_FormatValue(gstrRefNo, 1) +
                             ", " + SQL_FormatValue(txtKORUProducerCode->text(), 1) + ", " +
                             SQL_FormatValue(gstrRefGroupCd, 1);
        // A refused producer keeps the screen: the server's message has said why.
        if (!RunSaveStep(text)) return;
        gstrDurlWipProducerCd = txtKORUProducerCode->text();
        // The product screen unloads this one when it has updated the WIP.
        ShowModalScreen(QStringLiteral("frmDurlprod"));
    } catch (const RuntimeError& e) {
        // Catches errors from the save and from opening the product screen alike. The dialog stays
        // open, so the user can try again or cancel.
        forms::MsgBox(QString::number(e.number()) + "\r\n" + e.description(), forms::vbOKOnly);
    }
}

void frmDurlProducer::cmdCancel_Click() {
    // The WIP was made already: the user may keep it for later or free it.
    if (forms::MsgBox(gobjLabel.Fetch(kLabelFreeWip), forms::vbYesNo | forms::vbQuestion) == forms::vbYes) FreeWip();
    // Either answer closes the dialog; the question settles just whether the WIP is freed. The
    // menu rights come back last, undoing the DisableMainMenu of Form_Load.
    forms::Unload(this);
    RefreshMainMenuRights();
}

}  // namespace koru
