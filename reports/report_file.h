#pragma once
// What the report screens share: the chosen report (its id, title and file path), the report
// selection's dispatch to the screen that runs a report, and the run of a report definition with
// its procedure's rows to the desktop's PDF viewer.

#include "platform/reports/report.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace koru {

inline QString gstrReportID;   // 6 characters: the chosen report's id
inline QString gvReportTitle;  // the chosen report's name
inline QString gvReportPath;   // the full path of its definition

// A value of XQ5.INI, trimmed; empty when the key is missing.
QString ReportIniValue(const QString& section, const QString& key);

// Keeps the title and the path of the file in [CL] ReportDirectory of XQ5.INI (a relative folder
// is beside the program), joined with one separator. A missing or empty key beeps, says so and
// gives False.
bool SetReportFileName(const QString& fileName, const QString& title);

// The load of a report screen: its captions translated, its title from the caption, traced,
// centred, the normal pointer.
void LoadReportScreen(QWidget& screen, const QString& caption);

// The fixed options of the report selection, after the group's reports.
inline constexpr char kReportOptionsLine[] = "-------- Report Options --------";
inline constexpr char kReprintConfirmation[] = "Reprint Confirmation Sheets";
inline constexpr char kRetroactiveReinsurance[] = "Retroactive Reinsurance";

// The screen that runs a report chosen by its name; empty for a name that runs none.
QString ReportScreenFor(const QString& chosenName);

// The definition file of a fixed option; empty for a report row's name.
QString OptionReportFile(const QString& chosenName);

// Keeps the chosen report (SetReportFileName, gstrReportID) and opens its screen modally; an
// empty name, or one of no report, says "Invalid Selection!". False when nothing opened.
bool OpenChosenReport(const QString& name, const QString& file, const QString& id);

// Runs the definition at path: its procedure with the literals given (in its criteria's order),
// the rows kept by the record selection, the pages shown in the PDF viewer under the title.
// False after a box saying why.
bool RunReportToViewer(const QString& path, const QString& title, const QStringList& literals,
                       const QString& selectionFormula = QString());

// A criterion's value as the literal of its kind: a text quoted, a date as 'yyyy-mm-dd', a number
// as its digits. False with the number of the message that says what is wrong.
bool CriterionLiteral(reports::FieldKind kind, const QString& value, QString* literal, qint32* message);

// A date as the server takes it, whatever the workstation's order: 'yyyy-mm-dd'.
QString DateLiteral(const QDate& date);

// A date the user typed, in the workstation's order; none when it is no date.
std::optional<QDate> TypedDate(const QString& value);

// Two typed dates as a period; false with the number of the message when either is no date or
// the first comes after the second.
bool CheckPeriod(const QString& from, const QString& to, qint32* message);

}  // namespace koru
