/*
 * Runs the location entry screen: it lists the policy's locations, shows and edits the chosen one,
 * and stores or deletes it through server procedures, keeping the worksheet rows in step. A pick
 * in the list or an option sets m_mode (0 add, 1 modify, 2 delete), which cmdOK_Click_Core turns
 * into SaveLocation or DeleteLocation. Side screens go through the same save, with a request flag
 * raised. Lists hold items of padded description plus code, so address lists must be filled from
 * country down to province, district and city. The transaction mode and policy keys are shared
 * globals, and enquiry reads the issued policy and writes nothing.
 */
#include "sections/locations/LocationSEA_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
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
#include "sections/locations/frmLocationSEA.h"
#include "sections/locations/location_records.h"
#include "worksheet/gridadd.h"
#include "worksheet/griddelete.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>

#include <initializer_list>

namespace koru::LocationSEA_cr {

namespace {

// Numbers of texts fetched with GetMessageText; the casualty and property variants have their own
// text for a missing SIC.
constexpr qint32 kMsgBlockMissing = 29;
constexpr qint32 kMsgSubSicMissing = 164;
constexpr qint32 kMsgDeclaredNumber = 165;
constexpr qint32 kMsgDeclaredNumberTitle = 166;
constexpr qint32 kLocationSEAMsgConfirmDelete = 180;
constexpr qint32 kMsgStreetNoMissing = 460;
constexpr qint32 kMsgPropertySicMissing = 726;
constexpr qint32 kMsgCasualtySicMissing = 727;
constexpr qint32 kMsgBlockBelowOne = 728;
constexpr qint32 kMsgReplaceTypedAddress = 21040;
// The bytes stand in the order blue, green, red, so this value is yellow.
constexpr qint32 kMandatoryBgr = 0x0000FFFF;
// The description and number widths of a location line. LocationSEAListItem writes with them and
// ListItemLocationNo reads with the first, so they change together.
constexpr int kListDescription = 60;
constexpr int kListNumber = 8;

// The value of m_screenCode that selects the casualty variant; another value gives the property
// captions, messages and block fields.
const QString kCasualty = QStringLiteral("FRMCASULOCN");

QString locationSEANum(qint64 v) { return QString::number(v); }

// The first letter of the mode decides most cases; an empty mode gives an empty string, which
// matches none of them.
QString letter() { return gstrAppMode.left(1).toUpper(); }
// Only enquiry reads the issued copy.
bool locationSEAEnquiry() { return letter() == u"Q"; }
// Mode "O" is locked at load like enquiry, but it still reads the work copy and can go on to a
// save once a location is chosen.
bool readOnly() { return letter() == u"O" || letter() == u"Q"; }

// A column of a read, 1-based, right-trimmed; a NULL column is blank.
QString col(const QStringList& row, int n) {
    // value() gives an empty string past the end of the row, so a read with fewer columns than
    // asked for yields blanks instead of failing.
    const QString v = RTrimBlanks(row.value(n - 1));
    return v == u"NULL" ? QString() : v;
}

// A list item as the loaders write them: the description in the pad width, then the code.
QString listEntry(const QString& description, const QString& code) {
    // With the pad width of 100, "North" and "07" become "North", 95 blanks and "07".
    // ItemDescription and ItemCode cut the item apart again, so the layout must stay the same in
    // all three.
    return PadToWidth(RTrimBlanks(description), kPadWidth) + TrimBlanks(code);
}

// The index of the item with the code (from character 101), else -1.
qint16 itemWithCode(const QComboBox* box, const QString& code) {
    // The search compares from character width + 2, so the pad width less one makes it start at
    // character 101, where listEntry puts the code.
    return FindListIndexByPaddedCode(box, code, kPadWidth - 1);
}

// The whole item when one is chosen (its code included), else what is typed.
QString text(const QComboBox* box) { return forms::ListText(box); }

// Puts a value in an editable list as a choice where possible, so that text() later returns the
// item with its code. Plain text that matches no item stays as typed text and has no code. A list
// that isn't editable is left as it is.
void setText(QComboBox* box, const QString& value) {
    if (!box->isEditable()) return;
    // A text that is an item chooses it; an entry with its code becomes one: both show as the
    // lists show them, their description.
    int at = value.isEmpty() ? -1 : box->findText(value);
    // A value longer than the pad width must carry a code after its description. It is added as an
    // item because text typed into the edit line would show the padding and the code.
    if (at < 0 && value.size() > kPadWidth) {
        at = forms::AddItem(box, value);
        forms::setShownWidth(box, at, kPadWidth);
    }
    if (at >= 0) box->setCurrentIndex(at);
    else box->setEditText(value);
}

// Refills a list without anybody's pick: its click rules do not run and the typed text stays.
template <typename Fill>
void refill(QComboBox* box, Fill fill) {
    // The text is read before the list is cleared. For a chosen item it is the whole item with its
    // code, so setText finds the same item in the new list, or adds it again if the new list lacks
    // it. The user's choice thus survives a reload.
    const QString typed = text(box);
    const QSignalBlocker quiet(box);
    forms::ClearList(box);
    fill();
    box->setCurrentIndex(-1);
    setText(box, typed);
}

// A blank code or one the list lacks leaves the present choice standing. Callers that must not
// keep an old choice set the index to -1 first, as ShowLocationDetails does.
void locationSEAChooseByCode(QComboBox* box, const QString& code) {
    if (TrimBlanks(code).isEmpty()) return;
    const qint16 at = itemWithCode(box, code);
    if (at >= 0) forms::setListIndex(box, at);
}

// The first item whose beginning is the text (letter case aside), else -1.
int itemStartingWith(const QComboBox* box, const QString& value) {
    const QString wanted = RTrimBlanks(value);
    // Every string begins with the empty string, so without this test a blank value would pick the
    // first item.
    if (wanted.isEmpty()) return -1;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).startsWith(wanted, Qt::CaseInsensitive)) return i;
    return -1;
}

// A list filled from one read: column 1 description, column 2 code (or the bare column 1).
void fillFrom(QComboBox* box, const QString& command, bool bare) {
    QVector<QStringList> rows;
    // A failed read leaves the list empty, as refill has cleared it by then.
    if (!ReadCommandRows(command, &rows)) return;
    for (const QStringList& row : rows) {
        if (bare) {
            forms::AddItem(box, TrimBlanks(col(row, 1)));
            continue;
        }
        // The list shows the description; the item keeps its code.
        forms::setShownWidth(box, forms::AddItem(box, listEntry(col(row, 1), col(row, 2))), kPadWidth);
    }
}

// isHidden tells whether the widget itself was hidden, so it gives the right answer during load
// too, when isVisible would be false for widgets of a screen not yet shown.
bool blockShown(const frmLocationSEA& s) { return !s.cmbBlkNo->isHidden(); }

// Empty when no line is chosen; callers take that as "no location".
QString selectedNumber(const frmLocationSEA& s) {
    return s.lstLocation->currentRow() < 0 ? QString() : ListItemLocationNo(s.lstLocation->currentItem()->text());
}

int locationSEAListedAt(const frmLocationSEA& s, const QString& number) {
    for (int i = 0; i < s.lstLocation->count(); ++i)
        if (ListItemLocationNo(s.lstLocation->item(i)->text()) == TrimBlanks(number)) return i;
    return -1;
}

// Compares the numbers as values, since as text "9" would come after "10". SaveLocation takes the
// result for the location it has just added, which rests on a new location having the highest
// number. An empty list gives -1.
int highestListed(const frmLocationSEA& s) {
    int best = -1;
    for (int i = 0; i < s.lstLocation->count(); ++i)
        if (best < 0 || ValInt32(ListItemLocationNo(s.lstLocation->item(i)->text())) >
                            ValInt32(ListItemLocationNo(s.lstLocation->item(best)->text())))
            best = i;
    return best;
}

qint32 declared(const frmLocationSEA& s) { return ValInt32(TrimBlanks(s.txtNoOfLocn->text())); }

// The policy key of the reads: the work copy's, or the issued policy's in enquiry.
QStringList readKey() {
    // The two keys differ in length and order: enquiry sends the renewal certificate before the
    // endorsement, the work copy after it. The procedures take their values by position, so the
    // orders must not be made alike.
    if (locationSEAEnquiry())
        return {SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), locationSEANum(glCertNo),
                SqlText(gstrRenewalCertNo), locationSEANum(glEndorNo)};
    return {SqlText(gstrRefNo),       SqlText(gstrWipIterNo),    SqlText(gstrPolicyNo),
            locationSEANum(glCertNo), locationSEANum(glEndorNo), SqlText(gstrRenewalCertNo)};
}
QString readCommand(const QString& locNo) {
    QStringList args = readKey();
    // Without a location number the same procedure returns the rows for the list; with one it
    // returns the details of that location.
    if (!locNo.isEmpty()) args << locationSEANum(ValInt32(locNo));
    return (locationSEAEnquiry() ? QStringLiteral("exec cl_cr_tlocate_enq_prs ") : QStringLiteral("exec cl_cr_tlocatew_prs ")) +
           args.join(u',');
}

// Modify and Delete need a chosen location, so they are switched together; Add is not touched
// here.
void setModesEnabled(frmLocationSEA& s, bool on) {
    s.optAddModDel[1]->setEnabled(on);
    s.optAddModDel[2]->setEnabled(on);
}

// No option chosen: the user picks Add or a location to go on.
void chooseNoOption(frmLocationSEA& s) {
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted for the time of the clearing. Three separate loops are needed: it must be off for the
    // whole group before the first button changes.
    for (QRadioButton* o : s.optAddModDel) o->setAutoExclusive(false);
    for (QRadioButton* o : s.optAddModDel) o->setChecked(false);
    for (QRadioButton* o : s.optAddModDel) o->setAutoExclusive(true);
}

void locationSEAShowSideScreen(const QString& formName) { ShowModalScreen(formName); }

// The 31 values of a location's record, as the screen holds them.
QStringList locationSEALocationRecord(const frmLocationSEA& s) {
    // Street, first address line, province and country are sent twice, in two places of the
    // record, so each is read once and both places get the same text.
    const QString street = s.txtAddrNo->text(), addr1 = s.txtAddr1->text();
    const QString province = ItemDescription(text(s.cmbProvince)), country = ItemDescription(text(s.cmbCountry));
    // The casualty variant hides the block list, so its locations are stored with block 0.
    const qint32 block = blockShown(s) ? ValInt32(TrimBlanks(text(s.cmbBlkNo))) : 0;
    // The order is the parameter order of the insert and update procedures. Names and codes of the
    // same list stand in different places: the city's name follows the address lines, its code
    // comes after the district's. The SIC stored is the code of the sub-SIC list, not of the SIC
    // list above it.
    return {SqlText(gstrRefNo),
            SqlText(gstrWipIterNo),
            SqlText(gstrPolicyNo),
            locationSEANum(glCertNo),
            SqlText(gstrRenewalCertNo),
            locationSEANum(glEndorNo),
            locationSEANum(block),
            SqlText(street),
            SqlText(addr1),
            SqlText(s.txtAddr2->text()),
            SqlText(s.txtAddr3->text()),
            SqlText(ItemDescription(text(s.cmbCityVillage))),
            SqlText(province),
            SqlText(country),
            SqlText(text(s.cmbPostCd).left(99)),
            SqlText(s.txtFloor->text()),
            SqlText(s.txtRoomAptSt->text()),
            SqlText(ItemCode(text(s.cmbSICDetails))),
            SqlText(gstrEnsureUserID),
            SqlText(gstrRefGroupCd),
            SqlText(gstrPolicyIssOffCd),
            SqlText(street),
            SqlText(addr1),
            SqlText(ItemCode(text(s.cmbCountry))),
            SqlText(ItemCode(text(s.cmbProvince))),
            SqlText(ItemCode(text(s.cmbDistrict))),
            SqlText(ItemCode(text(s.cmbCityVillage))),
            SqlText(province),
            SqlText(country),
            SqlText(gstrSrcSysID),
            SqlText(ItemDescription(text(s.cmbDistrict))),
            SqlText(s.chkKeyLoc->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"))};
}

// What the validation list must say before a save; empty when the entries can be stored.
QStringList saveProblems(const frmLocationSEA& s) {
    QStringList problems;
    // Hidden fields are not demanded, so the casualty variant can be saved without a block.
    const bool blankBlock = blockShown(s) && TrimBlanks(text(s.cmbBlkNo)).isEmpty();
    if (TrimBlanks(s.txtAddrNo->text()).isEmpty()) problems << GetMessageText(kMsgStreetNoMissing);
    if (!s.cmbSIC->isHidden() && ItemCode(text(s.cmbSIC)).isEmpty())
        problems << GetMessageText(s.m_screenCode == kCasualty ? kMsgCasualtySicMissing : kMsgPropertySicMissing);
    if (!s.cmbSICDetails->isHidden() && ItemCode(text(s.cmbSICDetails)).isEmpty())
        problems << GetMessageText(kMsgSubSicMissing);
    if (blankBlock) problems << GetMessageText(kMsgBlockMissing);
    // The range is tested once nothing else is missing, so a blank block gives the message for a
    // missing one and not both. A block of "0" is filled in but has the value 0, which is below 1,
    // and is refused here.
    if (problems.isEmpty() && blockShown(s) && ValInt32(TrimBlanks(text(s.cmbBlkNo))) < 1)
        problems << GetMessageText(kMsgBlockBelowOne);
    return problems;
}

void setSicCaption(frmLocationSEA& s) {
    const QString caption = s.m_screenCode == kCasualty ? QStringLiteral("SIC Group") : QStringLiteral("WW OCC");
    s.lblSIC->setText(TranslateLabel(caption));
}

// The casualty variant keeps no blocks and opens no follow-up screen; its SIC lists move up.
void arrangeForScreenCode(frmLocationSEA& s) {
    if (s.m_screenCode != kCasualty) return;
    for (QWidget* w : std::initializer_list<QWidget*>{s.cmdAccumulation, s.cmdAddInt, s.cmdBlkSearch, s.cmdCatastrophic,
                                                      s.cmdEnggSrv, s.lblBlkNo, s.cmbBlkNo})
        w->hide();
    // A hidden widget keeps its cell in the layout, so the row of the block list can still be
    // asked for after the hiding.
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    s.layDetails->getItemPosition(s.layDetails->indexOf(s.cmbBlkNo), &row, &column, &rowSpan, &columnSpan);
    const int blockRow = row;
    // The four widgets leave their old cells before they are added again, now in the block's row
    // and the row below it.
    for (QWidget* w : std::initializer_list<QWidget*>{s.lblSIC, s.cmbSIC, s.lblSICDetails, s.cmbSICDetails})
        s.layDetails->removeWidget(w);
    s.layDetails->addWidget(s.lblSIC, blockRow, 0);
    s.layDetails->addWidget(s.cmbSIC, blockRow, 1, 1, 3);
    s.layDetails->addWidget(s.lblSICDetails, blockRow + 1, 0);
    s.layDetails->addWidget(s.cmbSICDetails, blockRow + 1, 1, 1, 3);
}

// The country list by the transaction: renewals and endorsements of the kinds "RS", "OS", "ES" and
// "QS" propose the office's country; new business the office's, else the policy's (once).
void chooseCountryAtLoad(frmLocationSEA& s) {
    const QString two = gstrAppMode.left(2).toUpper();
    const bool kept = two == u"RS" || two == u"OS" || two == u"ES" || two == u"QS";
    // In the other modes the country list is not filled here and no country is chosen.
    if (!kept && letter() != u"N") return;
    LoadCountryList(s);
    QString code = gstrCountryCd;
    // The policy's country stands in once for a blank office country; the flag stops a later call
    // on the same screen from proposing it again.
    if (letter() == u"N" && TrimBlanks(code).isEmpty() && !s.m_policyCountryUsed) {
        code = gstrPolDetCountryCd;
        s.m_policyCountryUsed = true;
    }
    const qint16 at = itemWithCode(s.cmbCountry, code);
    // A code the list lacks falls back to the first country; an empty list gets no choice.
    if (s.cmbCountry->count() > 0) forms::setListIndex(s.cmbCountry, at < 0 ? 0 : at);
}

void chooseClientSic(frmLocationSEA& s) { locationSEAChooseByCode(s.cmbSIC, gClientRecord.SICCd); }

// Whether a location of the policy in work is marked its key location.
bool keyLocationStored() {
    QVector<QStringList> rows;
    // A failed read counts as no key location, so ClearForNewLocation then proposes the new one as
    // the key location.
    if (!ReadCommandRows("exec CL_CHN_KEY_LOC_ENQ " + SqlText(gstrRefNo) + u',' + SqlText(gstrWipIterNo), &rows))
        return false;
    return !rows.isEmpty() && TrimBlanks(rows[0].value(0)) == u"Y";
}

// Whether the block's address (a row of its read) would replace address text on the screen: typed
// by the user or offered (the client's address), either is the user's to give up.
bool blockReplacesTypedAddress(const frmLocationSEA& s, const QStringList& row) {
    // An empty box has nothing to lose and an equal text changes nothing, so neither calls for the
    // question. Both sides are trimmed, so trailing blanks do not count as a difference.
    const auto typedOver = [](const QLineEdit* box, const QString& value) {
        const QString shown = TrimBlanks(box->text());
        return !shown.isEmpty() && shown != TrimBlanks(value);
    };
    const auto typedOverList = [&](const QComboBox* box, const QString& value) {
        // lineEdit() is null for a list that can't be typed in; such a list never causes the
        // question. The row's value is cut to its description because the edit line shows no code.
        return box->lineEdit() && typedOver(box->lineEdit(), ItemDescription(value));
    };
    return typedOver(s.txtAddrNo, col(row, 1)) || typedOver(s.txtAddr1, col(row, 2)) ||
           typedOver(s.txtAddr2, col(row, 3)) || typedOver(s.txtProvinceNo, col(row, 5)) ||
           typedOver(s.txtFloor, col(row, 8)) || typedOver(s.txtRoomAptSt, col(row, 9)) ||
           typedOverList(s.cmbProvince, col(row, 4)) || typedOverList(s.cmbCountry, col(row, 6)) ||
           typedOverList(s.cmbCityVillage, col(row, 10)) || typedOverList(s.cmbPostCd, col(row, 11));
}

}  // namespace

// Character 99 belongs to both this part and the one ItemCode takes. In an item padded to 100 it
// is a blank, which the trimming removes on both sides.
QString ItemDescription(const QString& item) { return TrimBlanks(item.left(99)); }
// Takes all from character 99 on, so the code of an item padded to 100 comes out whole whatever
// its length. Typed text of up to 98 characters gives an empty code, which saveProblems reads as
// nothing chosen.
QString ItemCode(const QString& item) { return TrimBlanks(item.mid(98)); }

// The last two characters of the text when it has at least 46 after right-trimming, else two
// blanks; never an empty string.
QString NumberBoxText(const QString& listText) {
    const QString t = RTrimBlanks(listText);
    return t.size() >= 46 ? t.right(2) : QStringLiteral("  ");
}

// Reads from character 46, not 99 as ItemCode does. An item whose description ends before that
// gives its code alone; shorter typed text gives an empty string.
QString PostLookupCode(const QString& listText) { return TrimBlanks(listText.mid(45)); }

QString LocationSEAListItem(const QString& number, const QString& description) {
    // The last argument cuts longer values, so the number starts at character 61 even after a long
    // description. ListItemLocationNo depends on that.
    return RTrimBlanks(description).leftJustified(kListDescription, u' ', true) +
           RTrimBlanks(number).leftJustified(kListNumber, u' ', true);
}

QString ListItemLocationNo(const QString& item) { return TrimBlanks(item.mid(kListDescription)); }

namespace {
// Returning 0 in place of the key drops it.
qint16 refuse() {
    QApplication::beep();
    return 0;
}
bool digit(qint16 key) { return key >= '0' && key <= '9'; }
}  // namespace

qint16 LengthFilter(const QString& text, qint16 keyAscii) {
    // Key 8 is Backspace; it passes first, or a full box could not be shortened.
    if (keyAscii == 8) return keyAscii;
    // The length is that before the key: with 45 characters present one more is taken, and with 46
    // the next is refused.
    return TrimBlanks(text).size() > 45 ? refuse() : keyAscii;
}

qint16 PostCodeFilter(const QString& text, qint16 keyAscii) {
    if (keyAscii == 8) return keyAscii;
    // With 9 digits present a tenth is taken, after which further digits are refused.
    return !digit(keyAscii) || TrimBlanks(text).size() >= 10 ? refuse() : keyAscii;
}

qint16 BlockFilter(const QString& text, qint16 keyAscii) {
    if (keyAscii == 8) return keyAscii;
    // With 8 digits present a ninth is taken. The largest entry, 999999999, still fits the 32-bit
    // number that ValInt32 returns.
    return !digit(keyAscii) || TrimBlanks(text).size() > 8 ? refuse() : keyAscii;
}

// --- Load, list, details -------------------------------------------------------------------------

bool frmLocationSEA_Form_Load_Core(frmLocationSEA& s) {
    for (QComboBox* box : std::initializer_list<QComboBox*>{s.cmbBlkNo, s.cmbSIC, s.cmbSICDetails}) forms::ClearList(box);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    // The screen code is set before the caption and the arrangement, which both depend on it.
    s.m_screenCode = TrimBlanks(gstrLocDetailFormCd);
    setSicCaption(s);
    arrangeForScreenCode(s);
    for (QWidget* w : std::initializer_list<QWidget*>{s.txtAddrNo, s.cmbBlkNo, s.cmbSIC, s.cmbSICDetails})
        forms::setBackColor(w, kMandatoryBgr);
    s.m_addlInterest = s.m_enggRequest = s.m_accumulation = s.m_catastrophic = false;
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    if (QWidget* rating = forms::loadedScreen(QStringLiteral("frmNewRate"))) PlaceFormAtBottomOf(rating, &s);

    s.txtWIPNo->setText(TrimBlanks(gstrRefNo));
    s.txtPolicyNo->setText(TrimBlanks(gstrPolicyNo));
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{s.txtPolicyNo, s.txtWIPNo, s.txtClientNo, s.txtClientName}) box->setEnabled(false);

    chooseCountryAtLoad(s);
    LoadSicList(s);
    LoadBlockNumbers(s);
    s.m_mode = 0;

    const QString first = TrimBlanks(gClientRecord.FirstName);
    s.txtClientName->setText(TrimBlanks(gClientRecord.LastName) + (first.isEmpty() ? QString() : ", " + first));
    s.txtClientNo->setText(TrimBlanks(gClientRecord.ClientId));
    s.txtPolicyNo->setText(gstrPolicyNo);

    LoadLocationList(s);
    // LoadLocationList has raised the number to the lines listed, so 0 here means that nothing is
    // listed and nothing declared; the box is then shown blank.
    if (declared(s) == 0) s.txtNoOfLocn->clear();
    // Done before a location is picked below, since lstLocation_Click_Core enables these options
    // for a chosen location.
    setModesEnabled(s, false);

    if (s.lstLocation->count() == 0) {
        s.cmdOK->setText(QStringLiteral("Add"));
        // Add comes before the proposals below, because starting a new location clears the address
        // fields and the SIC choice.
        s.optAddModDel_Click(0);
        s.txtNoOfLocn->setText(QStringLiteral("1"));
        ShowMailingAddress(s);
        chooseClientSic(s);
        // LoadSubSicList shows a message when no SIC is chosen, so it is called only after the
        // client's SIC was found in the list.
        if (s.cmbSIC->currentIndex() >= 0 && s.cmbSIC->count() > 0) {
            LoadSubSicList(s);
            const QString sub = TrimBlanks(gClientRecord.SubSICCd);
            // A client without a sub-SIC has the SIC code itself looked up in the sub-SIC list.
            locationSEAChooseByCode(s.cmbSICDetails, sub.isEmpty() ? QString(gClientRecord.SICCd) : sub);
        }
    } else if (!TrimBlanks(gstrCurLocNo).isEmpty()) {
        const int at = locationSEAListedAt(s, gstrCurLocNo);
        if (at >= 0) forms::setListIndex(s.lstLocation, at);
    }
    if (s.cmbSIC->currentIndex() < 0) chooseClientSic(s);

    // The lock comes after the fills, and the controls needed for looking around are enabled again
    // after it. The details frame is among them because Qt keeps the children of a disabled widget
    // disabled.
    if (readOnly()) {
        SetFormReadOnly(&s);
        // Under "O" a chosen location enables it again.
        s.cmdOK->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{s.cmdCancel, s.lstLocation, s.fraLocDetails, s.cmdAddInt,
                                                          s.cmdEnggSrv, s.cmdAccumulation, s.cmdBlkSearch,
                                                          s.cmdCatastrophic})
            w->setEnabled(true);
    }
    // Comes last so that it overrules the enabling just above: with this flag set, nothing that
    // runs the save can be pressed.
    if (gbConvertDispCur)
        for (QWidget* w : std::initializer_list<QWidget*>{s.cmdOK, s.cmdAddInt, s.cmdEnggSrv, s.cmdAccumulation,
                                                          s.cmdCatastrophic})
            w->setEnabled(false);
    return true;
}

bool LoadLocationList(frmLocationSEA& s) {
    // Refilling the list is no pick of a location.
    const QSignalBlocker quiet(s.lstLocation);
    // Cleared before the read, so a failed read leaves an empty list and not the old lines.
    s.lstLocation->clear();
    QVector<QStringList> rows;
    if (!ReadCommandRows(readCommand(QString()), &rows)) return false;
    for (const QStringList& row : rows) s.lstLocation->addItem(LocationSEAListItem(col(row, 1), col(row, 2)));
    s.lstLocation->setCurrentRow(-1);
    // The declared number is raised to the lines listed but never lowered: with 2 declared and 3
    // listed it becomes 3, while 5 declared stays 5. SaveLocation puts the earlier text back after
    // an add.
    if (s.lstLocation->count() > declared(s)) s.txtNoOfLocn->setText(QString::number(s.lstLocation->count()));
    return true;
}

// Fills the fields from the chosen location's record. The order follows the lists' dependence on
// each other: provinces are loaded before the row is read, districts once the province stands, and
// sub-SICs once the SIC is chosen. Returns false, with the details unchanged, when no location is
// chosen or the read fails.
bool ShowLocationDetails(frmLocationSEA& s) {
    const QString number = selectedNumber(s);
    if (number.isEmpty()) return false;
    LoadProvinceList(s, QString());
    QVector<QStringList> rows;
    if (!ReadCommandRows(readCommand(number), &rows)) return false;
    QString district, subSic;
    for (const QStringList& row : rows) {
        setText(s.cmbBlkNo, TrimBlanks(col(row, 1)));
        s.txtAddr1->setText(col(row, 3));
        s.txtAddr2->setText(col(row, 4));
        s.txtAddr3->setText(col(row, 5));
        setText(s.cmbCityVillage, col(row, 6));
        // The record gives the province as a name without a code, so it is matched to the
        // beginning of an item. Choosing that item brings its code back; a name not found stays as
        // text.
        const int province = itemStartingWith(s.cmbProvince, col(row, 7));
        if (province >= 0) forms::setListIndex(s.cmbProvince, province);
        else setText(s.cmbProvince, TrimBlanks(col(row, 7)));
        setText(s.cmbPostCd, col(row, 8));
        s.txtFloor->setText(TrimBlanks(col(row, 9)));
        s.txtRoomAptSt->setText(col(row, 10));
        // The old choice is dropped first, since a blank or unknown code would otherwise leave the
        // previous location's SIC standing.
        s.cmbSIC->setCurrentIndex(-1);
        locationSEAChooseByCode(s.cmbSIC, col(row, 11));
        s.chkKeyLoc->setChecked(col(row, 12) == u"Y");
        s.txtAddrNo->setText(col(row, 32));
        subSic = col(row, 38);
        district = col(row, 39);
    }
    // LoadDistrictList reads the codes of the chosen country and province, so it must come after
    // the province is set above.
    LoadDistrictList(s, QString());
    const int at = itemStartingWith(s.cmbDistrict, district);
    if (at >= 0) forms::setListIndex(s.cmbDistrict, at);
    else setText(s.cmbDistrict, district.toUpper());
    // The number boxes take what follows character 39 of the entry. A plain name no longer than
    // that leaves its box blank.
    s.txtProvinceNo->setText(TrimBlanks(text(s.cmbProvince).mid(39)));
    s.txtDistrictNo->setText(TrimBlanks(text(s.cmbDistrict).mid(39)));
    // Without a SIC the sub-SIC list is emptied here directly, because LoadSubSicList would show
    // its message at the mere viewing of a location.
    if (s.cmbSIC->currentIndex() >= 0) {
        LoadSubSicList(s);
        locationSEAChooseByCode(s.cmbSICDetails, subSic);
    } else {
        forms::ClearList(s.cmbSICDetails);
    }
    return true;
}

bool lstLocation_Click_Core(frmLocationSEA& s) {
    if (s.lstLocation->currentRow() < 0) return false;
    ShowLocationDetails(s);
    // Enquiry shows the details without entering a mode, so the buttons stay as the load left
    // them.
    if (!locationSEAEnquiry()) {
        setModesEnabled(s, true);
        {
            // The option is checked silently and its rule then called once by hand; otherwise the
            // change of the button could run it a second time.
            const QSignalBlocker quiet(s.optAddModDel[1]);
            s.optAddModDel[1]->setChecked(true);
        }
        optAddModDel_Click_Core(s, 1);
    }
    return true;
}

bool lstLocation_KeyDown_Core(frmLocationSEA& s, qint16& keyCode, qint16& shift) {
    // Ctrl (bit 2) with D (68) or S (83) acts as a click on the chosen line. The key is set to 0
    // so that it has no further effect.
    if ((shift & 2) && (keyCode == 68 || keyCode == 83)) {
        keyCode = 0;
        return lstLocation_Click_Core(s);
    }
    return true;
}

// --- Commands ----------------------------------------------------------------------------------

bool optAddModDel_Click_Core(frmLocationSEA& s, qint16 index) {
    // Switches the screen to a mode. Add also clears the fields and the pick, since it starts
    // without a location; Modify and Delete keep both, because SaveLocation and DeleteLocation
    // take the location number from the chosen line.
    s.m_mode = index;
    if (index == 0) {
        ClearForNewLocation(s);
        {
            const QSignalBlocker quiet(s.optAddModDel[0]);
            s.optAddModDel[0]->setChecked(true);
        }
        setModesEnabled(s, false);
        // Add is no pick of a listed location.
        const QSignalBlocker quiet(s.lstLocation);
        s.lstLocation->setCurrentRow(-1);
    }
    // Additional interests can't be opened while deleting, as that button runs through
    // cmdOK_Click_Core and would carry out the delete.
    s.cmdAddInt->setEnabled(index != 2);
    s.cmdOK->setEnabled(!gbConvertDispCur);
    s.cmdOK->setText(index == 0 ? QStringLiteral("Add") : index == 2 ? QStringLiteral("Delete") : QStringLiteral("Save"));
    return true;
}

bool cmdOK_Click_Core(frmLocationSEA& s) {
    // In enquiry OK stores nothing; it serves only to open the side screen whose flag is up. With
    // both flags up, additional interests win.
    if (locationSEAEnquiry()) {
        if (s.m_addlInterest || s.m_enggRequest) {
            const QString number = selectedNumber(s);
            if (!number.isEmpty()) gstrCurLocNo = number;
            locationSEAShowSideScreen(s.m_addlInterest ? QStringLiteral("frmAdditionalInterestDetail")
                                            : QStringLiteral("frmCHNEngrSurveyDetail"));
        }
        return true;
    }
    if (gbConvertDispCur) return true;
    // The declared number is tested before anything is sent, with the mode passed along, so a
    // refusal leaves the location records unchanged.
    if (!DeclaredNumberAllows(declared(s), s.lstLocation->count(), s.m_mode)) {
        forms::MsgBox(GetMessageText(kMsgDeclaredNumber), forms::vbExclamation, GetMessageText(kMsgDeclaredNumberTitle));
        return true;
    }
    if (s.m_mode == 2) DeleteLocation(s);
    else if (SaveLocation(s)) InvalidateRatingResults();
    // SaveLocation closes the screen once the declared number of locations is reached, so the
    // controls are touched only while it is still loaded. OK stays off until a location or an
    // option is picked.
    if (forms::isLoaded(&s)) {
        s.cmdOK->setText(QStringLiteral("Save"));
        s.cmdOK->setEnabled(false);
        chooseNoOption(s);
    }
    return true;
}

bool cmdCancel_Click_Core(frmLocationSEA& s) {
    forms::Unload(&s);
    return true;
}

// Runs the normal OK path with one request flag up, so the location is stored before its side
// screen opens. The flag is written again when cmdOK_Click returns, so it must outlive that call.
bool RunWithRequest(frmLocationSEA& s, bool& flag) {
    flag = true;
    // The flag goes down however the save ends.
    struct Lower {
        bool& f;
        ~Lower() { f = false; }
    } lower{flag};
    s.cmdOK_Click();
    return true;
}

bool SaveLocation(frmLocationSEA& s) {
    // Every problem found is listed at once, and nothing is sent while there is one.
    const QStringList problems = saveProblems(s);
    if (!problems.isEmpty()) {
        ClearValidationList();
        for (const QString& line : problems) AddValidationMessage(line);
        ShowValidationList();
        return false;
    }
    const bool adding = s.m_mode == 0;
    // Read before the list is reloaded, since LoadLocationList drops the pick and the number would
    // be lost.
    const QString modified = selectedNumber(s);
    const QString record = locationSEALocationRecord(s).join(u',');
    const QString command = adding ? "exec cl_cr_tlocatew_pri " + record
                                   : "exec cl_cr_tlocatew_addr_pru " + locationSEANum(ValInt32(modified)) + ",1," + record;
    {
        // The inner block ends the hourglass before a side screen opens, so the user doesn't meet
        // it there.
        forms::HourglassPointer hourglass;
        // A refused store changes neither the list nor the worksheet: the server's message was shown.
        if (!SendCommandAccepted(command)) return false;
    }
    // Keeps the number as the user declared it, because the reload may raise the box. The test at
    // the end compares this text and not the box.
    const QString kept = s.txtNoOfLocn->text();
    LoadLocationList(s);

    if (adding) {
        // The reply of the insert isn't used for the number; the new location is found as the
        // highest in the reloaded list. An empty list gives the worksheet row the number 0.
        const int newest = highestListed(s);
        AddLocationRow(s.m_row, newest < 0 ? 0 : ValInt32(ListItemLocationNo(s.lstLocation->item(newest)->text())),
                       s.txtAddrNo->text());
    } else {
        RenameLocationRow(s.m_row, ValInt32(modified), s.txtAddrNo->text());
    }

    if (adding) {
        s.txtNoOfLocn->setText(kept);
        // A side screen needs the new location in hand, so it is picked. Without one of these two
        // requests the fields are cleared for the next entry and no line stays chosen.
        if (s.m_addlInterest || s.m_enggRequest) {
            forms::setListIndex(s.lstLocation, highestListed(s));
        } else {
            ClearForNewLocation(s);
            s.lstLocation->setCurrentRow(-1);
        }
    } else {
        forms::setListIndex(s.lstLocation, locationSEAListedAt(s, modified));
    }
    // Set before the side screen opens. After a plain add no line is chosen, so it becomes empty.
    gstrCurLocNo = selectedNumber(s);
    if (s.m_addlInterest) locationSEAShowSideScreen(QStringLiteral("frmAdditionalInterestDetail"));
    else if (s.m_enggRequest) locationSEAShowSideScreen(QStringLiteral("frmCHNEngrSurveyDetail"));

    const qint32 wanted = ValInt32(TrimBlanks(kept));
    const bool request = s.m_addlInterest || s.m_enggRequest || s.m_accumulation || s.m_catastrophic;
    // With 3 declared and 2 stored the screen goes back to Add for the next location. When the
    // third is stored, 3 equals 3 and the screen closes, unless a request flag is up. With fewer
    // declared than listed neither happens and the screen stays as it is.
    if (wanted > s.lstLocation->count()) {
        s.m_mode = 0;
        ClearForNewLocation(s);
        {
            const QSignalBlocker quiet(s.lstLocation);
            s.lstLocation->setCurrentRow(-1);
        }
        setModesEnabled(s, false);
        s.cmdAddInt->setEnabled(true);
    } else if (wanted == s.lstLocation->count() && !request) {
        forms::Unload(&s);
    }
    return true;
}

bool DeleteLocation(frmLocationSEA& s) {
    const QString number = selectedNumber(s);
    // Without a chosen location there is nothing to confirm or delete.
    if (number.isEmpty()) return false;
    if (forms::MsgBox(GetMessageText(kLocationSEAMsgConfirmDelete), forms::vbOKCancel | forms::vbQuestion, gstrAppTitle) ==
        forms::vbCancel)
        return false;
    const QString command = "exec cl_cr_tlocatew_prd " + QStringList{SqlText(gstrRefNo),
                                                                     SqlText(gstrWipIterNo),
                                                                     SqlText(gstrPolicyNo),
                                                                     locationSEANum(glCertNo),
                                                                     SqlText(gstrRenewalCertNo),
                                                                     locationSEANum(glEndorNo),
                                                                     locationSEANum(ValInt32(number))}
                                                             .join(u',');
    // The location and its worksheet rows go in one call; when it reports failure, the list and
    // the fields stay as they are.
    if (!DeleteLocationWithRows(command, ValInt32(number))) return false;
    LoadLocationList(s);
    ClearAddressFields(s);
    // The return to Add comes after the delete because ClearForNewLocation asks the server again
    // for a key location. If the deleted one was the key, the next is proposed as such.
    optAddModDel_Click_Core(s, 0);
    return true;
}

void ClearForNewLocation(frmLocationSEA& s) {
    // Blocks, SICs and sub-SICs lose their choice but keep their items. The address lists below
    // are emptied, as their items belong to the address being left. The country stays chosen for
    // the next location.
    for (QComboBox* box : std::initializer_list<QComboBox*>{s.cmbBlkNo, s.cmbSIC, s.cmbSICDetails}) {
        // Signals are held back so that the clearing does not run the lists' own click rules.
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(-1);
        setText(box, QString());
    }
    for (QComboBox* box : std::initializer_list<QComboBox*>{s.cmbCityVillage, s.cmbDistrict, s.cmbPostCd, s.cmbProvince}) {
        const QSignalBlocker quiet(box);
        forms::ClearList(box);
        setText(box, QString());
    }
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{s.txtAddrNo, s.txtDistrictNo, s.txtFloor, s.txtProvinceNo, s.txtRoomAptSt, s.txtAddr1,
                           s.txtAddr2, s.txtAddr3})
        box->clear();
    // The policy's first location is proposed as its key location.
    s.chkKeyLoc->setChecked(!locationSEAEnquiry() && !keyLocationStored());
}

// Clears less than ClearForNewLocation: the block and the address lists keep their values, and the
// key mark is simply taken off without asking the server.
void ClearAddressFields(frmLocationSEA& s) {
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{s.txtAddrNo, s.txtDistrictNo, s.txtFloor, s.txtProvinceNo, s.txtRoomAptSt, s.txtAddr1,
                           s.txtAddr2, s.txtAddr3})
        box->clear();
    for (QComboBox* box : std::initializer_list<QComboBox*>{s.cmbSIC, s.cmbSICDetails}) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(-1);
    }
    s.chkKeyLoc->setChecked(false);
}

// --- Code lists and address fills ----------------------------------------------------------------

void LoadSicList(frmLocationSEA& s) {
    refill(s.cmbSIC, [&] { fillFrom(s.cmbSIC, QStringLiteral("exec cl_cr_select_siccode"), false); });
}

void LoadSubSicList(frmLocationSEA& s) {
    // Emptied before the SIC is checked, so that the sub-SICs of an earlier SIC can't stay on
    // offer when none is chosen now.
    forms::ClearList(s.cmbSICDetails);
    const QString sic = ItemCode(text(s.cmbSIC));
    if (sic.isEmpty()) {
        forms::MsgBox(GetMessageText(s.m_screenCode == kCasualty ? kMsgCasualtySicMissing : kMsgPropertySicMissing),
                      forms::vbOKOnly);
        return;
    }
    refill(s.cmbSICDetails, [&] { fillFrom(s.cmbSICDetails, "exec cl_cr_select_subsiccode " + SqlText(sic), false); });
}

void LoadBlockNumbers(frmLocationSEA& s) {
    // Block numbers have no description, so they are listed bare and read back as plain text.
    refill(s.cmbBlkNo, [&] { fillFrom(s.cmbBlkNo, "exec cl_cr_select_blockno " + SqlText(gstrRefGroupCd), true); });
}

void ShowBlockAddress(frmLocationSEA& s, qint32 block) {
    // Zero or less means the block shown on the screen.
    if (block <= 0) block = ValInt32(TrimBlanks(text(s.cmbBlkNo)));
    forms::HourglassPointer hourglass;
    QVector<QStringList> rows;
    // The block is sent as a decimal: 12 goes out as 12.00.
    if (!ReadCommandRows(
            "exec cl_cr_tblkaddr_prs " + SqlText(gstrRefGroupCd) + u',' + locationSEANum(block) + QStringLiteral(".00"),
            &rows))
        return;
    // The last row is compared because the loop below lets each row overwrite the one before, so
    // that row is what would remain. A "no" leaves every field untouched.
    if (!rows.isEmpty() && blockReplacesTypedAddress(s, rows.last()) &&
        forms::MsgBox(GetMessageText(kMsgReplaceTypedAddress), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) !=
            forms::vbYes)
        return;
    for (const QStringList& row : rows) {
        s.txtAddrNo->setText(col(row, 1));
        s.txtAddr1->setText(col(row, 2));
        s.txtAddr2->setText(col(row, 3));
        s.txtProvinceNo->setText(col(row, 5));
        // Province and country are built as full items so that their codes can be read back by
        // ItemCode when the location is saved.
        setText(s.cmbProvince, listEntry(col(row, 4), col(row, 5)));
        const qint16 country = itemWithCode(s.cmbCountry, col(row, 7));
        if (country >= 0) forms::setListIndex(s.cmbCountry, country);
        else setText(s.cmbCountry, listEntry(col(row, 6), col(row, 7)));
        s.txtFloor->setText(col(row, 8));
        s.txtRoomAptSt->setText(col(row, 9));
        setText(s.cmbCityVillage, TrimBlanks(col(row, 10)));
        setText(s.cmbPostCd, col(row, 11));
    }
}

// Proposes the mailing address for a location, from the issued policy in enquiry and from the work
// copy otherwise. A failed read or an empty answer leaves the fields alone; with several rows the
// last one stays.
void ShowMailingAddress(frmLocationSEA& s) {
    const QString command =
        locationSEAEnquiry()
            ? "exec cl_cr_taddrs_addmail_enq_prs " + QStringList{SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo),
                                                                 locationSEANum(glCertNo), SqlText(gstrRenewalCertNo),
                                                                 locationSEANum(glEndorNo)}
                                                         .join(u',')
            : "exec cl_cr_taddrs_mail_prs " + QStringList{SqlText(gstrRefNo), SqlText(gstrWipIterNo),
                                                          SqlText(gstrRefGroupCd), SqlText(gstrPolicyIssOffCd),
                                                          SqlText(QStringLiteral("L"))}
                                                  .join(u',');
    QVector<QStringList> rows;
    if (!ReadCommandRows(command, &rows)) return;
    for (const QStringList& row : rows) {
        s.txtAddrNo->setText(col(row, 1));
        s.txtAddr1->setText(col(row, 2));
        s.txtAddr2->setText(col(row, 3));
        s.txtAddr3->setText(col(row, 4));
        // The country by its code; a country the list lacks is shown as its code.
        const qint16 country = itemWithCode(s.cmbCountry, col(row, 8));
        if (country >= 0) forms::setListIndex(s.cmbCountry, country);
        else setText(s.cmbCountry, TrimBlanks(col(row, 8)));
        s.txtProvinceNo->setText(col(row, 7));
        setText(s.cmbProvince, listEntry(col(row, 6), col(row, 7)));
        s.txtFloor->setText(col(row, 9));
        s.txtRoomAptSt->setText(col(row, 10));
        // At home the city and district come as their codes: shown with their names, as the lists
        // show them.
        const QString cityCode = TrimBlanks(col(row, 11)), cityName = TrimBlanks(col(row, 12));
        // A name that is missing or merely repeats the code is not paired with it: name "12" with
        // code "12" is shown as "12", not as an item with the code behind it.
        setText(s.cmbCityVillage, cityName.isEmpty() || cityName == cityCode ? cityCode : listEntry(cityName, cityCode));
        const QString districtCode = TrimBlanks(col(row, 15)), districtName = TrimBlanks(col(row, 5));
        // An item needs both the district's name and its code; if either is blank, column 14 is
        // shown as plain text.
        setText(s.cmbDistrict, districtCode.isEmpty() || districtName.isEmpty() ? TrimBlanks(col(row, 14))
                                                                                : listEntry(districtName, districtCode));
        s.txtDistrictNo->setText(col(row, 15));
        setText(s.cmbPostCd, col(row, 13));
    }
}

void LoadCountryList(frmLocationSEA& s) {
    refill(s.cmbCountry, [&] { FillCountryCodeCombo(s.cmbCountry, QString(), kPadWidth); });
}

void LoadProvinceList(frmLocationSEA& s, const QString& provinceNo) {
    // A blank number is passed on as a single blank, not as an empty string. The country must be
    // chosen before this call, since its code selects the provinces.
    const QString number = TrimBlanks(provinceNo).isEmpty() ? QStringLiteral(" ") : TrimBlanks(provinceNo);
    refill(s.cmbProvince, [&] { FillStateCodeCombo(s.cmbProvince, ItemCode(text(s.cmbCountry)), number, kPadWidth); });
}

void LoadDistrictList(frmLocationSEA& s, const QString& districtNo) {
    const QString number = TrimBlanks(districtNo).isEmpty() ? QStringLiteral(" ") : TrimBlanks(districtNo);
    refill(s.cmbDistrict, [&] {
        // Needs the codes of both country and province; a province that is typed text without a
        // code passes an empty one.
        FillDistrictCodeCombo(s.cmbDistrict, ItemCode(text(s.cmbCountry)), ItemCode(text(s.cmbProvince)), number,
                              kPadWidth);
    });
}

void LoadCityList(frmLocationSEA& s) {
    forms::HourglassPointer hourglass;
    refill(s.cmbCityVillage, [&] {
        fillFrom(s.cmbCityVillage,
                 "exec cl_cr_select_city " +
                     QStringList{SqlText(ItemCode(text(s.cmbCountry))), SqlText(ItemCode(text(s.cmbProvince))),
                                 SqlText(ItemCode(text(s.cmbDistrict))), locationSEANum(GetListLanguageId())}
                         .join(u','),
                 false);
    });
}

void LoadPostCodeList(frmLocationSEA& s) {
    forms::HourglassPointer hourglass;
    refill(s.cmbPostCd, [&] {
        fillFrom(s.cmbPostCd,
                 "exec cl_cr_select_zipcode " + QStringList{SqlText(gstrRefGroupCd),
                                                            SqlText(PostLookupCode(text(s.cmbProvince))),
                                                            SqlText(PostLookupCode(text(s.cmbDistrict)))}
                                                    .join(u','),
                 true);
    });
}

}  // namespace koru::LocationSEA_cr
