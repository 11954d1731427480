#pragma once
// What the aviation, environmental survey and entertainment screens share: the product and the
// policy dates of the general information in use, and the routine wrapper of a screen that keeps
// its logic in its own handlers (traced, an error reported under the routine text, the normal
// pointer back however it ends).

#include "worksheet/grid_errors.h"

#include "platform/forms/pointer.h"

#include <QString>

#include <utility>

namespace koru {

// The product name: field 1 of the chosen item of the general information's product list.
QString GInfoProductName();
// The text of a box of the general information in use (the full screen's when none is named).
QString GInfoBoxText(const char* name);

// Sends the call built with SP_Begin and SP_AddParam; true when the server took it (a refusal's
// message has been shown by the command layer).
bool SendDetailCall();
// The rating worksheet the detail screens centre over (null when it is not loaded).
QWidget* RatingWorksheet();

// Runs the body under the routine text; a run-time error is boxed (ReportInternalError) and the
// routine answers failure.
template <class Body>
auto RunDetailRoutine(const QString& routine, decltype(std::declval<Body>()()) failure, Body&& body)
    -> decltype(body()) {
    struct PointerBack {
        ~PointerBack() { forms::setMousePointer(forms::vbDefault); }
    } back;
    return RunGridRoutine(routine, true, failure, std::forward<Body>(body));
}

}  // namespace koru
