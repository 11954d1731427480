#pragma once
// What the old forms runtime gave every control: the tag, the caption, back and fore colours
// (hexadecimal BGR values as the old code wrote them), the locked state, list items with item
// data. Each helper knows the widget kinds the screens use and leaves the others alone.

#include <QColor>
#include <QList>
#include <QString>

class QAbstractButton;
class QObject;
class QPushButton;
class QWidget;

namespace koru::forms {

// --- The form's controls ------------------------------------------------------------------------
// The named widgets and actions (menu items) of a form, in creation order: what the designer
// placed, without the inner parts of composite widgets (a combo's edit, a list's viewport).
QList<QObject*> Controls(const QWidget* form);

// --- Tag: the dynamic property "tag" ---------------------------------------------------------
QString Tag(const QObject* control);
void setTag(QObject* control, const QString& tag);

// --- Caption ---------------------------------------------------------------------------------
// Caption-bearing kinds: labels, buttons (push, check, radio, tool), group boxes, actions (menu
// items) and top-level windows. hasCaption tells whether the control has one at all.
bool hasCaption(const QObject* control);
QString Caption(const QObject* control);
void setCaption(QObject* control, const QString& text);

// --- Colours ---------------------------------------------------------------------------------
inline constexpr qint32 kColorWhite = 0xFFFFFF;  // editable background
inline constexpr qint32 kColorGrey = 0xC0C0C0;   // view-only background
inline constexpr qint32 kColorYellow = 0x00FFFF;  // required entry
QColor ColorFromBgr(qint32 bgr);
qint32 BgrFromColor(const QColor& color);
// Back colour of the control's input area (the palette's Base role; Window for the others).
void setBackColor(QWidget* control, qint32 bgr);
qint32 BackColor(const QWidget* control);
void setForeColor(QWidget* control, qint32 bgr);
qint32 ForeColor(const QWidget* control);

// --- Mandatory: an entry the screen's save requires, shown on the required colour -------------------
// The property stays when a view-only lock greys the control, so a save tests it, not the colour.
// Setting it paints the control yellow (mandatory) or white (optional).
void setMandatory(QWidget* control, bool mandatory);
bool Mandatory(const QWidget* control);

// --- Locked: text kept but not editable (text boxes, spin boxes, date edits, editable combos) --
bool canLock(const QWidget* control);
void setLocked(QWidget* control, bool locked);
bool Locked(const QWidget* control);

// --- Lists: QComboBox and QListWidget ----------------------------------------------------------
bool isList(const QWidget* control);
// Adds text at index (-1: at the end) and gives the index it took.
int AddItem(QWidget* list, const QString& text, int index = -1);
void RemoveItem(QWidget* list, int index);
void ClearList(QWidget* list);
int ListCount(const QWidget* list);
QString List(const QWidget* list, int index);  // "" outside 0..ListCount-1
// The selected index, -1 when none. Setting it by code raises the list's Click as the old runtime
// did (the widgets' own change signals fire).
int ListIndex(const QWidget* list);
void setListIndex(QWidget* list, int index);
qint32 ItemData(const QWidget* list, int index);
void setItemData(QWidget* list, int index, qint32 data);
// The default property of a list: a combo's current text, a list box's selected item's text.
// An editable combo showing its current item's head gives the item's whole text.
QString ListText(const QWidget* list);

// --- Shown text of list items ------------------------------------------------------------------
// Screens build items as a head, a padding run and a tail (a code, a number) that the old list
// control's fixed width kept out of view while the cores still read it. A padding run is the last
// run of two or more blanks between non-blank text; trailing blanks are padding too. Lists show
// the head only; List, ListText, the widgets' item texts and the item data keep the whole text.
QString ShownText(const QString& item);
// For items whose head has a known width (a description cut or padded to it, then one blank and
// the code): the item shows its first `width` characters.
void setShownWidth(QWidget* list, int index, int width);
QString ShownItemText(const QWidget* list, int index);
// From now on the lists and combos of the screen (or the one given) show item heads, in the closed
// combo, its edit part and its drop-down, and size themselves by them. markLoaded does it for every
// screen; lists made by code later need it once.
void showItemHeads(QWidget* screenOrList);

// --- Values set by code ------------------------------------------------------------------------
// A check box's value is 0 unchecked, 1 checked, 2 grey; an option's 1 when set. Setting a value
// that differs raises the control's clicked, as the user's click would; setting 1 on a command
// button runs its Click.
int Value(const QAbstractButton* control);
void setValue(QAbstractButton* control, int value);

// --- Typing limit ------------------------------------------------------------------------------
// Gives the control the focus when it is enabled, then limits what can be typed into it to length
// characters: a text box's, or an editable combo's edit part's, maximum length. A drop-down list
// takes no typed text and stays as it is.
void TextLimit(int length, QWidget* control);

// --- Default button: the one Enter presses -----------------------------------------------------
void setDefaultButton(QPushButton* button, bool on);
bool isDefaultButton(const QPushButton* button);

// --- The control with the keyboard focus (already the new one while the old one loses it) ------
QWidget* ActiveControl();
bool isActiveControl(const QWidget* control);

}  // namespace koru::forms
