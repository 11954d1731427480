/*
 * Reads locations from the server into the China location screen, blanks its details, and checks
 * and stores an added or modified location together with its worksheet row. The work sits in
 * before-hooks that return False where the core of the same name is an empty pass-through;
 * deleting and listing are left to their cores. Details go down two cascades, country to district
 * and industry class to sub-SIC, where choosing a level runs its Click and reloads the level
 * below, so the order of the choices matters. A save goes from the entries to a list of values,
 * through one transaction, then to the refilled list, the worksheet and, if asked for, a side
 * screen. The globals gstrCrestaCd, gstrCrestaSubZoneCd and gstrCurLocNo hold the state of the
 * location in hand between these steps.
 */
#include "sections/locations/LocationPVN_ba.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "worksheet/gridstore.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridadd.h"
#include "platform/forms/runtime_error.h"
#include "common/ui/open_screen.h"
#include "common/text/messages.h"
#include "common/dialogs/validlist.h"
#include "common/services/addresslists.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/registry.h"
#include "sections/locations/LocationPVN_cr.h"
#include "sections/locations/location_records.h"
#include "sections/locations/frmLocationPVN.h"

#include <QSignalBlocker>

#include <initializer_list>

namespace koru::LocationPVN_ba {

using namespace LocationPVN_cr;

namespace {

QString locationPVNNum(qint64 value) { return QString::number(value); }

// Tests the first letter alone, so QS and other modes that begin with Q count as enquiry here.
bool locationPVNEnquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }

// Chooses the entry of the code (FindListIndexByPaddedCode), which runs its Click; none when the
// list lacks it, without a Click, so what an earlier choice set (the industry code) stays. True
// when one is chosen.
bool locationPVNChooseByCode(QComboBox* list, const QString& code, qint16 width) {
    const qint16 at = FindListIndexByPaddedCode(list, code, width);
    if (at >= 0) {
        forms::setListIndex(list, at);
        return true;
    }
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(-1);
    return false;
}

// Chooses the province of the code, which loads its cities (and its CRESTA zone into the box).
void chooseProvince(frmLocationPVN& s, const QString& code) {
    // A blank code, like one that matches no item, leaves the province and its cities as they are;
    // nothing is deselected.
    if (TrimBlanks(code).isEmpty()) return;
    for (int i = 0; i < s.cmbProvince->count(); ++i)
        if (TrimBlanks(s.cmbProvince->itemData(i).toString()) == TrimBlanks(code)) {
            // The first match ends the search, because this choice runs the cascade that reloads
            // the lists below it.
            forms::setListIndex(s.cmbProvince, i);
            return;
        }
}

// The postal code list of the district chosen, with the entry the typed code begins.
void choosePostalCode(frmLocationPVN& s) {
    // The list is rebuilt before the lookup, since the index found must belong to the new entries
    // and not to those of the district before.
    LoadCHNPostalCodeCombo(s, QString());
    QString zip = s.txtZip->text();
    forms::setListIndex(s.cmbZip, FindListIndexByPrefix(s.cmbZip, zip));
}

}  // namespace

// --- Load and activation -------------------------------------------------------------------------

bool frmLocationPVN_Form_Load_Before(frmLocationPVN& s, bool&, qint16&, QString&) {
    // Raised here so that the first activation after the load is let through by
    // frmLocationPVN_Form_Activate_Before.
    gbLocnActivated = true;
    for (QWidget* required :
         std::initializer_list<QWidget*>{s.txtAddr1, s.cmbCity, s.cmbProvince, s.cmbZip, s.cmbDistrict, s.cmbCountry})
        forms::setMandatory(required, true);
    LoadCHNProvinceCombo(s, gstrCountryCd);
    // Both codes start blank: the Clicks of the code lists load the lists below from these
    // members, and a value left from an earlier location would select the wrong entries.
    s.m_strStdIndCd.clear();
    s.m_strICCCd.clear();
    LoadIndustryClassCombo(s.cmbICC);
    s.txtRUTNo->setRawData(gClientRecord.RUTNo.str());
    return true;
}

bool frmLocationPVN_Form_Load_After(frmLocationPVN& s, bool&, qint16&, QString&) {
    // Opened by the rating screen's Add: a new location.
    if (gbAddingRow) forms::setValue(s.optAddModDel[0], 1);
    return true;
}

bool frmLocationPVN_Form_Activate_Before(frmLocationPVN&, QString&, QString&) {
    // Raised is the normal state and lets the activation run. Lowered, it swallows exactly one
    // activation: the flag is raised again and False returned, so the next one passes.
    if (gbLocnActivated) return true;
    gbLocnActivated = true;
    return false;
}

bool frmLocationPVN_Form_Activate_After(frmLocationPVN& s, QString&, QString&) {
    // Applies while no location is listed; with one listed, or in mode QS, the entries shown are
    // left alone.
    if (gstrAppMode != u"QS" && s.lstLocation->count() == 0) SetLocationFromClientAddress(s);
    return true;
}

// Blanks the details for a new location; the occupancy and SIC lists are emptied too.
bool frmLocationPVN_CleanupFields_Before(frmLocationPVN& s) {
    for (QLineEdit* box : {s.txtAddr1, s.txtAddr2, s.txtAddr3}) box->clear();
    // Deselecting a list can run its Click, which writes the code box beside it and reloads the
    // lists below. The boxes and the occupancy and SIC lists are therefore blanked after this
    // step.
    for (QComboBox* list : {s.cmbCity, s.cmbDistrict, s.cmbProvince, s.cmbCity, s.cmbICC})
        forms::setListIndex(list, -1);
    for (QLineEdit* box : {s.txtICC, s.txtDistrict, s.txtProvince, s.txtCity}) box->clear();
    forms::setValue(s.chkKeyLoc, 0);
    for (QLineEdit* box : {s.txtCresta, s.txtZip, s.txtDistrict, s.txtFloor, s.txtLastSurvey, s.txtRoomAptSt})
        box->clear();
    for (QComboBox* list : {s.cmbLocalOccupancy, s.cmbWWOCC, s.cmbSIC}) {
        // Blocked signals keep the emptying from running the Clicks, which would load the lower
        // lists again while they are being cleared.
        const QSignalBlocker quiet(list);
        list->clear();
    }
    forms::setValue(s.chkEngReport, 0);
    // Showing a location with a filed report disables this box, so a new location has to get it
    // back enabled.
    s.chkEngReport->setEnabled(true);
    s.txtLastSurvey->clear();
    for (QLineEdit* box : {s.txtSIC, s.txtLocalOccupancy, s.txtWWOCC}) box->clear();
    ClearDateText(s.txtDate);
    return false;
}
bool frmLocationPVN_CleanupFields_After(frmLocationPVN&) { return true; }

// --- Clearing the details ----------------------------------------------------------------------------

bool frmLocationPVN_ClearLocDetails_Before(frmLocationPVN& s) {
    // Unlike frmLocationPVN_CleanupFields_Before, this keeps the industry class, the key location
    // tick and the CRESTA zone, and it deselects the occupancy and SIC lists without emptying
    // them. The delete runs it after refilling the location list.
    for (QLineEdit* box : {s.txtAddr1, s.txtAddr2, s.txtAddr3}) box->clear();
    for (QComboBox* list : {s.cmbCity, s.cmbDistrict, s.cmbProvince, s.cmbCity}) forms::setListIndex(list, -1);
    for (QLineEdit* box : {s.txtProvince, s.txtCity, s.txtZip, s.txtDistrict, s.txtFloor, s.txtRoomAptSt})
        box->clear();
    // The occupancy's Click writes its code box and reloads the SIC list, so the three code boxes
    // are cleared at the end, after these choices.
    for (QComboBox* list : {s.cmbSIC, s.cmbLocalOccupancy, s.cmbWWOCC}) forms::setListIndex(list, -1);
    forms::setValue(s.chkEngReport, 0);
    s.txtLastSurvey->clear();
    s.chkEngReport->setEnabled(true);
    ClearDateText(s.txtDate);
    for (QLineEdit* box : {s.txtSIC, s.txtLocalOccupancy, s.txtWWOCC}) box->clear();
    return false;
}
bool frmLocationPVN_ClearLocDetails_After(frmLocationPVN&) { return true; }

// --- Storing, modifying and deleting a location ------------------------------------------------------

namespace {

// Numbers of texts fetched by GetMessageText; locationProblems turns them into the lines of the
// validation list.
constexpr qint32 kLocationPVNMsgNoAddress = 460;
constexpr qint32 kLocationPVNMsgNoProvince = 12053;
constexpr qint32 kLocationPVNMsgNoCity = 162;
constexpr qint32 kLocationPVNMsgNoDistrict = 102;
constexpr qint32 kLocationPVNMsgNoPostalCode = 163;
constexpr qint32 kMsgNoIndustryClass = 178;
constexpr qint32 kMsgNoLocalOccupancy = 1547;
// On this screen the SIC is held by cmbWWOCC and the sub-SIC by cmbSIC, so this message belongs to
// cmbWWOCC and the next one to cmbSIC.
constexpr qint32 kMsgNoSic = 164;
constexpr qint32 kMsgNoSubSic = 12133;
constexpr qint32 kMsgNoSurveyor = 1538;

// The address as the record stores it: descriptions and codes from the cascade's items at home,
// the typed texts abroad (no codes).
struct LocationAddress {
    // district is what the record's district field takes: the code at home, the typed text abroad.
    // districtText is the readable name in both cases, and the check for a missing district looks
    // at it.
    QString city, province, postal, district, districtText, provinceCd, districtCd, cityCd;
};

// The description part of a cascade item (its name, padded to width), trimmed.
QString itemName(const QComboBox* list, int width) { return TrimBlanks(forms::ListText(list).left(width)); }

// Reads the lists or the text boxes according to the layout in use, not according to the country
// chosen; the caller passes m_bUseLocalAddr for it.
LocationAddress locationPVNReadAddress(const frmLocationPVN& s, bool local) {
    LocationAddress a;
    // Abroad the three code members stay empty and are stored that way.
    if (!local) {
        a.city = s.txtCity->text();
        a.province = s.txtProvince->text();
        a.postal = s.txtZip->text();
        a.district = a.districtText = s.txtDistrict->text();
        return a;
    }
    // The items carry a padded name followed by other data, so the name is cut by width: 90
    // characters for city and district, 60 for province. A wider cut would take in part of what
    // follows the name.
    a.city = itemName(s.cmbCity, 90);
    a.province = itemName(s.cmbProvince, 60);
    // The postal code is taken whole from the list's text, with trailing blanks removed.
    a.postal = RTrimBlanks(s.cmbZip->currentText());
    a.districtCd = CascadeCode(s.cmbDistrict);
    a.district = a.districtCd;
    a.districtText = itemName(s.cmbDistrict, 90);
    a.provinceCd = CascadeCode(s.cmbProvince);
    a.cityCd = CascadeCode(s.cmbCity);
    return a;
}

// The checks of the entries, in the order their messages are listed.
QStringList locationProblems(const frmLocationPVN& s, bool local, const LocationAddress& a) {
    // Gathers every failed check instead of stopping at the first, so the user sees them together.
    // An empty result lets the save go on.
    QStringList out;
    const auto need = [&out](bool missing, qint32 message) {
        if (missing) out << GetMessageText(message);
    };
    // Which lists are mandatory depends on the product type and is set by
    // frmLocationPVN_PopulateLists_Core. A list that is not marked may stay blank.
    const auto blankRequired = [](const QComboBox* list) {
        return forms::Mandatory(list) && TrimBlanks(list->currentText()).isEmpty();
    };
    need(TrimBlanks(s.txtAddr1->text()).isEmpty(), kLocationPVNMsgNoAddress);
    // Abroad the first address line is the one part of the address that is required; province,
    // city, district and postal code are checked in the local layout alone.
    if (local) {
        need(a.province.isEmpty(), kLocationPVNMsgNoProvince);
        need(a.city.isEmpty(), kLocationPVNMsgNoCity);
        need(a.districtText.isEmpty(), kLocationPVNMsgNoDistrict);
        need(TrimBlanks(a.postal).isEmpty(), kLocationPVNMsgNoPostalCode);
    }
    need(blankRequired(s.cmbICC), kMsgNoIndustryClass);
    need(blankRequired(s.cmbLocalOccupancy), kMsgNoLocalOccupancy);
    need(blankRequired(s.cmbWWOCC), kMsgNoSic);
    need(forms::Mandatory(s.cmbSIC) && s.cmbSIC->currentText().isEmpty(), kMsgNoSubSic);
    // A ticked engineering report needs a surveyor, since the survey stored with the location
    // carries this text.
    need(s.chkEngReport->isChecked() && TrimBlanks(s.txtLastSurvey->text()).isEmpty(), kMsgNoSurveyor);
    return out;
}

// The 54 values of the location's record, each through the typed quoting.
QStringList locationRecord(const frmLocationPVN& s, bool local, const LocationAddress& a, const QString& industryCd) {
    const QString addr1 = RTrimBlanks(s.txtAddr1->text());
    // A country item holds its name in characters 1 to 30 and its code in characters 32 to 34,
    // hence left(30) and mid(31, 3) below.
    const QString country = forms::ListText(s.cmbCountry);
    // Already a quoted SQL literal, so it goes into the list as it is; passing it through SqlText
    // would quote it a second time.
    const QString empty = QStringLiteral("''");
    // The values are passed by position, so inserting, dropping or moving one shifts the meaning
    // of those after it. The first address line is sent twice, as values 8 and 9.
    QStringList v{SqlText(gstrRefNo),
                  SqlText(gstrWipIterNo),
                  SqlText(gstrPolicyNo),
                  locationPVNNum(glCertNo),
                  SqlText(gstrRenewalCertNo),
                  locationPVNNum(glEndorNo),
                  locationPVNNum(0),
                  SqlText(addr1),
                  SqlText(addr1),
                  SqlText(RTrimBlanks(s.txtAddr2->text())),
                  SqlText(RTrimBlanks(s.txtAddr3->text())),
                  SqlText(a.city),
                  SqlText(a.province),
                  SqlText(country.left(30)),
                  SqlText(a.postal),
                  SqlText(RTrimBlanks(s.txtFloor->text())),
                  SqlText(RTrimBlanks(s.txtRoomAptSt->text())),
                  SqlText(industryCd),
                  SqlText(gstrEnsureUserID),
                  SqlText(gstrRefGroupCd),
                  SqlText(gstrPolicyIssOffCd),
                  empty,
                  SqlText(a.district),
                  SqlText(country.mid(31, 3)),
                  SqlText(a.provinceCd),
                  SqlText(a.districtCd),
                  SqlText(a.cityCd),
                  SqlText(local ? forms::ListText(s.cmbDistrict) : a.districtText),
                  empty,
                  SqlText(gstrSrcSysID),
                  empty,
                  SqlText(s.chkEngReport->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")),
                  empty,
                  empty,
                  empty,
                  SqlText(s.txtCresta->text())};
    // The counters are the positions in the record. The list above ends at 36; this loop adds 37
    // to 41 (five empty texts) and the next 42 to 47 (six zeros).
    for (int i = 37; i <= 41; ++i) v << empty;
    for (int i = 42; i <= 47; ++i) v << locationPVNNum(0);
    // Values 48 to 54: an empty text, two zeros, the occupancy code from the last 4 characters of
    // its entry, the mode, the key location flag and the last 2 characters of the sub-SIC entry.
    v << empty << locationPVNNum(0) << locationPVNNum(0) << SqlText(s.cmbLocalOccupancy->currentText().right(4))
      << SqlText(gstrAppMode) << SqlText(s.chkKeyLoc->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"))
      << SqlText(TrimBlanks(s.cmbSIC->currentText()).right(2));
    return v;
}

// The location numbers the list shows.
QStringList listedNumbers(const frmLocationPVN& s) {
    // Keeps the order of the list, so a position in the result is also the row in lstLocation;
    // listedAt relies on that.
    QStringList out;
    for (int i = 0; i < s.lstLocation->count(); ++i) out << ListItemLocationNo(forms::List(s.lstLocation, i));
    return out;
}

// The list line of the location number; -1 when it is not listed.
int listedAt(const frmLocationPVN& s, const QString& number) {
    // Compares the numbers as trimmed text, not as values: \"7\" does not find an entry written as
    // \"07\".
    return listedNumbers(s).indexOf(TrimBlanks(number));
}

void showSideScreen(frmLocationPVN& s, const QString& formName) {
    if (QWidget* side = LoadScreen(formName)) forms::ShowModal(side);
    // Runs also when the side screen could not be loaded. It brings the layout and the buttons
    // back in line with the country and the line chosen.
    s.Form_Activate();
}

// After a change the key location's section rows no longer count as changed.
void unmarkKeyLocationSections() {
    QVector<QStringList> rows;
    // If the read fails, the marks stay and the save, which is already committed by then, is not
    // disturbed.
    if (!ReadCommandRows("exec CL_CHN_GET_UPDATED_KEYLOCATION " + SqlText(gstrRefNo) + u',' + SqlText(gstrWipIterNo),
                         &rows))
        return;
    QList<qint64> keys;
    for (const QStringList& row : rows) keys << ValInt32(TrimBlanks(row.value(0)));
    // With no keys the call is skipped, because UnmarkLocationSections saves the worksheet first
    // when it has rows.
    if (!keys.isEmpty()) UnmarkLocationSections(keys);
}

// Used after the commit: the exception reports that the worksheet lags behind, while the location
// itself stays stored.
void raiseOnGridError(qint32 code) {
    if (code != 0) throw RuntimeError(code, QStringLiteral("The worksheet could not follow the location."));
}

}  // namespace

bool frmLocationPVN_AddModLocationRec_Before(frmLocationPVN& s, qint16& m_nAddModDel, bool& m_bAddlInterest,
                                             bool& m_bEnggRequest, qint16& m_nEnggSurvey, GridRow& m_LocRow,
                                             QString& m_strLocNo, QString& m_strLocDesc, bool& m_bUseLocalAddr,
                                             QString& m_strCountryCd) {
    // 0 stands for Add; other values reaching this hook are handled as a change of the line chosen
    // in the list.
    const bool adding = m_nAddModDel == 0;
    const LocationAddress address = locationPVNReadAddress(s, m_bUseLocalAddr);
    QString industryCd = s.m_strStdIndCd;
    // Set before the checks, so the client record has the screen's industry code even when the
    // save is refused below.
    gClientRecord.SICCd = industryCd;
    // Without an industry code from an occupancy, the class code stands in, provided that the
    // class is mandatory for the product. Otherwise a blank code is stored.
    if (TrimBlanks(industryCd).isEmpty() && forms::Mandatory(s.cmbICC)) industryCd = s.m_strICCCd;

    const QStringList problems = locationProblems(s, m_bUseLocalAddr, address);
    if (!problems.isEmpty()) {
        // Lowered before the validation list is shown, so that the activation that follows does
        // not run its core or propose an address over the entries.
        gbLocnActivated = false;
        ClearValidationList();
        for (const QString& line : problems) AddValidationMessage(line);
        ShowValidationList();
        return false;
    }

    // The steps after the commit may pick a list line, and the pick clears the sub-zone and reads
    // it again. The value is kept here and put back once the line is settled.
    const QString subZone = gstrCrestaSubZoneCd;
    // Read now because refilling the list after the commit drops the chosen line.
    const QString selected = ListItemLocationNo(forms::ListText(s.lstLocation));
    const QStringList record = locationRecord(s, m_bUseLocalAddr, address, industryCd);
    // A change sends two values in front of the same record, the location number and 1; for
    // location 3 the command starts with 3,1 and the 54 values follow. An insert sends the record
    // alone.
    const QString text = adding ? "Exec CL_CHN_TLOCATEW_PRI " + record.join(u',')
                                : "Exec CL_CHN_TLOCATEW_ADDR_PRU " + QStringList{locationPVNNum(ValInt32(selected)), locationPVNNum(1)}.join(u',') +
                                      u',' + record.join(u',');
    // The location, its survey and its sub-zone are stored together or not at all. A location the
    // server did not store gets no worksheet row: the server's message has been shown and the screen
    // keeps the entries.
    QString stored = selected;
    {
        // Each return in this block before commit() leaves the unit uncommitted, which is what
        // keeps a half-stored location from standing.
        SaveTransaction unit;
        if (!unit.begun()) return false;
        if (adding) {
            QVector<QStringList> rows;
            if (!ReadAcceptedCommandRows(text, &rows)) return false;
            // The new location is the number the insert gave, never one counted from the list.
            stored = rows.isEmpty() ? QString() : TrimBlanks(rows[0].value(0));
        } else if (!SendCommandAccepted(text)) {
            return false;
        }
        // The survey row needs the location's number, so it is left out when the insert returned
        // none; the same holds for the sub-zone below.
        if (s.chkEngReport->isChecked() && !stored.isEmpty() &&
            !SendCommandAccepted("execute cl_chn_tpsurveyw_locnger_pri " +
                                 QStringList{SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlText(gstrPolicyIssOffCd),
                                             SqlText(gstrPolicyNo), locationPVNNum(glCertNo),
                                             SqlText(gstrRenewalCertNo), locationPVNNum(glEndorNo),
                                             locationPVNNum(ValInt32(stored)), SqlDateLiteralFromControl(s.txtDate),
                                             SqlText(s.txtLastSurvey->text()), SqlText(gstrSrcSysID),
                                             SqlText(gstrEnsureUserID)}
                                     .join(u',')))
            return false;
        // The details go with the location just stored, never with an older one.
        if (!stored.isEmpty() && !SaveLocationLAD(stored)) return false;
        // Nothing on the screen or the worksheet has been touched up to here, so a failed commit
        // leaves both as they were.
        if (!unit.commit()) return false;
    }

    // Comes after the commit so that the list read from the server contains the stored location.
    s.frmLocationPVN_DisplayLocList();

    // Without a number from the insert no worksheet row is made, as there would be nothing to tie
    // it to.
    if (adding && !stored.isEmpty()) {
        GridEmptyRow(m_LocRow);
        m_LocRow.Level = QStringLiteral("L");
        m_LocRow.LocNo = ValInt32(stored);
        m_LocRow.Name = s.txtAddr1->text();
        raiseOnGridError(GridAddRow(m_LocRow, true));
        // The position is taken from m_LocRow after the add, and the row is read back into
        // gGridRow because AddMandatorySections works on that row. The refresh comes last so that
        // it shows the location and its sections together.
        qint16 at = m_LocRow.Row;
        raiseOnGridError(GridGetRow(at, gGridRow));
        AddMandatorySections(gGridRow);
        raiseOnGridError(GridRefresh(0));
    } else if (!adding && TrimBlanks(s.txtAddr1->text()) != m_strLocDesc) {
        // Reached when the first address line differs from the text the list showed when the
        // location was picked. Other changes do not alter the name on the worksheet.
        qint16 at = 0;
        if (GridFindLocation(ValInt32(m_strLocNo), at) == 0 && at > 0) {
            GridEmptyRow(m_LocRow);
            // The row is read before three of its fields are set, so that the update keeps its
            // other values. A copy of the position is passed because the parameter is a reference
            // and at is needed again below.
            qint16 n = at;
            GridGetRow(n, m_LocRow);
            m_LocRow.Level = QStringLiteral("L");
            m_LocRow.LocNo = ValInt32(m_strLocNo);
            m_LocRow.Name = s.txtAddr1->text();
            raiseOnGridError(GridUpdateRow(at, m_LocRow, true));
            // Ends the deferring of updates before the refresh, so that the renamed row is drawn.
            GridDeferUpdate(false);
            raiseOnGridError(GridRefresh(at));
            GridEmptyRow(m_LocRow);
        }
    }
    if (!adding && !locationPVNEnquiry()) unmarkKeyLocationSections();

    // The refilled list has no chosen line, so the changed location is looked up by its number. If
    // it is no longer listed, the index is -1 and nothing is chosen.
    if (!adding) forms::setListIndex(s.lstLocation, listedAt(s, selected));
    else if (m_bAddlInterest || m_bEnggRequest) {
        // A side screen needs a chosen line, and the highest number is taken for the location just
        // added. The comparison is by value: of 3, 10 and 7 it picks 10, where a comparison of
        // texts would pick 7.
        int best = -1;
        for (int i = 0; i < s.lstLocation->count(); ++i)
            if (best < 0 || ValInt32(ListItemLocationNo(forms::List(s.lstLocation, i))) >
                                ValInt32(ListItemLocationNo(forms::List(s.lstLocation, best))))
                best = i;
        forms::setListIndex(s.lstLocation, best);
    } else {
        // A plain add leaves blank details and no chosen line, ready for the next location.
        s.frmLocationPVN_CleanupFields();
        forms::setListIndex(s.lstLocation, -1);
    }
    // Set before the side screens open, so that they work on the location now chosen; blank when
    // there is none.
    gstrCurLocNo = s.lstLocation->currentRow() >= 0 ? ListItemLocationNo(forms::ListText(s.lstLocation)) : QString();
    gstrCrestaSubZoneCd = subZone;

    if (m_bAddlInterest) {
        showSideScreen(s, QStringLiteral("frmAdditionalInterestDetail"));
    } else if (m_bEnggRequest) {
        showSideScreen(s, QStringLiteral("frmCHNEngrSurveyDetail"));
        // The box stays usable only while it is unticked after the survey screen; a ticked report
        // cannot be taken back here.
        s.chkEngReport->setEnabled(!s.chkEngReport->isChecked());
        m_nEnggSurvey = 0;
    }
    // More locations were announced than are listed, for example 3 against 2, so the screen
    // returns to Add for the next one. This sets m_nAddModDel to 0, which the OK button's core
    // reads afterwards for its caption.
    if (ValInt32(TrimBlanks(s.txtNoOfLocn->text())) > s.lstLocation->count())
        frmLocationPVN_optAddModDel_Click_Core(s, 0, m_nAddModDel, m_strCountryCd);
    return false;
}
bool frmLocationPVN_AddModLocationRec_After(frmLocationPVN&, qint16&, bool&, bool&, qint16&, GridRow&, QString&,
                                            QString&, bool&, QString&) {
    return true;
}
// Deleting and listing are done by their cores in LocationPVN_cr; these hooks let them run and add
// nothing.
bool frmLocationPVN_DeleteLocationRec_Before(frmLocationPVN&, QString&) { return true; }
bool frmLocationPVN_DeleteLocationRec_After(frmLocationPVN&, QString&) { return true; }
bool frmLocationPVN_DisplayLocList_Before(frmLocationPVN&, bool&, bool&, QString&) { return true; }
bool frmLocationPVN_DisplayLocList_After(frmLocationPVN&, bool&, bool&, QString&) { return true; }

// --- The mailing address proposed for a first location -------------------------------------------------

bool frmLocationPVN_DisplayMailAddress_Before(frmLocationPVN& s) {
    // An enquiry finds the address by the policy's keys, other modes by the reference and its
    // iteration.
    const QString text =
        locationPVNEnquiry()
            ? "exec cl_cr_taddrs_addmail_enq_prs " +
                  QStringList{SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo),     locationPVNNum(glCertNo),
                              SqlText(gstrRenewalCertNo),  locationPVNNum(glEndorNo), SqlText(gstrRefNo)}
                      .join(u',')
            : "exec cl_cr_taddrs_mail_prs " + QStringList{SqlText(gstrRefNo), SqlText(gstrWipIterNo),
                                                          SqlText(gstrRefGroupCd), SqlText(gstrPolicyIssOffCd),
                                                          SqlText(QStringLiteral("L"))}
                                                  .join(u',');
    QVector<QStringList> rows;
    // On a failed read the address proposed earlier, if there was one, stays in the boxes.
    if (!ReadCommandRows(text, &rows)) return false;
    // Rows are written over one another, so with several rows the last one stands.
    for (const QStringList& row : rows) {
        // Columns are counted from 1 here, so col(2) reads element 1 of the row. A column the row
        // lacks reads as blank.
        const auto col = [&row](int n) { return RTrimBlanks(row.value(n - 1)); };
        const auto writeLines = [&] {
            s.txtAddr1->setText(col(2));
            s.txtAddr2->setText(col(3));
            s.txtAddr3->setText(col(4));
            s.txtZip->setText(col(13));
        };
        writeLines();
        s.txtFloor->setText(TrimBlanks(col(9)));
        if (s.cmbCountry->count() > 0) {
            // A country missing from the list falls back to item 0. The branch below tests the
            // code the server sent, not the item chosen.
            const qint16 at = FindListIndexByPaddedCode(s.cmbCountry, col(8), kCountryWidth);
            forms::setListIndex(s.cmbCountry, at < 0 ? 0 : at);
        }
        // Choosing another country blanks the address: it is written again.
        writeLines();
        if (TrimBlanks(col(8)) == TrimBlanks(gstrCountryCd)) {
            // The cities and districts are those of the mailing address's own province.
            chooseProvince(s, col(7));
            SelectCityDistrictByCode(col(14), col(11), s);
            // Last of the cascade: the lookup uses the code that writeLines put into txtZip, in
            // the list of the district just chosen.
            choosePostalCode(s);
        } else {
            // The layout is switched first and the typed texts are filled afterwards, into the
            // boxes that this layout uses.
            s.frmLocationPVN_SetForeignAddressControls();
            s.txtCity->setText(col(11));
            // The district's name, else the comuna's.
            const QString district = TrimBlanks(col(5));
            s.txtDistrict->setText(district.isEmpty() ? TrimBlanks(col(14)) : district);
        }
    }
    return false;
}
bool frmLocationPVN_DisplayMailAddress_After(frmLocationPVN&) { return true; }

// --- Showing one location ------------------------------------------------------------------------------

bool frmLocationPVN_DispLocDetails_Before(frmLocationPVN& s, QString& m_strLocNo, QString& m_strLocDesc,
                                          QString& m_strSICCd) {
    const QString item = forms::ListText(s.lstLocation);
    // Number and text are kept in the screen's members: the save compares the text with the first
    // address line to see whether the worksheet row must be renamed.
    m_strLocNo = ListItemLocationNo(item);
    m_strLocDesc = ListItemLocationText(item);
    QVector<QStringList> rows;
    if (!ReadCommandRows(LocationReadCommand(m_strLocNo), &rows)) return false;
    QString cresta;
    for (const QStringList& row : rows) {
        // raw keeps the blanks of a column and col trims both ends; both count columns from 1.
        const auto raw = [&row](int n) { return row.value(n - 1); };
        const auto col = [&row](int n) { return TrimBlanks(row.value(n - 1)); };
        const auto writeLines = [&] {
            s.txtAddr1->setText(RTrimBlanks(raw(3)));
            s.txtAddr2->setText(RTrimBlanks(raw(4)));
            s.txtAddr3->setText(RTrimBlanks(raw(5)));
            s.txtZip->setText(RTrimBlanks(raw(8)));
        };
        writeLines();
        s.txtCity->setText(RTrimBlanks(raw(6)));
        // In an enquiry the room box keeps what it had; the column is not read for it.
        if (!locationPVNEnquiry()) s.txtRoomAptSt->setText(RTrimBlanks(raw(10)));
        s.txtFloor->setText(col(9));

        // A blank zone is held as \"0\", the same value the screen starts with.
        cresta = col(18).isEmpty() ? QStringLiteral("0") : raw(18);
        // Any value other than Y, including blank, unticks the box.
        forms::setValue(s.chkKeyLoc, col(12) == u"Y" ? 1 : 0);
        s.txtCresta->setText(TrimBlanks(cresta));
        if (gstrAppMode != u"QS") {
            // A filed engineering report stays filed.
            const bool filed = col(13) == u"Y";
            forms::setValue(s.chkEngReport, filed ? 1 : 0);
            s.chkEngReport->setEnabled(!filed);
        }
        // An empty or null date blanks the box instead of being shown as a date.
        if (raw(14).isEmpty() || IsNullDate(raw(14))) ClearDateText(s.txtDate);
        else ShowServerDate(s.txtDate, raw(14));
        s.txtLastSurvey->setText(col(15));

        // A location stored without its codes keeps the industry code of the one shown before.
        if (!col(38).isEmpty() && !col(40).isEmpty()) {
            s.m_strStdIndCd = col(38);
            m_strSICCd = col(38);
        }
        // Taken from the row before the class is chosen below, since the lookup uses this member;
        // it stands even when the class list lacks the code.
        s.m_strICCCd = col(11);

        // The country comes before the address is written again, because choosing another country
        // blanks the address lines.
        if (s.cmbCountry->count() > 0) locationPVNChooseByCode(s.cmbCountry, col(36), kCountryWidth);
        writeLines();
        if (col(36) == TrimBlanks(gstrCountryCd)) {
            // Each choice runs the cascade, which loads the level below (and the province's CRESTA
            // zone into its box; the location's own stays in gstrCrestaCd).
            chooseProvince(s, col(42));
            SelectCityDistrictByCode(col(33), col(43), s);
            choosePostalCode(s);
        } else {
            // Abroad there is no cascade: the names go into the boxes as stored.
            s.txtDistrict->setText(raw(33));
            s.txtCity->setText(raw(6));
            s.txtProvince->setText(col(7));
        }

        // The class must come first: its Click empties the occupancy, SIC and sub-SIC lists and
        // loads the occupancies of that class, in which the next lookup searches.
        locationPVNChooseByCode(s.cmbICC, s.m_strICCCd, kIndustryClassCodeWidth);
        // Choosing the occupancy sets the industry code the SIC is then matched with.
        if (!TrimBlanks(s.m_strStdIndCd).isEmpty() &&
            locationPVNChooseByCode(s.cmbLocalOccupancy, col(40), kLocalOccupancyCodeWidth))
            s.txtLocalOccupancy->setText(col(40));
        // Choosing the SIC loads the sub-SICs, so the sub-SIC is looked up after it. The code
        // boxes are written when the entry was found.
        if (locationPVNChooseByCode(s.cmbWWOCC, s.m_strStdIndCd, kSicCodeWidth)) s.txtWWOCC->setText(s.m_strStdIndCd);
        if (locationPVNChooseByCode(s.cmbSIC, col(41), kSicCodeWidth)) s.txtSIC->setText(col(41));
    }
    // Assigned after the cascade so that the location's own zone is what remains. When the server
    // returned no row, the zone becomes blank.
    gstrCrestaCd = cresta;
    // Reads the sub-zone for the line chosen in the list and clears the earlier one first.
    ReadLocationLAD(s);
    return false;
}
bool frmLocationPVN_DispLocDetails_After(frmLocationPVN&, QString&, QString&, QString&) { return true; }

// --- Address layouts -------------------------------------------------------------------------------------

bool frmLocationPVN_SetForeignAddressControls_Before(frmLocationPVN& s, bool&) {
    s.SetAddressControlMode(false);
    // Follows the switch of the layout, so that the district box ends up editable whatever the
    // switch did to it.
    SetControlEditable(s.txtDistrict, true);
    return false;
}
bool frmLocationPVN_SetForeignAddressControls_After(frmLocationPVN&, bool&) { return true; }

// Nothing runs it yet; it is the local layout's counterpart of the one above.
bool frmLocationPVN_SetLocalAddressControls_Before(frmLocationPVN& s, bool&) {
    s.SetAddressControlMode(true);
    return false;
}
bool frmLocationPVN_SetLocalAddressControls_After(frmLocationPVN&, bool&) { return true; }

}  // namespace koru::LocationPVN_ba
