/*
 * Loads and drives the rating worksheet screen. Form_Load_Core attaches the shared grid, reads the
 * product, lets gstrAppMode decide how the rows are read and then sets the buttons. Row commands
 * take the row in hand from the grid store, often into the shared gGridRow, change or save it
 * there and pass a row to UpdateButtons. Cell events hand typed amounts to the grid's handlers
 * and, for limits, straight to the server. Most commands do nothing while gbConvertDispCur is on,
 * because the amounts shown are then not the stored ones. Failed grid calls go through
 * raiseOnFailure, usually inside RunGridRoutine.
 */
#include "worksheet/NewRate_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/ratinginval.h"
#include "common/services/vireo_link.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/textutil.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "common/ui/progress.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/named.h"
#include "platform/forms/registry.h"
#include "platform/winapi/profile.h"
#include "worksheet/NewRateSide_cr.h"
#include "worksheet/frmNewRate.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddelete.h"
#include "worksheet/griddispatch.h"
#include "worksheet/griddisplay.h"
#include "worksheet/griddrill.h"
#include "worksheet/griddump.h"
#include "worksheet/gridedit.h"
#include "worksheet/gridsave.h"
#include "worksheet/gridstore.h"
#include "worksheet/product_cache.h"
#include "worksheet/rating_header.h"
#include "worksheet/ratingstate.h"
#include "worksheet/reins.h"
#include "worksheet/worksheetload.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QToolBar>
#include "worksheet/worksheet_constants.h"

namespace koru::NewRate_cr {

namespace {

constexpr qint32 kMsgPolicyRowKept = 624;
constexpr qint32 kMsgNotNumeric = 602;
constexpr qint32 kMsgDeleteLocation = 190;  // 191 section, 192 risk, 193 coverage
constexpr qint32 kMsgMandatorySection = 194;  // 195 risk, 196 coverage
constexpr qint32 kMsgAlreadyDeleted = 1502;
constexpr qint32 kMsgNotDeletable = 1503;
constexpr qint32 kMsgNoKeyToDelete = 1504;
constexpr qint32 kMsgNotRestorable = 1505;
constexpr qint32 kMsgKeyTaken = 1358;
constexpr qint32 kMsgExclusiveLink = 1359;
constexpr qint32 kMsgNoKeyToRestore = 1360;
constexpr qint32 kMsgVireoChoose = 1053;
// Also raised by cmdAdd_Click for a row whose level letter is none of P, L, S, R and C.
constexpr qint32 kTotalNotRead = 1000;
constexpr qint32 kBlue = 0xFF0000;  // BGR
constexpr int kNewRateLimitsCol = 6;

QString tr(const QString& text) { return TranslateLabel(text); }

// The hourglass a command put up goes on every way out of it.
struct Pointer {
    // Qt stacks override cursors, so each one set needs exactly one restore. A Pointer belongs
    // directly after the setOverrideCursor call it answers for.
    ~Pointer() { QApplication::restoreOverrideCursor(); }
};

constexpr qint32 kMsgCopyReload = 1331;
constexpr qint32 kMsgLimitRefused = 20681;
constexpr int kRateCol = 7;
constexpr int kPremiumCol = 9;
constexpr int kEndorsePremiumCol = 10;
constexpr int kAddlPremiumCol = 14;
constexpr int kCoverageCol = 5;

// Zero means success; any other code goes to RaiseGridError as it is. Callers count on not coming
// back from that: cmdSave_Click would otherwise mark a failed worksheet as saved.
void raiseOnFailure(qint32 result) {
    if (result != 0) RaiseGridError(result);
}

// The rows of one command, every column trimmed; false when it could not be executed.
bool commandRows(const QString& command, QVector<QStringList>& rows) {
    // True says only that the command ran. The rows may still be empty, so callers that need one
    // have to check.
    if (!ReadCommandRows(command, &rows)) return false;
    for (QStringList& row : rows)
        for (QString& col : row) col = TrimBlanks(col);
    return true;
}

void readPolicyChangeAuthority() {
    QVector<QStringList> rows;
    if (!commandRows("exec cl_cr_GetPolChangeAutho " + QuotedText(QStringLiteral("132000")) + ", " +
                         QuotedText(gstrEnsureUserID),
                     rows))
        return;
    // The last row that has a column wins. A command that failed or brought no rows leaves the
    // authority as it was.
    for (const QStringList& row : rows)
        if (!row.isEmpty()) gstrPolChangeAuthority = row[0].toUpper();
}

// A header box wide enough for its whole text (a very long one is cut, not the window widened
// without end).
void fitToText(QLineEdit* box) {
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QMargins m = box->textMargins();
    const QFontMetrics metrics = box->fontMetrics();
    // A line edit keeps two pixels on either side of its text; and one for the cursor.
    const int needed = metrics.horizontalAdvance(box->text()) + 2 * frame + m.left() + m.right() + 5;
    // Only the minimum is set, so a layout may still make the box wider. With an average character
    // of 7 pixels the cap is 280: a text needing 120 gets 120, one needing 500 gets 280.
    box->setMinimumWidth(qMin(needed, 40 * metrics.averageCharWidth()));
}

void showTotalSumInsured(frmNewRate& s) {
    QVector<QStringList> rows;
    const QString command = "exec CL_CHN_RET_TOTAL_LIABLIMIT " + QuotedText(gstrRefNo) + ", " +
                            QuotedText(gstrWipIterNo) + ", " + QuotedText(gstrPolicyNo) + ", " +
                            QuotedText(gstrPolicyIssOffCd) + ", " + QString::number(glEndorNo) + ", " +
                            QString::number(glCertNo) + ", " + QuotedText(gstrRenewalCertNo);
    // A command that cannot run ends the load with an error, while an empty result just leaves the
    // box as it is.
    if (!commandRows(command, rows)) RaiseGridError(kTotalNotRead, QStringLiteral("The total sum insured could not be read."));
    for (const QStringList& row : rows)
        if (!row.isEmpty()) ShowTotalSumInsuredText(s, row[0]);
}

void showToolsFor(frmNewRate& s) {
    const bool vehicle = gstrLocDetailFormCd == u"frmVehicle";
    // Tools 0 to 8 are shown for all forms and 9 to 13 only with frmVehicle; 14 is hidden either
    // way and 7 is left untouched. Without frmVehicle, tool 10 fails both halves of the test and
    // is hidden.
    for (int n = 0; n <= 14; ++n) {
        if (n == 7) continue;
        s.tool(n)->setVisible(n <= 8 || (vehicle && n <= 13));
    }
    if (gstrLocDetailFormCd == u"AUTODETSFRM") InvalidateRatingResults();
}

// The worksheet's rows by transaction; true when the location screen is to open by itself.
bool loadWorksheet(frmNewRate& s) {
    // A mode that matches none of the branches below reads no rows and asks for no Add.
    const bool proposal = gstrAutoAppForm == u"frmAutoAppML";
    bool autoAdd = false;
    if (gstrAppMode == u"NS") {
        InvalidateRatingResults();
        // Three starts for NS: a resumed WIP must be readable, or the load fails; a worksheet
        // saved earlier is read with the result ignored; otherwise nothing is read and Add is
        // asked for.
        if (gbResumeWip) {
            raiseOnFailure(PolicyGet());
            autoAdd = proposal;
        } else if (gbWorksheetSaved) {
            PolicyGet();  // a worksheet that cannot be read again is added to afresh
        } else {
            autoAdd = true;
            // Begun here, not read: its first save takes the worksheet as it is.
            gstrWorksheetRowVersion.clear();
        }
    } else if (gstrAppMode == u"RS") {
        raiseOnFailure(PolicyGet());
        InvalidateRatingResults();
    } else if (gstrAppMode == u"ES") {
        InvalidateRatingResults();
        // Set before the rows are read, and it overrides what loadBody took from the Show Deleted
        // box. QS does the same.
        GridShowDeleted(true);
        raiseOnFailure(PolicyGet());
        autoAdd = proposal;
    } else if (gstrAppMode == u"XS") {
        QApplication::processEvents();
        raiseOnFailure(PolicyGet());
        InvalidateRatingResults();
        s.cmdDelete->setEnabled(false);
    } else if (gstrAppMode == u"QS") {
        EnableRateButton(QStringLiteral("cmdRate"), 4, false);
        s.cmdDelete->setEnabled(false);
        s.cmdAdd->setEnabled(false);
        s.cmdCopyLoc->setEnabled(false);
        EnableRateButton(QStringLiteral("cmdPremSumm"), 7, true);
        EnableRateButton(QStringLiteral("cmdReins"), 6, true);
        EnableRateButton(QStringLiteral("cmdCoinsurance"), 8, true);
        // A cancelled record has no reinsurance to look at.
        if (TrimBlanks(gstrRecordTypeCd) == u"X") EnableRateButton(QStringLiteral("cmdReins"), 6, false);
        GridShowDeleted(true);
        // The result is held back so that Next is on and Save is off even when the read failed;
        // only then is the failure raised.
        const qint32 loaded = PolicyGet();
        s.cmdOK->setEnabled(true);
        s.cmdSave->setEnabled(false);
        raiseOnFailure(loaded);
        autoAdd = proposal;
    } else if (gstrAppMode == u"OS") {
        EnableRateButton(QStringLiteral("cmdReins"), 6, false);
        EnableRateButton(QStringLiteral("cmdPremSumm"), 7, false);
        EnableRateButton(QStringLiteral("cmdCommission"), 2, false);
        EnableRateButton(QStringLiteral("cmdCoinsurance"), 8, false);
        raiseOnFailure(PolicyGet());
    } else if (gstrAppMode == u"IS") {
        raiseOnFailure(PolicyGet());
    }
    return autoAdd;
}

// A worksheet already holding a location needs no automatic Add.
bool noLocationYet() {
    QVector<QStringList> rows;
    // A command that could not run counts as no location, the same answer as an empty result.
    if (!commandRows("execute cl_chn_check_status '4', " + QuotedText(TrimBlanks(gstrRefNo)) + ", " +
                         QuotedText(TrimBlanks(gstrWipIterNo)),
                     rows))
        return true;
    return rows.isEmpty();
}

void colourLimits(frmNewRate& s) {
    QVector<QStringList> rows;
    if (commandRows("EXEC cl_cr_liab_limits_exist " + QuotedText(gstrRefNo) + " , " + QuotedText(gstrWipIterNo),
                    rows)) {
        // Short rows are padded to three columns so that the indexes hold, and the last row wins.
        // When the command fails, the flags keep their earlier values and the colouring below goes
        // by those.
        for (QStringList row : rows) {
            while (row.size() < 3) row << QString();
            s.m_strLimitsExist1 = row[0];
            s.m_strLimitsExist2 = row[1];
            s.m_strLimitsExist3 = row[2];
        }
    }
    forms::Grid* grid = s.sprRating();
    const bool limits = s.m_strLimitsExist1 == u"Y" || s.m_strLimitsExist2 == u"Y";
    const bool deductibles = s.m_strLimitsExist3 == u"Y";
    // The flags speak for the whole worksheet, so every line is coloured, not just those that have
    // limits or deductibles of their own.
    for (int line = 1; line <= grid->MaxRows(); ++line) {
        if (limits) grid->setCellForeColor(line, kNewRateLimitsCol, kBlue);
        if (deductibles) grid->setCellForeColor(line, kDeductibleCol, kBlue);
    }
    // An empty grid has no cell to make active.
    if (grid->MaxRows() >= 1 && grid->MaxCols() >= 1) grid->SetActiveCell(1, 1);
}

// The Commission and Inflation buttons need a rated worksheet: the load turns them off, the rating
// on, and a row change leaves them as the rating left them.
void finalButtons(bool atLoad) {
    if (atLoad) {
        EnableRateButton(QStringLiteral("cmdCommission"), 2, false);
        EnableRateButton(QStringLiteral("cmdInflation"), 1, false);
    }
    EnableRateButton(QStringLiteral("cmdDisSurch"), 3, gbIsCBUProduct);
}

bool loadBody(frmNewRate& s) {
    ShowIndemnityPeriod(s);

    if (gstrCountryCd == u"132") readPolicyChangeAuthority();

    if (gstrAppMode == u"XS") {
        // The reason screen holds the type chosen; without one there is nothing to rate.
        if (forms::isScreenRegistered(QStringLiteral("frmCancelReasonCd")))
            if (QWidget* reason = LoadScreen(QStringLiteral("frmCancelReasonCd"))) forms::ShowModal(reason);
        // Leaving here reports success although no grid has been attached and no rows read;
        // everything below is skipped.
        if (TrimBlanks(gstrCancelTypeDesc).isEmpty()) {
            QApplication::processEvents();
            return true;
        }
    }

    // Set only after the reason screen has closed, so the user does not work in that dialog under
    // an hourglass.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Pointer pointer;
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);

    // Any visible first character turns the Dump button on. With "Y" no zero is found, indexOf
    // gives -1, left(-1) returns the whole text and its first character "Y" shows the button; a
    // missing or blank setting hides it.
    const QString dump = winapi::GetPrivateProfileString(QStringLiteral("Debug"), QStringLiteral("Dump"), QString(),
                                                         gstrIniFilename);
    // The setting comes whole, not in a zero-padded buffer: cut only at a zero that is there.
    s.cmdDump->setVisible(!dump.left(dump.indexOf(QChar(0))).left(1).trimmed().isEmpty());
    s.cmdDump->setEnabled(true);
    s.cmdCopyLoc->setEnabled(false);

    // Null when the general information is not loaded, which is why each later use tests it first.
    QWidget* ginfo = gfrmGInfo.isNothing() ? nullptr : forms::loadedScreen(gfrmGInfo.formName());
    gstrProductDesc = GetDelimitedField(GInfoHeaderText("cmbProdList"), 1, QStringLiteral("\t"));
    ShowPolicyHeader(&s);
    s.strTransTypeDurl_ = gstrSrcSysID;
    s.txtWIPIterationNo->setText(gstrWipIterNo);
    s.txtCurrency->setText(gstrPolCurDesc);
    SetRatingCaption(&s);
    // fitToText measures the text a box holds now, so this loop has to come after the boxes have
    // been filled. The total sum insured is fitted on its own in ShowTotalSumInsuredText.
    for (QLineEdit* box : {s.txtClientId, s.txtLastName, s.txtProduct, s.txtWIP, s.txtPolicy, s.txtCertNo,
                           s.txtEndorseNo, s.txtRenewal, s.txtCurrency, s.txtWIPIterationNo}) {
        SetControlEditable(box, false);
        fitToText(box);
    }
    s.mnuCopy->setEnabled(false);
    s.mnuTools->setEnabled(true);
    s.mnuSearch->setEnabled(true);

    GridDisplayHooks hooks = GridStandardHooks();
    QPushButton* next = s.cmdOK;
    // The hook holds the button itself, so it is good only as long as this screen lives. Each load
    // replaces the hooks with ones for its own Next button.
    hooks.disableNextButton = [next] { next->setEnabled(false); };
    GridHooks() = hooks;
    GridSetPictures({s.picPlus->pixmap(), s.PicDeleted->pixmap(), s.imgFail()});
    // A worksheet opened afresh holds nothing of the one before it: no deferral its last edit
    // left on, no deleted lines shown past its own Show Deleted box, no endorsement premium of its
    // policy. PolicyGet reads this WIP's.
    GridEndDeferral();
    raiseOnFailure(GridAttach(s.sprRating()));
    GridClear();
    raiseOnFailure(GridShowDeleted(s.chkShowDeleted->isChecked()));
    gcurPolicyEndorsePremium = Currency();

    SetToolTipTexts(s);
    showTotalSumInsured(s);
    raiseOnFailure(ProdGetInfoKept(gstrRefGroupCd, gstrProductCd, gvProdEffDt));
    raiseOnFailure(ProdGetAllLinks(gstrRefGroupCd, gstrProductCd, gvProdEffDt));
    showToolsFor(s);
    // The caption UpdateButtons gives a policy row, below which a location is what can be added.
    s.cmdAdd->setText(GridLevelCommand(QStringLiteral("&Add"), QStringLiteral("L")));
    // Buttons the transaction leaves usable; the modes below and the rows switch the rest.
    for (QPushButton* b : {s.cmdAdd, s.cmdDelete, s.cmdSave, s.cmdRate, s.cmdEndorse, s.cmdCancel})
        b->setEnabled(true);

    // Has to run after the buttons were switched on, because for XS and QS it switches some of
    // them off again.
    const bool autoAdd = loadWorksheet(s);
    // Stays true where the server is not asked. In ES with frmAutoDetsML and a stored location,
    // noLocationYet makes it false and Add is not pressed.
    bool noLocation = true;
    if (gstrAppMode != u"QS" && !autoAdd) noLocation = noLocationYet();
    // Emitting the signal runs the connected handler even when the button is disabled, as it is in
    // QS, where click() would do nothing.
    if (autoAdd || (gstrAppMode != u"QS" && gstrAutoAppForm == u"frmAutoDetsML" && noLocation))
        Q_EMIT s.cmdAdd->clicked(false);

    // The states of the product buttons are remembered before the loop below turns every button
    // off; read afterwards, both would come out as disabled.
    if (ginfo) {
        if (auto* add = forms::NamedControl<QPushButton>(ginfo, QStringLiteral("cmdProdAdd")))
            gbProdAddEnabled = add->isEnabled();
        if (auto* del = forms::NamedControl<QPushButton>(ginfo, QStringLiteral("cmdProdDel")))
            gbProdDelEnabled = del->isEnabled();
        // The general information waits under the worksheet until a quote is issued.
        if (gstrQuoteMode.isEmpty())
            for (QPushButton* b : ginfo->findChildren<QPushButton*>()) b->setEnabled(false);
    }
    if (gstrVireoMode == u"C") {
        // Vireo asks for a coverage: rows are chosen, not edited.
        s.sprRating()->setOperationMode(forms::Grid::OperationRow);
        s.lblVireoMsg->setText(GetMessageText(kMsgVireoChoose));
        s.lblVireoMsg->setVisible(true);
        // The choice is completed with F4 in Form_KeyDown_Core, so Next stays shut and only <<
        // Previous is opened.
        s.cmdOK->setEnabled(false);
        s.cmdCancel->setEnabled(true);
    }
    if (ginfo) ginfo->setProperty("blnginfo", false);

    // Needs the rows in place, including any added by the automatic Add, because it colours line
    // by line up to MaxRows.
    colourLimits(s);
    s.mnuDeductibleDetails->setText(tr(QStringLiteral("Deductible Details")));
    s.mnuLiabilityDetails->setText(tr(QStringLiteral("Liability Details")));
    s.mnuLiabilityLayers->setText(tr(QStringLiteral("Liability Layers")));
    s.mnuLiabilityDetails->setEnabled(gstrPrimaryExcess == u"E");
    s.mnuLiabilityLayers->setEnabled(gstrPrimaryExcess == u"E");
    // With gbUseXQ5CurrencyConversion off, neither menu is available. With it on, QS has them at
    // once, and other modes only when a display currency is already in force: ES without one gives
    // false.
    const bool currency = (gstrAppMode == u"QS" || gbConvertDispCur) && gbUseXQ5CurrencyConversion;
    s.mnuChgCur->setEnabled(currency);
    s.mnuSelCur->setEnabled(currency);

    gstrConvInceptDt = TrimBlanks(GInfoHeaderText("txtInceptDt"));
    gstrConvProposalDt = TrimBlanks(GInfoHeaderText("txtProposalDt"));
    ShowLoadedInDisplayCurrency(s);
    finalButtons(true);
    // The keys start on the worksheet, not on the header's read-only boxes.
    s.sprRating()->setFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace

// A total that parses is shown with two decimals and grouped thousands, 1234567.5 as 1,234,567.50.
// Any other text is shown just as the server sent it.
void ShowTotalSumInsuredText(frmNewRate& s, const QString& total) {
    const std::optional<Currency> amount = Currency::parse(total);
    s.txtTotSumInsured->setText(amount ? amount->toText(2, u'.', u',', true) : total);
    fitToText(s.txtTotSumInsured);
}

// Also called by copyThroughMenu to read the worksheet again into a screen that is already open,
// so loadBody must reset whatever an earlier load left behind.
bool Form_Load_Core(frmNewRate& s) {
    gbInstalmentsSaved = false;  // a plan saved for another WIP says nothing of this one
    return RunGridRoutine(QStringLiteral("NEWRATE.FRM:Form_Load"), true, true, [&] { return loadBody(s); });
}

void SetToolTipTexts(frmNewRate& s) {
    for (const RatingToolDef& def : kRatingTools) {
        const QString tip = QString::fromLatin1(def.tip);
        // The tool number is the index, and tlbToolbar_Help looks up 0 to 16, so a number added to
        // kRatingTools must lie in that range. The text is kept even when the tool has no action
        // to carry it.
        s.m_astrToolTip[size_t(def.number)] = tip.isEmpty() ? QString() : tr(tip);
        if (QAction* t = s.tool(def.number); t && !tip.isEmpty()) t->setToolTip(s.m_astrToolTip[size_t(def.number)]);
    }
}

// Decides in layers, each able to override the one before: the row's own state, captions by level,
// the mode, then the bans for XS, QS and some endorsements. A new rule has to go in at the right
// depth, or a later layer undoes it.
void UpdateButtons(frmNewRate& s, const GridRow& row) {
    RunGridRoutine(QStringLiteral("UpdateButtons"), true, 0, [&] {
        bool deleteAllowed = !row.Deleted;
        bool parentLive = false;
        // The Delete button doubles as the restore button. For a deleted row the parent is read as
        // well, because its state decides whether a restore is offered.
        if (row.Deleted) {
            qint16 parent = row.Parent;
            GridRow parentRow;
            raiseOnFailure(GridGetRow(parent, parentRow));
            parentLive = !parentRow.Deleted;
            s.cmdDelete->setText(tr(QStringLiteral("Revert Deletion")));
        } else {
            s.cmdDelete->setText(tr(QStringLiteral("&Delete")));
        }
        bool addAllowed = !row.Deleted;

        // A null level for Add gives the plain caption, which the test near the end takes as
        // nothing to add. A null level for Copy leaves both copy captions as they were.
        const auto captions = [&](const char* addLevel, const char* copyLevel) {
            s.cmdAdd->setText(addLevel ? GridLevelCommand(QStringLiteral("&Add"), QString::fromLatin1(addLevel))
                                       : tr(QStringLiteral("&Add")));
            if (copyLevel) {
                const QString copy = GridLevelCommand(QStringLiteral("&Copy"), QString::fromLatin1(copyLevel));
                s.cmdCopyLoc->setText(copy);
                s.mnuCopy->setText(copy);
            }
        };
        // Add names the level below the row and Copy the row's own level: on a section these are R
        // and S. A coverage has no level below it, so it can only be copied.
        switch (GridLevelLetter(row.Level)) {
            case 'P': captions("L", nullptr); break;
            case 'L': captions("S", "L"); break;
            case 'S': captions("R", "S"); break;
            case 'R': captions("C", "R"); break;
            case 'C':
                captions(nullptr, "C");
                addAllowed = false;
                break;
            default: break;
        }

        const QString& mode = gstrAppMode;
        if (mode == u"NS" || mode == u"RS" || mode == u"ES" || mode == u"OS") {
            s.cmdAdd->setEnabled(addAllowed);
            s.cmdDelete->setEnabled(deleteAllowed);
        } else if (mode == u"XS" || mode == u"QS" || mode == u"IS" || mode == u"QX" || mode == u"QR" ||
                   mode == u"QI") {
            s.cmdDelete->setEnabled(false);
            s.cmdAdd->setEnabled(false);
            s.cmdCopyLoc->setEnabled(false);
            if (mode != u"QS") s.tool(0)->setEnabled(false);
        }
        // A live row can be deleted, a deleted one restored only under a live parent. A deleted
        // risk in a deleted section gives false on both sides, so the section has to be restored
        // first.
        s.cmdDelete->setEnabled(deleteAllowed || parentLive);

        const auto noRowCommands = [&](bool withAdd) {
            s.cmdDelete->setEnabled(false);
            if (withAdd) s.cmdAdd->setEnabled(false);
            s.cmdCopyLoc->setEnabled(false);
            s.mnuEdit->setEnabled(false);
            s.mnuCopy->setEnabled(false);
        };
        // Must follow the line above, which sets Delete from the row alone and would leave it on
        // for a live row in XS and QS.
        if (mode == u"XS" || mode == u"QS") noRowCommands(false);
        // In ES an accepted audit endorsement or one of these two types closes all row commands,
        // Add included, whatever the state of the row.
        if (mode == u"ES" && (gbAuditEndtAccepted || gstrEndtTypeCd == u"80" || gstrEndtTypeCd == u"81"))
            noRowCommands(true);
        if (mode == u"XS") {
            s.cmdInflation->setEnabled(false);
            EnableRateButton(QStringLiteral("cmdInflation"), 1, false);
        }
        // The caption was set through tr, so it is compared through tr and the test holds in every
        // language.
        if (s.cmdAdd->text() == tr(QStringLiteral("&Add"))) s.cmdAdd->setEnabled(false);
        finalButtons(false);
        return 0;
    });
}

// False comes back only for a save the server refused; other failures are raised. While a display
// currency is shown nothing is saved and the answer is still true, so that callers carry on.
bool cmdSave_Click(frmNewRate& s) {
    if (gbConvertDispCur) return true;
    if (gstrAppMode != u"QS") {
        const qint16 saved = GridSave();
        if (saved == kGridSaveRefused) return false;  // the server has said why; the edits stay
        raiseOnFailure(saved);
    }
    // Lets a later NS load read the worksheet back instead of starting a new one with Add.
    gbWorksheetSaved = true;
    s.sprRating()->update();
    return true;
}

bool cmdReins_Click(frmNewRate& s) {
    if (gbConvertDispCur) return true;
    qint16 mode = kReinsOnDemand;
    // A failed run is only reported; the buttons are still set again for the row in hand.
    if (!ReinsMain(mode))
        forms::MsgBox(GetMessageText(kMsgReinsFailed), forms::vbCritical, tr(QStringLiteral("Reinsurance")));
    qint16 current = -1;
    GridRow row;
    raiseOnFailure(GridGetRow(current, row));
    s.UpdateButtons(row);
    return true;
}

bool cmdDelete_Click(frmNewRate& s) {
    if (gbConvertDispCur) return true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Pointer pointer;
    // An index of -1 asks for the row in hand. It is set to -1 again before the later read rather
    // than reused, as the deletion or restore may have changed which row that is.
    qint16 current = -1;
    raiseOnFailure(GridGetRow(current, gGridRow));
    if (gGridRow.Deleted) cmdUndelete_Click(s);
    else DeleteWorksheetRow(s);
    // Runs whatever came of the step above, even a deletion the user declined, because neither
    // routine reports back.
    if (gbIsCBUProduct) RefreshCBUAdjustmentFactors();
    current = -1;
    raiseOnFailure(GridGetRow(current, gGridRow));
    s.UpdateButtons(gGridRow);
    return true;
}

bool RefreshCBUAdjustmentFactors() {
    forms::Grid* spread = gobjGridSpread;
    // Row 0 is the policy's and is passed over, so a worksheet holding only that row sends nothing
    // and returns true. The first location the server refuses ends the loop, and those after it
    // are not sent.
    for (qint16 n = 1; n < giGridRowsInUse; ++n) {
        qint16 index = n;
        GridRow location;
        if (GridGetRow(index, location) != 0 || GridLevelLetter(location.Level) != 'L') continue;
        qint16 count = 0;
        QVector<qint16> children;
        if (GridGetChildren(location, count, children) != 0) continue;
        for (qint16 child : children) {
            qint16 at = child;
            GridRow section;
            if (GridGetRow(at, section) != 0) continue;
            qint16 live = 0;
            // A section with nothing left below it shows no limits; the row keeps them.
            if (GridCountChildren(section, live) == 0 && live == 0 && spread)
                spread->SetText(kNewRateLimitsCol, section.Phys + 1, QString());
        }
        // The location's own deletion state says which way its factors go: away with a deleted
        // location, back with a live one.
        const QString procedure = location.Deleted ? QStringLiteral("exec CL_CHN_ADJFACT_PRD ")
                                                   : QStringLiteral("exec CL_CHN_ADJFACT_PRUNDEL ");
        // Refused: the server's message has been shown; the factors stay as the worksheet's save left them.
        if (!SendCommandAccepted(procedure + QuotedText(TrimBlanks(gstrRefNo)) + ", " +
                                 QuotedText(TrimBlanks(gstrWipIterNo)) + ", " + QString::number(location.LocNo) +
                                 ", 1, " + QuotedText(TrimBlanks(gstrAppMode))))
            return false;
    }
    return true;
}

// Checks first, then asks, then saves twice: once for the edits still open and once for the
// deletion itself. Nothing is changed before the user has agreed.
void DeleteWorksheetRow(frmNewRate& s) {
    RunGridRoutine(QStringLiteral("NEWRATE.FRM:cmdDelete_Click"), true, 0, [&] {
        qint16 current = -1;
        raiseOnFailure(GridGetRow(current, gGridRow));
        const qint16 parent = gGridRow.Parent;
        const char level = GridLevelLetter(gGridRow.Level);
        if (level == 'P') {
            forms::MsgBox(GetMessageText(kMsgPolicyRowKept), forms::vbInformation, gstrAppTitle);
            return 0;
        }
        current = -1;
        raiseOnFailure(GridGetRow(current, gGridRow));
        // A copy, because gGridRow is shared and later calls read other rows into it; the
        // question, the mark and its undoing must all mean the same row.
        const GridRow row = gGridRow;
        const qint16 verdict = GridValidateDelete(row);
        const auto inform = [](qint32 message) {
            forms::MsgBox(GetMessageText(message), forms::vbInformation, gstrAppTitle);
        };
        if (verdict == kGridNoSuchRow) inform(kMsgNoKeyToDelete);
        else if (verdict == kGridAlreadyDeleted) inform(kMsgAlreadyDeleted);
        else if (verdict == kGridNotAllowed) {
            if (level == 'S') inform(kMsgMandatorySection);
            else if (level == 'R') inform(kMsgMandatorySection + 1);
            else if (level == 'C') inform(kMsgMandatorySection + 2);
        } else if (verdict != 0) {
            inform(kMsgNotDeletable);
        }
        if (verdict != 0) return 0;

        // Any result other than 0 ends the deletion here without a further message from this
        // routine.
        if (GridValidateRemainingRows(row) != 0) return 0;
        const qint32 question = level == 'L' ? kMsgDeleteLocation
                                : level == 'S' ? kMsgDeleteLocation + 1
                                : level == 'R' ? kMsgDeleteLocation + 2
                                               : kMsgDeleteLocation + 3;
        if (forms::MsgBox(GetMessageText(question) + " '" + row.Name + "'?",
                          forms::vbYesNo | forms::vbQuestion, gstrAppTitle) == forms::vbNo)
            return 0;

        GridDeferUpdate(true);
        // Ends the deferral on every way out after this point, raised errors included; otherwise
        // the grid would stay frozen.
        struct Resume {
            ~Resume() { GridDeferUpdate(false); }
        } resume;
        // With earlier edits stored first, the second save carries just the deletion, so taking
        // back the mark is enough to undo it when that save fails.
        raiseOnFailure(GridSave());
        raiseOnFailure(GridMarkRowDeleted(row.Row));
        if (const qint16 saved = GridSave(); saved != 0) {
            // The mark is taken back so that the worksheet shows what is stored.
            GridUndeleteRow(row.Row);
            GridRefresh(0);
            RaiseGridError(saved, QStringLiteral("The deletion could not be saved; the line is kept."));
        }
        // The buttons are set for the parent, since the deleted line may no longer be on show.
        qint16 parentIndex = parent;
        raiseOnFailure(GridGetRow(parentIndex, gGridRow));
        raiseOnFailure(GridRefresh(0));
        s.UpdateButtons(gGridRow);
        InvalidateRatingResults();
        return 0;
    });
}

void cmdUndelete_Click(frmNewRate& s) {
    RunGridRoutine(QStringLiteral("NEWRATE.FRM:cmdUndelete_Click"), true, 0, [&] {
        qint16 current = -1;
        GridRow row;
        raiseOnFailure(GridGetRow(current, row));
        // The codes are those of the deletion check but mean other things here:
        // kGridAlreadyDeleted brings the exclusive-link message and kGridNotAllowed the one for a
        // key already taken.
        const qint16 verdict = GridValidateUndelete(row);
        if (verdict == 0) {
            raiseOnFailure(GridUndeleteRow(row.Row));
            if (const qint16 saved = GridSave(); saved != 0) {
                // The restore the server refused is taken back: the line shows as it is stored.
                GridTakeBackUndelete(row.Row);
                GridRefresh(0);
                RaiseGridError(saved, QStringLiteral("The restore could not be saved; the line stays deleted."));
            }
            raiseOnFailure(GridRefresh(row.Phys));
            s.UpdateButtons(row);
            InvalidateRatingResults();
        } else if (verdict == kGridNoSuchRow) {
            forms::MsgBox(GetMessageText(kMsgNoKeyToRestore));
        } else if (verdict == kGridAlreadyDeleted) {
            forms::MsgBox(GetMessageText(kMsgExclusiveLink));
        } else if (verdict == kGridNotAllowed) {
            forms::MsgBox(GetMessageText(kMsgKeyTaken));
        } else {
            forms::MsgBox(GetMessageText(kMsgNotRestorable), forms::vbInformation, gstrAppTitle);
        }
        return 0;
    });
}

bool cmdDump_Click(frmNewRate&) {
    GridDump(QStringLiteral("Rating"));
    return true;
}

bool sprRating_Click(frmNewRate& s, int, int row) {
    if (row == 0) return true;  // the heading line
    qint16 current = -1;
    GridRow clicked;
    if (GridGetRow(current, clicked) != 0) {
        forms::MsgBox(QStringLiteral("Error in reading Grid Data!"), forms::vbExclamation, gstrAppTitle);
        return true;
    }
    static const QStringList kLooking{"XS", "QS", "IS", "QX", "QR", "QI", "OS"};
    const bool copies = !kLooking.contains(gstrAppMode) && !gbOSPStyle;
    // UpdateButtons can turn Copy off but never on, so it has to run after this line; an accepted
    // audit endorsement would otherwise keep Copy.
    s.cmdCopyLoc->setEnabled(copies);
    s.mnuCopy->setEnabled(copies);
    if (copies) s.UpdateButtons(clicked);
    return true;
}

bool sprRating_RightClick(frmNewRate& s, int col, int row, int x, int y) {
    const bool amount = col == kRateCol || col == kPremiumCol;
    if (amount) {
        // Remembered for mnuDelete_Click, which runs later from the menu and gets no cell of its
        // own. A click on another column leaves the old values but disables the command.
        s.m_iDeleteCol = col;
        s.m_iDeleteRow = row;
    }
    s.mnuDelete->setEnabled(amount);
    // While amounts are shown in another currency the cells explain nothing.
    if (gbConvertDispCur) return true;
    forms::Grid* spread = s.sprRating();
    QLabel* tip = s.picToolTip();
    GridPlaceToolTip(spread, tip, float(x), float(y));
    // A tooltip that did not come must not hold back the next one.
    if (!tip->isVisible()) gbToolTipShown = false;

    const int active = spread->ActiveRow();
    giDetailsMenuRow = qint16(active);
    // Location lines have no menu; their tip stays.
    if (active != 1 && !TrimBlanks(spread->GetText(2, active)).isEmpty()) return true;
    bool further = false;
    if (active != 1) {
        // Searches from the coverage column back to the section column, so the deepest name on the
        // line decides. With a section in 3, a risk in 4 and nothing in 5, column 4 is taken and
        // its colour settles whether further details exist.
        for (int c = 5; c >= 3; --c) {
            if (TrimBlanks(spread->GetText(c, active)).isEmpty()) continue;
            spread->SetActiveCell(c, active);
            // A name not in black has a detail screen.
            further = spread->CellForeColor(active, c) > 0;
            break;
        }
    }
    s.mnuFurtherDetails->setEnabled(further);
    s.mnuDeductibleDetails->setEnabled(true);
    s.mnuLiabilityDetails->setEnabled(!gbIsCBUProduct);
    s.mnuLiabilityRatingDetails->setEnabled(!TrimBlanks(spread->GetText(3, active)).isEmpty());
    // From here the coverage cell is the active one, whichever name the search above stopped at. A
    // line that names a coverage has no liability details.
    spread->SetActiveCell(kCoverageCol, active);
    if (!TrimBlanks(spread->GetText(kCoverageCol, active)).isEmpty()) s.mnuLiabilityDetails->setEnabled(false);
    // Below the tip box, where the click was.
    const int frame = spread->frameWidth();
    // With x 1500, y 750, a frame of 1 and no tip, the menu opens at (101, 52) within the grid; a
    // visible tip 40 pixels high moves it down to 92.
    const QPoint at = spread->mapToGlobal(QPoint(x / 15 + frame, y / 15 + frame + 1 + (tip->isVisible() ? tip->height() : 0)));
    // exec returns only when the menu has closed, so the tip stays up beside it until then.
    s.mnuDetails->exec(at);
    tip->hide();
    gbToolTipShown = false;
    tip->lower();
    s.raise();
    return true;
}

// --- Row commands ----------------------------------------------------------------------------

void cmdAdd_Click(frmNewRate& s) {
    RunGridRoutine(QStringLiteral("NEWRATE.FRM:cmdAdd_Click"), true, 0, [&] {
        if (gbConvertDispCur) return 0;
        // Each flag is set once its step has been taken, so an error between two steps undoes only
        // what was begun. gbAddingRow is cleared on every way out.
        struct Done {
            bool deferred = false;
            bool pointer = false;
            ~Done() {
                if (deferred) GridDeferUpdate(false);
                if (pointer) QApplication::restoreOverrideCursor();
                gbAddingRow = false;
            }
        } done;
        gbAddingRow = true;
        gbGridAddMode = true;
        gbUseOSPNumbers = gbOSPStyle;
        qint16 current = -1;
        raiseOnFailure(GridGetRow(current, gGridRow));
        GridDeferUpdate(true);
        done.deferred = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        done.pointer = true;
        // Only a location can go directly under the policy, so its form opens at once. From any
        // other level frmPolicyAdd is shown.
        switch (GridLevelLetter(gGridRow.Level)) {
            case 'P': raiseOnFailure(GridShowLocationForm()); break;
            case 'L':
            case 'S':
            case 'R':
            case 'C':
                if (QWidget* dialog = LoadScreen(QStringLiteral("frmPolicyAdd"))) forms::ShowModal(dialog);
                break;
            default: RaiseGridError(kTotalNotRead);
        }
        // Still 0 when the worksheet has no location, as after a location form closed without
        // adding one. The buttons then stay as they are and Done cleans up.
        qint32 highest = 0;
        GridGetMaxNumber(QStringLiteral("L"), highest);
        if (highest == 0) return 0;
        current = -1;
        raiseOnFailure(GridGetRow(current, gGridRow));
        s.UpdateButtons(gGridRow);
        // Ended by hand before processEvents so that the new line can be painted there. Clearing
        // the flag keeps Done from ending the deferral a second time.
        GridDeferUpdate(false);
        done.deferred = false;
        QApplication::processEvents();
        return 0;
    });
}

bool mnuDelete_Click(frmNewRate& s) {
    const int col = s.m_iDeleteCol;
    const int row = s.m_iDeleteRow;
    if (col != kRateCol && col != kPremiumCol) return true;
    forms::Grid* spread = s.sprRating();
    // Amounts are cleared only on a line that names a coverage.
    if (TrimBlanks(spread->GetText(kCoverageCol, row)).isEmpty()) return true;
    // Text set from code is handed to GridChangeHandler explicitly on the next line, so the zero
    // is treated like a typed amount and not merely displayed.
    spread->SetText(col, row, col == kRateCol ? QStringLiteral("0") : QStringLiteral("0.00"));
    GridChangeHandler(row, col);
    return true;
}

namespace {

void copyThroughMenu(frmNewRate& s) {
    // Open edits are saved first, because the reload after a copy clears the grid and reads the
    // rows back from the server.
    cmdSave_Click(s);
    // The copy screen may unload itself on its way out.
    ShowModalScreen(QStringLiteral("frmCopyLocation"));
    if (gbCopyLocationDone) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const Pointer pointer;
        SetProgressBarVisible(0);
        SetProgressCaption(GetMessageText(kMsgCopyReload));
        ShowProgress();
        Form_Load_Core(s);
        CloseProgress();
    }
    // Reset whatever happened, so that leaving the next copy screen without copying does not cause
    // a reload.
    gbCopyLocationDone = false;
}

}  // namespace

void cmdCopyLoc_Click(frmNewRate& s) { copyThroughMenu(s); }

void mnuCopy_Click(frmNewRate& s) {
    if (gbConvertDispCur) return;
    RunGridRoutine(QStringLiteral("NEWRATE.FRM:mnuCopy_Click"), true, 0, [&] {
        copyThroughMenu(s);
        return 0;
    });
}

bool chkShowDeleted_Click(frmNewRate& s, bool show) {
    if (gbConvertDispCur) return true;
    raiseOnFailure(GridShowDeleted(show));
    const int line = s.sprRating()->ActiveRow();
    raiseOnFailure(GridRefresh(0));
    if (line >= 1 && line <= s.sprRating()->MaxRows()) s.sprRating()->SetActiveCell(s.sprRating()->ActiveCol(), line);
    return true;
}

void cmbIndemnityPrd_KeyPress(qint16& keyAscii, const QString& text) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    // At most two digits are let in; backspace (8) always passes, or a full box could not be
    // corrected. With "12" in the box a typed 3 is refused: it beeps and the key is set to 0.
    if ((!digit && keyAscii != 8) || (text.size() >= 2 && keyAscii != 8)) {
        QApplication::beep();
        keyAscii = 0;
    }
}

// --- Worksheet events ------------------------------------------------------------------------

bool sprRating_Change(frmNewRate& s, int col, int row) {
    if (gbConvertDispCur) return true;
    // A CBU product takes edits only where its sections carry the amounts.
    const char level = GridLevelLetter(gGridRow.Level);
    // For a CBU product a premium typed on a location fails all three tests and is not handed on,
    // while on a section it is. Section 6 also takes limits, and cancel type 011 in XS takes the
    // endorsement premium at any level.
    const bool handOn = !gbIsCBUProduct || (level == 'S' && (col == kPremiumCol || col == kEndorsePremiumCol)) ||
                        (level == 'S' && gGridRow.SectCd == 6 && col == kNewRateLimitsCol) ||
                        (TrimBlanks(gstrCancelTypeCd) == u"011" && gstrAppMode == u"XS" && col == kEndorsePremiumCol);
    if (handOn) GridChangeHandler(row, col);
    // The handler can turn Next off through the hook set at load. The display currency is then
    // closed as well, since the amounts have changed.
    if (!s.cmdOK->isEnabled()) {
        s.mnuSelCur->setEnabled(false);
        s.mnuChgCur->setEnabled(false);
    }
    // Called whatever handOn says; it picks out the limits column and the rows it accepts by
    // itself.
    sAddLiabLimit(s, col, row);
    return true;
}

bool sprRating_DblClick(frmNewRate& s, int col, int row) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Pointer pointer;
    if (row == 0) return true;
    GridDblClickHandler(row, col);
    forms::Grid* spread = s.sprRating();
    // The policy row alone: the cell is taken, not edited.
    if (giGridRowsInUse == 1) {
        spread->SetActiveCell(col, row);
        spread->setCellLocked(row, col, true);
    }
    // While a display currency is shown these buttons are put back on, whatever the handler did to
    // them.
    if (gbConvertDispCur) {
        s.cmdOK->setEnabled(true);
        EnableRateButton(QStringLiteral("cmdPremSumm"), 7, true);
        EnableRateButton(QStringLiteral("cmdCoinsurance"), 8, true);
        EnableRateButton(QStringLiteral("cmdCommission"), 2, true);
    }
    if (!s.cmdOK->isEnabled()) {
        s.mnuChgCur->setEnabled(false);
        s.mnuSelCur->setEnabled(false);
    }
    return true;
}

void sprRating_KeyPress(frmNewRate& s, qint16& keyAscii) {
    const bool passes = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '-' || keyAscii == '/' ||
                        keyAscii == '.' || keyAscii == 13 || keyAscii == 8;
    if (passes) return;
    // "1e6" would otherwise be stored as 16.
    const bool typing = keyAscii >= 32 && s.sprRating()->CancelEdit();
    keyAscii = 0;
    if (typing) forms::MsgBox(GetMessageText(kMsgNotNumeric), forms::vbInformation, gstrAppTitle);
}

// Opens the cell through the double-click routine, so keyboard and mouse follow the same rules.
// False comes back only when an opening key on an amount cell left it as static text, with no
// editor to receive the key.
bool sprRating_KeyOpensCell(frmNewRate& s, int key, const QString& text) {
    static const QString kAmountStart = QStringLiteral("0123456789-./");
    const bool opening = key == Qt::Key_F2 || (text.size() == 1 && kAmountStart.contains(text.at(0)));
    forms::Grid* spread = s.sprRating();
    const int row = spread->ActiveRow(), col = spread->ActiveCol();
    const bool amountCell = col == kNewRateLimitsCol || col == kRateCol || col == kDeductibleCol || col == kPremiumCol ||
                            col == kEndorsePremiumCol || col == kAddlPremiumCol;
    if (!opening || !amountCell || row < 1 || gbConvertDispCur ||
        spread->CellType(row, col) != forms::Grid::CellTypeStaticText)
        return true;
    sprRating_DblClick(s, col, row);
    return spread->CellType(row, col) != forms::Grid::CellTypeStaticText;
}

void sprRating_LeaveCell(frmNewRate& s, int newCol, int newRow) {
    if (gbConvertDispCur) return;
    RunGridRoutine(QStringLiteral("NEWRATE.FRM:sprRating_LeaveCell"), true, 0, [&] {
        // Stays an empty row when the focus leaves the grid and both positions are -1; the buttons
        // are then set for no row at all.
        GridRow next;
        GridEmptyRow(next);
        next.Level.clear();
        if (newCol != -1 && newRow != -1) raiseOnFailure(GridGetPhysicalRow(qint16(newRow - 1), next));
        s.UpdateButtons(next);
        GridRefreshEditedCell();
        return 0;
    });
}

void sAddLiabLimit(frmNewRate& s, int col, int row) {
    // Goes on only for the limits column of a row with no coverage code; the same column on a
    // coverage line is not stored here.
    if (col != kNewRateLimitsCol || gGridRow.CovCd != 0) return;
    forms::Grid* spread = s.sprRating();
    spread->SetActiveCell(col, row);
    const QString text = spread->GetText(col, row);
    // "1,000,000/2,000,000" has its slash at 9 and gives 1000000.00 per occurrence and 2000000.00
    // aggregate. Without a slash the whole text is the first amount and the aggregate is 0.
    const qsizetype slash = text.indexOf(u'/');
    const auto amountOf = [](const QString& part) {
        // The leading number of the part, to two decimals; none gives 0.
        static const QRegularExpression leading(QStringLiteral("^[-+]?[0-9]*(\\.[0-9]*)?"));
        QString fixed = TrimBlanks(part);
        // Thousands marks must go before the decimal mark becomes a point. Where these are "." and
        // ",", the text 1.000,50 becomes 1000.50; in the other order it would become 1.000.50 and
        // be read as 1.
        fixed.remove(ThousandsMark());
        fixed.replace(DecimalMark(), u'.');
        const QString digits = leading.match(fixed).captured(0);
        return Currency::parse(digits, u'.', QChar()).value_or(Currency()).round(2, Rounding::HalfAwayFromZero);
    };
    const Currency perOcc = amountOf(slash < 0 ? text : text.left(slash));
    const Currency aggregate = slash < 0 ? Currency() : amountOf(text.mid(slash + 1));
    const auto number = [](Currency c) { return c.toText(2, u'.', QChar(), false); };
    const auto literal = [](const QString& v) { return v.isEmpty() ? QStringLiteral("''") : QuotedText(v); };
    const QString place = QString::number(gGridRow.LocNo) + "," + QString::number(gGridRow.SectNo);
    // The cell holds only the two amounts: what the limits screen keeps besides them (basis,
    // expense costs, limit types, comments, sum insured) stays as stored, else the defaults.
    QString basis = QStringLiteral("O"), expense = QStringLiteral("1"), perOccType, perOccComment, aggType, aggComment;
    Currency sumInsured;
    QVector<QStringList> stored;
    // If the read fails or finds no row, the defaults are sent: basis O, expense 1, a sum insured
    // of 0 and the rest empty.
    if (ReadCommandRows("exec cl_chn_tliablimitw_prs " + QuotedText(gstrRefNo) + "," + QuotedText(gstrWipIterNo) + "," +
                            place + "," + QString::number(gGridRow.RiskNo),
                        &stored) &&
        !stored.isEmpty()) {
        // value() gives an empty text past the end of a short row, so missing columns fall back to
        // the defaults too. Comments are taken untrimmed, to go back exactly as they were read.
        const QStringList& row = stored.first();
        if (const QString b = TrimBlanks(row.value(0)); !b.isEmpty()) basis = b;
        perOccType = TrimBlanks(row.value(2));
        perOccComment = row.value(3);
        aggType = TrimBlanks(row.value(5));
        aggComment = row.value(6);
        if (const QString e = TrimBlanks(row.value(7)); !e.isEmpty()) expense = e;
        sumInsured = ServerAmountOf(row.value(8)).value_or(Currency());
    }
    // The values are passed by position, so their order here must stay that of the procedure.
    const QString command = "exec  CL_CHN_TLIABLIMITW_PRI  " + QuotedText(gstrRefNo) + " , " + QuotedText(gstrWipIterNo) +
                            " , " + place + "," + literal(basis) + " , " + literal(expense) + " , " + number(perOcc) +
                            " , " + literal(perOccType) + " , " + number(aggregate) + " , " + literal(aggType) + " , " +
                            QuotedText(gstrEnsureUserID) + " , " + literal(perOccComment) + " , " + literal(aggComment) +
                            " , " + QString::number(gGridRow.RiskNo) + "," + number(sumInsured);
    if (!SendCommandAccepted(command))
        forms::MsgBox(GetMessageText(kMsgLimitRefused), forms::vbExclamation, gstrAppTitle);
}

// --- Toolbar and timer ------------------------------------------------------------------------

bool tlbToolbar_Click(frmNewRate& s, int toolNumber) {
    // Handled ahead of the table because it presses no button: it saves and then opens the
    // referral screen.
    if (toolNumber == 16) {
        cmdSave_Click(s);
        if (QWidget* referral = LoadScreen(QStringLiteral("frmTrigReferral"))) forms::ShowModal(referral);
        return true;
    }
    for (const RatingToolDef& def : kRatingTools) {
        if (def.number != toolNumber || !*def.button) continue;
        // A tool does exactly what its button does, and nothing while that button is disabled, so
        // enabling is decided in one place. Entries with no button name were passed over above.
        if (auto* b = s.findChild<QPushButton*>(QString::fromLatin1(def.button)); b && b->isEnabled()) b->click();
    }
    return true;
}

QString tlbToolbar_Help(const frmNewRate& s, int toolNumber) {
    return toolNumber < 0 || toolNumber > 16 ? QString() : s.m_astrToolTip[size_t(toolNumber)];
}

void timRating_Timer(frmNewRate& s) {
    if (!s.m_bRatingInProgress) return;
    // Runs from 1 to 99 and then starts again at 1, so the bar shows that work goes on, not how
    // much is done, and does not reach 100 before the rating ends.
    s.m_iRatingTick = s.m_iRatingTick >= 99 ? 1 : s.m_iRatingTick + 1;
    SetProgressPercent(qint16(s.m_iRatingTick));
}

bool Form_KeyDown_Core(frmNewRate& s, int keyCode) {
    constexpr int kKeyF4 = 115;
    if (gbConvertDispCur || gstrVireoMode != u"C" || keyCode != kKeyF4) return true;
    qint16 active = -1;
    GridRow row;
    if (const qint16 rc = GridGetRow(active, row); rc != 0) RaiseGridError(rc);
    // A choice that was not completed keeps the screen open, so another row can be tried.
    if (!VireoCovSelFinish(row)) return true;
    VireoModeFinish(QStringLiteral("O"));
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

}  // namespace koru::NewRate_cr
