/*
 * Runs the China location screen: its load and activation, the cascade of industry class,
 * occupancy, SIC and sub-SIC, the buttons, the location list and the deletion of a location.
 * Picking a line shows the location and switches to Modify, and OK then dispatches by m_nAddModDel
 * to the delete or to the add and change step, which a hook in LocationPVN_ba performs. In the
 * modes that only look, OK saves no location and opens a side screen or closes. Codes pass between
 * the lists through m_strICCCd and m_strStdIndCd, so a higher list must be chosen before a lower
 * one. The file also reads, stores and deletes the CRESTA sub-zone kept beside a location, and it
 * builds and parses the fixed-width lines of the location list.
 */
#include "sections/locations/LocationPVN_cr.h"
#include "worksheet/ratingstate.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/dialogs/frmKeywordSearch.h"
#include "common/globals.h"
#include "common/services/addresslists.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/policylookup.h"
#include "common/services/ratinginval.h"
#include "common/text/dates.h"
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
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "sections/locations/frmLocationPVN.h"
#include "sections/locations/location_records.h"
#include "worksheet/griddelete.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridsave.h"
#include "worksheet/gridstore.h"

#include <QSignalBlocker>

#include <exception>
#include <initializer_list>

namespace koru::LocationPVN_cr {

namespace {

constexpr qint32 kMsgSicNotClassified = 1734;
constexpr qint32 kMsgCodeNotInList = 1741;
constexpr qint32 kMsgSicNotInList = 12150;
constexpr qint32 kMsgSubSicNotInList = 12151;
constexpr qint32 kMsgNoKeyLocation = 12058;
constexpr qint32 kMsgLocationEnded = 1566;
constexpr qint32 kMsgConfirmDelete = 180;
constexpr qint32 kMsgChooseLocationToDelete = 20820;
// The industry code for which the activation tells the user that the SIC is not classified.
const QString kNotClassifiedSic = QStringLiteral("9998");

// Two overloads: a number held as text goes through SQL_FormatValue, while an integer is written
// directly.
QString locationPVNNum(const QString& value) { return SQL_FormatValue(value, 2); }
QString locationPVNNum(qint64 value) { return QString::number(value); }

QString modeLetter() { return gstrAppMode.left(1).toUpper(); }
// Matches two exact modes, unlike the tests on modeLetter(), which take in other modes with the
// same first letter.
bool enquiryOrCancellation() { return gstrAppMode == u"XS" || gstrAppMode == u"QS"; }

// Shared by DeleteLocationLAD and the deletion of a location, so both address the sub-zone element
// with the same keys.
QString locationLadDeleteCommand(const QString& wipNo, const QString& wipIterNo, qint32 locNo) {
    return "exec lad_TPollocw_LAD_prd " + QStringList{SqlText(wipNo),
                                                      SqlText(wipIterNo),
                                                      SqlText(gstrPolicyIssOffCd),
                                                      locationPVNNum(locNo),
                                                      locationPVNNum(1),
                                                      SqlText(kCrestaSubZoneElement),
                                                      SqlText(QStringLiteral("1"))}
                                              .join(u',');
}

// Emptying or deselecting a list by code raises no Click, as the old list did not: a lower list
// emptied with its higher one must not reload itself, or mark a changed occupancy.
void clearQuietly(std::initializer_list<QComboBox*> lists) {
    // The blocker lives for one pass of the loop, so signals return as soon as that list is empty.
    for (QComboBox* list : lists) {
        const QSignalBlocker quiet(list);
        list->clear();
    }
}
void deselectQuietly(QComboBox* list) {
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(-1);
}
void clearTexts(std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* box : boxes) box->clear();
}

// Choosing an entry runs its Click, also when the entry was chosen already (the old list raised
// it for every choice by code).
void choose(QComboBox* list, int index) {
    // Qt raises currentIndexChanged only when the index really changes, so for the entry already
    // chosen the signal is sent by hand.
    if (list->currentIndex() == index) Q_EMIT list->currentIndexChanged(index);
    else forms::setListIndex(list, index);
}

// Country code of the location's country entry: 3 characters from character 32.
QString countryCodeOf(const QComboBox* list) { return TrimBlanks(forms::ListText(list).mid(31, 3)); }

// Depends on the first two characters of the major line. The last row decides, and a failed or
// empty read means that the class is not mandatory.
bool industryClassMandatory() {
    QVector<QStringList> rows;
    ReadCommandRows("exec CL_CHN_CHECK_ICC_MANDATORY " + SqlText(gstrMajorlineCd.left(2)), &rows);
    return !rows.isEmpty() && TrimBlanks(rows.last().value(0)).toUpper() == u"Y";
}

// The location the screen holds: the chosen one in Modify, none (0) for a new one.
qint64 locationInHand(const frmLocationPVN& s) {
    // The stored number is ignored in Add, since m_strLocNo can still hold the location shown
    // before.
    return s.m_nAddModDel == 0 ? 0 : qint64(ValInt32(TrimBlanks(s.m_strLocNo)));
}

// The occupancy the package product's location was stored with; blank for none.
QString storedOccupancy(const frmLocationPVN& s) {
    // A failed read gives the same blank as a location without an occupancy, and a blank is not
    // treated as a changed occupancy by the caller.
    QVector<QStringList> rows;
    ReadCommandRows("exec CL_CHN_LOC_OCC_PRS " + SqlText(TrimBlanks(gstrRefNo)) + ", " +
                        SqlText(TrimBlanks(gstrWipIterNo)) + ", " + SqlText(TrimBlanks(gstrPolicyIssOffCd)) + ", " +
                        locationPVNNum(locationInHand(s)),
                    &rows);
    return rows.isEmpty() ? QString() : TrimBlanks(rows.last().value(0));
}

// The client's main address on the screen (the proposal's steps after the local layout).
void copyClientAddress(frmLocationPVN& s) {
    const ClientRecord& client = gClientRecord;
    // The client record has the country's name, not its code, so the list is searched by the name
    // part of its items. A blank or unknown name leaves the country as it is.
    const QString country = TrimBlanks(client.CountryName);
    if (!country.isEmpty())
        for (int i = 0; i < s.cmbCountry->count(); ++i)
            if (TrimBlanks(s.cmbCountry->itemText(i).left(kCountryWidth)) == country) {
                forms::setListIndex(s.cmbCountry, i);
                break;
            }
    // The texts are written in the foreign layout first. That is the final state abroad; at home
    // the lists are chosen from the same names afterwards.
    s.SetAddressControlMode(false);
    // Written after the country is chosen, because choosing another country blanks the address.
    s.txtAddr1->setText(RTrimBlanks(client.AddressLine1));
    s.txtAddr2->setText(RTrimBlanks(client.AddressLine2));
    s.txtAddr3->setText(RTrimBlanks(client.AddressLine3));
    s.txtProvince->setText(TrimBlanks(client.Province));
    s.txtCity->setText(TrimBlanks(client.City));
    s.txtDistrict->setText(TrimBlanks(client.District));
    s.txtZip->setText(TrimBlanks(client.PostalCode));
    // Tests the country now shown in the list, which is the earlier one when the client's country
    // was not found.
    if (!IsHomeCountry(countryCodeOf(s.cmbCountry))) return;
    s.SetAddressControlMode(true);
    // Each choice runs the cascade, which loads the next list.
    const std::pair<QComboBox*, QString> levels[] = {{s.cmbProvince, TrimBlanks(client.Province)},
                                                     {s.cmbCity, TrimBlanks(client.City)},
                                                     {s.cmbDistrict, TrimBlanks(client.District)}};
    for (const auto& [list, name] : levels)
        for (int i = 0; i < list->count(); ++i)
            if (TrimBlanks(list->itemText(i).left(60)) == name) {
                forms::setListIndex(list, i);
                break;
            }
    // The postal codes depend on the district, so they are loaded after the three choices and then
    // searched for the client's code.
    LoadCHNPostalCodeCombo(s, QString());
    QString zip = s.txtZip->text();
    forms::setListIndex(s.cmbZip, FindListIndexByPrefix(s.cmbZip, zip));
}

// The country list, with the home country (else the policy's) chosen; item 0 when it is missing.
void chooseStartCountry(frmLocationPVN& s) {
    // The list must be filled before a code can be looked up in it.
    FillRefTableList(QStringLiteral("COUNTRY-CODE"), s.cmbCountry, kCountryWidth, QStringLiteral("Y"));
    QString wanted = gstrCountryCd;
    if (TrimBlanks(wanted).isEmpty()) {
        wanted = gstrPolDetCountryCd;
        // The policy's country serves once: it is cleared here so that a later load does not pick
        // it up again.
        gstrPolDetCountryCd.clear();
    }
    const qint16 at = FindListIndexByPaddedCode(s.cmbCountry, wanted, kCountryWidth);
    // An empty list is left alone, since item 0 would not exist.
    if (s.cmbCountry->count() > 0) forms::setListIndex(s.cmbCountry, at < 0 ? 0 : at);
}

// The endorsements that only look at the locations (change codes 80 and 81).
bool lookingEndorsement() { return modeLetter() == u"E" && (gstrEndtTypeCd == u"80" || gstrEndtTypeCd == u"81"); }

// A sub-screen of the location in hand, shown modally; afterwards this screen is active again.
void showSubScreen(frmLocationPVN& s, const QString& formName) {
    // A screen that cannot be loaded is skipped, but the activation still runs.
    if (QWidget* sub = LoadScreen(formName)) forms::ShowModal(sub);
    s.Form_Activate();
}

// A changed local occupancy of a package product no longer stands for the location's sections:
// their changed marks go, once for the change. A failed worksheet save keeps the marks and the change.
void clearLocationSectionFlags(const frmLocationPVN& s) {
    // For a new location the number is 0 and an empty list is passed, so no section is unmarked.
    // The change still counts as dealt with once the worksheet is saved.
    const qint64 location = locationInHand(s);
    if (!UnmarkLocationSections(location > 0 ? QList<qint64>{location} : QList<qint64>{})) return;
    m_bLocalOccChanged = false;
}

QString translated(const QString& caption) {
    return TranslateLabel(caption);
}

// A typed code not in its list: the box keeps the focus for another try.
void refuseTypedCode(QLineEdit* box, qint32 message) {
    // The message comes before the focus is set, because its window takes the focus while it is
    // open.
    forms::MsgBox(GetMessageText(message), forms::vbCritical, gstrAppTitle);
    box->setFocus(Qt::OtherFocusReason);
}

}  // namespace

// An item ends in its code, padded to 4 characters; an empty item gives a blank code.
QString ItemCode(const QString& item) { return TrimBlanks(item.right(4)); }

// An occupancy item ends in two codes with one character between them: for a tail of \"1234 5678\"
// this gives 1234, the industry code, while ItemCode gives 5678, the occupancy.
QString OccupancySicCode(const QString& item) { return TrimBlanks(item.right(9).left(4)); }

QString LocationListItem(const QString& number, const QString& text, const QString& status) {
    // Lays out 60 characters of mark and text, 6 of status and 8 of number. Longer parts are cut,
    // so the columns hold their places. The three ListItem functions below cut at these positions,
    // and a change of width here must be made there too.
    const QString mark = TrimBlanks(status) == u"E" ? QStringLiteral("X - ") : QString(6, u' ');
    return (mark + RTrimBlanks(text)).leftJustified(60, u' ', true) + RTrimBlanks(status).leftJustified(6, u' ', true) +
           RTrimBlanks(number).leftJustified(8, u' ', true);
}

// The number starts after 60 + 6 = 66 characters. An empty item, as when no line is chosen, gives
// an empty number, which callers test for.
QString ListItemLocationNo(const QString& item) { return TrimBlanks(item.mid(66)); }

// Skips the 4 characters of the mark and reads to the end of the 60. Lines without the mark start
// with 6 blanks, of which the trimming removes the last two.
QString ListItemLocationText(const QString& item) { return TrimBlanks(item.mid(4, 56)); }

QString ListItemStatus(const QString& item) { return TrimBlanks(item.mid(60)).left(1); }

// --- Load and activation -------------------------------------------------------------------------

bool frmLocationPVN_Form_Load_Core(frmLocationPVN& s, bool& m_bEditable, qint16& m_nAddModDel, QString& m_strWipNo) {
    // The changed mark is not tied to one location, so one left from an earlier use of the screen
    // is dropped.
    m_bLocalOccChanged = false;
    forms::HourglassPointer hourglass;
    clearQuietly({s.cmbSIC});
    WriteTraceLine(s.windowTitle());
    // Stays False through the first picks below and is raised once the mode is known to allow
    // changes.
    m_bEditable = false;
    CenterForm(&s);
    // The countries are needed before the layout and before an address is proposed, as both look
    // at the country shown.
    chooseStartCountry(s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.SetAddressControlMode(true);
    // Marks the lists that are mandatory for the product; the checks of a save rely on these
    // marks.
    s.frmLocationPVN_PopulateLists();
    m_nAddModDel = 0;

    // Shown as first name, comma, last name; without a first name the last name stands alone and
    // has no comma.
    const QString first = TrimBlanks(gClientRecord.FirstName), name = TrimBlanks(gClientRecord.LastName);
    s.txtInsuredName->setText(first.isEmpty() ? name : first + QStringLiteral(", ") + name);
    s.txtClientNo->setText(TrimBlanks(gClientRecord.ClientId));
    s.txtPolicyNo->setText(gstrPolicyNo);
    m_strWipNo = gstrRefNo.left(10);

    // The start values of the CRESTA zone, the sub-zone and the lock. Picking a line and returning
    // to Add set the same three, so that nothing carries over from another location.
    gstrCrestaCd = QStringLiteral("0");
    gstrCrestaSubZoneCd.clear();
    gbCrestaCdLocked = false;
    s.frmLocationPVN_DisplayLocList();
    // A count of 0 is shown as an empty box.
    if (s.txtNoOfLocn->Value() == 0) s.txtNoOfLocn->clear();
    // Modify and Delete need a chosen line, so they stay off until a pick enables them.
    s.optAddModDel[1]->setEnabled(false);
    s.optAddModDel[2]->setEnabled(false);
    if (s.lstLocation->count() == 0) {
        forms::setValue(s.optAddModDel[0], 1);
        // After the Add option, whose Click blanks the details.
        if (gstrAppMode != u"QS") copyClientAddress(s);
        s.cmdOK->setText(translated(QStringLiteral("&Add")));
        s.txtNoOfLocn->setText(QStringLiteral("1"));
        // Comes after the client's address: where the server has a mailing address for the
        // location, it replaces the one just copied.
        s.frmLocationPVN_DisplayMailAddress();
    }
    // Opened from a worksheet row that belongs to a location, the screen starts on that location;
    // a row without one has number 0.
    if (gGridRow.LocNo > 0)
        forms::setListIndex(s.lstLocation,
                            FindListIndexByPaddedCode(s.lstLocation, QString::number(gGridRow.LocNo), 65));
    // Still no line chosen: the first location is shown.
    if (s.lstLocation->count() > 0 && s.lstLocation->currentRow() < 0) forms::setListIndex(s.lstLocation, 0);

    const QString letter = modeLetter();
    if (letter == u"Q" || letter == u"X") {
        // The whole screen is locked first and the few usable controls are opened afterwards; the
        // other way round they would be locked again.
        SetFormReadOnly(&s);
        SetControlEditable(s.lstLocation, true);
        for (QWidget* usable : std::initializer_list<QWidget*>{s.cmdCancel, s.fraLocations, s.cmdAddInt, s.cmdEnggSrv})
            usable->setEnabled(true);
        s.chkEngReport->setEnabled(false);
        // In QS the OK button is off, while in the other locked modes it is left as the lock set
        // it.
        if (gstrAppMode == u"QS") s.cmdOK->setEnabled(false);
        // Returns with m_bEditable still False, so a later pick does not announce an ended
        // location.
        return false;
    }
    m_bEditable = true;
    // m_bEditable is already True here, although the controls are locked.
    if (letter == u"E" && (gstrEndtTypeCd == u"80" || gstrEndtTypeCd == u"81")) {
        // The change codes that only look at the locations: Save and Close alone stay usable.
        SetFormReadOnly(&s);
        for (QWidget* idle : std::initializer_list<QWidget*>{s.cmdAddInt, s.cmdEnggSrv, s.cmdCatastrophe})
            idle->setEnabled(false);
        s.cmdCancel->setEnabled(true);
        s.cmdOK->setEnabled(true);
    }
    // Checked last, because the branch for the change codes above enables the same button.
    if (gbConvertDispCur) s.cmdOK->setEnabled(false);
    return true;
}

bool frmLocationPVN_Form_Activate_Core(frmLocationPVN& s, QString& m_strCountryCd, QString& m_strSICCd) {
    QString code = countryCodeOf(s.cmbCountry);
    // With no country shown, the home country takes its place.
    if (code.isEmpty()) code = gstrCountryCd;
    m_strCountryCd = code;
    // Kept in step with m_strCountryCd, since the test below and the walk through the country list
    // use this global.
    gstrAddrCountryCd = code;
    // The walk to the country chooses every entry on its way, and each choice of another country
    // blanks the address: it runs only when no country is shown yet.
    if (s.lstLocation->currentRow() < 0 && countryCodeOf(s.cmbCountry) != TrimBlanks(gstrAddrCountryCd))
        SelectCountryInLocationCombo(s.cmbCountry);
    // Decided by the country now shown, which the walk above may have changed.
    s.SetAddressControlMode(IsHomeCountry(countryCodeOf(s.cmbCountry)));
    if (m_strSICCd == kNotClassifiedSic)
        forms::MsgBox(GetMessageText(kMsgSicNotClassified), forms::vbInformation, gstrAppTitle);
    // The catastrophe screen works on the location in hand, so its button needs a chosen line.
    s.cmdCatastrophe->setEnabled(s.lstLocation->currentRow() >= 0);
    return true;
}

bool frmLocationPVN_PopulateLists_Core(frmLocationPVN& s) {
    // Asked from the server once; the branches below use it for PRO, CAS and ERG, while CBU
    // requires the class regardless.
    const bool iccMandatory = industryClassMandatory();
    const QString type = GetProductType();
    // A product type not named below leaves the four lists optional. PRO needs occupancy, SIC and
    // sub-SIC; CBU needs occupancy but neither SIC nor sub-SIC.
    bool icc = false, occupancy = false, sic = false, subSic = false;
    if (type == u"PRO") {
        icc = iccMandatory;
        occupancy = sic = subSic = true;
    } else if (type == u"CAS" || type == u"ERG") {
        icc = iccMandatory;
    } else if (type == u"CBU") {
        icc = occupancy = true;
    }
    // Set for both outcomes, so that a mark from another product does not remain.
    forms::setMandatory(s.cmbICC, icc);
    forms::setMandatory(s.cmbLocalOccupancy, occupancy);
    forms::setMandatory(s.cmbWWOCC, sic);
    forms::setMandatory(s.cmbSIC, subSic);
    SQL_FlushResults(giDBConn);
    return true;
}

// --- Industry class, local occupancy, SIC, sub-SIC ------------------------------------------------

bool frmLocationPVN_cmbICC_Click_Core(frmLocationPVN& s) {
    // The entries below belong to the class chosen before. They go without their Clicks, and the
    // occupancies of the new class are loaded at the end.
    clearQuietly({s.cmbLocalOccupancy, s.cmbSIC, s.cmbWWOCC});
    clearTexts({s.txtLocalOccupancy, s.txtSIC, s.txtWWOCC});
    s.txtICC->setText(ItemCode(forms::ListText(s.cmbICC)));
    // Set before the load, which takes the class code from this member. Deselecting the class
    // gives a blank code here.
    s.m_strICCCd = s.txtICC->text();
    LoadLocalOccupancyCombo(s, s.m_strICCCd);
    return true;
}

bool frmLocationPVN_cmbLocalOccupancy_Click_Core(frmLocationPVN& s) {
    const bool package = GetProductType() == u"CBU";
    // The stored occupancy is asked for package products (CBU) alone, as only their sections
    // depend on the change.
    const QString stored = package ? storedOccupancy(s) : QString();
    const QString item = forms::ListText(s.cmbLocalOccupancy);
    s.txtLocalOccupancy->setText(ItemCode(item));
    // The mark is only raised here. Choosing the stored occupancy again does not lower it; that is
    // done when OK has cleared the section marks.
    if (package && !stored.isEmpty() && stored != TrimBlanks(s.txtLocalOccupancy->text())) m_bLocalOccChanged = true;
    // Must be set before the SIC list is loaded, as its entries are matched with this code.
    s.m_strStdIndCd = OccupancySicCode(item);
    // Another occupancy: the SIC and sub-SIC of the one before do not stand.
    clearQuietly({s.cmbSIC});
    clearTexts({s.txtWWOCC, s.txtSIC});
    LoadSicSubSicCombo(s.cmbWWOCC, s.m_strStdIndCd, s.m_strICCCd, false);
    return true;
}

bool frmLocationPVN_cmbWWOCC_Click_Core(frmLocationPVN& s) {
    s.txtWWOCC->setText(ItemCode(forms::ListText(s.cmbWWOCC)));
    // The same loader fills both lists: True asks for the sub-SICs, False, as in the occupancy's
    // Click, for the SICs.
    LoadSicSubSicCombo(s.cmbSIC, s.m_strStdIndCd, s.m_strICCCd, true);
    // Shows the sub-SIC chosen after the load; with none chosen the box becomes blank.
    s.txtSIC->setText(ItemCode(forms::ListText(s.cmbSIC)));
    return true;
}

bool frmLocationPVN_cmbSIC_click_Core(frmLocationPVN& s) {
    s.txtSIC->setText(ItemCode(forms::ListText(s.cmbSIC)));
    return true;
}

bool SelectCodeForTyping(QLineEdit& box) {
    // Selects the 4 characters a code can have, so that typing replaces the old code.
    box.setSelection(0, 4);
    return true;
}

bool frmLocationPVN_txtICC_LostFocus_Core(frmLocationPVN& s) {
    // In these two modes the typed code is not applied, and the lists stay as they were loaded.
    if (enquiryOrCancellation()) return true;
    s.txtICC->deselect();
    const QString code = TrimBlanks(s.txtICC->text());
    // An unchanged code ends here; going on would run the class's Click and wipe the occupancy and
    // SIC below it. The case of letters is ignored.
    if (code.compare(ItemCode(forms::ListText(s.cmbICC)), Qt::CaseInsensitive) == 0) return false;
    const bool blank = code.isEmpty();
    if (!blank) {
        const qint16 at = FindListIndexByPaddedCode(s.cmbICC, code, kIndustryClassCodeWidth);
        if (at >= 0) {
            // The Click run by this choice sets the code box and m_strICCCd and loads the
            // occupancies, so nothing more is needed here.
            choose(s.cmbICC, at);
            return true;
        }
        refuseTypedCode(s.txtICC, kMsgCodeNotInList);
    }
    // Reached with a blank code or after a refused one. In both cases no class stands, so its
    // codes and the three lists below it are cleared as well.
    deselectQuietly(s.cmbICC);
    s.m_strICCCd.clear();
    s.m_strStdIndCd.clear();
    clearQuietly({s.cmbLocalOccupancy, s.cmbWWOCC, s.cmbSIC});
    clearTexts({s.txtLocalOccupancy, s.txtWWOCC, s.txtSIC});
    // True for a code blanked on purpose, False for one that was refused.
    return blank;
}

bool frmLocationPVN_txtLocalOccupancy_LostFocus_Core(frmLocationPVN& s) {
    if (enquiryOrCancellation()) return true;
    s.txtLocalOccupancy->deselect();
    const QString code = TrimBlanks(s.txtLocalOccupancy->text());
    // Choosing the same occupancy again would drop the SIC and sub-SIC already chosen, so an
    // unchanged code is left alone.
    if (code.compare(ItemCode(forms::ListText(s.cmbLocalOccupancy)), Qt::CaseInsensitive) == 0) return false;
    const bool blank = code.isEmpty();
    if (!blank) {
        const qint16 at = FindListIndexByPaddedCode(s.cmbLocalOccupancy, code, kLocalOccupancyCodeWidth);
        if (at >= 0) {
            // Its Click takes the industry code from the entry and loads the SICs.
            choose(s.cmbLocalOccupancy, at);
            return true;
        }
        refuseTypedCode(s.txtLocalOccupancy, kMsgCodeNotInList);
    } else {
        // A blanked occupancy takes the industry code derived from it along.
        deselectQuietly(s.cmbLocalOccupancy);
        s.m_strStdIndCd.clear();
    }
    // Without a valid occupancy in the box, the SIC and sub-SIC under it do not stand.
    clearQuietly({s.cmbWWOCC, s.cmbSIC});
    clearTexts({s.txtWWOCC, s.txtSIC});
    return blank;
}

bool frmLocationPVN_txtWWOcc_LostFocus_Core(frmLocationPVN& s) {
    if (enquiryOrCancellation()) return false;
    const QString code = TrimBlanks(s.txtWWOCC->text());
    if (code.isEmpty()) {
        // A blank SIC leaves no sub-SIC possible, so that list is emptied with it; the SIC list
        // keeps its entries for another choice.
        deselectQuietly(s.cmbWWOCC);
        clearQuietly({s.cmbSIC});
        s.txtSIC->clear();
    } else {
        const qint16 at = FindListIndexByPaddedCode(s.cmbWWOCC, code, kSicCodeWidth);
        if (at < 0) {
            // The typed text stays in the box with the focus on it, while the sub-SICs of the
            // earlier SIC are removed.
            refuseTypedCode(s.txtWWOCC, kMsgSicNotInList);
            clearQuietly({s.cmbSIC});
            s.txtSIC->clear();
            return false;
        }
        // There is no test for an unchanged code here, so leaving the box runs the SIC's Click and
        // loads the sub-SICs again even when the code is the same.
        choose(s.cmbWWOCC, at);
    }
    s.txtWWOCC->deselect();
    return true;
}

bool frmLocationPVN_txtSIC_LostFocus_Core(frmLocationPVN& s) {
    if (enquiryOrCancellation()) return false;
    const QString code = TrimBlanks(s.txtSIC->text());
    if (code.isEmpty()) {
        // The lowest level: nothing hangs on the sub-SIC, so deselecting it is enough.
        deselectQuietly(s.cmbSIC);
    } else {
        const qint16 at = FindListIndexByPaddedCode(s.cmbSIC, code, kSicCodeWidth);
        if (at < 0) {
            refuseTypedCode(s.txtSIC, kMsgSubSicNotInList);
            return true;
        }
        choose(s.cmbSIC, at);
    }
    s.txtSIC->deselect();
    return true;
}

bool frmLocationPVN_load_LocalOccupancy_Core(frmLocationPVN& s) {
    forms::HourglassPointer hourglass;
    // Reloads the occupancies for the class code now held, without touching the class itself.
    LoadLocalOccupancyCombo(s, s.m_strICCCd);
    return true;
}

bool frmLocationPVN_cmbWWOCC_KeyPress(frmLocationPVN& s, qint16& keyAscii) {
    // Enter, Esc and Backspace keep their own meaning; a typed character starts the search.
    if (keyAscii < 32) return true;
    const QChar typed(keyAscii);
    // Zero swallows the key, so that the list does not also act on the character that opens the
    // search.
    keyAscii = 0;
    // Another type of screen, or none, gives a null pointer and the search is skipped; the key
    // stays swallowed.
    if (auto* search = qobject_cast<frmKeywordSearch*>(LoadScreen(QStringLiteral("frmKeywordSearch")))) {
        search->KeywordSearch(s.cmbWWOCC, QString(typed));
        forms::Unload(search);
    }
    return true;
}

// --- Default address --------------------------------------------------------------------------------

void SetLocationFromClientAddress(frmLocationPVN& s) {
    // The starting layout: copyClientAddress then settles on the foreign or the local one by the
    // country shown.
    s.SetAddressControlMode(true);
    copyClientAddress(s);
}

// --- Additional location details and row endorsements -----------------------------------------------

bool ReadLocationLAD(frmLocationPVN& s) {
    // Cleared before the read, so that a location without a stored sub-zone does not show the one
    // of the location before.
    gstrCrestaSubZoneCd.clear();
    try {
        const QString loc = ListItemLocationNo(forms::ListText(s.lstLocation));
        QString text;
        // Enquiry and cancellation read by the policy's keys, other modes by the reference and its
        // iteration. The location must still be the chosen line, as its number is taken from the
        // list.
        if (!enquiryOrCancellation())
            text = "exec lad_TPollocw_LAD_prs " +
                   QStringList{SqlText(gstrRefNo),          SqlText(gstrWipIterNo), SqlText(gstrPolicyIssOffCd),
                               locationPVNNum(loc),         locationPVNNum(1),      SqlText(kCrestaSubZoneElement),
                               SqlText(QStringLiteral("1"))}
                       .join(u',');
        else
            text =
                "exec lad_TPolloc_LAD_prs " +
                QStringList{SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo),          locationPVNNum(glCertNo),
                            SqlText(gstrRenewalCertNo),  locationPVNNum(glEndorNo),      locationPVNNum(loc),
                            locationPVNNum(1),           SqlText(kCrestaSubZoneElement), SqlText(QStringLiteral("1"))}
                    .join(u',');
        QVector<QStringList> rows;
        ReadCommandRows(text, &rows);
        // Takes the 12th column; with several rows the last one stands.
        for (const QStringList& row : rows) gstrCrestaSubZoneCd = TrimBlanks(row.value(11));
    } catch (const std::exception&) {
        // The sub-zone stays blank; the location is shown without it.
    }
    // Clears pending results from the shared connection, also after a failed read, so that the
    // next command starts on an empty one.
    SQL_FlushResults(giDBConn);
    return true;
}

bool SaveLocationLAD(const QString& locNo) {
    try {
        // \"0\" unless the general information screen is loaded and its endorsement box holds a
        // number; that screen is looked up, not opened.
        QString endorsement = QStringLiteral("0");
        if (QWidget* ginfo = forms::loadedScreen(gfrmGInfo.formName()))
            if (auto* box = ginfo->findChild<QLineEdit*>(QStringLiteral("txtEndorsement"));
                box && !TrimBlanks(box->text()).isEmpty())
                endorsement = TrimBlanks(box->text());
        // Stores the sub-zone now held in gstrCrestaSubZoneCd, so it has to run before a pick of
        // another line clears that global.
        const QString text = "exec lad_TPollocw_LAD_pru " + QStringList{SqlText(gstrRefNo),
                                                                        SqlText(gstrWipIterNo),
                                                                        SqlText(gstrPolicyIssOffCd),
                                                                        SqlText(gstrPolicyNo),
                                                                        locationPVNNum(glCertNo),
                                                                        SqlText(gstrRenewalCertNo),
                                                                        locationPVNNum(endorsement),
                                                                        locationPVNNum(locNo),
                                                                        locationPVNNum(1),
                                                                        SqlText(kCrestaSubZoneElement),
                                                                        SqlText(QStringLiteral("1")),
                                                                        SqlText(gstrCrestaSubZoneCd),
                                                                        SqlText(QStringLiteral("CL")),
                                                                        SqlText(gstrEnsureUserID)}
                                                                .join(u',');
        return SendCommandAccepted(text);
    } catch (const std::exception&) {
        // A failure of this kind becomes False, which makes the save leave its transaction without
        // a commit.
        return false;
    }
}

bool SaveNewLocationLAD(frmLocationPVN& s) {
    const int last = s.lstLocation->count() - 1;
    return SaveLocationLAD(ListItemLocationNo(forms::List(s.lstLocation, last)));
}

bool SaveSelectedLocationLAD(frmLocationPVN& s) {
    // Stores the held sub-zone for the line now chosen in the list.
    return SaveLocationLAD(ListItemLocationNo(forms::ListText(s.lstLocation)));
}

bool DeleteEngrSurvey() {
    // Takes the location from gstrCurLocNo, not from a parameter; the caller must set it first, as
    // the delete does. The last 4 characters are read as the number.
    return SendCommandAccepted("exec CL_CHN_ENGR_SURVEY_DEL " +
                               QStringList{SqlText(gstrRefNo), SqlText(gstrWipIterNo),
                                           locationPVNNum(ValInt32(TrimBlanks(gstrCurLocNo.right(4)))),
                                           SqlText(gstrAppMode)}
                                   .join(u','));
}

bool UnmarkLocationSections(const QList<qint64>& locations) {
    qint16 rows = 0;
    // The size counts row 0 too: with a size of 4 the loop visits rows 1, 2 and 3, and a size of 1
    // means that there is nothing to save or unmark.
    GridSize(rows);
    // Unsaved edits would otherwise go unsaved and unrated once their rows look unchanged.
    if (rows > 1 && GridSave() != 0) return false;
    for (qint16 n = 1; n < rows; ++n) {
        GridRow row;
        // GridGetRow takes the position by reference, so it gets a copy and the loop counter stays
        // intact.
        qint16 at = n;
        // Section rows (level S) of the given locations are unmarked; rows of other levels and
        // rows that cannot be read are passed over.
        if (GridGetRow(at, row) == 0 && row.Level == u"S" && locations.contains(row.LocNo)) GridMarkRiskUnChanged(n);
    }
    return true;
}

bool DeleteLocationLAD(const QString& wipNo, const QString& wipIterNo, qint32 locNo) {
    // Reports True whatever happens, so that a sub-zone that cannot be removed does not stop the
    // caller. The screen's own delete sends the same command directly, where a refusal does count.
    try {
        if (SQL_Select(giDBConn, locationLadDeleteCommand(wipNo, wipIterNo, locNo)) != 0) SQL_FlushResults(giDBConn);
    } catch (const std::exception&) {
        // The row stays; the location's delete goes on.
    }
    return true;
}

bool DeleteRowStdEndorsements(const GridRow& row) {
    try {
        // The row's risk, location, section and coverage numbers limit the command to the
        // endorsements of that row.
        const QString text = "EXECUTE cl_cr_tpolstenw_prd " + SqlText(gstrRefNo) + "," + SqlText(gstrWipIterNo) +
                             ",'',0,'',0," + locationPVNNum(row.RiskNo) + "," + locationPVNNum(row.LocNo) + "," +
                             locationPVNNum(row.SectNo) + "," + locationPVNNum(row.CovNo);
        return SendCommandAccepted(text);
    } catch (const RuntimeError& e) {
        // The error is shown here because the caller sees just False and ends its transaction
        // without a further message.
        forms::MsgBox(QString::number(e.number()) + u'\n' + e.description(), forms::vbCritical);
        return false;
    }
}

// --- The dispatch of the buttons and the list ------------------------------------------------------

bool frmLocationPVN_cmdAddInt_Click_Core(frmLocationPVN& s, bool& m_bAddlInterest) {
    // The flag stands during the OK click alone: it makes the save open the additional interest
    // screen for the stored location, and the next plain OK must not find it raised.
    m_bAddlInterest = true;
    s.cmdOK_Click();
    m_bAddlInterest = false;
    return true;
}

bool frmLocationPVN_cmdEnggSrv_Click_Core(frmLocationPVN& s, bool& m_bEnggRequest, qint16& m_nEnggSurvey) {
    m_bEnggRequest = true;
    // Set together with the request; the save puts it back to 0 once the survey screen has been
    // closed.
    m_nEnggSurvey = 1;
    s.cmdOK_Click();
    m_bEnggRequest = false;
    return true;
}

bool frmLocationPVN_Location_Core(frmLocationPVN& s) {
    s.cmdOK_Click();
    return true;
}

bool frmLocationPVN_lstLocation_click_Core(frmLocationPVN& s) {
    // A single click does the same as a double click, so moving to a line already shows its
    // location.
    s.lstLocation_dblclick();
    return true;
}

bool frmLocationPVN_lstLocation_KeyDown_Core(frmLocationPVN& s, qint16& keyCode, qint16& shift) {
    // Acts on key code 87 with bit 2 set in shift. Other bits do not matter: shift 3 passes as
    // well, since 3 & 2 is 2.
    if (keyCode == 87 && (shift & 2) != 0) s.lstLocation_dblclick();
    return true;
}

// --- Save, close, catastrophe, the list, the mode options and the survey date -----------------------

bool frmLocationPVN_cmdOK_Click_Core(frmLocationPVN& s, bool& m_bAddlInterest, bool& m_bEnggRequest,
                                     qint16& m_nAddModDel) {
    // Runs before the dispatch, because the save works on the worksheet too. If the worksheet
    // cannot be saved, the mark stays and the next OK tries again.
    if (m_bLocalOccChanged && GetProductType() == u"CBU") clearLocationSectionFlags(s);

    const QString letter = modeLetter();
    if (letter == u"X" || letter == u"Q" || lookingEndorsement()) {
        // The side screens read the location from this global; with no line chosen it keeps its
        // earlier value.
        if (s.lstLocation->currentRow() >= 0) gstrCurLocNo = ListItemLocationNo(forms::ListText(s.lstLocation));
        if (m_bAddlInterest) {
            showSubScreen(s, QStringLiteral("frmAdditionalInterestDetail"));
            s.cmdCatastrophe->setEnabled(s.lstLocation->currentRow() >= 0);
            return true;
        }
        if (m_bEnggRequest) {
            showSubScreen(s, QStringLiteral("frmCHNEngrSurveyDetail"));
            s.cmdCatastrophe->setEnabled(s.lstLocation->currentRow() >= 0);
            return false;
        }
        // In a mode that only looks, OK without a request for a side screen simply closes, through
        // the same steps as Cancel.
        s.cmdCancel_Click();
        return false;
    }

    {
        forms::HourglassPointer hourglass;
        // 2 is Delete, 0 Add; the remaining value, 1, is a change and shares the branch of Add.
        if (m_nAddModDel == 2) {
            s.frmLocationPVN_DeleteLocationRec();
        } else {
            s.frmLocationPVN_AddModLocationRec();
            // Reads m_nAddModDel again after the save, because the save may have returned the
            // screen to Add for a further location.
            s.cmdOK->setText(translated(m_nAddModDel == 0 ? QStringLiteral("&Add") : QStringLiteral("&Modify")));
            s.cmdOK->setEnabled(true);
            // Ticking the one option clears the other two.
            forms::setValue(s.optAddModDel[m_nAddModDel == 0 ? 0 : 1], 1);
            qint32 count = s.lstLocation->count();
            // An entry not yet listed counts as one, so the count does not drop to 0 while an
            // address stands on the screen.
            if (count == 0 && !TrimBlanks(s.txtAddr1->text()).isEmpty()) count = 1;
            s.txtNoOfLocn->setValue(count);
            // The rating figures rest on the locations, so they are dropped after an add or a
            // change.
            InvalidateRatingResults();
        }
    }
    s.cmdCatastrophe->setEnabled(s.lstLocation->currentRow() >= 0);
    return true;
}

bool frmLocationPVN_cmdCancel_Click_Core(frmLocationPVN& s) {
    // Once there are locations, one of them must be the key location, or the screen stays open. An
    // empty list and mode QS may close without it.
    if (gstrAppMode != u"QS" && s.lstLocation->count() > 0 && !HasKeyLocation()) {
        forms::MsgBox(GetMessageText(kMsgNoKeyLocation), forms::vbCritical, gstrAppTitle);
        return true;
    }
    forms::Unload(&s);
    // If no home country is set when the screen closes, it is taken from the first 3 characters of
    // the reference group.
    if (TrimBlanks(gstrCountryCd).isEmpty()) gstrCountryCd = gstrRefGroupCd.left(3);
    return true;
}

bool frmLocationPVN_cmdCatastrophe_Click_Core(frmLocationPVN& s) {
    QWidget* catastrophe = LoadScreen(QStringLiteral("frmCatastropheDetail"));
    if (!catastrophe) return true;
    // The tag makes the screen start from the held values of the location in hand.
    forms::setTag(catastrophe, QStringLiteral("Property"));
    forms::ShowModal(catastrophe);
    s.Form_Activate();
    return true;
}

bool frmLocationPVN_lstLocation_dblclick_Core(frmLocationPVN& s, qint16& m_nAddModDel, bool& m_bEditable) {
    // The values of the location before must be gone before the new one is shown, as the display
    // reads its own zone and sub-zone into these globals.
    gstrCrestaCd = QStringLiteral("0");
    gstrCrestaSubZoneCd.clear();
    gbCrestaCdLocked = false;
    // Done also when no line is chosen, so that a district of the earlier location does not
    // remain.
    forms::setListIndex(s.cmbDistrict, -1);
    if (s.lstLocation->currentRow() >= 0) {
        s.frmLocationPVN_DispLocDetails();
        // In enquiry modes the details are shown and the buttons stay as the load set them.
        if (modeLetter() != u"Q") {
            s.cmdEnggSrv->setEnabled(true);
            s.cmdAddInt->setEnabled(true);
            const QString status = ListItemStatus(forms::ListText(s.lstLocation));
            s.cmdOK->setEnabled(true);
            s.optAddModDel[1]->setEnabled(true);
            // Ticking Modify can run the option's Click, which enables the buttons. The blocks
            // below that switch buttons off for an ended location must therefore come after it.
            forms::setValue(s.optAddModDel[1], 1);
            // Set directly as well, because an option already ticked does not run its Click again.
            m_nAddModDel = 1;
            // Only a location new to this transaction can be deleted.
            s.optAddModDel[2]->setEnabled(status == u"N");
            // Status E marks an ended location: its details may be looked at, but saving and both
            // side screens are off, and the user is told.
            if (m_bEditable && status == u"E") {
                for (QWidget* idle : std::initializer_list<QWidget*>{s.cmdOK, s.cmdEnggSrv, s.cmdAddInt})
                    idle->setEnabled(false);
                forms::MsgBox(GetMessageText(kMsgLocationEnded), forms::vbInformation, gstrAppTitle);
            }
            QString code = countryCodeOf(s.cmbCountry);
            if (code.isEmpty()) code = gstrCountryCd;
            // Decided by the country the display has chosen, so it follows
            // frmLocationPVN_DispLocDetails.
            s.SetAddressControlMode(code == TrimBlanks(gstrCountryCd));
            forms::setMousePointer(forms::vbDefault);
        }
    }
    s.cmdCatastrophe->setEnabled(s.lstLocation->currentRow() >= 0);
    return true;
}

bool frmLocationPVN_optAddModDel_Click_Core(frmLocationPVN& s, qint16 index, qint16& m_nAddModDel,
                                            QString& m_strCountryCd) {
    // The option's index is the mode itself: 0 Add, 1 Modify, 2 Delete. OK dispatches on it.
    m_nAddModDel = index;
    if (index == 0) {
        // Blanks the details before the home country is chosen below, so that the new location
        // starts from an empty address.
        s.frmLocationPVN_CleanupFields();
        // Ticked without its Click again: this is that Click, or the add's return to Add.
        {
            const QSignalBlocker quiet(s.optAddModDel[0]);
            s.optAddModDel[0]->setChecked(true);
        }
        gstrCrestaCd = QStringLiteral("0");
        gstrCrestaSubZoneCd.clear();
        gbCrestaCdLocked = false;
        // A new location has no chosen line for the catastrophe screen to work on.
        s.cmdCatastrophe->setEnabled(false);
    }
    // Side screens go with a save, so they are off while the screen is set to delete.
    s.cmdAddInt->setEnabled(index != 2);
    s.cmdEnggSrv->setEnabled(index != 2);
    s.cmdOK->setEnabled(true);
    const QString caption = index == 0 ? QStringLiteral("&Add") : index == 2 ? QStringLiteral("&Delete")
                                                                             : QStringLiteral("&Save");
    s.cmdOK->setText(translated(caption));
    if (index == 0) {
        // A new location starts in the home country, and both country codes are set together with
        // the layout.
        m_strCountryCd = gstrCountryCd;
        gstrAddrCountryCd = gstrCountryCd;
        // The home country chosen straight away: a walk through the list would choose every country on
        // its way, each blanking the address. A home country the list lacks leaves the one shown.
        const qint16 home = FindListIndexByPaddedCode(s.cmbCountry, gstrAddrCountryCd, kCountryWidth);
        if (home >= 0) forms::setListIndex(s.cmbCountry, home);
        s.SetAddressControlMode(true);
    }
    return true;
}

bool frmLocationPVN_txtDate_LostFocus_Core(frmLocationPVN& s) {
    // Checks the survey date when the box is left, before a save turns it into an SQL date.
    CheckDateControl(s.txtDate, true);
    return true;
}

// --- The location list -------------------------------------------------------------------------------

bool frmLocationPVN_DisplayLocList_Core(frmLocationPVN& s, bool& m_bAddlInterest, bool& m_bEnggRequest, QString&) {
    // Refilling the list is no pick of a line: its click must not show or clear a location.
    const QSignalBlocker quiet(s.lstLocation);
    // Emptied before the read, so a failed read leaves an empty list and not the lines of an
    // earlier state.
    s.lstLocation->clear();
    QVector<QStringList> rows;
    if (!ReadCommandRows(LocationReadCommand(QString()), &rows)) return true;
    for (const QStringList& row : rows) s.lstLocation->addItem(LocationListItem(row.value(0), row.value(1), row.value(2)));
    // A save for a side screen keeps the pick and the count it had.
    if (m_bAddlInterest || m_bEnggRequest) return true;
    // Clears the pick without a Click, as the signals are blocked; callers that want a line shown
    // choose it afterwards. With 5 typed and 3 listed the count below stays 5, with 7 listed it
    // becomes 7.
    s.lstLocation->setCurrentRow(-1);
    // The count the user gave stands unless more locations are listed.
    if (s.lstLocation->count() > ValInt32(TrimBlanks(s.txtNoOfLocn->text())))
        s.txtNoOfLocn->setText(QString::number(s.lstLocation->count()));
    return true;
}

// --- Seams --------------------------------------------------------------------------------------------

bool frmLocationPVN_CleanupFields_Core(frmLocationPVN&) { return true; }
// These cores do nothing: their before-hooks in LocationPVN_ba do the work and return False. Of
// the members in this section, the deletion below is the one with a core that acts.
bool frmLocationPVN_ClearLocDetails_Core(frmLocationPVN&) { return true; }
bool frmLocationPVN_AddModLocationRec_Core(frmLocationPVN&, qint16&, bool&, bool&, qint16&, GridRow&, QString&,
                                           QString&, bool&, QString&) {
    return true;
}
bool frmLocationPVN_DeleteLocationRec_Core(frmLocationPVN& s, QString& m_strLocNo) {
    // The number is taken from the chosen line and not from m_strLocNo, which may still hold a
    // location shown earlier.
    const QString number = ListItemLocationNo(forms::ListText(s.lstLocation));
    // Without a chosen line there is no location to delete, and no older one may be taken.
    if (number.isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgChooseLocationToDelete), forms::vbExclamation, gstrAppTitle);
        return true;
    }
    if (forms::MsgBox(GetMessageText(kMsgConfirmDelete), forms::vbOKCancel | forms::vbQuestion, gstrAppTitle) ==
        forms::vbCancel)
        return true;
    // Set before the commands are sent, because DeleteEngrSurvey finds its location through this
    // global.
    gstrCurLocNo = number;
    const QString text = "exec cl_cr_tlocatew_prd " + QStringList{SqlText(gstrRefNo),
                                                                  SqlText(gstrWipIterNo),
                                                                  SqlText(gstrPolicyNo),
                                                                  locationPVNNum(glCertNo),
                                                                  SqlText(gstrRenewalCertNo),
                                                                  locationPVNNum(glEndorNo),
                                                                  locationPVNNum(ValInt32(number)),
                                                                  SqlText(s.txtLastSurvey->text())}
                                                          .join(u',');
    {
        // The location, its surveys, details and row endorsements go together or not at all. Refused:
        // the server's message has been shown; the worksheet, the list and the screen stay as they were.
        SaveTransaction unit;
        if (!unit.begun()) return true;
        GridRow locationRow;
        // A location may have no worksheet row. Then the steps for row endorsements and row
        // details are skipped and do not count as a refusal.
        const bool onWorksheet = locationRowOf(ValInt32(number), locationRow);
        // The chain stops at the first step that fails, so later ones are not sent and the commit
        // below is not reached. The location's own command goes first.
        const bool removed = SendCommandAccepted(text) && DeleteEngrSurvey() &&
                             SendCommandAccepted(locationLadDeleteCommand(gstrRefNo, gstrWipIterNo, ValInt32(number))) &&
                             (!onWorksheet || (DeleteRowStdEndorsements(locationRow) && GridDeleteRowDetails(locationRow)));
        if (!removed || !unit.commit()) return true;
    }

    m_strLocNo = number;
    // The worksheet row is marked after the commit, as a refused delete must leave it unchanged.
    // The count goes down by one but not below 1: 3 becomes 2, and 1 stays 1.
    if (MarkLocationRowDeleted(ValInt32(number))) {
        const qint32 left = ValInt32(TrimBlanks(s.txtNoOfLocn->text())) - 1;
        s.txtNoOfLocn->setText(QString::number(left <= 0 ? 1 : left));
    }
    // The list is refilled without the deleted line before the details are cleared, so no location
    // is chosen any more.
    s.frmLocationPVN_DisplayLocList();
    s.frmLocationPVN_ClearLocDetails();
    // Back to Add, whose Click blanks the remaining details; Modify and Delete are switched off
    // again until a line is picked.
    forms::setValue(s.optAddModDel[0], 1);
    s.optAddModDel[1]->setEnabled(false);
    s.optAddModDel[2]->setEnabled(false);
    return true;
}
bool frmLocationPVN_DisplayMailAddress_Core(frmLocationPVN&) { return true; }
bool frmLocationPVN_DispLocDetails_Core(frmLocationPVN&, QString&, QString&, QString&) { return true; }
bool frmLocationPVN_SetForeignAddressControls_Core(frmLocationPVN&, bool&) { return true; }
bool frmLocationPVN_SetLocalAddressControls_Core(frmLocationPVN&, bool&) { return true; }

}  // namespace koru::LocationPVN_cr
