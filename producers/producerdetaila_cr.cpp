/*
 * Handles the producer detail screen from load to close, working on the record copy that
 * s.edited() returns. Loading fills the code lists, settles the producer's kind and shows the
 * copy; OK and Bio-Data both go through okSteps, which calls save and then either closes the
 * screen or reloads the stored producer for further change. giProducerDetailMode decides between
 * insert and update, gstrProducerMode whether anything is stored, and mbCloseOnSave whether the
 * screen closes afterwards. The sub-screen buttons pass their data through the copy or through the
 * shared producer context.
 */
#include "producers/producerdetaila_cr.h"

#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/producer_record.h"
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
#include "producers/frmProducerDetailA.h"
#include "producers/frmProducerRemarks.h"
#include "producers/producer_context.h"
#include "producers/producer_detail.h"
#include "producers/producer_load.h"
#include "producers/typed_address_list.h"

#include <QAbstractButton>
#include <QLabel>

namespace koru::producerdetaila_cr {

namespace {

constexpr int kListWidth = 60;
constexpr qint16 kBackspace = 8;
constexpr qint32 kMsgChanged = 764, kMsgNotAvailable = 1526, kMsgLeave = 1752;
constexpr qint32 kLabelLastName = 14203, kLabelType = 14207;

// Restores the pointer on every way out of a handler, early returns and exceptions included, so no
// return path needs its own reset.
struct DefaultPointerOnExit {
    ~DefaultPointerOnExit() { forms::setMousePointer(forms::vbDefault); }
};

QString label(const char* caption, qint32 number) {
    return TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QString::fromLatin1(caption), number);
}

// An entry is a description of 60 characters, one blank and the code, so the code starts at index
// 61. A shorter text, such as that of an empty selection, gives an empty code.
QString listCode(QComboBox* list) { return forms::ListText(list).mid(kListWidth + 1).trimmed(); }

bool checked(QWidget* screen, const char* name) {
    auto* option = screen ? screen->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
    return option && option->isChecked();
}

// Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is lifted
// for the change. While it is off, checking one button does not clear its neighbour; callers
// therefore set both options.
void setOption(QAbstractButton* option, bool on) {
    option->setAutoExclusive(false);
    option->setChecked(on);
    option->setAutoExclusive(true);
}

// The kind the screen shows: the copy's, else (a producer being created) the options'.
QString shownKind(frmProducerDetailA& s) {
    // The record outranks the options, so a stored organisation stays one even if the individual
    // option is checked.
    const QString kind = s.edited().IndOrgInd.trimmed();
    if (kind == u"I" || kind == u"O") return kind;
    if (s.OptOrg->isChecked()) return QStringLiteral("O");
    if (s.OptInd->isChecked()) return QStringLiteral("I");
    return kind;
}

void showKind(frmProducerDetailA& s) {
    const QString kind = shownKind(s);
    // With no kind known, the fields and captions stay as they are.
    if (kind != u"I" && kind != u"O") return;
    const bool individual = kind == u"I";
    for (QWidget* c : {static_cast<QWidget*>(s.txtPFName), static_cast<QWidget*>(s.lblFName),
                       static_cast<QWidget*>(s.txtAltFName), static_cast<QWidget*>(s.lblLocFName)})
        c->setVisible(individual);
    const QString caption = individual ? label("Last Name", kLabelLastName) : QStringLiteral("Name");
    s.Label1->setText(caption);
    s.Label8->setText(caption);
}

void unloadByName(const char* formName) {
    if (QWidget* screen = forms::loadedScreen(QString::fromLatin1(formName))) forms::Unload(screen);
}

// Opens a sub-screen modally; one that is not built yet says so.
void showByName(const char* formName) {
    if (QWidget* screen = LoadScreen(QString::fromLatin1(formName))) forms::ShowModal(screen);
}

// The save shared by OK and Bio-Data: true once the producer is stored (or nothing was to be
// stored); the screen stays as it is when a check or the database refused.
bool save(frmProducerDetailA& s) {
    forms::setMousePointer(forms::vbHourglass);
    const DefaultPointerOnExit pointer;
    ProducerRecord& copy = s.edited();
    // The checks run before the mode test, so a screen whose mode stores nothing must still pass
    // them.
    if (ValidateProducerDetail(s.boxes(), copy) != 1) return false;
    if (gstrProducerMode != u"M" && gstrProducerMode != u"S") return true;
    // The copy changes only with a stored producer: a refused save leaves it as it was.
    ProducerRecord work = copy;
    ReadProducerScreen(s.boxes(), work);
    // Without a connection, or in detail mode 0, the screen's values go into the copy only and the
    // caller still sees a successful save.
    if (giDBConn <= 0 || giProducerDetailMode == 0) {
        copy = work;
        return true;
    }
    // Mode 1 inserts; any other value left at this point updates. okSteps relies on this when it
    // sets 2 after an insert that keeps the screen open.
    if (giProducerDetailMode == 1) {
        if (!InsertProducer(s.boxes(), work)) return false;
    } else {
        if (!UpdateProducer(s.boxes(), work)) return false;
        giProducerDetailMode = 1;
        // The message is kept for a main producer whose screen is about to close; the save before
        // Bio-Data goes through without it.
        if (gstrProducerMode == u"M" && s.mbCloseOnSave)
            forms::MsgBox(GetMessageText(kMsgChanged), forms::vbInformation, gstrAppTitle);
    }
    copy = work;
    return true;
}

}  // namespace

// The list arguments are whole entries, description and code together, not bare codes.
void SetContextFromScreen(frmProducerDetailA& s) {
    SetProducerContext(s.txtPCode->text(), s.txtPLName->text(), s.txtPFName->text(), forms::ListText(s.cmbProducerType),
                       forms::ListText(s.cmbCategory), forms::ListText(s.cmbStatus), forms::ListText(s.cmbPBranch));
}

// The grid belongs to the remarks screen, so the pointer must not be kept past that screen's
// unloading.
const forms::Grid* OpenRemarksGrid() {
    auto* remarks = qobject_cast<frmProducerRemarks*>(forms::loadedScreen(QStringLiteral("frmProducerRemarks")));
    return remarks ? remarks->grdRemarks : nullptr;
}

bool Form_Load_Core(frmProducerDetailA& s) {
    forms::setMousePointer(forms::vbHourglass);
    const DefaultPointerOnExit pointer;
    if (gstrCountryCd == u"132") s.cmdWithHoldingTax->hide();
    else s.lblProducerType->setText(label("Type", kLabelType));
    WriteTraceLine(s.windowTitle());
    s.mbCloseOnSave = true;
    s.cmdSelect->hide();
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    FillRefTableList(QStringLiteral("PRODUCER-CATEGORY"), s.cmbCategory, kListWidth, QStringLiteral("Y"));
    FillRefTableList(QStringLiteral("PRODUCER-STATUS-CODE"), s.cmbStatus, kListWidth, QStringLiteral("Y"));
    FillRefTableList(QStringLiteral("PROD-BRANCH"), s.cmbPBranch, kListWidth, QStringLiteral("Y"));
    FillRefTableList(QStringLiteral("PRODUCER-TYPE-CODE"), s.cmbProducerType, kListWidth, QStringLiteral("Y"));
    // A QComboBox selects its first entry when an empty list is filled. Clearing the choice keeps
    // a code nobody picked from being shown or saved.
    for (QComboBox* list : {s.cmbCategory, s.cmbStatus, s.cmbPBranch, s.cmbProducerType}) forms::setListIndex(list, -1);

    // The kind: the type choice's for a creation, else the search's options; the copy's wins.
    const bool creating = giProducerAction == 4;
    // If the screen looked for is not loaded, checked returns false for both names and neither
    // option is set.
    QWidget* from = forms::loadedScreen(creating ? QStringLiteral("frmProdType") : QStringLiteral("frmProducerSearchA"));
    setOption(s.OptInd, checked(from, creating ? "optIndividual" : "optSearch_0"));
    setOption(s.OptOrg, checked(from, creating ? "optOrganization" : "optSearch_1"));
    ProducerRecord& copy = s.edited();
    const QString kind = copy.IndOrgInd.trimmed();
    if (kind == u"I" || kind == u"O") {
        setOption(s.OptInd, kind == u"I");
        setOption(s.OptOrg, kind == u"O");
    }

    if (gstrProducerMode == u"M" || gstrProducerMode == u"S") {
        // A copy without a code is a producer not stored yet, so only the name it carries is
        // shown. The list language decides whether that name goes into the alternate or the
        // ordinary box, and the cursor is put at its end for typing on.
        if (copy.ProducerCd.trimmed().isEmpty()) {
            if (giListLangToggle == 1) {
                s.txtAltLName->setText(copy.AltLastName.trimmed());
                s.txtAltLName->setCursorPosition(int(s.txtAltLName->text().size()));
                s.txtAltLName->setFocus();
            } else {
                s.txtPLName->setText(copy.LastName.trimmed());
                if (gstrProducerMode == u"M") s.txtPFName->setText(copy.FirstName.trimmed());
                s.txtPLName->setCursorPosition(int(s.txtPLName->text().size()));
                s.txtPLName->setFocus();
            }
        } else {
            ShowProducerRecord(s.boxes(), copy);
        }
    }
    if (!gbProducerPickMode) s.cmdSelect->hide();
    s.cmdOK->show();

    if (s.viewOnly()) {
        SetFormReadOnly(&s);
        // These calls must follow SetFormReadOnly: Cancel has to stay usable, and the user's view
        // rights decide which sub-screens can still be opened.
        s.cmdCancel->setEnabled(true);
        s.cmdLimit->setEnabled(gbRightViewProdLimit);
        for (QWidget* b : {s.cmdAgentStat, s.cmdProdCredit, s.cmdBioDetail, s.cmdRemarks, s.cmdAgrLicNo, s.cmdWithHoldingTax})
            b->setEnabled(gbRightViewProdsub);
    }
    // The code is the insert's to give (or category "S"'s to type).
    s.txtPCode->setEnabled(false);
    s.cmdVOQ->setEnabled(false);
    // The save is offered wherever the screen can be changed.
    s.cmdOK->setEnabled(!s.viewOnly());
    return true;
}

bool Form_Activate_Core(frmProducerDetailA& s) {
    if (QWidget* search = forms::loadedScreen(QStringLiteral("frmProducerSearchA"))) PlaceFormAtBottomOf(search, &s);
    showKind(s);
    if (QWidget* type = forms::loadedScreen(QStringLiteral("frmProdType"))) type->hide();
    return true;
}

// The remarks screen is not in this list; it is closed by UnloadForms_Core, which leaves the
// credit screen to this one.
bool Form_Unload_Core(frmProducerDetailA&) {
    unloadByName("frmProducerLimitDetail");
    unloadByName("frmProducerCreditDetail");
    unloadByName("frmAgentStatDetail");
    return true;
}

bool UnloadForms_Core(frmProducerDetailA&) {
    unloadByName("frmProducerRemarks");
    unloadByName("frmAgentStatDetail");
    unloadByName("frmProducerLimitDetail");
    return true;
}

bool cmbCategory_Click_Core(frmProducerDetailA& s) {
    // Only category "S" takes a typed producer code.
    s.txtPCode->setEnabled(listCode(s.cmbCategory) == u"S" && !s.viewOnly());
    return true;
}

bool cmbPBranch_Change_Core(frmProducerDetailA& s) {
    s.cmbProducerType->setFocus();
    return true;
}

// The key is passed by reference, so what AutoTabOnMaxLength returns replaces the typed one.
// Backspace bypasses it, so erasing in a full box of 45 characters cannot trigger the move to
// txtAltLName.
bool txtPLName_KeyPress_Core(frmProducerDetailA& s, qint16& key) {
    if (key != kBackspace) key = AutoTabOnMaxLength(s.txtPLName, key, 45, s.txtAltLName);
    return true;
}

namespace {

// OK's steps; true once the producer is saved.
bool okSteps(frmProducerDetailA& s) {
    // In this mode OK acts as Cancel, which asks no question here. Returning false also keeps
    // Bio-Data from going on.
    if (gstrAppMode == u"QS") {
        cmdCancel_Click_Core(s);
        return false;
    }
    if (!save(s)) return false;
    gbProducerPickMode = false;
    // This must come after save: the insert and update read the open remarks grid and the loaded
    // limits screen's rates, which closing those screens would take away.
    s.UnloadForms();
    giProducerDetailMode = 1;
    gstrSearchKey.clear();
    if (s.mbCloseOnSave) {
        forms::Unload(&s, forms::vbFormCode);
        return true;
    }
    // Saved before Bio-Data: the producer now exists and stays open for change.
    gstrSelProducerCd = s.edited().ProducerCd;
    // Reads the stored row back by the code just saved, which InsertProducer put into the record
    // for a new producer.
    LoadProducerRecord();
    // Any later save of this open screen must update; leaving the mode at 1 would insert the
    // producer a second time.
    giProducerDetailMode = 2;
    ADDRESS::ResetAddressList();
    return true;
}

}  // namespace

bool cmdOK_Click_Core(frmProducerDetailA& s) {
    okSteps(s);
    return true;
}

bool cmdCancel_Click_Core(frmProducerDetailA& s) {
    // Modes "XS" and "QS" leave without asking. Answering No returns before anything is reset, so
    // the screen and its sub-screens stay open.
    if (gstrAppMode != u"XS" && gstrAppMode != u"QS" &&
        forms::MsgBox(GetMessageText(kMsgLeave), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) == forms::vbNo)
        return true;
    ADDRESS::ResetAddressList();
    // OK leaves this key empty and Cancel sets "-1", so the two endings can be told apart.
    gstrSearchKey = QStringLiteral("-1");
    s.UnloadForms();
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

bool cmdContacts_Click_Core(frmProducerDetailA&) {
    forms::setMousePointer(forms::vbHourglass);
    const DefaultPointerOnExit pointer;
    showByName("frmProducerContact");
    return true;
}

bool cmdAddress_Click_Core(frmProducerDetailA& s) {
    const ProducerRecord& copy = s.edited();
    // The name comes from the copy, not the boxes, so text typed since the copy was last filled
    // does not appear in it.
    const QString name = copy.FirstName.trimmed() + u' ' + copy.LastName.trimmed();
    ADDRESS::ShowAddressList(gstrRefGroupCd, QStringLiteral("P"), copy.ProducerNo, name);
    return true;
}

bool cmdWithHoldingTax_Click_Core(frmProducerDetailA& s) {
    SetContextFromScreen(s);
    showByName("frmDisplayProducerWithHold");
    return true;
}

bool cmdAgrLicNo_Click_Core(frmProducerDetailA& s) {
    SetContextFromScreen(s);
    if (QWidget* agreement = LoadScreen(gfrmProducerAgreement, QStringLiteral("ProducerAgreement")))
        forms::ShowModal(agreement);
    return true;
}

bool cmdRemarks_Click_Core(frmProducerDetailA&) {
    showByName("frmProducerRemarks");
    return true;
}

bool cmdBioDetail_Click_Core(frmProducerDetailA& s) {
    // Makes okSteps keep the screen open and reload the producer instead of unloading it. The
    // guard sets the flag back on every return, so the next plain OK closes the screen again.
    s.mbCloseOnSave = false;
    struct Restore {
        frmProducerDetailA& s;
        ~Restore() { s.mbCloseOnSave = true; }
    } restore{s};
    // The bio data works on a stored producer: a refused save stops here.
    if (!s.viewOnly() && !okSteps(s)) return true;
    SetContextFromScreen(s);
    showByName("frmProducerBioDetail");
    return true;
}

bool cmdLimit_Click_Core(frmProducerDetailA& s) {
    forms::setMousePointer(forms::vbHourglass);
    const DefaultPointerOnExit pointer;
    // Moves the boxes into the copy without the checks of save, so the typed values stay in the
    // copy even if no save follows.
    ReadProducerScreen(s.boxes(), s.edited());
    showByName("frmProducerLimitDetail");
    return true;
}

bool cmdProdCredit_Click_Core(frmProducerDetailA& s) {
    forms::setMousePointer(forms::vbHourglass);
    const DefaultPointerOnExit pointer;
    ReadProducerScreen(s.boxes(), s.edited());
    SetContextFromScreen(s);
    QWidget* credit = LoadScreen(QStringLiteral("frmProducerCreditDetail"));
    if (!credit) return true;
    if (auto* code = credit->findChild<QLabel*>(QStringLiteral("lblPCodeText")))
        code->setText(RTrimBlanks(s.txtPCode->text()));
    // The first 30 characters lie within the 60-character description, so the code never shows in
    // the label.
    if (auto* status = credit->findChild<QLabel*>(QStringLiteral("lblStatusText")))
        status->setText(RTrimBlanks(forms::ListText(s.cmbStatus).left(30)));
    // The guard resets the pointer only when this handler returns, which is after the modal screen
    // closes; without this line the hourglass would stay over it.
    forms::setMousePointer(forms::vbDefault);
    forms::ShowModal(credit);
    return true;
}

bool cmdAgentStat_Click_Core(frmProducerDetailA&) { return true; }

bool cmdVOQ_Click_Core(frmProducerDetailA&) {
    forms::MsgBox(GetMessageText(kMsgNotAvailable), forms::vbOKOnly, gstrAppTitle);
    return true;
}

}  // namespace koru::producerdetaila_cr
