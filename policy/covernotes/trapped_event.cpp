/*
 * Runs a handler and turns its exception into a message box and a false result. RuntimeError has
 * its own clause to show its number; other standard exceptions show 0.
 */
#include "policy/covernotes/trapped_event.h"

#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"

#include <QString>

#include <exception>

namespace koru {

bool RunTrapped(const std::function<bool()>& core) {
    try {
        return core();
    } catch (const RuntimeError& e) {
        forms::MsgBox(QStringLiteral("Error Number:%1 - %2").arg(e.number()).arg(e.description()), forms::vbOKOnly);
    } catch (const std::exception& e) {
        forms::MsgBox(QStringLiteral("Error Number:%1 - %2").arg(0).arg(QString::fromUtf8(e.what())), forms::vbOKOnly);
    }
    return false;
}

}  // namespace koru
