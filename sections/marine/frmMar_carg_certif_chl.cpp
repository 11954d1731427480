/*
 * Edits the package types and rates kept for a cargo policy, and shows an issued certificate
 * read-only. ViewMode() splits the screen in two: with a certificate number above zero or in an
 * enquiry it fills the certificate page and hides OK; otherwise the master page may be edited.
 * Changes live only in the lists until OK, which turns their final content into a sequence of
 * commands run as one transaction. A refused step leaves the screen open with its lists unchanged,
 * so the user can try again.
 */
#include "sections/marine/frmMar_carg_certif_chl.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/producer_record.h"
#include "common/services/ratinginval.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "money/currency.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "worksheet/gridrow.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace koru {

namespace {

constexpr qint32 kMsgRateInList = 2655;
constexpr qint32 kMsgNoPackageType = 2656;
constexpr qint32 kMsgNoRate = 2657;
constexpr qint32 kMsgNotANumber = 602;

// The package-type code of a list item: its last two characters.
QString packageCode(const QString& item) { return item.right(2).trimmed(); }

// A typed rate as an exact number; empty for no number.
std::optional<Currency> rateOf(const QString& typed) {
    const QString plain = NormalizeNumberText(typed.trimmed());
    if (plain.isEmpty()) return std::nullopt;
    return Currency::parse(plain);
}

void error(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbCritical, gstrAppTitle); }

}  // namespace

frmMar_carg_certif_chl::frmMar_carg_certif_chl(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdAddAll, &QPushButton::clicked, this, [this] { cmdAddAll_Click(); });
    connect(cmdAddInverse, &QPushButton::clicked, this, [this] { cmdAddInverse_Click(); });
    connect(cmdDel, &QPushButton::clicked, this, [this] { cmdDel_Click(); });
    connect(cmdDelAll, &QPushButton::clicked, this, [this] { cmdDelAll_Click(); });
    connect(cmdAddRate, &QPushButton::clicked, this, [this] { cmdAddRate_Click(); });
    connect(cmdDelRate, &QPushButton::clicked, this, [this] { cmdDelRate_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(lstPkgAvail, &QListWidget::itemSelectionChanged, this, [this] {
        if (lstPkgAvail->selectedItems().isEmpty()) return;
        for (QPushButton* b : {cmdAdd, cmdAddAll, cmdAddInverse, cmdOK}) b->setEnabled(true);
    });
    connect(lstPkgSelect, &QListWidget::itemSelectionChanged, this, [this] {
        if (lstPkgSelect->selectedItems().isEmpty()) return;
        for (QPushButton* b : {cmdDel, cmdDelAll, cmdOK}) b->setEnabled(true);
    });
    connect(lstPkgAvail, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // Move goes by the selection, so the double-clicked item must be in it; other selected
        // items go along with it.
        item->setSelected(true);
        cmdAdd_Click();
    });
    connect(lstPkgSelect, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        item->setSelected(true);
        cmdDel_Click();
    });
    connect(lstRates, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        cmdDelRate->setEnabled(true);
        // Putting a different rate in the box also fires textChanged, which enables Add; adding it
        // unchanged is then refused as a duplicate.
        txtRate->setText(item->text());
        cmdOK->setEnabled(true);
    });
    connect(txtRate, &QLineEdit::textChanged, this, [this] { cmdAddRate->setEnabled(true); });
    connect(txtRate, &QLineEdit::returnPressed, this, [this] {
        // Enter goes through the button, so it adds nothing until a change in the box has enabled
        // Add.
        if (cmdAddRate->isEnabled()) cmdAddRate->click();
    });
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    Form_Load();
}

// A certificate number above zero means viewing, whatever the mode; with number 0 only a mode
// starting with Q does.
bool frmMar_carg_certif_chl::ViewMode() { return glCertNo > 0 || gstrAppMode.left(1).toUpper() == u"Q"; }

bool frmMar_carg_certif_chl::eventFilter(QObject* watched, QEvent* event) {
    // The form sees every key first: a key enables OK.
    if (event->type() == QEvent::KeyPress && !ViewMode()) cmdOK->setEnabled(true);
    // A click in the rate box selects its whole text.
    if (watched == txtRate && event->type() == QEvent::MouseButtonRelease) {
        txtRate->selectAll();
        // Returning true keeps the release from the box itself, so its own handling cannot change
        // the selection just made.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QString frmMar_carg_certif_chl::getDescFrmTreftab(const QString& listName, const QString& code) {
    // A plain statement: the engine binds its literals.
    QVector<QStringList> rows;
    if (!ReadCommandRows(" select description From treftab where table_name = " + SqlText(listName) +
                             " and code = " + SqlText(code) + " and language_id = " + SqlNumber(gstrLanguageID) +
                             " and ref_group_cd = " + SqlText(gstrRefGroupCd),
                         &rows) ||
        rows.isEmpty())
        return QString();
    return rows.last().value(0).trimmed();
}

// These seven keys, in this order, open the delete and insert commands for packages and rates; the
// package insert puts the mode in front of them.
QString frmMar_carg_certif_chl::KeyList() const {
    return SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " + SqlText(gstrPolicyIssOffCd) + ", " + SqlText(gstrPolicyNo) +
           ", " + SqlNumber(glCertNo) + ", " + SqlText(gstrRenewalCertNo) + ", " + SqlNumber(glEndorNo);
}

void frmMar_carg_certif_chl::Form_Load() {
    forms::HourglassPointer hourglass;
    cmdOK->setEnabled(false);
    TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
    tabCert->setTabText(0, TranslateLabel(QStringLiteral("Master Details")));
    tabCert->setTabText(1, TranslateLabel(QStringLiteral("Certificate Details")));
    tabCert->setCurrentIndex(0);
    txtInsdName->setText(gClientRecord.FirstName.trimmed() + u' ' + gClientRecord.LastName.trimmed());
    txtInsdRut->setText(gClientRecord.RUTNo.str());
    txtPrdrName->setText(gProducerMain.FirstName.trimmed() + u' ' +
                         QString(gProducerMain.LastName.str()).remove(QRegularExpression(QStringLiteral(" +$"))));
    txtPrdrRut->setText(gProducerMain.RUTNo.str());
    if (QWidget* ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML"))) {
        if (auto* comm = ginfo->findChild<QLineEdit*>(QStringLiteral("txtComm_0"))) txtPrdrComm->setText(comm->text());
    }
    QVector<QStringList> rows;
    // The fixed 0 stands where the other reads pass glCertNo, so the result does not depend on the
    // certificate opened.
    if (ReadCommandRows("Exec cl_chl_frmExportCert_prs " + SqlText(gstrPolicyNo) + " ,0, " + SqlText(gstrRenewalCertNo) +
                            " , " + SqlNumber(glEndorNo) + " , " + SqlText(gstrPolicyIssOffCd),
                        &rows) &&
        !rows.isEmpty()) {
        const QStringList& r = rows.first();
        const QString exported = r.value(0).trimmed();
        txtExported->setText(exported.isEmpty() ? QStringLiteral("0") : exported);
        txtImported->setText(r.value(1).trimmed());
        txtFUNum->setText(r.value(2).trimmed());
        ShowServerDate(txtEffDate, r.value(3));
        ShowServerDate(txtExpDate, r.value(4));
    }
    // The available list must be full before the stored packages are read, because those are moved
    // out of it rather than added.
    FillRefTableList(QStringLiteral("MARINE-PACKAGE-TYPE"), lstPkgAvail, kEntryWidth, QStringLiteral("Y"));
    const QString sep = QStringLiteral(" , ");
    rows.clear();
    if (ReadCommandRows("Exec cl_cr_tpMarCommW_sel " + SqlText(gstrAppMode) + sep + SqlText(gstrRefNo) + sep +
                            SqlText(gstrWipIterNo) + sep + SqlText(gstrPolicyIssOffCd) + sep + SqlText(gstrPolicyNo) + sep +
                            SqlNumber(glCertNo) + sep + SqlText(gstrRenewalCertNo) + sep + SqlNumber(glEndorNo) + sep +
                            SqlNumber(gGridRow.SectNo) + sep + SqlNumber(gGridRow.RiskNo),
                        &rows))
        for (const QStringList& r : rows) {
            const QString code = r.value(7).trimmed().left(45);
            // Every item of the code moves: a code may end two items.
            for (int i = 0; i < lstPkgAvail->count();) {
                // After takeItem the next item slides into index i, so i advances only when
                // nothing was taken. An item ending in a space and a 7 yields the code 7, as
                // packageCode trims its last two characters.
                if (packageCode(lstPkgAvail->item(i)->text()) == code)
                    lstPkgSelect->addItem(lstPkgAvail->takeItem(i));
                else
                    ++i;
            }
        }
    rows.clear();
    if (ReadCommandRows("Exec cl_ch_tpMarrateW_prs " + SqlText(gstrAppMode) + sep + SqlText(gstrRefNo) + sep +
                            SqlText(gstrWipIterNo) + sep + SqlText(gstrPolicyIssOffCd) + sep + SqlText(gstrPolicyNo) + sep +
                            SqlNumber(glCertNo) + sep + SqlText(gstrRenewalCertNo) + sep + SqlNumber(glEndorNo),
                        &rows))
        for (const QStringList& r : rows) {
            const auto rate = Currency::fromWire(r.value(0).trimmed());
            // A value that cannot be read as a Currency is still listed, as normalized text,
            // rather than dropped.
            lstRates->addItem(rate ? rate->toShortText() : NormalizeNumberText(r.value(0).trimmed()));
        }
    if (ViewMode()) {
        // Padded with zeros to four digits: 7 shows as 0007, while 12345 stays whole.
        lblCertNum->setText(QStringLiteral("%1").arg(glCertNo, 4, 10, QLatin1Char('0')));
        ShowCertificate();
        // An issued certificate opens on its own page with the master page closed off; an enquiry
        // with number 0 does the reverse.
        if (glCertNo >= 1) {
            tabCert->setCurrentIndex(1);
            tabCert->setTabEnabled(0, false);
        } else {
            tabCert->setTabEnabled(1, false);
        }
        // This locks the controls in one go, so the tabs and Cancel have to be enabled after it;
        // the other way round, the way back could be locked too.
        SetFormControlsEditable(this, false);
        tabCert->setEnabled(true);
        cmdOK->setVisible(false);
        cmdCancel->setEnabled(true);
        cmdCancel->setText(TranslateLabel(QStringLiteral("<<&Back")));
    } else {
        tabCert->setTabEnabled(1, false);
        // The casts give the braced list a single pointer type, which the compiler needs to deduce
        // it; the date boxes are of a class derived from QLineEdit.
        for (QWidget* box : {txtInsdName, txtInsdRut, txtPrdrName, txtPrdrRut, txtPrdrComm, txtExported, txtImported,
                             txtFUNum, static_cast<QLineEdit*>(txtEffDate), static_cast<QLineEdit*>(txtExpDate)})
            box->setEnabled(false);
    }
    for (QPushButton* b : {cmdAddRate, cmdDelRate, cmdAdd, cmdAddAll, cmdAddInverse, cmdDel, cmdDelAll})
        b->setEnabled(false);
    txtInFavorRut->setVisible(false);
    adjustSize();
    CenterForm(this);
}

// Without a row the boxes are left as they are; of several rows the last one counts. The column
// numbers are those frmMar_carg_certif reads its record by, such as 16 for the sail date and 28
// for the transfer date.
void frmMar_carg_certif_chl::ShowCertificate() {
    QVector<QStringList> rows;
    if (!ReadCommandRows("exec cl_chl_enq_tcertificate_prs " + SqlText(gstrPolicyIssOffCd) + "," + SqlText(gstrPolicyNo) +
                             "," + SqlNumber(glCertNo) + "," + SqlText(gstrRenewalCertNo) + "," + SqlNumber(glEndorNo) + "," +
                             SqlNumber(gGridRow.SectNo) + ", 0",
                         &rows) ||
        rows.isEmpty())
        return;
    const QStringList& r = rows.last();
    const std::pair<QLineEdit*, int> texts[] = {{txtInFavor, 5}, {txtInsd_Det, 6},    {txtInsdRut_Det, 7},
                                                {txtBL, 8},      {txtReference, 13}, {txtProvisional, 14},
                                                {txtReg, 18}};
    for (const auto& [box, at] : texts) box->setText(r.value(at).trimmed());
    txtMercDesc->setPlainText(r.value(20).trimmed());
    txtPartCond->setPlainText(r.value(21).trimmed());
    const std::pair<QLineEdit*, int> dates[] = {
        {txtBLDate, 9}, {txtSailDate, 16}, {txtArrvDate, 17}, {txtRegDate, 19}, {txtTransferDate, 28}};
    for (const auto& [box, at] : dates) ShowServerDate(box, r.value(at));
    const struct { QLineEdit* box; int at; const char* list; } codes[] = {
        {txtFrom, 0, "MARINE-ROUTE-CODE"}, {txtTo, 1, "MARINE-ROUTE-CODE"},  {txtRoute, 11, "MARINE-ROUTE-CODE"},
        {txtClass, 4, "CLASS"},            {txtMeansofTrans, 3, "MARINE-METHOD-OF-TRANSPORT"},
        {txtPacking, 10, "MARINE-PACKAGE-TYPE"}};
    for (const auto& c : codes) {
        const QString code = r.value(c.at).trimmed();
        if (!code.isEmpty()) c.box->setText(getDescFrmTreftab(QString::fromLatin1(c.list), code));
    }
}

// Moves the selected items, or with inverse the ones not selected: of five items with two
// selected, a plain move takes those two and an inverse move the other three. With nothing
// selected, an inverse move takes them all.
void frmMar_carg_certif_chl::Move(QListWidget* source, QListWidget* target, bool inverse) {
    for (int i = 0; i < source->count();) {
        if (source->item(i)->isSelected() != inverse) {
            // takeItem gives up the list's ownership of the item and addItem passes it to the
            // target, so the two belong together; an item taken and not added would leak.
            QListWidgetItem* item = source->takeItem(i);
            item->setSelected(false);
            target->addItem(item);
        } else {
            ++i;
        }
    }
}

void frmMar_carg_certif_chl::cmdAdd_Click() { Move(lstPkgAvail, lstPkgSelect, false); }
void frmMar_carg_certif_chl::cmdAddAll_Click() {
    lstPkgAvail->selectAll();
    Move(lstPkgAvail, lstPkgSelect, false);
}
void frmMar_carg_certif_chl::cmdAddInverse_Click() { Move(lstPkgAvail, lstPkgSelect, true); }
void frmMar_carg_certif_chl::cmdDel_Click() { Move(lstPkgSelect, lstPkgAvail, false); }
void frmMar_carg_certif_chl::cmdDelAll_Click() {
    lstPkgSelect->selectAll();
    Move(lstPkgSelect, lstPkgAvail, false);
}

void frmMar_carg_certif_chl::cmdAddRate_Click() {
    const QString typed = txtRate->text().trimmed();
    const auto rate = rateOf(typed);
    // No rate is added that the save would store as another number.
    if (!rate) {
        forms::MsgBox(GetMessageText(kMsgNotANumber), forms::vbExclamation, gstrAppTitle);
        txtRate->setFocus();
        txtRate->selectAll();
        return;
    }
    // Rates are compared as numbers, not as text, so 1.50 is refused when 1.5 is listed. A listed
    // text that is no number yields an empty value and cannot equal the new rate.
    for (int i = 0; i < lstRates->count(); ++i)
        if (rateOf(lstRates->item(i)->text()) == rate) {
            error(kMsgRateInList);
            txtRate->setFocus();
            txtRate->selectAll();
            return;
        }
    lstRates->addItem(typed);
}

// Deleting a QListWidgetItem also takes it out of its list widget, and selectedItems returns a
// list of its own, so the deletions do not disturb the loop.
void frmMar_carg_certif_chl::cmdDelRate_Click() { qDeleteAll(lstRates->selectedItems()); }

void frmMar_carg_certif_chl::cmdOK_Click() {
    if (ViewMode()) return;
    // At least one package type is required, then at least one rate. Each refusal puts the focus
    // where the gap can be filled and disables OK until a key press or a selection enables it
    // again.
    if (lstPkgSelect->count() == 0) {
        error(kMsgNoPackageType);
        lstPkgAvail->setFocus();
        cmdOK->setEnabled(false);
        return;
    }
    if (lstRates->count() == 0) {
        error(kMsgNoRate);
        txtRate->setFocus();
        cmdOK->setEnabled(false);
        return;
    }
    const QString keys = KeyList();
    const QString blank = SqlText(QString());
    QStringList fields;
    // The record shares its 41-value write with frmMar_carg_certif: twelve keys, then positions 13
    // to 41. Only the insured's name and RUT (19 and 20), the fixed KX (38) and the user (39)
    // carry a value here; the rest go out blank to hold their places.
    for (int at = 13; at <= 41; ++at)
        fields << (at == 19   ? SqlText(txtInsdName->text())
                   : at == 20 ? SqlText(txtInsdRut->text())
                   : at == 38 ? SqlText(QStringLiteral("KX"))
                   : at == 39 ? SqlText(gstrEnsureUserID)
                              : blank);
    QStringList steps{"exec cl_chl_tcertificatew_priu" + SqlText(gstrRefNo) + "," + SqlText(gstrWipIterNo) + "," +
                      SqlText(gstrPolicyIssOffCd) + "," + SqlText(gstrPolicyNo) + "," + SqlNumber(glCertNo) + "," +
                      SqlText(gstrRenewalCertNo) + "," + SqlNumber(glEndorNo) + "," + SqlText(gstrRightsRefGroup) + "," +
                      SqlNumber(gGridRow.LocNo) + ", " + SqlNumber(gGridRow.SectNo) + ", " + SqlNumber(0) + ", " +
                      SqlText(gstrAppMode) + "," + fields.join(u',')};
    const QString sectionRisk = ", " + SqlNumber(gGridRow.SectNo) + ", " + SqlNumber(gGridRow.RiskNo);
    // The stored packages are deleted and the selected ones written anew, so an item taken off on
    // screen disappears without being tracked; the delete must therefore come before the inserts.
    // Rates are replaced the same way: three packages and two rates make 1 + 1 + 3 + 1 + 2 = 8
    // commands.
    steps << "Exec cl_ch_tpMarCommW_del " + keys + sectionRisk;
    for (int i = 0; i < lstPkgSelect->count(); ++i)
        steps << "Exec cl_cr_tpMarCommW_upd " + SqlText(gstrAppMode) + ", " + keys + sectionRisk + ", " +
                     SqlNumber(packageCode(lstPkgSelect->item(i)->text())) + ", " + SqlText(gstrSrcSysID) + ", " +
                     SqlText(gstrEnsureUserID);
    steps << "Exec cl_ch_tpMarrateW_del " + keys;
    for (int i = 0; i < lstRates->count(); ++i)
        steps << "Exec cl_ch_tpMarrateW_upd " + keys + ", " +
                     SqlNumber(NormalizeNumberText(lstRates->item(i)->text().trimmed())) + ", " + SqlText(gstrSrcSysID) +
                     ", " + SqlText(gstrEnsureUserID);
    bool saved = false;
    {
        forms::HourglassPointer hourglass;
        SaveTransaction unit;
        // If the transaction did not begin, no command is sent; after that the first refused one
        // stops the rest.
        saved = unit.begun();
        for (const QString& step : steps) {
            if (!saved) break;
            saved = RunSaveStep(step);
        }
        // Commit is tried only when every step was accepted, and its own failure counts as a
        // failed save too.
        saved = saved && unit.commit();
    }
    // A refused step has been shown; nothing of the save is kept and the screen stays as it was.
    if (!saved) {
        forms::MsgBox(QStringLiteral("Error Inserting in tcertificate_chl"), forms::vbOKOnly);
        return;
    }
    InvalidateRatingResults();
    forms::Unload(this);
}

// Leaves without asking; since moves and rates live only in the lists until OK, nothing has to be
// undone on the server.
void frmMar_carg_certif_chl::cmdCancel_Click() { forms::Unload(this); }

}  // namespace koru
