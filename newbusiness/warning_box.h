#pragma once
// New business's warning box: a write the server refused, or a check that could not run, told by
// its numbered message.
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"

namespace koru {

// Arrow puts the pointer back to the arrow before the box; AsItIs leaves an hourglass up over it.
enum class BoxPointer { AsItIs, Arrow };

// Message n in an OK box with the exclamation mark, under the program's title.
inline void sayWarning(qint32 message, BoxPointer pointer = BoxPointer::AsItIs) {
    if (pointer == BoxPointer::Arrow) forms::setMousePointer(forms::vbDefault);
    forms::MsgBox(GetMessageText(message), forms::vbOKOnly | forms::vbExclamation, gstrAppTitle);
}

}  // namespace koru
