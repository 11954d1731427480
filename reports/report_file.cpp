/*
 * Takes a report from its chosen name to the viewer. OpenChosenReport finds the screen for the
 * name, stores title, path and id in globals and opens the screen; that screen then turns its
 * input into SQL literals with the helpers here and calls RunReportToViewer. The globals hold one
 * report at a time and must be set before the screen loads. The checking helpers hand back a
 * message number and leave the box to the caller, whereas the functions that open or run a report
 * show their own.
 */
#include "reports/report_file.h"

#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/textutil.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/reports/report_control.h"
#include "platform/winapi/profile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QScreen>

namespace koru {

namespace {

constexpr qint32 kMsgCheckIni = 3901;
constexpr qint32 kMsgInvalidSelection = 3903;
constexpr qint32 kMsgReportNotRun = 3904;
constexpr qint32 kMsgInvalidDate = 46;
constexpr qint32 kMsgInvalidNumber = 3905;
constexpr qint32 kMsgPeriodReversed = 3906;

}  // namespace

// Trimming makes a key that holds nothing but blanks count as missing.
QString ReportIniValue(const QString& section, const QString& key) {
    return CutAtNul(winapi::GetPrivateProfileString(section, key, QString(), gstrIniFilename, 100)).trimmed();
}

void LoadReportScreen(QWidget& screen, const QString& caption) {
    TranslateFormLabels(&screen, gstrRefGroupCd, gstrLanguageID, giDBConn);
    SetTransactionTitle(&screen, caption, caption);
    WriteTraceLine(screen.windowTitle());
    CenterForm(&screen);
    forms::setMousePointer(forms::vbDefault);
}

// The title is replaced before the folder is looked up, so after a False gvReportTitle is the new
// one while gvReportPath is still the earlier one.
bool SetReportFileName(const QString& fileName, const QString& title) {
    gvReportTitle = title;
    if (gstrDatabase.contains(QChar(0))) gstrDatabase = CutAtNul(gstrDatabase).trimmed();
    QString folder = ReportIniValue(QStringLiteral("CL"), QStringLiteral("ReportDirectory"));
    if (folder.isEmpty()) {
        QApplication::beep();
        forms::MsgBox(GetMessageText(kMsgCheckIni));
        return false;
    }
    // With the program in C:/koru, a folder of rpt/ becomes C:/koru/rpt/, then loses its last
    // separator below, and confirm.xml ends up as C:/koru/rpt/confirm.xml. A folder of one
    // character is never shortened, which keeps a bare root.
    if (QDir::isRelativePath(folder)) folder = QDir(QCoreApplication::applicationDirPath()).filePath(folder);
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\'))) folder.chop(1);
    gvReportPath = folder + u'/' + fileName.trimmed();
    return true;
}

QString ReportScreenFor(const QString& chosenName) {
    const QString name = chosenName.trimmed();
    if (name.isEmpty() || name == QLatin1String(kReportOptionsLine)) return {};
    if (name == u"Producer Portfolio Report") return QStringLiteral("frmPFolio");
    if (name == u"Print Renewal Reminder Letters") return QStringLiteral("frmRenewalLetters");
    if (name == QLatin1String(kReprintConfirmation)) return QStringLiteral("frmConfirm");
    if (name == QLatin1String(kRetroactiveReinsurance)) return QStringLiteral("frmReport");
    // Any other name gets the general criteria screen, so a new report that needs no screen of its
    // own needs no line here.
    return QStringLiteral("frmCriteria");
}

QString OptionReportFile(const QString& chosenName) {
    if (chosenName == QLatin1String(kReprintConfirmation)) return QStringLiteral("confirm.xml");
    if (chosenName == QLatin1String(kRetroactiveReinsurance)) return QStringLiteral("retro_ri.xml");
    return {};
}

bool OpenChosenReport(const QString& name, const QString& file, const QString& id) {
    const QString screen = ReportScreenFor(name);
    if (screen.isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgInvalidSelection), forms::vbCritical);
        return false;
    }
    // Path, title and id are stored before the screen opens because the screens read them while
    // loading and when OK is pressed.
    if (!SetReportFileName(file, name.trimmed())) return false;
    gstrReportID = id.trimmed();
    ShowModalScreen(screen);
    return true;
}

std::optional<QDate> TypedDate(const QString& value) {
    if (value.trimmed().isEmpty()) return std::nullopt;
    const auto parsed = ParseDateText(value.trimmed());
    if (!parsed) return std::nullopt;
    // A time typed with the date is dropped.
    return parsed->date();
}

// 5 March 2024 gives '2024-03-05' with its quotes. An invalid QDate would give an empty pair of
// quotes, so callers pass a date that has been parsed.
QString DateLiteral(const QDate& date) { return u'\'' + date.toString(QStringLiteral("yyyy-MM-dd")) + u'\''; }

// On success the message is left untouched, and on failure the literal is. A blank text is
// accepted as an empty quoted string, but a blank date is refused.
bool CriterionLiteral(reports::FieldKind kind, const QString& value, QString* literal, qint32* message) {
    switch (kind) {
    case reports::FieldKind::Text: *literal = QuotedText(value.trimmed()); return true;
    case reports::FieldKind::Date: {
        const auto date = TypedDate(value);
        if (!date) {
            *message = kMsgInvalidDate;
            return false;
        }
        *literal = DateLiteral(*date);
        return true;
    }
    case reports::FieldKind::Number:
    case reports::FieldKind::Money: {
        const auto amount = Currency::parse(value.trimmed());
        if (!amount) {
            *message = kMsgInvalidNumber;
            return false;
        }
        *literal = amount->toShortText();
        return true;
    }
    }
    // Reached by a kind outside the four above; the message then keeps the caller's value.
    return false;
}

bool CheckPeriod(const QString& from, const QString& to, qint32* message) {
    const auto start = TypedDate(from), end = TypedDate(to);
    if (!start || !end) {
        *message = kMsgInvalidDate;
        return false;
    }
    // Equal dates pass, so a period of one day is allowed.
    if (*start > *end) {
        *message = kMsgPeriodReversed;
        return false;
    }
    return true;
}

bool RunReportToViewer(const QString& path, const QString& title, const QStringList& literals,
                       const QString& selectionFormula) {
    // The pointer goes back to normal first, since the box waits for the user and would otherwise
    // stand under an hourglass.
    const auto fail = [](const QString& why) {
        forms::setMousePointer(forms::vbDefault);
        forms::MsgBox(GetMessageText(kMsgReportNotRun) + u' ' + why, forms::vbExclamation);
        return false;
    };
    reports::ReportDefinition definition;
    QString why;
    // The definition is loaded before the query because it names the procedure to run.
    if (!reports::LoadReportDefinition(path, &definition, &why)) return fail(why);
    forms::setMousePointer(forms::vbHourglass);
    QVector<QStringList> rows;
    QString call = QStringLiteral("exec ") + definition.procedure;
    // Literals are passed by position: a procedure p with 'A' and 5 becomes exec p 'A', 5, and
    // without literals just exec p.
    if (!literals.isEmpty()) call += u' ' + literals.join(QStringLiteral(", "));
    // A refusal has been shown by the server's message already.
    if (!ReadCommandRows(call, &rows)) {
        forms::setMousePointer(forms::vbDefault);
        return false;
    }
    reports::ReportControl control;
    // The engine reads the database of the session; the login's password is never handed on.
    control.setConnect(QStringLiteral("DSN=") + ReportIniValue(QStringLiteral("COMMON"), QStringLiteral("DataSourceName")) +
                       QStringLiteral(";UID=") + gstrLoginID + QStringLiteral(";DSQ=") + gstrDatabase);
    control.SelectionFormula = selectionFormula;
    control.ReportFileName = path;
    control.Destination = reports::ReportControl::ToWindow;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // A screen 1920 wide gives 1920 * 15 - 150 = 28650. Without a primary screen the control
        // keeps its own size.
        control.WindowWidth = screen->geometry().width() * 15 - 150;
        control.WindowHeight = screen->geometry().height() * 15 - 150;
    }
    control.WindowTitle = title;
    control.setRows(rows);
    // The action starts the run, so everything the control needs, rows included, has been set
    // before it.
    if (!control.setAction(1)) return fail(control.lastError());
    forms::setMousePointer(forms::vbDefault);
    return true;
}

}  // namespace koru
