/*
 * Lists the automobile locations of a policy and adds, changes or deletes one of them through
 * stored procedures, keeping the worksheet rows in step. Loading fills the list; choosing a line
 * reads its address into the fields and, outside enquiry, switches to Modify, while Add clears
 * them. Save goes by miAddModDel: it sends the change, reads the list again, updates the worksheet
 * row and then chooses the next line and mode. The globals gbUseLocalAddress and gstrAddrCountryCd
 * carry the address layout and its country, so they have to change together with the visible
 * controls.
 */
#include "sections/auto/autoindi_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/address_layout.h"
#include "common/services/addresslists.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "sections/auto/auto_locations.h"
#include "sections/auto/frmAddressLocationDetail.h"
#include "sections/locations/location_records.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include <initializer_list>

namespace koru::autoindi_cr {

using namespace auto_locations;

namespace {

constexpr qint32 kMsgAddressLine1 = 31;
constexpr qint32 kMsgCity = 162;
constexpr qint32 kMsgPostalCode = 163;
constexpr qint32 kAutoindiMsgDeclaredTitle = 166;
constexpr qint32 kAutoindiMsgConfirmDelete = 180;
constexpr qint32 kAutoindiMsgDeclared = 402;
constexpr qint32 kMsgAutoName = 512;
constexpr qint32 kMsgCityFirst = 2526;
// The country list is filled and searched with this same width, while ItemCountryCode cuts the
// code at a fixed position; change them together.
constexpr qint16 kCountryWidth = 44;
// Names the routine in the error box for a failed worksheet update, after a save and a delete
// alike.
const QString kAutoindiRoutine = QStringLiteral("frmAutoLoc:cmdOk_Click");

QString autoindiNum(qint64 v) { return QString::number(v); }
// A text at its fixed width, blanks kept, apostrophes doubled.
QString fixed(const QString& v) { return QuotedText(v); }

QString letter() { return gstrAppMode.left(1).toUpper(); }
bool autoindiEnquiry() { return letter() == u"Q"; }

QString workKey() { return WorkLocationKey(true).join(u','); }
QString enquiryKey() { return IssuedLocationKey().join(u','); }
// An empty number asks for the whole list, a given one for that location alone. Enquiry reads the
// issued location and passes the number through SQL_FormatValue; otherwise the work copy is read
// and the number goes as an integer, so "003" is sent as 3.
QString readCommand(const QString& locNo) {
    if (autoindiEnquiry())
        return "exec cl_cr_tlocate_enq_prs " + enquiryKey() +
               (locNo.isEmpty() ? QString() : u',' + SQL_FormatValue(locNo, 2));
    return "exec cl_cr_tlocatew_prs " + workKey() + (locNo.isEmpty() ? QString() : u',' + autoindiNum(ValInt32(locNo)));
}

// Reads the control the current layout shows, since the hidden one may still hold an earlier text.
// The result thus depends on the last SetAddressLayout call.
QString cityText(const frmAddressLocationDetail& s) {
    return RTrimBlanks(gbUseLocalAddress ? s.cmbCity->currentText() : s.txtForeignCity->text());
}
QString zipText(const frmAddressLocationDetail& s) {
    return RTrimBlanks(gbUseLocalAddress ? s.cmbZip->currentText() : s.txtForeignZip->text());
}
QString countryItem(const frmAddressLocationDetail& s) { return forms::ListText(s.cmbCountry); }

// The 31 values of the insert and the update.
QString locationRecord(const frmAddressLocationDetail& s) {
    // Stands in for values this screen has no field for, and for an empty second address line.
    const QString two = QStringLiteral("  ");
    const QString addr2 = RTrimBlanks(s.txtAddr2->text());
    // The procedures take these values by position, so the order must not change. The 0 stands
    // where the delete command puts the location number: an insert answers with the new number,
    // and an update sends it ahead of this record.
    return (WorkLocationKey(false) << autoindiNum(0) <<
            QStringList{fixed(RTrimBlanks(s.txtFleetName->text())),
                       fixed(RTrimBlanks(s.txtAddr1->text())),
                       fixed(addr2.isEmpty() ? two : addr2),
                       fixed(RTrimBlanks(s.txtAddr3->text())),
                       fixed(cityText(s)),
                       fixed(RTrimBlanks(s.txtDistrict->text())),
                       fixed(two),
                       fixed(zipText(s)),
                       fixed(RTrimBlanks(s.txtFloor->text())),
                       fixed(RTrimBlanks(s.txtRoomAptSt->text())),
                       fixed(QString()),
                       fixed(gstrEnsureUserID),
                       fixed(gstrRefGroupCd),
                       fixed(gstrPolicyIssOffCd),
                       fixed(two),
                       fixed(two),
                       fixed(ItemCountryCode(countryItem(s))),
                       fixed(two),
                       fixed(two),
                       fixed(two),
                       fixed(two),
                       fixed(two),
                       fixed(gstrSrcSysID.leftJustified(2)),
                        fixed(countryItem(s).left(45).trimmed())})
        .join(u',');
}

// The insured's mailing address into the address fields; the Auto Name and the country stay.
void showMailingAddress(frmAddressLocationDetail& s) {
    const QString command = autoindiEnquiry()
                                ? "exec cl_cr_taddrs_addmail_enq_prs " + enquiryKey()
                                : "exec cl_cr_taddrs_mail_prs " +
                                      QStringList{SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlText(gstrRefGroupCd),
                                                  SqlText(gstrPolicyIssOffCd), SqlText(QStringLiteral("L"))}
                                          .join(u',');
    QVector<QStringList> rows;
    // A failed read leaves the address fields as they were.
    if (!ReadCommandRows(command, &rows)) return;
    for (const QStringList& row : rows) {
        s.txtAddr1->setText(Column(row, 2));
        s.txtAddr2->setText(Column(row, 3));
        s.txtAddr3->setText(Column(row, 4));
        s.txtFloor->setText(TrimBlanks(Column(row, 9)));
        s.txtRoomAptSt->setText(TrimBlanks(Column(row, 10)));
        // At home columns 11 and 14 hold the city's and district's codes: the screen shows their
        // names (12 and 5), as the user would type them.
        const QString city = Column(row, 12).isEmpty() ? Column(row, 11) : Column(row, 12);
        const QString district = TrimBlanks(Column(row, 5)).isEmpty() ? Column(row, 14) : Column(row, 5);
        // The local and the foreign control both get the text, so the address is there whichever
        // layout is showing. Setting the city runs cmbCity_Change_Core, which empties the
        // postal-code list but keeps its text.
        s.cmbCity->setEditText(city);
        s.txtForeignCity->setText(city);
        s.cmbZip->setEditText(Column(row, 13));
        s.txtForeignZip->setText(Column(row, 13));
        s.txtDistrict->setText(TrimBlanks(district));
    }
}

// Selects a country from code without the blanking that a user's pick brings. It leaves
// mstrCountryCd and the layout alone, so callers set those themselves where they need to.
void chooseCountry(frmAddressLocationDetail& s, const QString& code) {
    gstrAddrCountryCd = code;
    const QSignalBlocker quiet(s.cmbCountry);
    SelectCountryInCombo(s.cmbCountry);
}

// The store took the change, the worksheet did not follow it all: the box, then both read again.
void reportGridFailure(frmAddressLocationDetail& s, const RuntimeError& e) {
    ReportInternalError(kAutoindiRoutine, qint16(e.number()), e.description());
    FillLocationList(s);
    GridRefresh(0);
}

bool saveLocation(frmAddressLocationDetail& s) {
    // The missing fields are gathered first and shown in one list, so the user sees them together;
    // nothing has been sent at this point.
    QStringList problems;
    if (RTrimBlanks(s.txtFleetName->text()).isEmpty()) problems << GetMessageText(kMsgAutoName);
    if (RTrimBlanks(s.txtAddr1->text()).isEmpty()) problems << GetMessageText(kMsgAddressLine1);
    if (cityText(s).isEmpty()) problems << GetMessageText(kMsgCity);
    if (zipText(s).isEmpty()) problems << GetMessageText(kMsgPostalCode);
    if (!problems.isEmpty()) {
        ClearValidationList();
        for (const QString& p : problems) AddValidationMessage(p);
        ShowValidationList();
        return false;
    }
    // Mode, number and record are taken before the list is read again: the refill drops the
    // selection, and choosing a line afterwards sets the mode to Modify.
    const bool adding = s.miAddModDel == 0;
    const QString modified = SelectedLine(s, kMark).number;
    const QString record = locationRecord(s);
    QVector<QStringList> answer;
    if (adding) {
        // The new location's number is the one the insert answers, never a guess from the list.
        if (!ReadAcceptedCommandRows("exec cl_cr_tlocatew_pri " + record, &answer) || answer.isEmpty()) return false;
    } else if (!SendCommandAccepted("exec cl_cr_tlocatew_addr_pru " + autoindiNum(ValInt32(modified)) + ",1," + record)) {
        return false;
    }
    // The first column of the first answered row is the new number; the empty answer was turned
    // away above, so first() has a row to give.
    const QString added = adding ? TrimBlanks(answer.first().value(0)) : QString();
    const QString name = s.txtFleetName->text();
    // The refill blocks the list's signals, so lstLocation_Click_Core does not run here and
    // mstrLocNo and mstrFleetName still describe the location as it was before the save.
    FillLocationList(s);
    try {
        // The worksheet comes before any line is chosen again. Choosing one overwrites
        // mstrFleetName with the new name, and the comparison for a rename would then find no
        // difference. With "Van" loaded and "Truck" typed, the row is renamed; with "Van" typed
        // again, it is left alone.
        if (adding) AddLocationRow(s.m_row, ValInt32(added), TrimBlanks(name));
        else if (TrimBlanks(name) != s.mstrFleetName) RenameLocationRow(s.m_row, ValInt32(s.mstrLocNo), name);
    } catch (const RuntimeError& e) {
        reportGridFailure(s, e);
        return false;
    }
    if (!adding) {
        // The refill left no line chosen, so the saved one is found again by its number, and
        // choosing it reads the stored values back into the fields.
        SelectLine(s, FindListIndexByPaddedCode(s.lstLocation, modified, kAutoLocationFindWidth), lstLocation_Click_Core);
    } else if (s.mbAddlInt) {
        // A line has to be chosen here, because AfterSave takes the number for the additional
        // interests from the selection.
        SelectLine(s, HighestLine(s, kMark), lstLocation_Click_Core);
    } else {
        // A plain add ends with empty fields and no line chosen, so AfterSave sets gstrCurLocNo to
        // an empty number.
        ClearFields(s);
        SelectLine(s, -1, lstLocation_Click_Core);
    }
    AfterSave(s, kMark, optAddModDel_Click_Core);
    return true;
}

// Returns false with nothing deleted when no line is chosen, the user cancels or the delete is
// refused. If the worksheet update throws, it also returns false, but after reading list and grid
// again.
bool deleteLocation(frmAddressLocationDetail& s) {
    const QString number = SelectedLine(s, kMark).number;
    if (number.isEmpty()) return false;
    if (forms::MsgBox(GetMessageText(kAutoindiMsgConfirmDelete), forms::vbOKCancel | forms::vbQuestion) == forms::vbCancel)
        return false;
    const QString command =
        "exec cl_cr_tlocatew_prd " + (WorkLocationKey(false) << autoindiNum(ValInt32(number))).join(u',');
    try {
        if (!DeleteLocationWithRows(command, ValInt32(number))) return false;
    } catch (const RuntimeError& e) {
        reportGridFailure(s, e);
        return false;
    }
    FillLocationList(s);
    // Lowers the declared number and returns to Add, which clears the deleted location's fields. A
    // declared 3 becomes 2, while 1 stays 1.
    AfterDelete(s, optAddModDel_Click_Core);
    return true;
}

// Moves the focus once the current event is done; set inside a lost-focus handler, it could be
// overridden by the focus change still under way. With the widget as context, the call is dropped
// if the widget is destroyed first.
void focusLater(QWidget* w) {
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
}

}  // namespace

// Position 45 counts from 0, so it is the 46th character. An item shorter than that, such as the
// empty text of no selection, gives an empty code.
QString ItemCountryCode(const QString& item) { return TrimBlanks(item.mid(45, 3)); }

bool Form_Load_Core(frmAddressLocationDetail& s) {
    WriteTraceLine(s.windowTitle());
    if (QWidget* rating = forms::loadedScreen(QStringLiteral("frmNewRate"))) PlaceFormAtBottomOf(rating, &s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    {
        const QSignalBlocker quiet(s.cmbCountry);
        FillRefTableList(QStringLiteral("COUNTRY-CODE"), s.cmbCountry, kCountryWidth, QStringLiteral("Y"));
    }
    gstrAddrCountryCd = gstrCountryCd;
    chooseCountry(s, gstrCountryCd);
    // Remembers the code as the list gives it, because cmbCountry_Click_Core compares the next
    // pick with it.
    s.mstrCountryCd = ItemCountryCode(countryItem(s));
    SetAddressLayout(s, true);

    LoadHeaderAndList(s, FillLocationList, optAddModDel_Click_Core);
    // Must follow the header and list step: with no location listed, that step can choose Add,
    // whose ClearFields would wipe the address filled in here.
    if (s.lstLocation->count() == 0) showMailingAddress(s);
    if (LocationsViewOnly()) {
        // Everything is locked first, then the controls that still serve a viewer are opened
        // again. Save and Addl Interests are among them because cmdOK_Click_Core has a branch of
        // its own for viewing.
        SetFormReadOnly(&s);
        for (QWidget* w : std::initializer_list<QWidget*>{s.cmdCancel, s.lstLocation, s.fraLocations, s.cmdAddInt,
                                                          s.cmdOK, s.cmbCountry})
            w->setEnabled(true);
    }
    // Opens on the location of the current worksheet row; if there is none or it is not listed,
    // the first line is chosen below.
    if (gGridRow.LocNo > 0) {
        const qint16 at = FindListIndexByPaddedCode(s.lstLocation, QString::number(gGridRow.LocNo),
                                                    kAutoLocationFindWidth);
        if (at >= 0) SelectLine(s, at, lstLocation_Click_Core);
    }
    if (s.lstLocation->count() > 0 && s.lstLocation->currentRow() < 0) SelectLine(s, 0, lstLocation_Click_Core);
    return true;
}

// Runs on showing and whenever the window becomes active again. It puts this screen's country back
// into the shared gstrAddrCountryCd and does not touch the typed address. A country other than the
// home one brings the foreign layout; for the home country the layout stays as it is.
bool Form_Activate_Core(frmAddressLocationDetail& s) {
    const QString code = ItemCountryCode(countryItem(s));
    if (code != TrimBlanks(gstrCountryCd)) SetAddressLayout(s, false);
    s.mstrCountryCd = code;
    chooseCountry(s, code);
    return true;
}

bool FillLocationList(frmAddressLocationDetail& s) { return FillList(s, readCommand(QString()), kMark, kLead); }

bool lstLocation_Click_Core(frmAddressLocationDetail& s) {
    // Clearing the selection also arrives here, with row -1, and must not touch the fields or the
    // mode.
    if (s.lstLocation->currentRow() < 0) return false;
    const AutoLocationFields line = SelectedLine(s, kMark);
    QVector<QStringList> rows;
    if (ReadCommandRows(readCommand(line.number), &rows)) {
        for (const QStringList& row : rows) {
            s.txtFleetName->setText(Column(row, 2));
            s.txtAddr1->setText(Column(row, 3));
            s.txtAddr2->setText(Column(row, 4));
            s.txtAddr3->setText(Column(row, 5));
            s.cmbCity->setEditText(Column(row, 6));
            s.txtForeignCity->setText(Column(row, 6));
            s.txtDistrict->setText(Column(row, 7));
            s.cmbZip->setEditText(Column(row, 8));
            s.txtForeignZip->setText(Column(row, 8));
            s.txtFloor->setText(TrimBlanks(Column(row, 9)));
            s.txtRoomAptSt->setText(Column(row, 10));
            // The country it was stored with, in its layout; one the list lacks leaves the list as it is.
            const QString country = TrimBlanks(Column(row, 40));
            if (!country.isEmpty() && FindListIndexByPaddedCode(s.cmbCountry, country, kCountryWidth) >= 0) {
                chooseCountry(s, country);
                s.mstrCountryCd = country;
                SetAddressLayout(s, country == TrimBlanks(gstrCountryCd));
            }
        }
    }
    // The number and name as listed, kept so that a later save can tell whether the name changed
    // and which worksheet row to rename.
    s.mstrLocNo = line.number;
    s.mstrFleetName = line.name;
    // Enquiry stops here, so its modes and the Save button are left as they are.
    if (autoindiEnquiry()) return true;
    ModifyShownLine(s, line.status, optAddModDel_Click_Core);
    return true;
}

bool optAddModDel_Click_Core(frmAddressLocationDetail& s, qint16 index) {
    // Add starts from empty fields; Modify and Delete keep the location shown.
    if (index == 0) ClearFields(s);
    ShowMode(s, index);
    return true;
}

bool cmdOK_Click_Core(frmAddressLocationDetail& s) {
    // When viewing, nothing is saved: Save closes the screen, and Addl Interests, known by
    // mbAddlInt, opens the interests of the chosen line.
    if (LocationsViewOnly()) {
        if (s.lstLocation->currentRow() >= 0) gstrCurLocNo = SelectedLine(s, kMark).number;
        if (s.mbAddlInt) ShowModalScreen(QStringLiteral("frmAdditionalInterestDetail"));
        else forms::Unload(&s);
        return true;
    }
    // Checked ahead of the split by mode, so a delete has to pass it too.
    if (!DeclaredNumberAllows(Declared(s), s.lstLocation->count(), s.miAddModDel)) {
        forms::MsgBox(GetMessageText(kAutoindiMsgDeclared), forms::vbExclamation, GetMessageText(kAutoindiMsgDeclaredTitle));
        s.txtNoOfLocn->setFocus();
        return true;
    }
    // A delete sets its own next mode and caption in AfterDelete, so it returns before the
    // handling that follows a save.
    if (s.miAddModDel == 2) {
        forms::HourglassPointer hourglass;
        deleteLocation(s);
        return true;
    }
    {
        // The block ends the hourglass before the handling below. The result of the save is not
        // needed, as that handling goes by the mode left behind.
        forms::HourglassPointer hourglass;
        saveLocation(s);
    }
    AfterSaveHandling(s);
    return true;
}

bool cmdAddInt_Click_Core(frmAddressLocationDetail& s) {
    // The flag changes the save on its way: FillList returns before adjusting the declared number,
    // an added location ends with a line chosen, and AfterSave opens the interests screen.
    WithAddlInterests(s, cmdOK_Click_Core);
    return true;
}

bool cmdCancel_Click_Core(frmAddressLocationDetail& s) {
    forms::Unload(&s);
    return true;
}

bool cmbCountry_Click_Core(frmAddressLocationDetail& s) {
    const QString code = ItemCountryCode(countryItem(s));
    SetAddressLayout(s, code == TrimBlanks(gstrCountryCd));
    // Picking the same country again keeps the address; a different one blanks it but leaves the
    // Auto Name.
    if (code != s.mstrCountryCd) {
        // Two blanks still count as missing on Save, which trims before it checks the first
        // address line, the city and the postal code.
        const QString two = QStringLiteral("  ");
        for (QLineEdit* box : std::initializer_list<QLineEdit*>{s.txtAddr1, s.txtAddr2, s.txtAddr3, s.txtDistrict,
                                                                s.txtFloor, s.txtRoomAptSt, s.txtForeignCity,
                                                                s.txtForeignZip})
            box->setText(two);
        s.cmbCity->setEditText(two);
        s.cmbZip->setEditText(two);
    }
    s.mstrCountryCd = code;
    gstrAddrCountryCd = code;
    return true;
}

bool cmbCity_Change_Core(frmAddressLocationDetail& s) {
    // Clearing an editable combo also drops its text, so the typed postal code is put aside and
    // restored. The empty list is what makes cmbZip_DropDown_Core fetch the codes of the new city.
    const QString typed = s.cmbZip->currentText();
    const QSignalBlocker quiet(s.cmbZip);
    s.cmbZip->clear();
    s.cmbZip->setEditText(typed);
    return true;
}

bool cmbCity_LostFocus_Core(frmAddressLocationDetail& s) {
    // A foreign city is free text and goes unchecked, and a blank one is left for Save to report.
    if (!gbUseLocalAddress || TrimBlanks(s.cmbCity->currentText()).isEmpty()) return true;
    if (!ValidateCity(s.cmbCity)) focusLater(s.cmbCity);
    return true;
}

bool cmbZip_DropDown_Core(frmAddressLocationDetail& s) {
    // A filled list still belongs to the current city, since a change of city empties it; this
    // spares another read.
    if (s.cmbZip->count() > 0) return true;
    QString city = s.cmbCity->currentText();
    FillCityZipCodes(city, s.cmbZip);
    return true;
}

bool cmbZip_LostFocus_Core(frmAddressLocationDetail& s) {
    if (!gbUseLocalAddress || TrimBlanks(s.cmbZip->currentText()).isEmpty()) return true;
    QString city = s.cmbCity->currentText();
    // A postal code is checked against its city, so without a city the entry is refused and
    // cleared.
    if (TrimBlanks(city).isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgCityFirst), forms::vbCritical, gstrAppTitle);
        s.cmbZip->setEditText(QString());
        return true;
    }
    if (!ValidateCityZipCode(city, s.cmbZip)) focusLater(s.cmbZip);
    return true;
}

// Swaps the visible pair of controls and sets the global flag that cityText, zipText and the
// lost-focus checks go by. Texts are not carried from one pair to the other.
void SetAddressLayout(frmAddressLocationDetail& s, bool local) {
    s.cmbCity->setVisible(local);
    s.cmbZip->setVisible(local);
    s.txtForeignCity->setVisible(!local);
    s.txtForeignZip->setVisible(!local);
    gbUseLocalAddress = local;
}

void ClearFields(frmAddressLocationDetail& s) {
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{s.txtFleetName, s.txtAddr1, s.txtAddr2, s.txtAddr3,
                                                            s.txtDistrict, s.txtFloor, s.txtRoomAptSt,
                                                            s.txtForeignCity, s.txtForeignZip})
        box->clear();
    for (QComboBox* box : std::initializer_list<QComboBox*>{s.cmbCity, s.cmbZip}) {
        // With signals blocked, clearing the city does not run cmbCity_Change_Core; the
        // postal-code list is emptied by this same loop.
        const QSignalBlocker quiet(box);
        box->clear();
        box->setEditText(QString());
    }
    // A new location starts in the home country, so layout, selection, shared code and remembered
    // code are reset together.
    SetAddressLayout(s, true);
    chooseCountry(s, gstrCountryCd);
    s.mstrCountryCd = ItemCountryCode(countryItem(s));
}

}  // namespace koru::autoindi_cr
