/*
 * Edits a producer's personal data and a grid of qualifications, with state letters deciding which
 * rows a save sends. The constructor fills the lists, then loadDefault reads the server's rows and
 * marks the qualifications "F". The grid and editor handlers turn "F" into "U" and give new rows
 * "I", and singleFieldChanged does the same for the personal data in mstrBioState. Insert_data
 * sends the personal data and the chosen rows, then sets those rows back to "F". DeleteRow does
 * not wait for OK when the row is stored.
 */
#include "producers/frmProducerBioDetail.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/numbering.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/control_events.h"
#include "platform/forms/grid.h"
#include "platform/forms/keypress.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "producers/producer_context.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStringList>
#include <QVector>

namespace koru {

namespace {

constexpr qint16 kListWidth = 100;
constexpr int kDataRows = 49;
constexpr qint16 kKeyEnter = 13;
constexpr qint16 kKeyDelete = 46;
constexpr qint16 kKeyF2 = 113;

constexpr qint32 kMsgDeleteStored = 432;
constexpr qint32 kMsgRemoveNew = 433;
constexpr qint32 kMsgDuplicateQualification = 1395;
constexpr qint32 kMsgLeave = 1752;
constexpr qint32 kMsgBioNotSaved = 20622;
constexpr qint32 kMsgBioNotDeleted = 21428;

const QString kSep = QStringLiteral(", ");

// The code of a list item or a Qualification cell: the ten characters after the padded
// description (positions 100 to 109).
QString itemCode(const QString& item) { return item.mid(kListWidth - 1, 10).trimmed(); }

QString comboCode(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? QString() : itemCode(combo->currentText());
}

void selectCode(QComboBox* combo, const QString& code) {
    combo->setCurrentIndex(code.isEmpty() ? -1 : FindListIndexByPaddedCode(combo, code, kListWidth));
}

// "F" and "U" rows exist on the server, so they are deleted there and keep their code; "I" and
// empty rows live only in the grid.
bool isStored(const QString& state) { return state == u"F" || state == u"U"; }

}  // namespace

frmProducerBioDetail::frmProducerBioDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Not in the frame's layout: the grid kit places it over the cell being edited.
    cmbGridOption = new QComboBox(fraDetail);
    cmbGridOption->setObjectName(QStringLiteral("cmbGridOption"));
    cmbGridOption->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbGridOption->setMinimumContentsLength(12);
    cmbGridOption->hide();
    forms::markLoaded(this);
    wire();

    // From here to the end of the constructor, changes to the controls come from loading, and
    // singleFieldChanged must ignore them, since the signals are already connected. The guard
    // restores the flag on every way out.
    const QScopedValueRollback<bool> loading(loading_, true);
    forms::setMousePointer(forms::vbHourglass);
    CenterForm(this);
    InitGrid();
    try {
        TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    DisplayGridLabels();
    // The qualification list must be filled before loadDefault, because showQualification looks
    // codes up in it, and DisplayGridLabels must have sized the grid by then.
    LoadQual();
    LoadOccup();
    LoadSex();
    loadDefault();
    txtProdName->setEnabled(false);
    GetProducerInfo();
    const bool viewOnly = giProducerDetailMode == 0;
    if (viewOnly) {
        SetFormReadOnly(this);
        grdGridBio->setEnabled(false);
        cmdCancel->setEnabled(true);
    }
    renumberRows();
    txtDate->hide();
    // OK saves whenever the producer is open for change and the transaction may change it.
    cmdOK->setEnabled(!viewOnly && !gridReadOnly());
    forms::setMousePointer(forms::vbDefault);
}

void frmProducerBioDetail::wire() {
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdX, &QPushButton::clicked, this, [this] { cmdX_Click(); });
    connect(cmdY, &QPushButton::clicked, this, [this] { cmdY_Click(); });
    connect(grdGridBio, &forms::Grid::SelChange, this, [this] { grdGridBio_SelChange(); });
    connect(grdGridBio, &forms::Grid::Click, this, [this] { grdGridBio_Click(); });
    connect(grdGridBio, &forms::Grid::DblClick, this, [this] { grdGridBio_DblClick(); });
    connect(grdGridBio, &forms::Grid::KeyPress, this, [this](qint16& key) { grdGridBio_KeyPress(key); });
    connect(grdGridBio, &forms::Grid::KeyDown, this,
            [this](qint16& key, qint16 shift) { grdGridBio_KeyDown(key, shift); });
    connect(cmbGridOption, &QComboBox::activated, this, [this] { cmbGridOption_Click(); });
    forms::onLostFocus(cmbGridOption, [this] { EditGridComboLostFocus(m_Controls, m_GridState, m_Columns); });
    for (QLineEdit* editor : {txtEntry, static_cast<QLineEdit*>(txtDate)}) {
        forms::onKeyPress(editor, [this, editor](qint16& key) { editor_KeyPress(editor, key); });
        forms::onGotFocus(editor, [this] {
            cmdX->show();
            cmdY->show();
        });
    }
    forms::onLostFocus(txtDate, [this] {
        if (txtDate->isVisible() && !ValidateDateControl(txtDate)) txtDate->setFocus();
    });
    forms::onLostFocus(txtProdBirthDt, [this] {
        if (!ValidateDateControl(txtProdBirthDt)) txtProdBirthDt->setFocus();
    });
    connect(cmbProducerSex, &QComboBox::currentIndexChanged, this, [this] { singleFieldChanged(); });
    connect(cmbProdOcc, &QComboBox::currentIndexChanged, this, [this] { singleFieldChanged(); });
    connect(optFullTime, &QRadioButton::toggled, this, [this] { singleFieldChanged(); });
    connect(optPartTime, &QRadioButton::toggled, this, [this] { singleFieldChanged(); });
    for (QLineEdit* box : {txtPassport, txtCardID, static_cast<QLineEdit*>(txtProdBirthDt)})
        connect(box, &QLineEdit::textChanged, this, [this] { singleFieldChanged(); });
}

// --- Set-up ----------------------------------------------------------------------------------

void frmProducerBioDetail::InitGrid() {
    m_Controls = {nullptr, grdGridBio, txtEntry, cmdX, cmdY, cmbGridOption, txtDate};
    m_GridState = EditGridState{};
    m_GridState.InsertAllowed = -1;
    m_GridState.DeleteAllowed = -1;
    m_GridState.MoveMode = 0;
    m_Columns.clear();
    EditGridDefineColumn(m_Columns, kBioNumberCol, kEditNotInPlace, kDataNumber, 3, {}, {}, 0);
    EditGridDefineColumn(m_Columns, kBioQualCol, kEditOverlay, kDataText, 30, {}, {}, 5);
    EditGridDefineColumn(m_Columns, kBioLocationCol, kEditInTextBox, kDataText, 35, {}, {}, 0);
    EditGridDefineColumn(m_Columns, kBioDateCol, kEditInTextBox, kDataDate, 10, {}, {}, 0);
    EditGridInitEditors(m_Controls, m_GridState, m_Columns);
}

void frmProducerBioDetail::DisplayGridLabels() {
    forms::Grid& g = *grdGridBio;
    g.setCols(kBioColumns);
    g.setRows(kDataRows + 1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    const struct {
        const char* heading;
        int width;
    } layout[] = {{"", 500}, {"Qualification", 1695}, {"Location(s)", 1695}, {"Dates", 1755}, {"", 10}, {"", 0}};
    for (int c = 0; c < kBioColumns; ++c) {
        g.setColWidth(c, layout[c].width);
        if (c > 0) g.setCellHAlign(-1, c, forms::Grid::HAlignLeft);
        const QString heading = QString::fromLatin1(layout[c].heading);
        g.setTextMatrix(0, c, heading.isEmpty() ? heading
                                                : TranslateLabel(heading));
    }
}

void frmProducerBioDetail::LoadSex() {
    FillRefTableList(QStringLiteral("SEX-CODE"), cmbProducerSex, kListWidth, QStringLiteral("Y"));
    // Starts without a choice, so that a producer without a gender code does not show the first
    // entry; comboCode then gives an empty code to the save.
    cmbProducerSex->setCurrentIndex(-1);
}

void frmProducerBioDetail::LoadOccup() {
    FillRefTableList(QStringLiteral("CLIENT_OCC"), cmbProdOcc, kListWidth, QStringLiteral("Y"));
    cmbProdOcc->setCurrentIndex(-1);
}

void frmProducerBioDetail::LoadQual() {
    FillRefTableList(QStringLiteral("QUALIFICATION-CODE"), cmbGridOption, kListWidth, QStringLiteral("Y"));
}

void frmProducerBioDetail::GetProducerInfo() { txtProdName->setText(GetProducerContext(QStringLiteral("PRODNAME"))); }

// Reads the code from the detail screen's box when that screen is loaded, even if the box is
// empty, and turns to the producer context only when the screen or the box is not there. Loading,
// saving and deleting all ask here, so they address the same producer.
QString frmProducerBioDetail::producerCode() const {
    if (QWidget* detail = forms::loadedScreen(QStringLiteral("frmProducerDetailA")))
        if (auto* box = detail->findChild<QLineEdit*>(QStringLiteral("txtPCode"))) return box->text().trimmed();
    return GetProducerContext(QStringLiteral("PRODCODE")).trimmed();
}

bool frmProducerBioDetail::gridReadOnly() const {
    return gstrAppMode.startsWith(u'Q', Qt::CaseInsensitive) || gstrAppMode.startsWith(u'O', Qt::CaseInsensitive);
}

// Gender and occupation together stand for stored personal data: with both filled the state is
// "F", with either one blank it is "I", and then Insert_data sends all qualifications again.
void frmProducerBioDetail::setBioStateFromFields() {
    mstrBioState = !cmbProducerSex->currentText().trimmed().isEmpty() && !cmbProdOcc->currentText().trimmed().isEmpty()
                       ? QStringLiteral("F")
                       : QStringLiteral("I");
}

// "U" and "I" stay as they are: changed data is already due for saving, and new data stays new
// until stored. An empty state, left when nothing could be read, becomes "I".
void frmProducerBioDetail::singleFieldChanged() {
    if (loading_) return;
    if (mstrBioState == u"F") mstrBioState = QStringLiteral("U");
    else if (mstrBioState.isEmpty()) mstrBioState = QStringLiteral("I");
}

void frmProducerBioDetail::renumberRows() {
    forms::Grid& g = *grdGridBio;
    const int row = g.Row(), col = g.Col();
    qint16 counter = 1;
    NumberGridRows(1, counter, grdGridBio);
    // Numbering walks the heading column: the cursor goes back to a data cell.
    g.setRow(row >= 1 && row < g.Rows() ? row : 1);
    g.setCol(col >= kBioQualCol ? col : kBioQualCol);
}

void frmProducerBioDetail::beep() {
    ++mBeeps;
    QApplication::beep();
}

// --- Loading ---------------------------------------------------------------------------------

void frmProducerBioDetail::showQualification(int row, const QString& bioNo, const QString& code,
                                             const QString& locationAndDate) {
    forms::Grid& g = *grdGridBio;
    // "location~date"; a text without "~" is the location alone. The date shows as a local date
    // after a reload too, so that a save after it sends the date again.
    const qsizetype tilde = locationAndDate.indexOf(u'~');
    const QString location = (tilde < 0 ? locationAndDate : locationAndDate.left(tilde)).trimmed();
    const QString date = tilde < 0 ? QString() : FormatServerDate(locationAndDate.mid(tilde + 1));
    if (row >= g.Rows()) g.setRows(row + 1);
    // The list's codes carry a leading zero that the server's do not: "05" is looked up as "005",
    // and rowQualCode cuts the zero off again before a save.
    const QString listCode = u'0' + code.trimmed();
    // For a code missing from the list the item is built by hand: 100 characters, a space and then
    // the code at index 101, inside the 99 to 108 that itemCode reads.
    const qint16 index = FindListIndexByPaddedCode(cmbGridOption, listCode, kListWidth);
    // A code no longer in the list still shows, and is sent back, as it is stored.
    const QString item = index >= 0 ? cmbGridOption->itemText(index)
                                    : PadToWidth(listCode, kListWidth) + u' ' + listCode;
    g.setTextMatrix(row, kBioQualCol, item);
    g.setTextMatrix(row, kBioLocationCol, location);
    g.setTextMatrix(row, kBioDateCol, date);
    g.setTextMatrix(row, kBioStateCol, QStringLiteral("F"));
    g.setTextMatrix(row, kBioNoCol, bioNo.trimmed());
}

// A row is read for both the personal data and a qualification, so with several rows the fields
// are set again and the last row stands. Without a code, or after a failed read, the fields stay
// as they are and mstrBioState stays empty.
void frmProducerBioDetail::loadDefault() {
    const QScopedValueRollback<bool> loading(loading_, true);
    const QString code = producerCode();
    QVector<QStringList> rows;
    if (code.isEmpty() ||
        !ReadCommandRows(QStringLiteral("exec cl_cr_tprdrbio_prs ") + SqlText(gstrRefGroupCd) + kSep + SqlText(code), &rows)) {
        forms::setMousePointer(forms::vbDefault);
        return;
    }
    int g = 1;
    for (const QStringList& r : rows) {
        txtProdName->setText(r.value(5).trimmed());
        if (!IsNullDate(r.value(6).trimmed())) ShowServerDate(txtProdBirthDt, r.value(6));
        const QString fullTime = r.value(9).trimmed();
        if (fullTime == u"Y") optFullTime->setChecked(true);
        else if (fullTime == u"N") optPartTime->setChecked(true);
        txtPassport->setText(r.value(10).trimmed());
        txtCardID->setText(r.value(11).trimmed());
        selectCode(cmbProducerSex, r.value(7).trimmed());
        selectCode(cmbProdOcc, r.value(8).trimmed());
        // A row without a bio number brings only personal data. It takes no grid row, because g
        // moves on only for a qualification, so the list stays without gaps.
        if (r.value(1).trimmed().isEmpty()) continue;
        showQualification(g++, r.value(1), r.value(2), r.value(4));
    }
    setBioStateFromFields();
}

void frmProducerBioDetail::clearGridData() {
    forms::Grid& g = *grdGridBio;
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = kBioQualCol; c < kBioColumns; ++c) g.setTextMatrix(r, c, QString());
}

void frmProducerBioDetail::RefreshGrid() {
    const QString code = producerCode();
    clearGridData();
    QVector<QStringList> rows;
    // With 'R' the answer starts one column earlier: bio number, code and location text come from
    // 0, 1 and 3, where loadDefault takes them from 1, 2 and 4. The grid is already cleared, so a
    // failed read leaves it empty.
    if (!ReadCommandRows(QStringLiteral("exec cl_cr_tprdrbio_prs ") + SqlText(gstrRefGroupCd) + kSep + SqlText(code) +
                             QStringLiteral(",'R'"),
                         &rows)) {
        forms::setMousePointer(forms::vbDefault);
        return;
    }
    int d = 1;
    for (const QStringList& r : rows) {
        showQualification(d++, r.value(0), r.value(1), r.value(3));
    }
    renumberRows();
    setBioStateFromFields();
}

// --- Saving ----------------------------------------------------------------------------------

QString frmProducerBioDetail::rowQualCode(int row) const {
    // A list code "005" gives "05", the form the server sent. An empty cell gives an empty string,
    // which the save takes as a row to skip.
    return itemCode(grdGridBio->TextMatrix(row, kBioQualCol)).mid(1, 2);
}

bool frmProducerBioDetail::CheckValid() const {
    const forms::Grid& g = *grdGridBio;
    return !(g.TextMatrix(1, kBioQualCol) + g.TextMatrix(1, kBioLocationCol) + g.TextMatrix(1, kBioDateCol))
                .trimmed()
                .isEmpty();
}

// Builds the command for both kinds of save step. Row 0 means the personal data alone, with empty
// bio number, code and location and state "I"; a grid row adds its own values to the same personal
// data. The arguments carry no names, so their order is what the procedure goes by.
QString frmProducerBioDetail::priuCommand(int row) const {
    const forms::Grid& g = *grdGridBio;
    const bool header = row <= 0;
    const QString employment = optFullTime->isChecked()   ? QStringLiteral("Y")
                               : optPartTime->isChecked() ? QStringLiteral("N")
                                                          : QString();
    QString locDt;
    if (!header) {
        const QString date = SqlDateLiteral(g.TextMatrix(row, kBioDateCol));
        // The first and last characters of the date literal are cut off, 12 characters becoming
        // 10, because the date goes inside the location~date text, which SqlText turns into one
        // literal.
        locDt = g.TextMatrix(row, kBioLocationCol) + u'~' + date.mid(1, date.size() - 2);
    }
    return QStringLiteral("exec cl_cr_tprdrbio_priu ") + SqlText(gstrRefGroupCd) + kSep + SqlText(producerCode()) + kSep +
           SqlNumber(header ? QString() : g.TextMatrix(row, kBioNoCol)) + kSep + SqlText(comboCode(cmbProdOcc)) + kSep +
           SqlDateLiteralFromControl(txtProdBirthDt) + kSep + SqlText(comboCode(cmbProducerSex)) + kSep +
           SqlText(header ? QString() : rowQualCode(row)) + kSep + SqlText(locDt) + kSep + SqlText(gstrSrcSysID) + kSep +
           SqlText(gstrEnsureUserID) + kSep + SqlText(employment) + kSep + SqlText(txtPassport->text()) + kSep +
           SqlText(txtCardID->text()) + kSep + SqlText(gstrPolicyIssOffCd) + kSep +
           SqlText(header ? QStringLiteral("I") : g.TextMatrix(row, kBioStateCol));
}

bool frmProducerBioDetail::Insert_data() {
    forms::Grid& g = *grdGridBio;
    const int last = g.Rows() - 1;
    // Compares a code with those below it, so three rows give the pairs 1-2, 1-3 and 2-3. The
    // first row without a code ends the search, which relies on the list having no gaps. Nothing
    // has been sent yet when a duplicate is found.
    for (int i = 1; i <= last; ++i) {
        const QString code = rowQualCode(i);
        if (code.isEmpty()) break;
        for (int j = i + 1; j <= last; ++j) {
            const QString other = rowQualCode(j);
            if (other.isEmpty()) break;
            if (other == code) {
                forms::MsgBox(GetMessageText(kMsgDuplicateQualification), forms::vbOKOnly, gstrAppTitle);
                return false;
            }
        }
    }
    // A row's command also carries the personal data, so a change there sends all rows that have a
    // code. With rows "F", "U" and "I", state "F" sends rows 2 and 3 after the personal data, and
    // state "U" sends all three.
    const bool allRows = mstrBioState == u"U" || mstrBioState == u"I";
    QVector<int> written;
    QStringList bioNumbers;
    bool ok = false;
    {
        // The data and the rows: all stored or none.
        SaveTransaction unit;
        ok = unit.begun() && RunSaveStep(priuCommand(0));
        for (int j = 1; ok && j <= last; ++j) {
            if (rowQualCode(j).isEmpty()) continue;
            const QString state = g.TextMatrix(j, kBioStateCol);
            if (!allRows && state != u"U" && state != u"I") continue;
            QVector<QStringList> answer;
            // An accepted step without an answer row counts as a failure, because the answer
            // brings the bio number that a later change or deletion of the row needs.
            ok = RunSaveStep(priuCommand(j), &answer) && !answer.isEmpty();
            written << j;
            bioNumbers << (answer.isEmpty() ? QString() : answer.last().value(0).trimmed());
        }
        ok = ok && unit.commit();
    }
    // The block above has closed the transaction object before the message waits for the user. The
    // grid has not been touched, so the rows keep their "U" or "I" and the next OK sends them
    // again.
    if (!ok) {
        forms::MsgBox(GetMessageText(kMsgBioNotSaved), forms::vbCritical, gstrAppTitle);
        return false;
    }
    // written and bioNumbers run in step, one entry per row sent. They are applied only after the
    // commit, so that no row is marked stored when the save failed.
    for (int i = 0; i < written.size(); ++i) {
        g.setTextMatrix(written[i], kBioStateCol, QStringLiteral("F"));
        g.setTextMatrix(written[i], kBioNoCol, bioNumbers[i]);
    }
    return true;
}

void frmProducerBioDetail::cmdOK_Click() {
    forms::setMousePointer(forms::vbHourglass);
    const bool saved = Insert_data();
    forms::setMousePointer(forms::vbDefault);
    if (saved) forms::Unload(this, forms::vbFormCode);
}

void frmProducerBioDetail::cmdCancel_Click() {
    // Leaving drops edits that were not saved, but qualifications deleted earlier stay deleted.
    // The question is skipped in the modes "QS" and "XS".
    if (gstrAppMode != u"QS" && gstrAppMode != u"XS" &&
        forms::MsgBox(GetMessageText(kMsgLeave), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) == forms::vbNo)
        return;
    forms::Unload(this, forms::vbFormCode);
}

// Escape reaches a QDialog as reject(); sending it to Cancel asks the same question instead of
// just hiding the dialog.
void frmProducerBioDetail::reject() { cmdCancel_Click(); }

// --- The grid --------------------------------------------------------------------------------

void frmProducerBioDetail::grdGridBio_SelChange() {
    if (gridReadOnly()) return;
    EditGridSelChange(m_Controls, m_GridState, m_Columns);
}

void frmProducerBioDetail::grdGridBio_Click() {
    if (gridReadOnly()) return;
    forms::Grid& g = *grdGridBio;
    // Both editors are closed first, so that a click does not leave two open. The chosen one gets
    // the cell's text, and TextBoxIndex names it before the kit takes over; a click on
    // Qualification opens neither.
    txtEntry->hide();
    txtDate->hide();
    if (g.Col() == kBioLocationCol) {
        txtEntry->setText(g.Text());
        txtEntry->setEnabled(true);
        txtEntry->show();
        m_GridState.TextBoxIndex = 2;
    } else if (g.Col() == kBioDateCol) {
        txtDate->setText(g.Text());
        txtDate->setEnabled(true);
        txtDate->show();
        m_GridState.TextBoxIndex = 6;
    }
    EditGridClick(m_Controls, m_GridState, m_Columns);
}

// Opens the qualification list for a new entry. From row 2 on, the row above must have a
// qualification and the row itself must not be stored, otherwise it beeps. Row 1 has no data row
// above it, so it is taken only on its Qualification cell and only while new or empty.
void frmProducerBioDetail::grdGridBio_DblClick() {
    if (gridReadOnly()) return;
    forms::Grid& g = *grdGridBio;
    txtEntry->hide();
    const int row = g.Row();
    const int col = g.Col();
    if (row < 1) return;
    const QString state = g.TextMatrix(row, kBioStateCol);
    if (row >= 2) {
        // Qualifications are listed without gaps, and a stored one keeps its code.
        if (g.TextMatrix(row - 1, kBioQualCol).trimmed().isEmpty() || isStored(state)) return beep();
    } else {
        if (col != kBioQualCol) return;
        if (state != u"I" && !g.TextMatrix(row, kBioQualCol).trimmed().isEmpty()) return;
        g.setRow(1);
        g.setCol(kBioQualCol);
    }
    EditGridShowEditor(m_Controls, m_GridState, m_Columns);
    grdGridBio_SelChange();
    // A new row becomes "I" as soon as its list opens, before a choice is made; if none follows,
    // Insert_data skips the row because it has no code.
    g.setTextMatrix(row, kBioStateCol, state == u"F" ? QStringLiteral("U") : QStringLiteral("I"));
    g.setRow(row);
    g.setCol(col);
}

void frmProducerBioDetail::grdGridBio_KeyPress(qint16& keyAscii) {
    if (gridReadOnly()) return;
    forms::Grid& g = *grdGridBio;
    if (g.TextMatrix(g.Row(), kBioQualCol).trimmed().isEmpty()) {
        keyAscii = 0;
        return beep();
    }
    EditGridKeyPress(m_Controls, m_GridState, m_Columns, keyAscii);
}

void frmProducerBioDetail::grdGridBio_KeyDown(qint16& keyCode, qint16) {
    if (gridReadOnly()) return;
    forms::Grid& g = *grdGridBio;
    // Kept because DeleteRow can rebuild the grid and move the cursor. The row is restored only if
    // it still exists: with 51 grid rows, removing the unsaved row 50 leaves 0 to 49.
    const int row = g.Row();
    const int col = g.Col();
    if (keyCode == kKeyDelete) DeleteRow();
    // F2 on a Qualification cell opens its list, as a double-click does.
    if (keyCode == kKeyF2 && col == kBioQualCol) {
        grdGridBio_DblClick();
        keyCode = 0;
        return;
    }
    if (row < g.Rows()) g.setRow(row);
    g.setCol(col);
    EditGridKeyDown(m_Controls, m_GridState, m_Columns, keyCode);
}

void frmProducerBioDetail::markRowEdited(int row) {
    forms::Grid& g = *grdGridBio;
    const QString state = g.TextMatrix(row, kBioStateCol);
    if (state == u"F") g.setTextMatrix(row, kBioStateCol, QStringLiteral("U"));
    else if (state != u"U") g.setTextMatrix(row, kBioStateCol, QStringLiteral("I"));
}

void frmProducerBioDetail::editor_KeyPress(QLineEdit* editor, qint16& keyAscii) {
    const bool enter = keyAscii == kKeyEnter;
    if (editor == txtDate && enter && !ValidateDateControl(txtDate)) {
        keyAscii = 0;
        txtDate->setFocus();
        return;
    }
    // A key that gets this far marks the row, not just Enter, so a row whose edit is then dropped
    // still counts as changed. Enter on an invalid date has returned before this and leaves the
    // state alone.
    markRowEdited(grdGridBio->Row());
    m_GridState.TextBoxIndex = editor == txtDate ? 6 : 2;
    const bool stored = EditGridEditorKeyPress(m_Controls, m_GridState, m_Columns, keyAscii);
    if (enter && stored) editor->hide();
}

void frmProducerBioDetail::cmdY_Click() {
    qint16 enter = kKeyEnter;
    if (txtEntry->isVisible()) editor_KeyPress(txtEntry, enter);
    else if (txtDate->isVisible()) editor_KeyPress(txtDate, enter);
    cmdX->hide();
    cmdY->hide();
}

void frmProducerBioDetail::cmdX_Click() {
    cmdX->hide();
    cmdY->hide();
    txtEntry->hide();
    txtDate->hide();
}

void frmProducerBioDetail::cmbGridOption_Click() { EditGridComboClick(m_Controls, m_GridState, m_Columns); }

// A stored row is deleted on the server and the grid read again, whether or not the deletion
// worked, so it shows what the server returns; rows not yet saved are not in that answer. A new
// row is only taken out of the grid.
void frmProducerBioDetail::DeleteRow() {
    forms::Grid& g = *grdGridBio;
    const QString code = producerCode();
    const int row = g.Row();
    if (row < 1) return;
    const QString state = g.TextMatrix(row, kBioStateCol);
    if (isStored(state)) {
        if (forms::MsgBox(GetMessageText(kMsgDeleteStored), forms::vbYesNo | forms::vbExclamation, gstrAppTitle) ==
            forms::vbNo)
            return;
        // The row's own bio number: the one stored with this qualification.
        QVector<QStringList> answer;
        // The server answers how many rows it deleted: none means another user took it first.
        if (ReadAcceptedCommandRows(QStringLiteral("exec cl_cr_tprdrbio_prd ") + SqlText(gstrRefGroupCd) + kSep +
                                        SqlText(code) + kSep + SqlNumber(g.TextMatrix(row, kBioNoCol)) + kSep +
                                        SqlText(rowQualCode(row)),
                                    &answer) &&
            answer.value(0).value(0).trimmed().toInt() > 0) {
            clearGridData();
        } else {
            forms::setMousePointer(forms::vbDefault);
            forms::MsgBox(GetMessageText(kMsgBioNotDeleted), forms::vbCritical, gstrAppTitle);
        }
        renumberRows();
        RefreshGrid();
        return;
    }
    if (g.TextMatrix(row, kBioQualCol).trimmed().isEmpty()) return;
    if (forms::MsgBox(GetMessageText(kMsgRemoveNew), forms::vbYesNo | forms::vbExclamation, gstrAppTitle) ==
        forms::vbNo)
        return;
    // The rows below move up, which keeps the list without gaps and makes new row numbers
    // necessary.
    g.RemoveItem(row);
    // The grid keeps its rows to type in.
    if (g.Rows() <= kDataRows) g.setRows(kDataRows + 1);
    renumberRows();
}

}  // namespace koru
