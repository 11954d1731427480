#include "platform/forms/event.h"

#include "money/currency.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"

#include <QString>

namespace koru::forms {

void ShowErrorNumberBox(long number, const QString& description) {
    MsgBox("Error Number " + QString::number(number) + ". " + description, vbOKOnly);
}

bool RunSteps(const Step& before, const Step& core, const Step& after) {
    if (before && !before()) return false;
    if (core && !core()) return false;
    if (after && !after()) return false;
    return true;
}

bool RunEvent(const Step& before, const Step& core, const Step& after) {
    try {
        return RunSteps(before, core, after);
    } catch (const RuntimeError& e) {
        ShowErrorNumberBox(e.number(), e.description());
    } catch (const CurrencyOverflow&) {
        // An amount too large to hold is the runtime's overflow, and the event stops before it writes.
        ShowErrorNumberBox(6, QStringLiteral("Overflow: an amount is too large."));
    } catch (const std::exception& e) {
        // Anything else that escapes counts as the runtime's internal error.
        ShowErrorNumberBox(51, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

}  // namespace koru::forms
