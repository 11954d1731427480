/*
 * Fills a pick list with the entries of a caller's list that match a keyword, and makes the picked
 * one current in the caller's list. KeywordSearch stores the source, shows the form modally and,
 * once that ends, applies m_lChosenIndex. Each row added to ListBuffer carries its source index as
 * item data, so a row of a filtered list still leads back to the right entry. The choice handlers
 * only record that index and hide the form; -1 stands for no choice.
 */
#include "common/dialogs/KeywordSearch_cr.h"

#include "common/dialogs/frmKeywordSearch.h"
#include "common/globals.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"

namespace koru::KeywordSearch_cr {

// With the keyword "ca", "Car hire" matches at its start and "Old cargo" after the blank, but
// "Scarf" does not.
bool KeywordMatches(const QString& entry, const QString& keyword) {
    if (keyword.isEmpty()) return true;
    return entry.startsWith(keyword, Qt::CaseInsensitive) ||
           entry.contains(QStringLiteral(" ") + keyword, Qt::CaseInsensitive);
}

bool KeywordSearch(frmKeywordSearch& screen, QWidget* list, const QString& text) {
    screen.m_source = list;
    if (!list || forms::ListCount(list) == 0) {
        screen.hide();
        return true;
    }
    // Only a text whose first character is printable ASCII (32 to 126) is taken over; a control
    // character leaves the box as it is. The text is just a proposal: the load step lists every
    // entry until Find is used.
    if (!text.isEmpty() && text[0].unicode() >= 32 && text[0].unicode() <= 126) screen.TextToSearch->setText(text);
    forms::ShowModal(&screen);
    forms::DoEvents();
    // The source is tested again because it is a QPointer: the list may have been destroyed while
    // the modal loop ran.
    if (screen.m_lChosenIndex >= 0 && screen.m_source) forms::setListIndex(screen.m_source, screen.m_lChosenIndex);
    return true;
}

bool Form_Load_Core(frmKeywordSearch& screen) {
    screen.m_lChosenIndex = -1;
    screen.m_bActivated = false;
    WriteTraceLine(screen.windowTitle());
    forms::setMousePointer(forms::vbHourglass);
    CenterForm(&screen);
    TranslateFormLabels(&screen, gstrRefGroupCd, gstrLanguageID, giDBConn);
    forms::ClearList(screen.ListBuffer);
    QWidget* source = screen.m_source;
    const int count = source ? forms::ListCount(source) : 0;
    for (int i = 0; i < count; ++i) {
        const int at = forms::AddItem(screen.ListBuffer, forms::List(source, i));
        forms::setItemData(screen.ListBuffer, at, i);
    }
    if (source) forms::setListIndex(screen.ListBuffer, forms::ListIndex(source));
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool Form_Activate_Core(frmKeywordSearch& screen) {
    if (!screen.m_bActivated) {
        screen.TextToSearch->setFocus(Qt::OtherFocusReason);
        screen.TextToSearch->deselect();
        screen.TextToSearch->setCursorPosition(int(screen.TextToSearch->text().size()));
        // Set only after setFocus: until then the event filter ignores focus changes, so this
        // first one does not select the proposed text and typing goes on at its end.
        screen.m_bActivated = true;
    }
    // Outside the guard, so that a choice from an earlier showing is not applied again when this
    // one ends with Esc.
    screen.m_lChosenIndex = -1;
    return true;
}

bool Form_KeyDown_Core(frmKeywordSearch& screen, qint16& keyCode) {
    if (keyCode != 27) return true;
    // Zero tells the event filter that Esc is used up and must not reach the control.
    keyCode = 0;
    screen.hide();
    return true;
}

bool TextToSearch_GotFocus_Core(frmKeywordSearch& screen) {
    screen.TextToSearch->selectAll();
    return true;
}

bool TextToSearch_KeyPress_Core(frmKeywordSearch& screen, qint16& keyAscii) {
    if (keyAscii != 13) return true;
    keyAscii = 0;
    return cmdFind_Click_Core(screen);
}

bool cmdFind_Click_Core(frmKeywordSearch& screen) {
    QString keyword = screen.TextToSearch->text().trimmed();
    // A lone * is turned into the empty keyword, which lists everything.
    if (keyword == QLatin1String("*")) keyword.clear();
    forms::ClearList(screen.ListBuffer);
    QWidget* source = screen.m_source;
    const int count = source ? forms::ListCount(source) : 0;
    for (int i = 0; i < count; ++i) {
        const QString entry = forms::List(source, i);
        if (!KeywordMatches(entry, keyword)) continue;
        const int at = forms::AddItem(screen.ListBuffer, entry);
        forms::setItemData(screen.ListBuffer, at, i);
    }
    forms::setListIndex(screen.ListBuffer, -1);
    return true;
}

bool ListBuffer_Click_Core(frmKeywordSearch& screen) {
    screen.cmdSelect->setEnabled(forms::ListIndex(screen.ListBuffer) >= 0);
    return true;
}

bool ListBuffer_DblClick_Core(frmKeywordSearch& screen) {
    const int index = forms::ListIndex(screen.ListBuffer);
    if (index < 0) return true;
    screen.m_lChosenIndex = forms::ItemData(screen.ListBuffer, index);
    screen.hide();
    return true;
}

bool cmdSelect_Click_Core(frmKeywordSearch& screen) {
    const int index = forms::ListIndex(screen.ListBuffer);
    if (index < 0) {
        // Enter in the list comes here directly, whatever the state of cmdSelect, so a missing
        // selection has to be handled.
        forms::MsgBox(QStringLiteral("First select an item from the list."), forms::vbOKOnly,
                      QStringLiteral("Keyword Search"));
        return true;
    }
    screen.m_lChosenIndex = forms::ItemData(screen.ListBuffer, index);
    screen.hide();
    return true;
}

bool ListBuffer_KeyPress_Core(frmKeywordSearch& screen, qint16& keyAscii) {
    if (keyAscii != 13) return true;
    keyAscii = 0;
    return cmdSelect_Click_Core(screen);
}

}  // namespace koru::KeywordSearch_cr
