#pragma once
// Placing screens, the modal-show rule, and switching controls between editable and view-only
// with the program's colours (white editable, grey view-only).

#include <QtGlobal>

class QKeyEvent;
class QLineEdit;
class QPushButton;
class QWidget;

namespace koru {

// Centre of the screen, then (unless told not to) the date-edit layout of the form. Gives 0.
int CenterForm(QWidget* form, bool applyDateEditFormats = true);
// Centre over the reference (on the screen when the reference is minimised). Gives 0.
int CenterFormOver(const QWidget* reference, QWidget* form);
void PlaceFormAtBottomOf(const QWidget* reference, QWidget* form);
// 1 (modal) while the main menu is disabled or a modal screen is open, else 0.
qint16 GetModalShowStyle();

void SetControlEditable(QWidget* control, bool editable);
void SetFormControlsEditable(QWidget* form, bool editable);
// View-only for the whole form: grids read-only with grey cells, labels and menus unchanged,
// every other control through SetControlEditable(false). Buttons stay usable.
void SetFormReadOnly(QWidget* form);

// A search screen's own keys: Escape is its Cancel, and Enter belongs to its criteria boxes and
// result grid, so no button takes it as the default. True when the key was taken.
bool TakeSearchScreenKey(QKeyEvent* event, QPushButton* cancel);

// Record n of the open field-attribute file (permis.RND, opened with OpenRandomFile).
void ApplyFieldAttributes(QWidget* control, qint16 recordNumber, qint16 fileNumber);

// The key code to use: 0 (after a beep, focus to next when visible and enabled) when the key
// is not Backspace and the text already has the maximum length.
qint16 AutoTabOnMaxLength(QLineEdit* control, qint16 keyCode, qint16 maxLength, QWidget* next);

void SetControlColors(QWidget* control, qint32 foreColor, qint32 backColor);
void SetProgressBarVisible(qint16 flag);
void ShowDisplayCurrencyCaption(QWidget* form);

}  // namespace koru
