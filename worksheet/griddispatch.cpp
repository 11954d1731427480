/*
 * Opens the detail screen that belongs to a location, section, risk or coverage row. For a
 * location the screen code comes from gstrLocDetailFormCd; for the others a stored procedure is
 * asked with the codes in gGridRow, which must hold the row before the call. Sections, risks and
 * coverages find their form in fixed tables, locations in a chain of tests, and the form is shown
 * modally. The four show routines run through runDispatch, which traces them and turns trapped
 * errors into a box and a number.
 */
#include "worksheet/griddispatch.h"

#include "worksheet/gridadd.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/ui/open_screen.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QVector>

#include <array>
#include <exception>
#include <utility>

namespace koru {

namespace {

constexpr qint32 kMsgGroupRiskRefused = 1536;

// The code is matched with the procedure's answer and form is the name given to LoadScreen.
// checkSumInsured puts a validation before the screen, and kind reaches the screen through
// gstrEnergyFormKind.
struct SectionScreen {
    const char* code;
    const char* form;
    bool checkSumInsured;
    const char* kind;
};

// Several codes may share one form, and kind can then tell them apart: FRMCHNEPCAR and FRMCHNEPEAR
// both open frmCHNEnergyARDtl, with CAR and EAR. A code must stand here once, since the first
// match wins.
constexpr SectionScreen kSectionScreens[] = {
    {"FRMPROPTHA", "frmPropertyDetailTH", false, ""},
    {"FRMLIABDETL", "frmLiabDetail", false, ""},
    {"FRMNFAUTO", "frmNfAuto", false, ""},
    {"FRMAUTODET", "frmAutoGrid", false, ""},
    {"FRMRSKDET8", "frmPropDamageBusiInterDetail", false, ""},
    {"FRMPROPGEP", "frmPropertyDetailPVN", false, ""},
    {"FRMPROPGEB", "frmPropertyDetailPVN", false, ""},
    {"FRMPROPGER", "frmPropertyDetailPVN", true, ""},
    {"SABTTERRDTL", "frmPropertySabotageTerrorismDetail", false, ""},
    {"FRMSPLSERV", "frmSpecialSvcsDetails", false, ""},
    {"KIDRANSDETL", "frmKidNapRansomDetails", false, ""},
    {"MLPDTMPDETL", "frmMaliciousProductTamperingDetail", false, ""},
    {"FRMDOMLIABL", "frmUa1", false, ""},
    {"FRMMARLIAB", "frmMar_Liab", false, ""},
    {"FRMCRIME", "frmCrimeFidelityDetail", false, ""},
    {"FRMMARCARG", "frmMar_carg_certif", false, ""},
    {"FRMMARZUBM", "frmMar_carg_certif_chl", false, ""},
    {"FRMAVIATION", "frmAviationSchedule", false, ""},
    {"FRMPRZINDM", "frmPrzIndm", false, ""},
    {"FRMEVNTDET", "frmEvntDet", false, ""},
    {"FRMEILSURV", "frmEILSurv", false, ""},
    {"FRMCHNEPCAR", "frmCHNEnergyARDtl", true, "CAR"},
    {"FRMCHNEPEAR", "frmCHNEnergyARDtl", true, "EAR"},
    {"FRMCHNEPMB", "frmCHNEnergyMBDtl", true, "MB"},
    {"FRMCHNEPCHM", "frmCHNEnergyChemDtl", true, "CHM"},
    {"FRMCHNEPUTL", "frmCHNEnergyUtilDtl", true, "UTL"},
    {"FRMCHNEPEEI", "frmCHNEnergyEEIDtl", true, "EEI"},
    {"FRMCHNEPPIT", "frmPropertyDetailPVN", true, "PIT"},
    {"FRMCHNCBU", "frmCHNCBUDetails", false, ""},
    {"FRMCHNCPEL", "frmCHNEmployeeLiab", false, ""},
    {"FRMCHNCPPL", "frmCHNPublicLiab", false, ""},
    {"FRMCHNCPCGL", "frmCHNGenLiab", false, ""},
    {"FRMCHNCPTL", "frmCHNPublicLiab", false, ""},
    {"FRMCHNCPEC", "frmCHNExcessCasLiab", false, ""},
    {"FRMCHNSPCLP", "frmCHNSpecialtyProd", false, ""},
};

// FRMLIABDETL and FRMAUTODET stand in the section table as well, with the same forms, so renaming
// one of those forms means changing both tables.
constexpr std::pair<const char*, const char*> kRiskScreens[] = {
    {"FRMINFLT", "frmFloatRiskDetail"},     {"FRMRSKDET5", "frmRiskSched3"}, {"FRMMCLIAB", "frmMoneyLiabGuardDetail"},
    {"FRMRSKDET1", "frmRiskSched1"},        {"FRMLIABDETL", "frmLiabDetail"}, {"FRMBI", "frmBI"},
    {"FRMMARCOMM", "frmMarComm"},           {"FRMAUTODET", "frmAutoGrid"},
};

constexpr std::pair<const char*, const char*> kCoverageScreens[] = {
    {"FRMEXTCVRG", "frmExtCvrg"},
    {"LIABCOV", "frmliabcov"},
    {"MARTAXCD", "frmmarcv"},
};

// The pointer leads into the constant table and stays valid for the whole run. A code not listed,
// the empty one included, gives null.
const SectionScreen* sectionScreen(const QString& code) {
    for (const SectionScreen& s : kSectionScreens)
        if (code == QLatin1String(s.code)) return &s;
    return nullptr;
}

// N is deduced from the table, so tables of different lengths share this lookup. An unlisted code
// gives an empty string, which the show routines take as no screen to open.
template <size_t N>
QString formOf(const std::pair<const char*, const char*> (&table)[N], const QString& code) {
    for (const auto& [c, form] : table)
        if (code == QLatin1String(c)) return QString::fromLatin1(form);
    return QString();
}

// A product code of 0601 gives 06; one shorter than two characters comes back whole.
QString productLine() { return gstrProductCd.trimmed().left(2); }

QString padded(qint32 code, int width) { return SQL_FormatValue(QString::number(code).rightJustified(width, '0'), 1); }

// The screen code the procedure names: trimmed column 1 of the last row; empty when no row came.
QString screenCode(const QString& command) {
    QVector<QStringList> rows;
    // A failed read raises, so it cannot pass for an answer without rows, which gives an empty
    // code and therefore no screen.
    if (!ReadCommandRows(command, &rows)) RaiseGridError(kGridFailed);
    return rows.isEmpty() ? QString() : rows.last().value(0).trimmed();
}

// Shows a screen modally; one that is not built yet gives its box instead.
void showModal(const QString& formName) {
    if (QWidget* screen = LoadScreen(formName)) forms::ShowModal(screen);
}

// Runs a dispatch routine; trapped, an error is boxed and its number is the result.
template <class Body>
qint16 runDispatch(const QString& routine, bool alwaysTrapped, Body&& body) {
    TraceRoutine(routine, 0);
    qint16 result = kGridOk;
    // An error goes untrapped when the routine allows it and error handling is off; it then leaves
    // from here and the closing trace is not written.
    if (!alwaysTrapped && !ErrorHandlingEnabled()) {
        result = body();
    } else {
        try {
            result = body();
        } catch (const RuntimeError& e) {
            ReportInternalError(routine, qint16(e.number()), e.description());
            result = qint16(e.number());
        } catch (const std::exception& e) {
            ReportInternalError(routine, kGridFailed, QString::fromUtf8(e.what()));
            result = kGridFailed;
        }
    }
    TraceRoutine(routine, 1);
    return result;
}

// The general information screen's "loaded from a policy in work" state.
bool generalInfoLoaded() {
    // A screen that is not loaded, or that has no such property, counts as false.
    QWidget* ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML"));
    return ginfo && ginfo->property("blnginfo").toBool();
}

// The rating screen's five buttons that a section screen may switch, as they stood before it.
struct RateButtons {
    static constexpr std::array<std::pair<const char*, int>, 4> kResultButtons{
        {{"cmdPremSumm", 7}, {"cmdReins", 6}, {"cmdCommission", 2}, {"cmdCoinsurance", 8}}};

    // Has to run before the section screen opens. Without a rating screen the pointer stays null
    // and restore does nothing; a button that is not found is remembered as disabled.
    void remember() {
        screen = forms::loadedScreen(QStringLiteral("frmNewRate"));
        if (!screen) return;
        for (size_t i = 0; i < kResultButtons.size(); ++i) enabled[i] = isEnabled(kResultButtons[i].first);
        okEnabled = isEnabled("cmdOK");
    }
    void restore() const {
        // The QPointer also turns null when the rating screen was destroyed in the meantime, so no
        // dead widget is touched.
        if (!screen) return;
        for (size_t i = 0; i < kResultButtons.size(); ++i)
            EnableRateButton(QString::fromLatin1(kResultButtons[i].first), kResultButtons[i].second, enabled[i]);
        // The remembered state of cmdOK decides the menu too. The button itself is set last, so
        // that state stands whatever the menu calls did to it.
        if (okEnabled) SetQuoteMenuState();
        else DisableIssueQuoteMenu();
        if (auto* ok = screen->findChild<QWidget*>(QStringLiteral("cmdOK"))) ok->setEnabled(okEnabled);
    }
    bool isEnabled(const char* name) const {
        auto* w = screen->findChild<QWidget*>(QString::fromLatin1(name));
        return w && w->isEnabled();
    }

    QPointer<QWidget> screen;
    std::array<bool, 4> enabled{};
    bool okEnabled = false;
};

bool validationListHoldsLines() {
    auto* valid = qobject_cast<frmValid*>(forms::loadedScreen(QStringLiteral("frmValid")));
    return valid && valid->lstValid->count() > 0;
}

}  // namespace

GridDispatchHooks& GridDispatchNeighbours() {
    // Built once, at the first call, with the plan routine already in place. checkEnergySectionTSI
    // is not set here, so its caller tests it before use.
    static GridDispatchHooks hooks = [] {
        GridDispatchHooks h;
        h.populateAHPlans = PopulateAHPlans;
        return h;
    }();
    return hooks;
}

QString GridSectionFormName(const QString& code) {
    const SectionScreen* s = sectionScreen(code);
    return s ? QString::fromLatin1(s->form) : QString();
}

QString GridRiskFormName(const QString& code) { return formOf(kRiskScreens, code); }

QString GridCoverageFormName(const QString& code) { return formOf(kCoverageScreens, code); }

qint16 GridShowLocationForm() {
    return runDispatch(QStringLiteral("GridShowLocationForm"), false, []() -> qint16 {
        // The show routines each clear this flag first. When the guard screen ends in an error,
        // the reset after it in GridShowRiskForm is skipped, and this keeps the flag from reaching
        // another screen.
        gbMoneyGuardLiab = false;
        const QString code = gstrLocDetailFormCd.trimmed();
        if (code == "HKHM6LOCFRM") {
            if (productLine() == "02" && gobjGridSpread) {
                // The row and column are moved to the active cell so that Text reads that cell.
                // The plans are filled in when it is blank; otherwise nothing opens and the answer
                // is still kGridOk.
                gobjGridSpread->setRow(gobjGridSpread->ActiveRow());
                gobjGridSpread->setCol(gobjGridSpread->ActiveCol());
                if (gobjGridSpread->Text().trimmed().isEmpty() && GridDispatchNeighbours().populateAHPlans)
                    GridDispatchNeighbours().populateAHPlans();
            }
            return kGridOk;
        }
        if (code == "FRMAUTONFLT") showModal(QStringLiteral("frmAddressLocationDetail"));
        else if (code == "FRMCASULOCN" || code == "FRMPROPLOCN") showModal(QStringLiteral("frmLocationSEA"));
        else if (code == "FRMAUTOFLET") showModal(QStringLiteral("frmFleetDetail"));
        else if (code == "FRMFINLOCN") {
            if (productLine() == "23" && generalInfoLoaded()) GridLoadFirstEntity();
            else showModal(QStringLiteral("frmEntity"));
        } else if (code == "FRMLOCNGER") {
            // GridAutoStoreLocation is called only when the general information is loaded. Its
            // true means the screen must still be shown, its false that the location was stored
            // unseen.
            if (!generalInfoLoaded() || GridAutoStoreLocation()) showModal(QStringLiteral("frmLocationPVN"));
        } else {
            // An unknown location code is an error, unlike a section, risk or coverage code
            // without a form, which opens nothing and answers kGridOk.
            return kGridBadLocationScreen;
        }
        return kGridOk;
    });
}

bool GridAutoStoreLocation() {
    QPointer<QWidget> screen = forms::createScreen(QStringLiteral("frmLocationPVN"));
    // Not built yet: the caller shows the screen, which gives its box.
    if (!screen) return true;
    // Events queued by the creation run before the fields are read. They may also close the
    // screen, which the QPointer then shows as null.
    QCoreApplication::processEvents();
    if (!screen) return true;
    screen->hide();
    QStringList required = {QStringLiteral("cmbCountry"), QStringLiteral("txtAddr1"), QStringLiteral("cmbCity"),
                            QStringLiteral("cmbZip"),     QStringLiteral("cmbWWOCC"), QStringLiteral("cmbSIC")};
    if (productLine() == "06") required << QStringLiteral("cmbLocalOccupancy");
    // A name found neither as a combo box nor as a line edit leaves the text empty, which hands
    // the screen to the user just as an unfilled field does. The text is not trimmed, so blanks
    // count as filled.
    for (const QString& name : required) {
        QString text;
        if (auto* combo = screen->findChild<QComboBox*>(name)) text = combo->currentText();
        else if (auto* edit = screen->findChild<QLineEdit*>(name)) text = edit->text();
        if (text.isEmpty()) return true;
    }
    // A screen that does not offer the storing interface is left to the user as well.
    auto* location = dynamic_cast<AutoStoreLocationScreen*>(screen.data());
    if (!location) return true;
    location->frmLocationPVN_Location();
    return false;
}

qint16 GridShowSectionForm() {
    // Taken before the dispatch starts, while the buttons still stand as they were; the section
    // screen may switch them.
    RateButtons buttons;
    buttons.remember();
    return runDispatch(QStringLiteral("GridShowSectionForm"), true, [&]() -> qint16 {
        gbMoneyGuardLiab = false;
        // This procedure takes the reference group before the product; the risk and coverage
        // procedures take the product first and the group after the row codes.
        const QString code =
            screenCode("exec cl_cr_get_section_form " + SQL_FormatValue(gstrRefGroupCd, 1) + "," +
                       SQL_FormatValue(gstrProductCd, 1) + "," + padded(gGridRow.SectCd, 2) + "," +
                       SQL_FormatValue(gvProdEffDt, 1));
        const SectionScreen* s = sectionScreen(code);
        // When the check leaves lines in the validation list, the list is shown in place of the
        // section screen. The return comes before gstrEnergyFormKind is set, so there is no kind
        // to clear.
        if (s && s->checkSumInsured) {
            if (GridDispatchNeighbours().checkEnergySectionTSI) GridDispatchNeighbours().checkEnergySectionTSI();
            if (validationListHoldsLines()) {
                forms::setMousePointer(forms::vbDefault);
                ShowValidationList();
                return kGridOk;
            }
        }
        if (s) {
            // Set before the modal screen opens and cleared once it has closed, so the screen can
            // read its kind, such as CAR, and a later one does not inherit it.
            gstrEnergyFormKind = QString::fromLatin1(s->kind);
            showModal(QString::fromLatin1(s->form));
        }
        gstrEnergyFormKind.clear();
        // With gbIsCBUProduct set, the button states the section screen left behind are kept.
        if (!gbIsCBUProduct) buttons.restore();
        return kGridOk;
    });
}

qint16 GridShowRiskForm() {
    return runDispatch(QStringLiteral("GridShowRiskForm"), false, []() -> qint16 {
        gbMoneyGuardLiab = false;
        // Section 2 and risk 15 are asked for as 02 and 00015.
        const QString code = screenCode("exec cl_cr_get_risk_form " + SQL_FormatValue(gstrProductCd, 1) + "," +
                                        padded(gGridRow.SectCd, 2) + "," + padded(gGridRow.RiskCd, 5) + "," +
                                        SQL_FormatValue(gstrRefGroupCd, 1) + "," + SQL_FormatValue(gvProdEffDt, 1));
        // This code has no screen: the user gets a message, and the caller sees the same kGridOk
        // as after a shown screen.
        if (code == "FRMAHGROUP") {
            forms::MsgBox(GetMessageText(kMsgGroupRiskRefused), forms::vbOKOnly);
            return kGridOk;
        }
        const QString form = GridRiskFormName(code);
        // Only the guard screen opened from here sees it; no later screen inherits it.
        gbMoneyGuardLiab = code == "FRMMCLIAB";
        if (!form.isEmpty()) showModal(form);
        gbMoneyGuardLiab = false;
        return kGridOk;
    });
}

qint16 GridShowCoverageForm() {
    return runDispatch(QStringLiteral("GridShowCoverageForm"), false, []() -> qint16 {
        gbMoneyGuardLiab = false;
        // The row in gGridRow has to carry the section and risk codes it belongs to, not just its
        // own coverage code.
        const QString code = screenCode("exec cl_cr_get_coverage_form " + SQL_FormatValue(gstrProductCd, 1) + "," +
                                        padded(gGridRow.SectCd, 2) + "," + padded(gGridRow.RiskCd, 5) + "," +
                                        padded(gGridRow.CovCd, 5) + "," + SQL_FormatValue(gstrRefGroupCd, 1) + "," +
                                        SQL_FormatValue(gvProdEffDt, 1));
        const QString form = GridCoverageFormName(code);
        if (!form.isEmpty()) showModal(form);
        return kGridOk;
    });
}

}  // namespace koru
