#pragma once
// The box new business tells a refused write, or a check that could not run, with.
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"

namespace koru {

// Arrow: the hourglass goes before the box, for a step whose work ends there.
enum class BoxPointer { AsItIs, Arrow };

// Message n in an OK box with the exclamation mark, under the program's title.
inline void sayWarning(qint32 message, BoxPointer pointer = BoxPointer::AsItIs) {
    if (pointer == BoxPointer::Arrow) forms::setMousePointer(forms::vbDefault);
    forms::MsgBox(GetMessageText(message), forms::vbOKOnly | forms::vbExclamation, gstrAppTitle);
}

}  // namespace koru
