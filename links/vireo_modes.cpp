/*
 * Lets Vireo start this program for a task and get the answer back through elements of a shared
 * memory segment. The start reads a mode letter, copies the policy key into the global policy
 * fields and opens the enquiry or the general information. The finish routines write the chosen
 * policy or coverage back, after which VireoModeFinish sets the result and signals Vireo to take
 * over. All element access uses the global segment id, which is valid only after the segment table
 * has been loaded.
 */
#include "links/vireo_modes.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/vireo_link.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/open_screen.h"
#include "platform/forms/msgbox.h"
#include "platform/winapi/profile.h"
#include "shell/startup_steps.h"
#include "shell/transaction.h"
#include "worksheet/gridrow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

namespace koru::links {

namespace {

constexpr qint32 kMsgWriteFailed = 1651;
constexpr qint32 kMsgReadFailed = 1652;
constexpr qint32 kMsgNotCoverage = 1653;
constexpr qint32 kMsgOtherLocation = 1654;
constexpr qint32 kMsgRowLocation = 1655;
constexpr qint32 kMsgPresetLocation = 1656;
constexpr qint32 kMsgOtherSection = 1657;
constexpr qint32 kMsgRowSection = 1658;
constexpr qint32 kMsgPresetSection = 1659;
constexpr qint32 kMsgNoClaimsTitle = 1660;
constexpr qint32 kMsgNoPolicyNo = 1661;
constexpr qint32 kMsgNoEndorsement = 1663;
constexpr qint32 kMsgNoWipOfPolicy = 2664;

// Longest wait for the segment in milliseconds, kept for the whole run and put back to 2000 by
// resetVireoLink.
int& accessWait() {
    static int ms = 2000;
    return ms;
}

// Set only after a successful load, so later starts skip the load and a failed one is tried again.
bool& tableLoaded() {
    static bool loaded = false;
    return loaded;
}

// A name as the library takes it: the name, a NUL, blanks to 33 characters.
QString libraryName(const QString& name) {
    // "VRTXMENU" has 8 characters, so with the NUL and 24 blanks it makes 33. The last argument
    // cuts longer text, so a name keeps its NUL only up to 32 characters.
    return (name + QChar(u'\0')).leftJustified(33, u' ', true);
}

// Asks for the segment until it is granted or the wait is over; true when granted.
bool takeAccess(gateways::KVBSegmentId& id) {
    gateways::SharedSegmentLibrary& kvb = gateways::SharedSegment();
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // The request comes before the time check, so even a wait of 0 makes one attempt. The loop
        // blocks the calling thread, sleeping a millisecond between attempts.
        if (kvb.KVBSegmentAccess(id) != -1) return true;
        if (waited.elapsed() >= accessWait()) return false;
        QThread::msleep(1);
    }
}

// Stays silent on failure and leaves the text as it was; the caller shows the message, unlike with
// writeElement.
bool readElement(qint16 element, QString& text) {
    return VireoGetDataKVB(gKVBSegmentId, element, 0, text);
}

// Shows the error itself, so callers only pass the false on and must not report it again.
bool writeElement(qint16 element, const QString& text) {
    if (VireoSetDataKVB(gKVBSegmentId, element, 0, text)) return true;
    ShowVireoError(GetMessageText(kMsgWriteFailed));
    return false;
}

// Reads elements in order into their places, stopping at the first failure with 1652.
bool readAll(std::initializer_list<std::pair<qint16, QString*>> elements) {
    // Elements read before a failure keep their new values, so after false the targets may be
    // partly replaced.
    for (const auto& [element, into] : elements) {
        if (readElement(element, *into)) continue;
        ShowVireoError(GetMessageText(kMsgReadFailed));
        return false;
    }
    return true;
}

// The key of a policy Vireo named, read into the policy in work: office, number, certificate and
// renewal certificate.
bool readPolicyKey(QString& certificate) {
    if (!readAll({{vireo::kOffice, &gstrPolicyIssOffCd},
                  {vireo::kPolicy, &gstrPolicyNo},
                  {vireo::kCertificate, &certificate},
                  {vireo::kRenewal, &gstrRenewalCertNo}}))
        return false;
    // The elements can come padded with blanks; the policy number is held to 10 characters and the
    // renewal certificate to 6.
    gstrPolicyIssOffCd = gstrPolicyIssOffCd.trimmed();
    gstrPolicyNo = gstrPolicyNo.trimmed().left(10);
    gstrRenewalCertNo = gstrRenewalCertNo.trimmed().left(6);
    glCertNo = ValInt32(certificate);
    return true;
}

// The WIP the policy's issue was bound from, which the general information reads in enquiry.
bool findWipOfPolicy() {
    QVector<QStringList> rows;
    bool found = false;
    // The endorsement number is part of the key, so glEndorNo must be set before this is called.
    if (ReadCommandRows("exec CL_CHN_WIP_OF_POLICY_PRS " + SQL_FormatValue(gstrPolicyIssOffCd, 1) + ", " +
                            SQL_FormatValue(gstrPolicyNo, 1) + ", " + QString::number(glCertNo) + ", " +
                            SQL_FormatValue(gstrRenewalCertNo, 1) + ", " + QString::number(glEndorNo),
                        &rows))
        for (const QStringList& row : rows) {
            // Rows without a reference are skipped, and of several usable rows the last one
            // stands. With none, the reference and iteration in work are left unchanged.
            if (row.value(0).trimmed().isEmpty()) continue;
            gstrRefNo = row.value(0).trimmed();
            gstrWipIterNo = row.value(1).trimmed();
            found = true;
        }
    if (!found) ShowVireoError(GetMessageText(kMsgNoWipOfPolicy));
    return found;
}

// The general information of the policy in work, in enquiry; shown, or only loaded when its load
// goes on to the rating worksheet.
bool openGeneralInformation(bool show) {
    if (!findWipOfPolicy()) return false;
    // The mode and the WIP found above are set before LoadScreen, since loading the screen already
    // reads them.
    gstrAppMode = QStringLiteral("QS");
    DisableMainMenu();
    gfrmGInfo.set(QStringLiteral("frmGInfoML"));
    QWidget* info = LoadScreen(QStringLiteral("frmGInfoML"));
    if (!info) return false;
    if (show) info->show();
    return true;
}

}  // namespace

void setVireoAccessWait(int milliseconds) { accessWait() = milliseconds; }

// The flag and the id are cleared together: an empty id with the flag still set would keep the
// next start from loading the table.
void resetVireoLink() {
    tableLoaded() = false;
    gKVBSegmentId = {};
    accessWait() = 2000;
}

bool VireoLoadSegmentTable(qint16 first, qint16 second) {
    gateways::SharedSegmentLibrary& kvb = gateways::SharedSegment();
    const QString file = libraryName(QStringLiteral("VRTXMENU.TBL"));
    const QString table = libraryName(QStringLiteral("VRTXMENU"));
    const QString module = libraryName(QStringLiteral("Active_Module"));
    // The calls differ in how they report: this one succeeds with 0, while the three below fail
    // with -1. Each step needs the one before, and the last fills the id that all element access
    // uses.
    if (kvb.KVBLoadSegmentTable(file) != 0) return false;
    qint16 id = kvb.KVBFindSegmentTableID(file);
    if (id == -1) return false;
    if (kvb.KVBLoadSegment(id, table, first, second) == -1) return false;
    return kvb.KVBSetId(file, table, module, gKVBSegmentId) != -1;
}

bool VireoGetDataKVB(gateways::KVBSegmentId& id, qint16 element, qint32 index, QString& text) {
    gateways::SharedSegmentLibrary& kvb = gateways::SharedSegment();
    id.setElement(element);
    bool read = false;
    if (takeAccess(id)) {
        // The library writes into a buffer already as long as the element. Text ends at the first
        // NUL, so "AB", NUL and filler give "AB"; without a NUL the padding stays and callers trim
        // it.
        QString buffer(kvb.KVBGetElementSize(id), u' ');
        if (kvb.KVBGetData(id, index, buffer) == 0) {
            const qsizetype nul = buffer.indexOf(QChar(u'\0'));
            text = nul < 0 ? buffer : buffer.left(nul);
            read = true;
        }
    }
    kvb.KVBSegmentDeaccess(id);
    return read;
}

bool VireoSetDataKVB(gateways::KVBSegmentId& id, qint16 element, qint32 index, const QString& text) {
    gateways::SharedSegmentLibrary& kvb = gateways::SharedSegment();
    id.setElement(element);
    // Nothing is written unless access was granted; blanks at both ends are removed from the text
    // first.
    const bool written = takeAccess(id) && kvb.KVBSetData(id, index, text.trimmed()) == 0;
    kvb.KVBSegmentDeaccess(id);
    return written;
}

void ShowVireoError(const QString& text) {
    forms::MsgBox(text, forms::vbExclamation | forms::vbOKOnly, QStringLiteral("Koru/Vireo Error"));
}

void VireoModeStart() {
    TraceRoutine("VireoModeStart", 0);
    const QString ini = gstrIniPath + QStringLiteral("XQ5.INI");
    const QString title = TranslateLabel(QStringLiteral("Claim Handling"));
    // The translated title serves as the default. VireoModeFinish compares the result with the
    // caption Vireo registered, so both must agree exactly once trimmed.
    gstrClaimsTitle = winapi::GetPrivateProfileString(QStringLiteral("KORU"), QStringLiteral("ClaimsTitle"), title, ini, 81);
    if (const qsizetype nul = gstrClaimsTitle.indexOf(QChar(u'\0')); nul >= 0) gstrClaimsTitle.truncate(nul);
    gstrClaimsTitle = gstrClaimsTitle.left(80).trimmed();
    // An empty title is reported but does not stop the start; it only means that no take-over is
    // signalled at the end.
    if (gstrClaimsTitle.isEmpty())
        ShowVireoError(GetMessageText(kMsgNoClaimsTitle) + "\r\n" + QDir::toNativeSeparators(ini).toLower());

    // Leaves the mode empty, so the program does not go on as if Vireo had started it.
    const auto stop = [] {
        gstrVireoMode.clear();
        TraceRoutine("VireoModeStart", 1);
    };
    if (!tableLoaded()) {
        if (!VireoLoadSegmentTable(0, 0)) {
            ShowVireoError(GetMessageText(kMsgReadFailed));
            return stop();
        }
        tableLoaded() = true;
    }
    QString mode;
    if (!readElement(vireo::kMode, mode)) {
        ShowVireoError(GetMessageText(kMsgReadFailed));
        return stop();
    }
    // Only the first character counts, in either case: "details" gives "D". It is set before the
    // branches so that the screens they open can already see it.
    gstrVireoMode = mode.left(1).toUpper();
    bool keep = false;
    if (gstrVireoMode == u"I" || gstrVireoMode == u"S") {
        DoEnquiryMode();
        keep = true;
    } else if (gstrVireoMode == u"P") {
        keep = VireoPolSearchMultStart();
    } else if (gstrVireoMode == u"D") {
        keep = VireoPolDetailsStart();
    } else if (gstrVireoMode == u"C") {
        keep = VireoCovSelStart();
    }
    // An unknown letter or a start that failed ends here with the mode cleared.
    if (!keep) gstrVireoMode.clear();
    TraceRoutine("VireoModeStart", 1);
}

bool VireoPolSearchMultStart() {
    TraceRoutine("VireoPolSearchMultStart", 0);
    bool started = false;
    if (!readElement(vireo::kPolicy, gstrPolicyNo)) {
        ShowVireoError(GetMessageText(kMsgReadFailed));
    } else if (gstrPolicyNo.trimmed().isEmpty()) {
        ShowVireoError(GetMessageText(kMsgNoPolicyNo));
    } else {
        // Trimmed and cut to 10 characters as in readPolicyKey, because the enquiry takes the
        // number from this global.
        gstrPolicyNo = gstrPolicyNo.trimmed().left(10);
        DoEnquiryMode();
        started = true;
    }
    TraceRoutine("VireoPolSearchMultStart", 1);
    return started;
}

bool VireoPolDetailsStart() {
    TraceRoutine("VireoPolDetailsStart", 0);
    QString certificate, endorsement;
    bool started = false;
    if (readPolicyKey(certificate) && readAll({{vireo::kEndorsement, &endorsement}})) {
        // Set before the general information is opened, whose search for the WIP uses it.
        glEndorNo = ValInt32(endorsement);
        started = openGeneralInformation(true);
    }
    TraceRoutine("VireoPolDetailsStart", 1);
    return started;
}

bool VireoCovSelStart() {
    TraceRoutine("VireoCovSelStart", 0);
    const auto done = [](bool started) {
        TraceRoutine("VireoCovSelStart", 1);
        return started;
    };
    QString certificate, date;
    if (!readPolicyKey(certificate) ||
        !readAll({{vireo::kDate, &date}, {vireo::kLocation, &gstrVireoLocNo}, {vireo::kSectionObject, &gstrVireoSectNo}}))
        return done(false);
    // A policy without an issue in force on the date must not open the endorsement in work
    // before; the original issue (endorsement 0) in force is an answer like any other.
    glEndorNo = 0;
    // A flag is needed because the number cannot tell the cases apart: a row with "0" sets
    // glEndorNo to 0 and counts as in force, while no row, or a blank one, also leaves 0. A failed
    // call is treated like no row.
    bool inForce = false;
    SP_Begin(QStringLiteral("cl_cr_vireo_get_effdt"));
    SP_AddParam(gstrPolicyIssOffCd);
    SP_AddParam(gstrPolicyNo);
    SP_AddParam(glCertNo);
    SP_AddParam(gstrRenewalCertNo);
    SP_AddParam(date);
    if (SP_Exec() == 1 && SP_Results() == 1)
        while (SP_NextRow() != -2)
            if (const QString n = SP_Data(1).trimmed(); !n.isEmpty()) {
                glEndorNo = ValInt32(n);
                inForce = true;
            }
    if (inForce) return done(openGeneralInformation(false));
    ShowVireoError(GetMessageText(kMsgNoEndorsement));
    // With no issue in force, the mode is cleared here and Vireo gets "X" in its mode element. The
    // result is then true although no screen was opened, because the request has been answered.
    gstrVireoMode.clear();
    if (VireoSetDataKVB(gKVBSegmentId, vireo::kMode, 0, QStringLiteral("X"))) return done(true);
    ShowVireoError(GetMessageText(kMsgReadFailed));
    return done(false);
}

bool VireoPolSearchFinish() {
    TraceRoutine("VireoPolSearchFinish", 0);
    // Writing stops at the first failure, which writeElement has already shown; elements written
    // before it stay in the segment.
    const bool written = writeElement(vireo::kOffice, gstrPolicyIssOffCd) && writeElement(vireo::kPolicy, gstrPolicyNo) &&
                         writeElement(vireo::kCertificate, QString::number(glCertNo)) &&
                         writeElement(vireo::kRenewal, gstrRenewalCertNo);
    TraceRoutine("VireoPolSearchFinish", 1);
    return written;
}

bool VireoCovSelFinish(const GridRow& row) {
    TraceRoutine("VireoCovSelFinish", 0);
    const auto done = [](bool handed) {
        TraceRoutine("VireoCovSelFinish", 1);
        return handed;
    };
    // Only a coverage row can be handed over, since the elements below need its section, risk and
    // coverage numbers together.
    if (row.Level != u"C") {
        ShowVireoError(GetMessageText(kMsgNotCoverage));
        return done(false);
    }
    const qint32 location = ValInt32(gstrVireoLocNo), section = ValInt32(gstrVireoSectNo);
    // A preset of 0 means that Vireo named no location and any row will do. With a preset of 3, a
    // row of location 2 is refused and the message gives both numbers. The section below follows
    // the same rule.
    if (location != 0 && location != row.LocNo) {
        ShowVireoError(GetMessageText(kMsgOtherLocation) + "\r\n\r\n" + GetMessageText(kMsgRowLocation) +
                       QString::number(row.LocNo) + "\r\n" + GetMessageText(kMsgPresetLocation) +
                       QString::number(location));
        return done(false);
    }
    if (section != 0 && section != row.SectNo) {
        ShowVireoError(GetMessageText(kMsgOtherSection) + "\r\n\r\n" + GetMessageText(kMsgRowSection) +
                       QString::number(row.SectNo) + "\r\n" + GetMessageText(kMsgPresetSection) +
                       QString::number(section));
        return done(false);
    }
    // Pads with zeros on the left: 7 becomes "07" at width 2 and "00007" at width 5. A longer
    // number is not cut, so 123 at width 2 stays "123".
    const auto digits = [](qint32 n, int width) { return QStringLiteral("%1").arg(n, width, 10, QChar(u'0')); };
    if (!writeElement(vireo::kLocation, QString::number(row.LocNo)) ||
        !writeElement(vireo::kSectionObject, QString::number(row.SectNo)) ||
        !writeElement(vireo::kRiskObject, QString::number(row.RiskNo)) ||
        !writeElement(vireo::kCoverageObject, digits(row.CovNo, 2)) ||
        !writeElement(vireo::kSectionCode, digits(row.SectCd, 2)) ||
        !writeElement(vireo::kRiskCode, digits(row.RiskCd, 5)) ||
        !writeElement(vireo::kCoverageCode, digits(row.CovCd, 5)) ||
        !writeElement(vireo::kEndorsement, QString::number(glEndorNo)))
        return done(false);
    SP_Begin(QStringLiteral("cl_cr_vireo_get_covginfo"));
    SP_AddParam(gstrPolicyIssOffCd);
    SP_AddParam(gstrPolicyNo);
    SP_AddParam(glCertNo);
    SP_AddParam(gstrRenewalCertNo);
    SP_AddParam(glEndorNo);
    SP_AddParam(row.SectNo);
    SP_AddParam(row.RiskNo);
    SP_AddParam(row.CovNo);
    // The coverage itself is already written by now, so a failed call or an absent result set
    // still counts as handed over; only the additional information is left out.
    if (SP_Exec() != 1 || SP_Results() != 1) return done(true);
    // Read whole first: the segment's calls go on the same connection.
    QVector<std::pair<QString, QString>> infos;
    while (SP_NextRow() != -2) infos.push_back({SP_Data(8).trimmed(), SP_Data(9).trimmed()});
    // Each row goes into the same two elements, so after several rows the last one stands.
    for (const auto& [first, second] : infos)
        if (!writeElement(vireo::kCoverageInfo1, first) || !writeElement(vireo::kCoverageInfo2, second))
            return done(false);
    return done(true);
}

void VireoModeFinish(const QString& result) {
    writeElement(vireo::kMode, result);
    // Vireo's window is known by the caption it registered; telling it to take over stands for
    // bringing it forward and sending it F5.
    QString caption;
    // The take-over is signalled only if a title is set, the caption can be read and the two
    // match; otherwise the result stays in the segment without a signal.
    if (!gstrClaimsTitle.isEmpty() && VireoGetDataKVB(gKVBSegmentId, vireo::kWindowCaption, 0, caption) &&
        caption.trimmed() == gstrClaimsTitle)
        VireoSetDataKVB(gKVBSegmentId, vireo::kTakeOver, 0, QStringLiteral("{F5}"));
    // Cleared whether or not the writes succeeded, so the program leaves the Vireo mode in any
    // case.
    gstrVireoMode.clear();
}

void installVireoLink() {
    // The connection is given as a callback that looks it up by the current giDBConn, so a change
    // of connection after installation is followed.
    gateways::SharedSegment().UseConnection([] { return gcolSqlConnections.value(QString::number(giDBConn)); });
    // The hooks let common code start and finish the Vireo modes without depending on this module;
    // they must be set before the start is run.
    VireoModeStartHook() = VireoModeStart;
    setVireoModeFinish([](const QString& result) { VireoModeFinish(result); });
    setVireoPolSearchFinish([] { return VireoPolSearchFinish(); });
    setVireoCovSelFinish([](const GridRow& row) { return links::VireoCovSelFinish(row); });
}

}  // namespace koru::links
