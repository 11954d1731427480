#pragma once
// The one remarks editor behind every remarks list (policy, client, organisation, insured data,
// producer). A screen owns the controls: a grid, a text box, a type list and two buttons; it binds
// them with RemarksOpen at its load, forwards its button and grid events, saves with RemarksSave
// and takes the remark id back with RemarksClose. The editor has one state: a second RemarksOpen
// rebinds it to the new screen. Edits live only in the grid until RemarksSave.

#include <QPointer>
#include <QString>
#include <QVector>

#include <optional>

class QComboBox;
class QDate;
class QLineEdit;
class QPushButton;
class QWidget;

namespace koru {

namespace forms {
class Grid;
}

enum RemarksState : qint16 { kRemarksBrowse = 1, kRemarksAdd = 2, kRemarksUpdate = 3 };

// The editor's module state.
struct RemarksEditor {
    QString ownerKey;
    qint32 remarkId = 0;
    QString ownerType;
    QPointer<QWidget> screen;
    QPointer<forms::Grid> grid;
    QPointer<QLineEdit> text;
    QPointer<QComboBox> types;
    QPointer<QPushButton> first;
    QPointer<QPushButton> second;
    qint16 state = kRemarksBrowse;
    qint16 updateRow = 0;
    std::optional<QDate> processDate;
    QString captionAdd, captionDelete, captionUpdate, captionCancel;
    // By grid row (index 0 unused): the remark was added since the list was opened; such a row may
    // always be deleted, a stored one only on the process date or the day after its date.
    QVector<bool> addedRows;
};

RemarksEditor& Remarks();

// "PO" lists are kept under the client owner type; every other type goes as it is.
QString MapRemarkOwnerType(const QString& ownerType);

void RemarksOpen(const QString& ownerKey, qint32 remarkId, const QString& ownerType, QWidget* screen,
                 forms::Grid* grid, QLineEdit* text, QComboBox* types, QPushButton* first, QPushButton* second);
void RemarkAddClick();
void RemarkDeleteClick();
void RemarkGridClick();
void RemarkGridDblClick();
// False when the pending edit fails validation or the list could not be written (the grid keeps
// the edits then); True once the list is stored, and when no remark id could be had (message 1091).
bool RemarksSave();
// For an owner whose own save stores the remark id (a producer): the list bound to the editor on
// that grid is written inside the caller's transaction, the pending edit committed and a new id
// drawn first when the list has none. False when the grid is not the bound one, the edit is not
// valid, no id could be had or a row was refused; true with the id otherwise.
bool RemarksStoreForOwner(const forms::Grid* grid, qint32& remarkId);
// The remark id; the editor lets go of the screen.
qint32 RemarksClose();

// The grid counts as empty when the date of its last row is empty.
bool IsRemarkGridEmpty();

}  // namespace koru
