/*
 * Offers the product elements that can go under the current worksheet row and adds the chosen ones
 * to the grid. The row's level decides what is added: a location takes sections, a section risks,
 * a risk coverages; other rows are refused. gGridRow is the shared state: keys, captions and
 * candidates derive from it. Moving an entry between the lists rebuilds the pick list, because a
 * choice can rule out other elements. The worksheet is untouched until PolicyOK, which adds the
 * chosen entries with their mandatory children or restores the grid.
 */
#include "newbusiness/PolicyAdd_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/ospbroker.h"
#include "common/services/ratinginval.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/textutil.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "newbusiness/frmPolicyAdd.h"
#include "newbusiness/mandatory.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridadd.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"
#include "worksheet/product_cache.h"

#include <QComboBox>
#include <QLineEdit>


namespace koru::PolicyAdd_cr {

namespace {

constexpr qint16 kMsgPolicyRowRefused = 1348;
constexpr qint16 kMsgPolicyRowTitle = 1422;
constexpr qint16 kMsgCoverageRowRefused = 1429;
constexpr qint16 kMsgChooseAnEntry = 1452;
constexpr qint16 kMsgChooseAnAddedEntry = 1453;
constexpr qint16 kMsgCoverageRowNoList = 1495;
constexpr qint16 kMsgPolicyRowNoList = 1496;
constexpr qint16 kMsgInformationOnly = 1838;
constexpr int kPickTextWidth = 30;

// Turns a non-zero result code into a raised grid error, so callers need no checks of their own
// but must run inside a RunGridRoutine that takes the error.
void raiseIfFailed(qint32 result) {
    if (result != 0) RaiseGridError(result);
}

// The general-information screen in use, read by name (full or quick-quote screen).
QWidget* generalInfo() {
    // Looked up at each call instead of being kept, since the screen can be closed meanwhile;
    // callers must expect null.
    return gfrmGInfo.isNothing() ? nullptr : forms::loadedScreen(gfrmGInfo.formName());
}

// A box of the general-information screen; the policy in work's value while none is open.
QString generalInfoText(const char* name, const QString& inWork) {
    QWidget* info = generalInfo();
    const auto* box = info ? info->findChild<QLineEdit*>(QString::fromLatin1(name)) : nullptr;
    // A screen without a box of that name falls back to the given value as well, so differing
    // screens can be read by the same call.
    return box ? box->text() : inWork;
}

QWidget* generalInfoProducts() {
    QWidget* info = generalInfo();
    return info ? info->findChild<QWidget*>(QStringLiteral("cmbProdList")) : nullptr;
}

// The product the general-information screen has chosen; the policy's product without one.
QString chosenProductCode() {
    if (QWidget* products = generalInfoProducts()) {
        const QString code = GetProdListCode(products);
        // Trimming is only for the blank test; the code itself is returned as the list holds it.
        if (!code.trimmed().isEmpty()) return code;
    }
    return gstrProductCd;
}

// A translated word and the level's caption.
QString captioned(const char* word, const char* level) {
    return GridLevelCommand(QString::fromLatin1(word), QString::fromLatin1(level));
}

// Trimmed column 1 of the last row whose column 1 is not blank; empty when none answers.
QString lastAnswer(const QString& command) {
    QVector<QStringList> rows;
    QString answer;
    // A failed read and an answer of blank rows are the same to the callers: empty.
    if (!ReadCommandRows(command, &rows)) return answer;
    for (const QStringList& row : rows)
        if (!row.value(0).trimmed().isEmpty()) answer = row.value(0).trimmed();
    return answer;
}

// The section-account check of a section candidate: offered unless the database answers other
// than 1 for the signed-on manager on a "CAS" or "ERG" product.
bool sectionAccountAllows(qint32 section) {
    const QString manager = gstrManagerCd.trimmed();
    // For other managers the check ends here and sends no query.
    if (manager != u"A" && manager != u"B" && manager != u"C" && manager != u"P") return true;
    const QString product = chosenProductCode();
    const QString refGroup = gstrRefGroupCd.trimmed();
    const QString type = lastAnswer("exec CL_CHN_GET_PRODUCT_TYPE " + SQL_FormatValue(product, 1) + " , " +
                                    SQL_FormatValue(refGroup, 1) + ", " +
                                    SQL_FormatValue(gstrLanguageID.trimmed(), 2));
    if (type != u"CAS" && type != u"ERG") return true;
    // The section goes out as two digits: 7 becomes "07".
    const QString answer = lastAnswer("exec CL_CHN_SELECT_SECTACCNT " + SQL_FormatValue(refGroup, 1) + ", " +
                                      SQL_FormatValue(manager, 1) + ", " + SQL_FormatValue(product, 1) + ", " +
                                      SQL_FormatValue(QString::number(section).rightJustified(2, u'0'), 1));
    bool ok = false;
    const int value = answer.toInt(&ok);
    // Only a number other than 1 refuses the section. An empty or non-numeric answer, including
    // one from a failed read, lets it through.
    return !ok || value == 1;
}

// Item data of the chosen entries.
QVector<qint32> chosenNumbers(const frmPolicyAdd& s) {
    QVector<qint32> numbers;
    // Counts the whole right-hand list, not just its highlighted entry; the numbers are those
    // buildList stored as item data.
    for (int i = 0; i < forms::ListCount(s.lstAdd); ++i) numbers << forms::ItemData(s.lstAdd, i);
    return numbers;
}

// The key of the element numbered `number` at the level below the current row.
QString keyUnderCurrent(const QString& level, qint32 number) {
    // Parts above the new level come from the current row and parts below stay 0: with location 1,
    // section 3 current, risk 12 is built from 1, 3, 12, 0, 0. A level other than "S" or "R" is
    // taken as a coverage.
    const GridRow& r = gGridRow;
    QString key;
    if (level == u"S") raiseIfFailed(ProdKeyBuild(r.LocNo, number, 0, 0, 0, key));
    else if (level == u"R") raiseIfFailed(ProdKeyBuild(r.LocNo, r.SectCd, number, 0, 0, key));
    else raiseIfFailed(ProdKeyBuild(r.LocNo, r.SectCd, r.RiskCd, number, 0, key));
    return key;
}

// True when an undeleted row at or under the current row rules the candidate out.
bool excludedByWorksheet(const QString& currentKey, const QString& candidateKey) {
    // Starts at 1, so row 0 is not compared. Deleted rows and rows of level "E" cannot rule
    // anything out.
    for (qint16 i = 1; i < giGridRowsInUse; ++i) {
        const GridRow& row = gaGridRows[size_t(i)];
        if (row.Deleted || GridLevelLetter(row.Level) == 'E') continue;
        QString rowKey;
        raiseIfFailed(GridMakeKey(row, rowKey));
        // A key that begins with the current row's key belongs to that row or one below it; the
        // others are left out of the comparison.
        if (!rowKey.startsWith(currentKey)) continue;
        bool exclusive = false;
        raiseIfFailed(ProdKeysAreMutuallyExclusive(candidateKey, rowKey, exclusive).toInt());
        if (exclusive) return true;
    }
    return false;
}

// Does the same test against entries chosen in the dialog, which have no worksheet rows yet and so
// escape excludedByWorksheet.
bool excludedByChoice(const frmPolicyAdd& s, const QString& level, const QString& candidateKey) {
    for (qint32 number : chosenNumbers(s)) {
        bool exclusive = false;
        raiseIfFailed(ProdKeysAreMutuallyExclusive(keyUnderCurrent(level, number), candidateKey, exclusive).toInt());
        if (exclusive) return true;
    }
    return false;
}

QString codeText(const QString& level, qint32 number) {
    // Sections take two digits and the lower levels five: 7 is "07" for a section, "00007" for a
    // risk.
    return QString::number(number).rightJustified(level == u"S" ? 2 : 5, u'0');
}

void buildList(frmPolicyAdd& s) {
    const bool osp = gbOSPStyle;
    // With gbOSPStyle the old list is kept for now and cleared only once the broker has answered.
    if (!osp) forms::ClearList(s.lstSelect);
    QStringList codes;
    QVector<OSPPick> brokerCandidates;

    const QString currentLevel = gGridRow.Level;
    QString level;
    if (currentLevel == u"L") level = QStringLiteral("S");
    else if (currentLevel == u"S") level = QStringLiteral("R");
    else if (currentLevel == u"R") level = QStringLiteral("C");
    else {
        forms::MsgBox(GetMessageText(currentLevel == u"P" ? kMsgPolicyRowNoList : kMsgCoverageRowNoList),
                      forms::vbOKOnly);
        // Raised after the box so that no key is built for a row that can have nothing added.
        RaiseGridError(kGridBadRowIndex);
    }
    QString currentKey;
    raiseIfFailed(GridMakeKey(gGridRow, currentKey));
    QVector<qint32> candidates;
    qint16 count = 0;
    raiseIfFailed(ProdFindProd(currentKey, level, candidates, count));

    const QVector<qint32> chosen = chosenNumbers(s);
    for (qint16 c = 0; c < count; ++c) {
        ProdCacheEntry element;
        // ProdFindProd returns positions in the product cache, not element numbers; the number has
        // to be parsed from the entry's key.
        raiseIfFailed(ProdGetCacheEntry(qint16(candidates[c]), element));
        qint32 loc = 0, sect = 0, risk = 0, cov = 0;
        raiseIfFailed(GridParseKey(element.Key, loc, sect, risk, cov));
        const qint32 number = level == u"S" ? sect : level == u"R" ? risk : cov;
        // Elements with this code are never offered. In broker style they still join the codes
        // sent beside the candidates, as do those already present or already chosen.
        if (element.Code == u"M") {
            if (osp) codes << codeText(level, number);
            continue;
        }
        const QString candidateKey = keyUnderCurrent(level, number);
        qint16 present = 0;
        // The search sees undeleted rows only, so an element whose row was deleted can be offered
        // again.
        if (GridFindRowUndel(candidateKey, present) == kGridOk) {
            if (osp) codes << codeText(level, number);
            continue;
        }
        if (excludedByWorksheet(currentKey, candidateKey)) continue;
        // Leaves out what is already in the right-hand list, which keeps an element from being
        // chosen twice. PolicyAdd relies on it to make a moved entry vanish from the left.
        if (chosen.contains(number)) {
            if (osp) codes << codeText(level, number);
            continue;
        }
        if (excludedByChoice(s, level, candidateKey)) continue;
        if (osp) {
            brokerCandidates << OSPPick{element.Description, codeText(level, number), QString()};
            continue;
        }
        // Placed last because it may query the database: only sections that passed the other tests
        // cost a call.
        if (level == u"S" && !sectionAccountAllows(number)) continue;
        const int at = forms::AddItem(s.lstSelect, element.Description);
        // The item data ties the visible text to the element number, which keys, exclusions and
        // the added row are later built from.
        forms::setItemData(s.lstSelect, at, number);
    }

    if (osp && gstrAppMode == u"ES") {
        // No answer from the broker keeps the list as it was.
        const std::optional<QVector<OSPPick>> picks = OSPGetPickList(currentLevel, brokerCandidates, codes);
        if (!picks) return;
        forms::ClearList(s.lstSelect);
        for (const OSPPick& pick : *picks) {
            // Picks marked "X" are dropped. The code of the others returns to a number: "00012" is
            // stored as 12.
            if (pick.LinkConflict.trimmed() == u"X") continue;
            const int at = forms::AddItem(s.lstSelect, pick.Name);
            forms::setItemData(s.lstSelect, at, pick.Code.trimmed().toInt());
        }
    }
}

// The captions of the dialog and its header fields by the level of the current row. Raises 1000
// after the box of a refused row.
void LoadComponents(frmPolicyAdd& s) {
    // The destructor writes the closing trace even when a refused row or a grid error leaves the
    // method early.
    struct Trace {
        Trace() { TraceRoutine("LoadComponents", 0); }
        ~Trace() { TraceRoutine("LoadComponents", 1); }
    } trace;
    s.txtWIP->setText(generalInfoText("txtRefText", gstrRefNo));
    s.txtPolicy->setText(generalInfoText("txtPolicy", gstrPolicyNo));
    s.txtLastName->setText(generalInfoText("txtInsuredName", QString()));
    QWidget* products = generalInfoProducts();
    s.txtProduct->setText(products ? GetDelimitedField(forms::ListText(products), 1, QStringLiteral("\t"))
                                   : gstrProductDesc);
    s.lblLocation->setText(GridLevelLabel(QStringLiteral("L")));
    s.lblSection->setText(GridLevelLabel(QStringLiteral("S")));
    s.lblRisk->setText(GridLevelLabel(QStringLiteral("R")));
    forms::setListIndex(s.lstSelect, -1);
    s.cmdOK->setEnabled(false);
    for (QLineEdit* box : {s.txtLastName, s.txtWIP, s.txtPolicy, s.txtProduct, s.txtLocation, s.txtSection, s.txtRisk})
        SetControlEditable(box, false);
    // Selecting everything is offered only on a risk row, where the entries to add are coverages.
    s.cmdSelectAll->setVisible(gGridRow.Level == u"R");

    const auto nameOf = [](qint16 row) {
        GridRow r;
        raiseIfFailed(GridGetRow(row, r));
        return r;
    };
    const QString level = gGridRow.Level;
    if (level == u"L") {
        s.setWindowTitle(captioned("Add", "S"));
        // addChosen gives this level to the new rows, so it must agree with the level buildList
        // derives from the same current row.
        gstrAddLevel = QStringLiteral("S");
        s.fraSelect->setTitle(captioned("Select new", "S"));
        s.txtLocation->setText(gGridRow.Name);
        for (QWidget* w : std::initializer_list<QWidget*>{s.lblSection, s.txtSection, s.lblRisk, s.txtRisk})
            w->setVisible(false);
    } else if (level == u"S") {
        s.setWindowTitle(captioned("Add", "R"));
        gstrAddLevel = QStringLiteral("R");
        s.fraSelect->setTitle(captioned("Select new", "R"));
        s.lblRisk->setVisible(false);
        s.txtRisk->setVisible(false);
        // A section row has its location as direct parent; the risk branch below has to climb
        // twice, first to the section and then to its parent.
        s.txtLocation->setText(nameOf(gGridRow.Parent).Name);
        s.txtSection->setText(gGridRow.Name);
    } else if (level == u"R") {
        const QString caption = captioned("Select new", "C");
        s.setWindowTitle(caption);
        s.fraSelect->setTitle(caption);
        gstrAddLevel = QStringLiteral("C");
        const GridRow section = nameOf(gGridRow.Parent);
        s.txtSection->setText(section.Name);
        s.txtLocation->setText(nameOf(section.Parent).Name);
        s.txtRisk->setText(gGridRow.Name);
    } else if (level == u"P") {
        forms::MsgBox(GetMessageText(kMsgPolicyRowRefused), forms::vbCritical, GetMessageText(kMsgPolicyRowTitle));
        RaiseGridError(kGridFailed);
    } else {
        forms::MsgBox(GetMessageText(kMsgCoverageRowRefused), forms::vbOKOnly);
        RaiseGridError(kGridFailed);
    }
    // RefreshAddList returns a code instead of raising, so it is turned into an error here for the
    // load routine to report.
    raiseIfFailed(RefreshAddList(s));
    forms::setMousePointer(forms::vbDefault);
}

// OK needs at least one chosen entry and Add needs something left to pick; both are read from the
// lists after the rebuild.
void enableAfterMove(frmPolicyAdd& s) {
    s.cmdOK->setEnabled(forms::ListCount(s.lstAdd) > 0);
    s.cmdAdd->setEnabled(forms::ListCount(s.lstSelect) > 0);
}

// Adds one chosen entry under the current row, with its mandatory children.
void addChosen(const frmPolicyAdd& s, int entry, qint16 parent) {
    GridRow row;
    GridEmptyRow(row);
    row.Name = forms::List(s.lstAdd, entry);
    row.Level = gstrAddLevel;
    row.Parent = parent;
    qint16 current = parent;
    // Puts the parent back as the current row for each entry, whatever the entry before left
    // there, because FillChildCodes takes its codes from it.
    raiseIfFailed(GridGetRow(current, gGridRow));
    FillChildCodes(row, gGridRow, forms::ItemData(s.lstAdd, entry));
    if (row.Level == u"C" && gstrLocDetailFormCd.trimmed().toUpper() == u"AUTODETSFRM") GetCoverageLiability(row);
    QString key;
    raiseIfFailed(GridMakeKey(row, key));
    // A row without a key skips the cache lookup and keeps its own deductible; otherwise the
    // product's default is used if it has one.
    if (!key.isEmpty()) {
        qint16 index = -1;
        raiseIfFailed(ProdCacheFindKey(key, index));
        ProdCacheEntry element;
        raiseIfFailed(ProdGetCacheEntry(index, element));
        if (element.DefaultDeduct.isValid()) row.Deductible = element.DefaultDeduct;
    }
    raiseIfFailed(GridAddRow(row, true));
    current = parent;
    // The parent is loaded into gGridRow again after the add, before the mandatory children of the
    // new row are created.
    raiseIfFailed(GridGetRow(current, gGridRow));
    // Asks for errors to be raised: a child that cannot be added fails the whole entry, and
    // PolicyOK then rolls the worksheet back.
    AddMandatoryChildren(row, MandatoryErrors::Raise);
    raiseIfFailed(GridRefresh(row.Phys));
    // Coverages are only collected here; the batch that PolicyOK opens around the loop sends them
    // together at its end.
    if (row.Level == u"C") CoverageExtensionBatch::add(row);
}

void setRedraw(bool on) {
    if (gobjGridSpread) gobjGridSpread->setReDraw(on);
}

}  // namespace

qint16 RefreshAddList(frmPolicyAdd& s) {
    // The pointer and the pick list come back however the rebuild ends.
    struct Busy {
        frmPolicyAdd& s;
        // Member initialisers run before the constructor body, so this holds the caller's pointer
        // and not the hourglass set below.
        int pointer = forms::MousePointer();
        explicit Busy(frmPolicyAdd& screen) : s(screen) {
            forms::setMousePointer(forms::vbHourglass);
            s.lstSelect->setEnabled(false);
        }
        ~Busy() {
            forms::setMousePointer(pointer);
            s.lstSelect->setEnabled(true);
        }
    } busy(s);
    // A grid error inside ends as the returned kGridFailed, and 0 means the list was rebuilt. The
    // load path turns a failure into an error, while the add and remove commands go on.
    return RunGridRoutine(QStringLiteral("RefreshAddList"), false, qint16(kGridFailed), [&]() -> qint16 {
        buildList(s);
        return 0;
    });
}

bool frmPolicyAdd_Form_Load_Core(frmPolicyAdd& s) {
    forms::setMousePointer(forms::vbHourglass);
    // A refused row or a failed list is reported; the dialog opens all the same.
    RunGridRoutine(QStringLiteral("frmPolicyAdd:Form_Load"), true, 0, [&]() -> int {
        CenterForm(&s);
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
        LoadComponents(s);
        if (gbConvertDispCur) s.cmdOK->setEnabled(false);
        return 0;
    });
    // Automobile-application mode moves the first pick without a selection.
    s.cmdAdd->setEnabled(gbAutoApp && forms::ListCount(s.lstSelect) > 0);
    s.cmdRemove->setEnabled(false);
    // LoadComponents resets the pointer only when it reaches its end, so it is reset here for a
    // load that failed.
    forms::setMousePointer(forms::vbDefault);
    return true;
}

void PolicyAdd(frmPolicyAdd& s) {
    RunGridRoutine(QStringLiteral("POLICAdd:PolicyAdd"), true, 0, [&]() -> int {
        // Automobile-application mode takes the top entry whatever is highlighted; otherwise the
        // highlighted one is used. -1, from an empty list or no selection, leads to the box.
        const int pick = gbAutoApp ? (forms::ListCount(s.lstSelect) > 0 ? 0 : -1) : forms::ListIndex(s.lstSelect);
        if (pick < 0) {
            forms::MsgBox(GetMessageText(kMsgChooseAnEntry), forms::vbOKOnly);
            return 0;
        }
        // Text and number are copied before the refresh, which rebuilds the left-hand list. The
        // entry is not removed from it directly: the rebuild leaves it out because it now counts
        // as chosen.
        const int at = forms::AddItem(s.lstAdd, forms::List(s.lstSelect, pick));
        forms::setItemData(s.lstAdd, at, forms::ItemData(s.lstSelect, pick));
        RefreshAddList(s);
        enableAfterMove(s);
        return 0;
    });
}

bool PolicyOK(frmPolicyAdd& s) {
    // Both are saved first because addChosen overwrites gGridRow for each entry; the parent must
    // stay the row the dialog was opened on.
    const qint16 parent = gGridRow.Row;
    const GridRow current = gGridRow;
    setRedraw(false);
    // The copy is taken before the first row is added, so putBack can undo entries that had
    // already succeeded when a later one fails.
    const GridStoreCopy before = GridCopyStore();
    // All or nothing: on any failure the worksheet goes back to what it was, and the dialog stays
    // open with its lists.
    const auto putBack = [&] {
        GridRestoreStore(before);
        gGridRow = current;
        GridRefresh(0);
        setRedraw(true);
    };
    const bool added = RunGridRoutine(QStringLiteral("frmPolicyAdd:PolicyOK"), true, false, [&]() -> bool {
        try {
            CoverageExtensionBatch extensions;
            for (int i = 0; i < forms::ListCount(s.lstAdd); ++i) addChosen(s, i, parent);
            // A failed send is raised like a grid error, so rows already added are taken out again
            // with the rest.
            if (!extensions.send())
                RaiseGridError(kGridFailed, QStringLiteral("The coverage extensions were not saved."));
        } catch (...) {
            putBack();
            // Raised again after the restore so that RunGridRoutine reports the error and yields
            // false.
            throw;
        }
        return true;
    });
    if (!added) return false;
    // Only a successful add gets here: the new rows make the earlier rating results stale.
    InvalidateRatingResults();
    s.hide();
    setRedraw(true);
    forms::Unload(&s);
    return true;
}

bool frmPolicyAdd_cmdAdd_Click_Core(frmPolicyAdd& s) {
    PolicyAdd(s);
    return true;
}

bool frmPolicyAdd_cmdRemove_Click_Core(frmPolicyAdd& s) {
    const int entry = forms::ListIndex(s.lstAdd);
    if (entry < 0) {
        forms::MsgBox(GetMessageText(kMsgChooseAnAddedEntry), forms::vbOKOnly);
        return true;
    }
    forms::RemoveItem(s.lstAdd, entry);
    // The rebuild offers the removed element again, along with those that only this choice had
    // ruled out.
    RefreshAddList(s);
    const bool any = forms::ListCount(s.lstAdd) > 0;
    s.cmdOK->setEnabled(any);
    s.cmdRemove->setEnabled(any);
    return true;
}

bool frmPolicyAdd_cmdSelectAll_Click_Core(frmPolicyAdd& s) {
    int i = 0;
    while (i < forms::ListCount(s.lstSelect)) {
        const int count = forms::ListCount(s.lstSelect);
        forms::setListIndex(s.lstSelect, i);
        PolicyAdd(s);
        // A successful move shortens the left list, so the next entry slides to the same index and
        // i stays. Three entries where the first rules out the third go 3, 1, 0 in two moves. If
        // the list did not shrink, i steps past the entry; without that the loop would not end.
        if (forms::ListCount(s.lstSelect) >= count) ++i;
    }
    return true;
}

bool frmPolicyAdd_cmdOK_Click_Core(frmPolicyAdd& s) { return PolicyOK(s); }

// Nothing has to be undone: the choices live only in the dialog's lists and go with it.
bool frmPolicyAdd_cmdCancel_Click_Core(frmPolicyAdd& s) {
    s.hide();
    forms::Unload(&s);
    return true;
}

bool frmPolicyAdd_lstSelect_Click_Core(frmPolicyAdd& s) {
    // Switched off first, so the early exits for no selection and for an information entry leave
    // it off.
    s.cmdAdd->setEnabled(false);
    const int entry = forms::ListIndex(s.lstSelect);
    if (entry < 0) return true;
    const QString text = forms::List(s.lstSelect, entry);
    // The length of the text is the mark: 30 characters can still be added, 31 or more are for
    // information only, and the box shows the first 30.
    if (text.size() > kPickTextWidth) {
        forms::MsgBox(text.left(kPickTextWidth).trimmed() + "  " + GetMessageText(kMsgInformationOnly),
                      forms::vbOKOnly);
        return true;
    }
    s.cmdAdd->setEnabled(true);
    // Selecting on one side turns off the other side's button; the click on the chosen list does
    // the reverse.
    s.cmdRemove->setEnabled(false);
    return true;
}

bool frmPolicyAdd_lstSelect_DblClick_Core(frmPolicyAdd& s) {
    // An entry for information only stays where it is.
    if (s.cmdAdd->isEnabled()) forms::setValue(s.cmdAdd, 1);
    return true;
}

bool frmPolicyAdd_lstAdd_Click_Core(frmPolicyAdd& s) {
    if (forms::ListIndex(s.lstAdd) < 0) return true;
    s.cmdAdd->setEnabled(false);
    s.cmdRemove->setEnabled(true);
    return true;
}

bool frmPolicyAdd_lstAdd_DblClick_Core(frmPolicyAdd& s) {
    // Goes through the Remove button, whose handler itself deals with a missing selection.
    forms::setValue(s.cmdRemove, 1);
    return true;
}

}  // namespace koru::PolicyAdd_cr
