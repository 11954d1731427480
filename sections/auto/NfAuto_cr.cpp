/*
 * Runs the entry screen for one vehicle of a policy, from showing the stored record to saving it.
 * Loading fills the type list first and then the fields, since the stored type is found by
 * searching that list. Key presses are filtered one by one, and leaving a field checks its whole
 * text. OK gathers the missing entries into one list or, when there are none, sends the save
 * command and marks the grid row. The application mode decides whether the screen may save at all,
 * and the grid row and policy globals identify the vehicle.
 */
#include "sections/auto/NfAuto_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/claimsmade.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/ratinginval.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "sections/auto/frmNfAuto.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <array>
#include <initializer_list>

namespace koru::NfAuto_cr {

namespace {

// The first seven messages name an entry that AddModLocationRec_Core finds missing; the last two
// concern a year and are shown by Field_LostFocus_Core.
constexpr qint32 kNfAutoMsgNoType = 421;
constexpr qint32 kNfAutoMsgNoYear = 422;
constexpr qint32 kNfAutoMsgNoMake = 423;
constexpr qint32 kMsgNoSerial = 424;
constexpr qint32 kMsgNoLicense = 425;
constexpr qint32 kMsgNoPurchaseDate = 427;
constexpr qint32 kMsgNoHorsePower = 1301;
constexpr qint32 kMsgYearRange = 1567;
constexpr qint32 kMsgIncompleteYear = 2136;

constexpr qint16 kKeyBackspace = 8, kKeyTab = 9, kKeyEnter = 13;
// Width of the description inside a type item. The code follows after one blank, so the place that
// builds the items and those that read them must use the same width.
constexpr qint16 kNfAutoListWidth = 50;

const QString kTypeList = QStringLiteral("LOCAL-VEHICLE-TYPE-CODE");

// A filtered field: its kind and the length its filter and its leave check hold it to.
struct FieldRule {
    QLineEdit* (*field)(frmNfAuto&);
    qint16 kind;
    int maxLength;
    bool lengthChecked;
};
// The fields are reached through functions because they belong to a form that exists only at run
// time. Fields without an entry, such as txtHP, txtAmt and the two dates, are not filtered by
// Field_KeyPress_Core. The years leave the length check off because leaving them has a check of
// its own.
const FieldRule kRules[] = {
    {[](frmNfAuto& s) -> QLineEdit* { return s.txtModelYr; }, kDigits, 4, false},
    {[](frmNfAuto& s) { return s.txtModelMak; }, kFreeText, 30, true},
    {[](frmNfAuto& s) { return s.txtSN; }, kFreeText, 20, true},
    {[](frmNfAuto& s) { return s.txtLicNo; }, kFreeText, 20, true},
    {[](frmNfAuto& s) { return s.txtChasis; }, kFreeText, 15, true},
    {[](frmNfAuto& s) -> QLineEdit* { return s.txtTariffYr; }, kDigits, 4, false},
    {[](frmNfAuto& s) { return s.txtUseage; }, kFreeText, 45, true},
    {[](frmNfAuto& s) { return s.txtNoUnits; }, kDigits, 12, true},
    {[](frmNfAuto& s) { return s.txtTradeNo; }, kDecimalDigits, 4, false},
};
const FieldRule* ruleOf(frmNfAuto& s, const QLineEdit* field) {
    for (const FieldRule& r : kRules)
        if (r.field(s) == field) return &r;
    return nullptr;
}

// The 13 text fields of the frame: every vehicle field but the type.
std::array<QLineEdit*, 13> textFields(frmNfAuto& s) {
    return {s.txtModelYr, s.txtHP,     s.txtModelMak, s.txtSN,      s.txtLicNo, s.txtChasis, s.txtPurDt,
            s.txtRegDt,   s.txtTariffYr, s.txtUseage, s.txtNoUnits, s.txtAmt,   s.txtTradeNo};
}

// Doubles each apostrophe so that it cannot end the literal: O'Neil becomes 'O''Neil'. The value
// is not trimmed here.
QString quotedAsHeld(const QString& value) {
    QString v = value;
    return u'\'' + v.replace(u'\'', QStringLiteral("''")) + u'\'';
}
QString positive(qint32 n) { return n > 0 ? QString::number(n) : QStringLiteral("0"); }
QString numberOrZero(const QString& value) {
    QString t = NormalizeNumberText(TrimBlanks(value));
    // These values go into the command without quotes, where a comma would start the next
    // parameter. Empty or unreadable text is sent as 0 for the same reason: the position must be
    // filled.
    t.remove(u',');
    return t.isEmpty() || !Currency::fromWire(t) ? QStringLiteral("0") : t;
}
QString dateLiteral(const QLineEdit* box) {
    const QString literal = ServerDateLiteral(box->text());
    return literal == u"NULL" ? QStringLiteral("' '") : literal;
}

// The item's code: its text from the 52nd character, trimmed.
QString itemCode(const QString& item) { return TrimBlanks(item.mid(kNfAutoListWidth + 1)); }
// The type of the combo's text: the item it names, whole or by its description (the edit line
// shows an item without its trailing blanks), or none.
QString chosenCode(const frmNfAuto& s) {
    const QString typed = TrimBlanks(s.cboVehType->currentText());
    if (typed.isEmpty()) return QString();
    // The first match wins, so of two types with the same description, typing that description
    // gives the code of the one listed first. Text that matches no item gives no code, which the
    // save check reports as a missing type.
    for (int i = 0; i < s.cboVehType->count(); ++i) {
        const QString item = s.cboVehType->itemText(i);
        if (TrimBlanks(item) == typed || TrimBlanks(item.left(kNfAutoListWidth)).compare(typed, Qt::CaseInsensitive) == 0)
            return itemCode(item);
    }
    return QString();
}

// The vehicle types of the reference group, each as the list shows it.
QVector<QStringList> typeRows() {
    QVector<QStringList> rows;
    if (!ReadCommandRows(QStringLiteral("Execute cl_cr_select_treftab 'LOCAL-VEHICLE-TYPE-CODE', ") +
                             SqlText(gstrRefGroupCd),
                         &rows))
        return {};
    return rows;
}

// Once the focus has gone where the user sent it, back to the field.
void focusBack(QLineEdit* field) {
    // Setting the focus at once would be undone by the focus change still under way, so it waits
    // for the next turn of the event loop. With the field as the timer's context, nothing runs if
    // the field is destroyed first.
    QTimer::singleShot(0, field, [field] { field->setFocus(Qt::OtherFocusReason); });
}

QString numberShown(const QString& value) {
    const QString t = TrimBlanks(NormalizeNumberText(TrimBlanks(value)));
    QString plain = t;
    plain.remove(u',');
    const auto n = Currency::fromWire(plain);
    // Zero and unreadable values are shown as an empty field. The commas are removed only for this
    // test; the text returned keeps them.
    return !n || n->isZero() ? QString() : t;
}

}  // namespace

bool Enquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }

// True in every case where Enquiry() is, and also for mode X and for mode E with endorsement type
// 80 or 81. Mode E with another type can still be changed.
bool ViewOnly() {
    const QString first = gstrAppMode.left(1).toUpper();
    const QString endt = TrimBlanks(gstrEndtTypeCd);
    return first == u"Q" || first == u"X" || (first == u"E" && (endt == u"80" || endt == u"81"));
}

// The procedure takes its values by position, so an entry added, dropped or moved here shifts the
// ones after it. The fields are read as they stand, which is why the caller trims them first.
QString SaveCommand(frmNfAuto& s) {
    const QStringList values{
        SqlText(gstrRefNo),
        quotedAsHeld(gstrWipIterNo),
        positive(gGridRow.SectNo),
        positive(gGridRow.RiskNo),
        SqlText(gstrPolicyNo),
        QString::number(glCertNo),
        quotedAsHeld(gstrRenewalCertNo),
        QString::number(glEndorNo),
        SqlText(gstrPolicyIssOffCd),
        quotedAsHeld(gstrSrcSysID),
        SqlText(gstrEnsureUserID),
        SqlText(gstrAppMode),
        QStringLiteral("'  '"),
        positive(gGridRow.LocNo),
        SqlText(gstrRefGroupCd),
        QStringLiteral("'S'"),
        dateLiteral(s.txtPurDt),
        numberOrZero(s.txtModelYr->text()),
        numberOrZero(s.txtHP->text()),
        dateLiteral(s.txtRegDt),
        SqlText(s.txtLicNo->text()),
        SqlText(s.txtModelMak->text()),
        SqlText(s.txtSN->text()),
        SqlText(s.txtChasis->text()),
        SqlText(s.txtNoUnits->text()),
        SqlText(s.txtUseage->text()),
        SqlText(s.txtTradeNo->text()),
        SqlText(s.txtTariffYr->text()),
        numberOrZero(s.txtAmt->text()),
        SqlText(chosenCode(s)),
    };
    return QStringLiteral("exec cl_cr_tpautow_pri ") + values.join(QStringLiteral(", "));
}

// --- Opening ----------------------------------------------------------------------------------------

bool Form_Load_Core(frmNfAuto& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    const QString first = gClientRecord.FirstName.trimmed(), last = gClientRecord.LastName.trimmed();
    // A first name of Ann and a last name of Lee show as "Ann, Lee"; without a first name the last
    // name stands alone, with no comma.
    s.txtInsName->setText(first.isEmpty() ? last : first + QStringLiteral(", ") + last);
    s.txtClientNo->setText(gClientRecord.ClientId.str());
    s.txtPolNo->setText(gstrPolicyNo);
    for (QLineEdit* box : {s.txtPolNo, s.txtClientNo, s.txtInsName}) box->setReadOnly(true);
    s.mstrWipNo = gstrRefNo;
    {
        const QSignalBlocker quiet(s.cboVehType);
        s.cboVehType->clear();
        // The signals are blocked while the list fills, so that adding items does not run the
        // combo's handlers. The description takes 50 characters and one blank follows, which puts
        // the code at index 51, where itemCode reads it.
        for (const QStringList& r : typeRows())
            s.cboVehType->addItem(PadToWidth(r.value(1).trimmed(), kNfAutoListWidth) + u' ' + TrimBlanks(r.value(0)));
        s.cboVehType->setCurrentIndex(-1);
    }
    if (ViewOnly()) {
        SetFormReadOnly(&s);
        // These three stay usable on a read-only form so that the user can still leave it or ask
        // for the additional interest.
        for (QPushButton* b : {s.cmdCancel, s.cmdOK, s.cmdAddInt}) b->setEnabled(true);
    }
    s.DispAutoDetails();
    // The vehicle comes first; the reference fields close the tab order.
    s.cboVehType->setFocus(Qt::OtherFocusReason);
    return true;
}

bool DispAutoDetails_Core(frmNfAuto& s) {
    const QString sect = positive(gGridRow.SectNo), risk = positive(gGridRow.RiskNo);
    s.txtRegDt->clear();
    QString command;
    // An enquiry reads the issued vehicle by its policy key; the other modes read the record in
    // work, found by the reference number that Form_Load_Core put in mstrWipNo.
    if (Enquiry())
        command = QStringLiteral("Execute cl_cr_nf_tpauto_enq_prs ") +
                  QStringList{SqlText(gstrPolicyNo), SqlText(QString::number(glCertNo)), SqlText(gstrRenewalCertNo),
                              SqlText(QString::number(glEndorNo)), SqlText(gstrPolicyIssOffCd), sect,
                              SQL_FormatValue(risk, 2)}
                      .join(u',');
    else
        command = QStringLiteral("exec cl_cr_nf_tpautow_prs ") +
                  QStringList{quotedAsHeld(s.mstrWipNo), quotedAsHeld(gstrWipIterNo), quotedAsHeld(gstrPolicyNo),
                              quotedAsHeld(QString::number(glCertNo)), quotedAsHeld(gstrRenewalCertNo),
                              quotedAsHeld(QString::number(glEndorNo)), sect, risk}
                      .join(u',');
    QVector<QStringList> rows;
    if (!ReadCommandRows(command, &rows)) return true;
    QString typeCode;
    for (const QStringList& r : rows) {
        // Columns count from 1 here, while the two dates are read by index from 0: r.value(3) is
        // column 4. If several rows come, the last one is shown.
        const auto v = [&](int column) { return TrimBlanks(r.value(column - 1)); };
        ShowServerDate(s.txtPurDt, r.value(0));
        s.txtModelYr->setText(v(2) == u"0" ? QString() : v(2));
        s.txtHP->setText(numberShown(v(3)));
        ShowServerDate(s.txtRegDt, r.value(3));
        typeCode = v(12);
        s.txtModelMak->setText(v(6));
        s.txtSN->setText(v(7));
        s.txtLicNo->setText(v(5));
        s.txtChasis->setText(v(8));
        s.txtTariffYr->setText(v(13));
        s.txtTradeNo->setText(v(11));
        s.txtUseage->setText(v(10));
        s.txtNoUnits->setText(v(9));
        s.txtAmt->setText(numberShown(v(14)));
    }
    const QSignalBlocker quiet(s.cboVehType);
    if (Enquiry()) {
        // The issued vehicle's own type is all an enquiry shows.
        s.cboVehType->clear();
        for (const QStringList& r : typeRows())
            if (TrimBlanks(r.value(0)) == typeCode) {
                s.cboVehType->addItem(TrimBlanks(r.value(1)));
                s.cboVehType->setCurrentIndex(0);
                break;
            }
        return true;
    }
    // Without a stored type code nothing is selected here, so the list stays as the load left it.
    for (int i = 0; i < s.cboVehType->count(); ++i)
        if (itemCode(s.cboVehType->itemText(i)) == typeCode && !typeCode.isEmpty()) {
            s.cboVehType->setCurrentIndex(i);
            break;
        }
    return true;
}

bool CleanupFields_Core(frmNfAuto& s) {
    for (QLineEdit* field : textFields(s)) field->clear();
    return true;
}

bool ClearAutoDetails_Core(frmNfAuto& s) {
    // Setting the index to -1 changes nothing when it is -1 already, as after typing a text that
    // is not in the list. The text is therefore cleared as well, or chosenCode would go on reading
    // it.
    s.cboVehType->setCurrentIndex(-1);
    s.cboVehType->setEditText(QString());
    s.CleanupFields();
    return true;
}

// --- Keys and leaving a field -------------------------------------------------------------------------

bool Filter_Core(frmNfAuto& s, qint16& keyCode, int currentLength, int maxLength, qint16 kind) {
    if (keyCode == kKeyTab || keyCode == kKeyEnter) return true;
    // At the full length only Backspace gets through: with four digits in the model year a fifth
    // is turned into 0 with a beep. Below it, Validate decides by the kind of field.
    if (currentLength != maxLength || keyCode == kKeyBackspace) {
        s.Validate(kind, keyCode);
        return true;
    }
    keyCode = 0;
    QApplication::beep();
    return true;
}

bool Validate_Core(frmNfAuto&, qint16 kind, qint16& keyCode) {
    // Backspace is in none of the character sets below and would be refused without this line.
    if (keyCode == kKeyBackspace) return true;
    static const QString decimal = QStringLiteral("0123456789.");
    static const QString free = QStringLiteral("0123456789./-\\,<>#*()@{}[] ");
    static const QString digits = QStringLiteral("0123456789");
    const QChar c = QChar(char16_t(keyCode));
    bool allowed = false;
    if (kind == kDecimalDigits) allowed = decimal.contains(c);
    else if (kind == kFreeText) allowed = free.contains(c) || (c.toUpper() >= u'A' && c.toUpper() <= u'Z');
    else if (kind == kDigits) allowed = digits.contains(c);
    if (!allowed) {
        keyCode = 0;
        QApplication::beep();
    }
    return true;
}

bool Field_KeyPress_Core(frmNfAuto& s, QLineEdit* field, qint16& keyAscii) {
    const FieldRule* rule = ruleOf(s, field);
    if (!rule) return true;
    s.Filter(keyAscii, int(TrimBlanks(field->text()).size()), rule->maxLength, rule->kind);
    return true;
}

bool Field_LostFocus_Core(frmNfAuto& s, QLineEdit* field) {
    // There is no return here: the licence number goes on to the length check at the end.
    if (field == s.txtLicNo) field->setText(TrimBlanks(field->text()).toUpper());
    if (field == s.txtModelYr || field == s.txtTariffYr) {
        if (Enquiry()) return true;
        const QString year = TrimBlanks(field->text());
        if (year.isEmpty()) return true;
        // A short year stays in the field to be completed, while one outside 1900 to 2050 is
        // cleared. An empty year may be left; the save check asks for the model year.
        if (year.size() < 4) {
            forms::MsgBox(GetMessageText(kMsgIncompleteYear), forms::vbOKOnly);
            focusBack(field);
            return true;
        }
        const qint64 y = year.toLongLong();
        if (y < 1900 || y > 2050) {
            field->clear();
            forms::MsgBox(GetMessageText(kMsgYearRange), forms::vbInformation, gstrAppTitle);
            focusBack(field);
        }
        return true;
    }
    if (field == s.txtRegDt || field == s.txtPurDt) {
        if (Enquiry()) return true;
        if (!ValidateDateControl(static_cast<forms::DateEdit*>(field))) focusBack(field);
        return true;
    }
    // Pasted text does not pass the key filter, so the length is checked again on leaving. Sixteen
    // characters in txtChasis, whose limit is 15, clear the field and bring the focus back.
    if (const FieldRule* rule = ruleOf(s, field); rule && rule->lengthChecked &&
                                                  TrimBlanks(field->text()).size() > rule->maxLength) {
        field->clear();
        focusBack(field);
    }
    return true;
}

bool cboVehType_Home_Core(frmNfAuto& s) {
    if (QLineEdit* edit = s.cboVehType->lineEdit()) edit->setCursorPosition(0);
    return true;
}

// --- Saving -------------------------------------------------------------------------------------------

bool AddModLocationRec_Core(frmNfAuto& s) {
    ClearValidationList();
    const auto blank = [](const QLineEdit* box) { return box->text().isEmpty(); };
    QStringList lines;
    if (chosenCode(s).isEmpty()) lines << GetMessageText(kNfAutoMsgNoType);
    if (blank(s.txtModelYr)) lines << GetMessageText(kNfAutoMsgNoYear);
    if (blank(s.txtModelMak)) lines << GetMessageText(kNfAutoMsgNoMake);
    if (blank(s.txtSN)) lines << GetMessageText(kMsgNoSerial);
    if (blank(s.txtHP)) lines << GetMessageText(kMsgNoHorsePower);
    if (blank(s.txtLicNo)) lines << GetMessageText(kMsgNoLicense);
    if (!IsDate(s.txtPurDt->text())) lines << GetMessageText(kMsgNoPurchaseDate);
    if (s.txtAmt->text().isEmpty()) s.txtAmt->setText(QStringLiteral("0"));
    // All missing entries are shown together, and nothing is sent to the server until the list is
    // empty.
    if (!lines.isEmpty()) {
        for (const QString& line : lines) AddValidationMessage(line);
        ShowValidationList();
        return true;
    }
    for (QLineEdit* field : textFields(s)) field->setText(TrimBlanks(field->text()));
    bool stored = false;
    {
        forms::HourglassPointer hourglass;
        stored = RunSaveStep(SaveCommand(s));
    }
    if (!stored) return true;
    // A marking that fails has said so itself; the vehicle is stored, and the screen stays so that
    // the user knows the row is not marked.
    if (GridMarkRiskChanged(gGridRow.Row) != 0 || GridMarkRowDirty(gGridRow.Row) != 0) return true;
    // A plain save closes the screen. When the additional interest was asked for, the screen stays
    // open beneath that dialog, which comes only after the vehicle has been stored.
    if (!s.mbAddlIntRequest) {
        s.CleanupFields();
        forms::Unload(&s);
    } else {
        ShowModalScreen(QStringLiteral("frmAdditionalInterestDetail"));
    }
    return true;
}

bool cmdOK_Click_Core(frmNfAuto& s) {
    // This test must come before the view-only one, which holds for an enquiry too and would close
    // the screen instead of opening the additional interest.
    if (s.mbAddlIntRequest && Enquiry()) {
        ShowModalScreen(QStringLiteral("frmAdditionalInterestDetail"));
        return true;
    }
    if (ViewOnly()) {
        s.cmdCancel->click();
        return true;
    }
    s.AddModLocationRec();
    InvalidateRatingResults();
    return true;
}

bool cmdAddInt_Click_Core(frmNfAuto& s) {
    // The click runs the OK handling before it returns, so the request holds for this one pass and
    // a later plain OK closes the screen again.
    s.mbAddlIntRequest = true;
    s.cmdOK->click();
    s.mbAddlIntRequest = false;
    return true;
}

bool cmdCancel_Click_Core(frmNfAuto& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::NfAuto_cr
