#pragma once
// What every routine of the rating grid engine and the product structure shares: its result
// codes, the error switch it runs under and the internal error box that reports a trapped error.

#include "common/text/trace.h"
#include "platform/forms/runtime_error.h"

#include <QString>

#include <exception>
#include <utility>

namespace koru {

// Result codes; 0 is success. 2001, 2004 and 2009 are not assigned.
inline constexpr qint16 kGridOk = 0;
inline constexpr qint16 kGridFailed = 1000;  // trapped and reported, or a called routine failed
inline constexpr qint16 kGridNoSpread = 2000;
inline constexpr qint16 kGridBadRowIndex = 2002;
inline constexpr qint16 kGridNoSuchRow = 2003;
inline constexpr qint16 kGridBadLevel = 2005;
inline constexpr qint16 kGridParentLevel = 2006;
inline constexpr qint16 kGridAlreadyDeleted = 2007;
inline constexpr qint16 kGridNotAllowed = 2008;
inline constexpr qint16 kGridNoSpreadForClick = 2010;
inline constexpr qint16 kGridDrillDownRefused = 2011;
inline constexpr qint16 kGridBadLocationScreen = 2012;
// The server refused the save and has said why (another user saved the worksheet since it was
// loaded): nothing was written and the rows keep the user's edits.
inline constexpr qint16 kGridSaveRefused = 2013;
inline constexpr qint16 kGridHierarchyBroken = 2101;
inline constexpr qint16 kGridDetailMissing = 2102;
inline constexpr qint16 kGridIntegrityOk = 2103;
inline constexpr qint16 kProdNotFound = 3001;
inline constexpr qint16 kProdBadIndexOrDatabase = 3002;

// The runtime's own description of an error number ("Division by zero" for 11); numbers it
// does not describe read "Application-defined or object-defined error".
QString StandardErrorText(long number);

// Raises an engine error under one of the codes above, so that the box shows that number.
[[noreturn]] void RaiseGridError(long number, const QString& description = QString());

// The internal error box: "<routine> Error (<n>) - <description>", titled "Internal Error",
// critical icon, OK. Both captions are translated. Other subsystems report through it as well.
void ReportInternalError(const QString& routine, qint16 errorNumber);
// The same with the description the error carried (a raised error may say more than its number).
void ReportInternalError(const QString& routine, qint16 errorNumber, const QString& description);

// Runs one grid routine under the error switch. Trapped (DisableOnError absent or 0), an error
// shows the box under `routine` and the routine answers `failure`; untrapped, the error goes on
// to the caller. The switch is asked when an error comes, so that a routine that succeeds reads
// no profile: rows are stored and found many thousand times a load. Traced routines write their
// Enter and Exit lines.
template <class Body>
auto RunGridRoutine(const QString& routine, bool traced, decltype(std::declval<Body>()()) failure, Body&& body)
    -> decltype(body()) {
    if (traced) TraceRoutine(routine, 0);
    try {
        auto result = body();
        if (traced) TraceRoutine(routine, 1);
        return result;
    } catch (const RuntimeError& e) {
        if (!ErrorHandlingEnabled()) throw;
        ReportInternalError(routine, qint16(e.number()), e.description());
    } catch (const std::exception& e) {
        if (!ErrorHandlingEnabled()) throw;
        ReportInternalError(routine, kGridFailed, QString::fromUtf8(e.what()));
    }
    if (traced) TraceRoutine(routine, 1);
    return failure;
}

}  // namespace koru
