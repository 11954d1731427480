#include "worksheet/ratecommand.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/ospbroker.h"
#include "common/services/ratinginval.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/open_screen.h"
#include "common/ui/progress.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "platform/rating/rating.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"
#include "worksheet/griddump.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridsave.h"
#include "worksheet/gridtotals.h"
#include "worksheet/ratechecks.h"
#include "worksheet/ratingstate.h"
#include "worksheet/ratingscreen.h"
#include "worksheet/reins.h"

#include <QDateTime>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include <cmath>
#include <exception>

namespace koru {

namespace {

// A check that listed its problems in the validation list.
constexpr long kCheckListed = 2101;
constexpr long kRatingFailed = 1000;

// A step the server refused: it has said why, so the rating only stops.
struct StepRefused {};

QString text(const QString& value) { return QuotedText(value); }
QString wip() { return text(gstrRefNo); }
QString iteration() { return text(gstrWipIterNo); }
QString trimmedWip() { return text(RTrimBlanks(gstrRefNo)); }

QString translated(const char* label) {
    return TranslateLabel(QString::fromLatin1(label));
}

QString now() { return QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss")); }

void raiseIfFailed(qint16 result) {
    if (result != 0) throw RuntimeError(result, QStringLiteral("A check before the rating failed."));
}

// A step whose server answer decides whether rating goes on.
void step(const QString& command) {
    if (!SendCommandAccepted(command)) throw StepRefused{};
}

// A step of the rating's unit: a refusal (or a deadlock, which undid the unit) stops the rating.
void unitStep(const QString& command) {
    if (!RunSaveStep(command) || SqlRetStatus(giDBConn) != 0) throw StepRefused{};
}

// Column 1 of the last row a check answers with, upper-cased and trimmed; empty for none.
QString answerOf(const QString& command) {
    QVector<QStringList> rows;
    if (!ReadAcceptedCommandRows(command, &rows)) throw StepRefused{};
    return rows.isEmpty() ? QString() : rows.last().value(0).trimmed().toUpper();
}

void hideProgressBar() {
    if (QWidget* progress = forms::loadedScreen(QStringLiteral("frmProgress")))
        if (auto* bar = progress->findChild<QProgressBar*>()) bar->setVisible(false);
}

// The stock declaration of the WIP, when its product asks for one; modal before the rating.
void stockDeclaration(const char* kind, bool modal) {
    SQL_FlushResults(giDBConn);
    QVector<QStringList> rows;
    const bool due = ReadCommandRows(QStringLiteral("exec cl_chn_check_status '%1', ").arg(QLatin1String(kind)) +
                                         text(TrimBlanks(gstrRefNo)) + ", " + text(TrimBlanks(gstrWipIterNo)),
                                     &rows) &&
                     !rows.isEmpty();
    SQL_FlushResults(giDBConn);
    if (!due) return;
    QWidget* screen = LoadScreen(QStringLiteral("frmCHNstockdec"));
    if (!screen) return;
    // After the rating the lines are only stored again: the screen loads and closes unseen.
    if (modal) forms::ShowModal(screen);
    else forms::Unload(screen, forms::vbFormCode);
}

// The flat premium of an endorsement: false when the policy has nothing to endorse (1707).
bool flatPremium() {
    if (ExecuteSQLCommand("exec cl_cr_twrkgrid_flatprem_pru " + wip() + ", " + iteration()) != dbclient::SUCCEED)
        throw RuntimeError(kRatingFailed, QStringLiteral("The endorsement's flat premium was not worked out."));
    if (SqlResults(giDBConn) != dbclient::SUCCEED)
        throw RuntimeError(kRatingFailed, QStringLiteral("The endorsement's flat premium gave no answer."));
    do {
        while (SqlNextRow(giDBConn) == dbclient::REG_ROW) {
        }
    } while (SqlResults(giDBConn) == dbclient::SUCCEED);
    return SqlRetStatus(giDBConn) != 0;
}

QPushButton* nextButton() {
    RatingScreen* screen = ratingScreen();
    return screen ? screen->ratingButton(QStringLiteral("cmdOK")) : nullptr;
}

void enableNext(bool enabled) {
    if (QPushButton* next = nextButton()) next->setEnabled(enabled);
}

// What a stop leaves behind: deferred updating off when the save has not done it, the worksheet
// redrawn, the progress window closed and the pointer back.
struct RunState {
    bool deferred = false;
    bool saved = false;

    void close() const {
        if (deferred && !saved) GridDeferUpdate(false);
        GridRefresh(0);
        CloseProgress();
        forms::setMousePointer(forms::vbDefault);
    }
};

bool rate(RunState& run) {
    const QString mode = gstrAppMode.trimmed().toUpper();

    raiseIfFailed(RateCheckHangingRows());
    raiseIfFailed(RateCheckMandatoryForm());

    QString productType, locationData;
    QVector<QStringList> rows;
    if (ReadCommandRows("exec CL_CHN_GET_PRODUCT_TYPE " + text(gstrProductCd) + ", " + text(gstrRefGroupCd) + ", " +
                            LanguageIdLiteral(),
                        &rows))
        for (const QStringList& row : rows) {
            productType = row.value(0).trimmed().toUpper();
            locationData = row.value(1).trimmed().toUpper();
        }
    const bool locationForm = gstrLocDetailFormCd.trimmed().toUpper() == u"FRMLOCNGER";
    const QStringList noLocationData{"CRI", "CBU", "FIN", "CAS"};
    if (!noLocationData.contains(productType) && locationData == u"Y" && locationForm &&
        answerOf("exec cl_cr_check_location_data " + trimmedWip() + ", " + iteration() + ", '00'") == u"N") {
        forms::MsgBox(GetMessageText(2535), forms::vbCritical, gstrAppTitle);
        return false;
    }
    if (locationForm && answerOf("exec CL_CHN_CHECK_ICC_DATA " + trimmedWip() + ", " + iteration() + ", " +
                                 text(gstrMajorlineCd)) == u"N") {
        forms::MsgBox(GetMessageText(12174), forms::vbCritical, gstrAppTitle);
        return false;
    }

    forms::setMousePointer(forms::vbHourglass);
    GridDeferUpdate(true);
    run.deferred = true;
    // The liability check writes rows before the save: another user's save since the worksheet
    // was loaded stops the rating before either.
    if (mode != u"QS" && !GridVersionHolds()) return false;
    raiseIfFailed(RateCheckLiabilityExit());

    run.saved = true;
    const qint16 saved = GridSave();
    if (saved == kGridSaveRefused) {
        run.saved = false;  // the refused save left deferred updating on
        return false;
    }
    if (saved != 0) {
        GridDump("ClickRateHandle: GridSave " + now());
        forms::MsgBox(GetMessageText(1368), forms::vbCritical, translated("Internal Error"));
        throw RuntimeError(saved, QStringLiteral("The worksheet was not saved."));
    }

    rows.clear();
    if (ReadCommandRows("exec cl_cr_check_mmclass_dates " + text(gstrProductCd) + ", " + wip() + ", " + iteration() +
                            ", " + text(gstrRefGroupCd),
                        &rows) &&
        !rows.isEmpty()) {
        const QStringList& r = rows.first();
        forms::MsgBox(QStringList{r.value(0), r.value(1), r.value(2)}.join(u'/') + "  " + GetMessageText(1749));
        enableNext(false);
        return false;
    }

    stockDeclaration("6", true);
    if (mode.startsWith(u'N') || mode.startsWith(u'R'))
        step("exec cl_chl_property_data_prepare " + wip() + ", " + iteration() + ", " + text(gstrRefGroupCd) + ", " +
             text(gstrEnsureUserID));
    step("exec cl_cr_adjfact_SEC07_pru " + wip() + ", " + iteration());

    if (gstrCountryCd.trimmed() == u"088" || gstrCountryCd.trimmed() == u"132") {
        MsgListShow();
        LoadUnderwritingStatus();
    }

    ShowProgress();
    hideProgressBar();
    if (gbOSPStyle) {
        SetProgressCaption(GetMessageText(1834));
        bool noConflicts = false;
        if (!CheckOSPConflicts(noConflicts, QStringLiteral("BEFORERATE"))) {
            CloseProgress();
            InvalidateRatingResults();
            return false;
        }
    }

    SetProgressCaption(GetMessageText(1667));
    if (!CreateXQ5Filter()) throw RuntimeError(kRatingFailed, QStringLiteral("The platform filter object is missing."));
    // What the server writes for the rating, up to the commission, is one unit: a step that stops
    // leaves the WIP as the save left it. The rating routine runs in it on this session.
    SaveTransaction unit;
    if (!unit.begun()) throw StepRefused{};
    // The rated results are this session's save of the worksheet: another user's save from before
    // them is refused. A rating that stops leaves the version as it was.
    std::optional<QString> claimed;
    if (mode != u"QS" && !(claimed = GridClaimVersion())) throw StepRefused{};
    const QString rateArgs = wip() + ", " + iteration() + ", " + text(gstrAppMode) + ", " + text(productType);
    unitStep("exec CL_CHN_UPD_TWRKGRID_B4_RATE " + rateArgs);
    if (!RunRateLibrary(gstrKoruServer, gstrDatabase, FixedWidth(gstrRefNo, 10), qint16(std::lround(ValText(gstrWipIterNo))),
                        gstrPolicyIssOffCd, gstrAppMode, QStringLiteral("N")))
        throw RuntimeError(kRatingFailed, QStringLiteral("The rating routine did not rate the policy."));
    unitStep("exec CL_CHN_UPD_TWRKGRID_AFTER_RATE " + rateArgs);
    // A reinstatement's charge is the server's too: the summary shows it as soon as it is rated.
    if (mode == u"ES" || mode == u"IS") unitStep("exec CL_CHN_UPD_TWRKGRID_ENDORSE_SR " + wip() + ", " + iteration());
    // Whatever its type, a cancellation's return is the server's, by the type it records.
    if (mode == u"XS") unitStep("exec CL_CHN_UPD_TWRKGRID_CANCEL_ARP " + wip() + ", " + iteration() + ", 0, 'Y'");

    if (gstrMajorlineCd.trimmed() == u"06" && (mode == u"NS" || mode == u"RS" || mode == u"ES")) {
        SetProgressCaption(QStringLiteral("Calculating key location"));
        // The server says why a key location could not be found; rating stops there.
        unitStep("exec dbo.cl_chl_ValidKeyLoc " + trimmedWip() + ", " + iteration());
    }

    if (mode == u"ES") {
        if (!gbExtendPolPeriod) {
            if (!flatPremium()) {
                CloseProgress();
                forms::MsgBox(GetMessageText(1707));
                return false;
            }
        } else {
            const QString extended = answerOf(
                "exec cl_cr_extend_period " + text(TrimBlanks(gstrPolicyNo)) + ", " + text(gstrPolicyIssOffCd) + ", " +
                trimmedWip() + ", " + iteration() + ", " + text(gstrProductCd) + ", " + text(gstrRefGroupCd) + ", " +
                text(gvProdEffDt) + ", " + (gGridRow.EndorsePremiumZeroed ? "-1" : "0"));
            if (extended != u"1") forms::MsgBox(GetMessageText(1160));
        }
    }

    // Each check has shown its own box when it failed: the rating stops there, Next >> stays off.
    SetProgressCaption(GetMessageText(1059));
    if (RateCalcCommission() != 0) return false;
    if (!unit.commit()) return false;
    if (claimed) gstrWorksheetRowVersion = *claimed;
    SetProgressCaption(GetMessageText(1060));
    if (mode != u"QS" && RateCheckMinPremium() != 0) return false;
    SetProgressCaption(GetMessageText(1049));
    if (RateCheckLimits() != 0) return false;

    if (const qint16 read = GridUpdateRates(); read != 0) {
        GridDump("ClickRateHandle: GridUpdateRates " + now());
        forms::MsgBox(GetMessageText(1369), forms::vbCritical, translated("Internal Error"));
        throw RuntimeError(read, QStringLiteral("The rated values were not read back."));
    }
    if (const qint16 totals = GridUpdateTotals(); totals != 0)
        throw RuntimeError(totals, QStringLiteral("The worksheet was not totalled."));
    if (gstrEndtStyleCd.trimmed() == u"S") forms::MsgBox(GetMessageText(1762), forms::vbInformation, translated("Rating"));

    enableNext(true);
    SetProgressCaption(GetMessageText(1061));
    qint16 reinsurance = kReinsAfterRating;
    if (!ReinsMain(reinsurance)) {
        enableNext(false);
        CloseProgress();
        forms::MsgBox(GetMessageText(1896), forms::vbCritical, translated("Reinsurance"));
        return false;
    }
    EnableRateButton(QStringLiteral("cmdEndorse"), 5, true);
    EnableRateButton(QStringLiteral("cmdCommission"), 2, true);
    // The inflation guard follows the rating buttons, except in a cancellation.
    EnableRateButton(QStringLiteral("cmdInflation"), 1, gstrAppMode.trimmed().toUpper() != u"XS");
    EnableRateButton(QStringLiteral("cmdCoinsurance"), 8, true);
    EnableRateButton(QStringLiteral("cmdPremSumm"), 7, true);
    SetQuoteMenuState();
    GridDeferUpdate(false);
    run.deferred = false;
    step("exec CL_CHN_CHK_EXPOSURE_DETAILS " + wip() + ", " + iteration());
    stockDeclaration("5", false);
    return true;
}

}  // namespace

bool RunRateLibrary(const QString& server, const QString& database, const QString& wipNo, qint16 iteration,
                    const QString& office, const QString& transType, const QString& flag) {
    const auto letter = [](const QString& t) { return quint8(t.isEmpty() ? 0 : t.at(0).toLatin1()); };
    return rating::Rate(server.trimmed().toLatin1(), database.toLatin1(), wipNo.toLatin1(), iteration,
                        office.toLatin1(), letter(transType), letter(flag)) == 0;
}

bool ClickRateHandle() {
    RunState run;
    try {
        if (!rate(run)) {
            run.close();
            return false;
        }
    } catch (const StepRefused&) {
        run.close();
        return false;
    } catch (const RuntimeError& e) {
        // Closed first: the progress window stays on top and would hide the box.
        run.close();
        if (e.number() == kCheckListed) enableNext(false);
        else ReportInternalError(QStringLiteral("frmNewRate:cmdRate_Click"), qint16(e.number()), e.description());
        return false;
    } catch (const std::exception& e) {
        run.close();
        ReportInternalError(QStringLiteral("frmNewRate:cmdRate_Click"), qint16(kRatingFailed), QString::fromUtf8(e.what()));
        return false;
    }

    GridRefresh(0);
    if (!gbOSPStyle) {
        CloseProgress();
        forms::setMousePointer(forms::vbDefault);
    }
    const QString mode = gstrAppMode.trimmed().toUpper();
    if (mode == u"ES" && gbProducerChangeEndt) {
        QVector<QStringList> rows;
        QString answer;
        if (ReadCommandRows("exec CL_CHN_FINANCIAL_ENDT_CHK " + wip() + ", " + iteration(), &rows))
            for (const QStringList& row : rows) answer = row.value(0).trimmed().toUpper();
        if (answer == u"N") {
            enableNext(false);
            forms::MsgBox(GetMessageText(12183), forms::vbCritical, gstrAppTitle);
            return false;
        }
    }
    return true;
}

}  // namespace koru
