#pragma once
// The specialty work row of a section (one table for four screens, told apart by the section
// kind): the 39-value save, the reads in work and as issued, the code a chosen list item carries,
// and the transaction rules the specialty screens share.

#include <QMap>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace koru {

// Section kinds of the specialty work row.
inline const QString kKindSpecialServices = QStringLiteral("1");
inline const QString kKindSabotage = QStringLiteral("2");
inline const QString kKindKidnapRansom = QStringLiteral("4");
inline const QString kKindTampering = QStringLiteral("5");

// The width the specialty code lists are filled and searched with.
constexpr qint16 kSpecialtyListWidth = 100;

// The code of an item of a list filled at that width: the text from position width + 2, at most
// 10 characters.
QString SpecialtyItemCode(const QString& itemText, qint16 width = kSpecialtyListWidth);
// The code of the list's chosen item; empty when nothing is chosen.
QString SpecialtyChosenCode(const QWidget* list, qint16 width = kSpecialtyListWidth);

// The values of one save by their argument number (1 to 39); the key (1 to 7), the section and
// risk (8, 9), source and user (31, 32), kind (38) and transaction (39) are filled by the save.
using SpecialtyRowValues = QMap<int, QString>;
// "Execute cl_cr_tpssrvcw_priu " and the 39 literals, blanks as their kinds have them.
QString SpecialtyRowSaveCommand(const QString& kind, const QString& sectNo, const QString& riskNo,
                                const SpecialtyRowValues& values);
// The read of the kind's rows: the issued copy's in a transaction that reads it (SpecialtyReadsIssued),
// else the work copy's. lowerExec writes "exec " as the kidnap and ransom screen does.
QString SpecialtyRowReadCommand(const QString& kind, const QString& sectNo, const QString& riskNo,
                                bool lowerExec = false);

// The transaction reads the issued copy: enquiry ("Q") and "O".
bool SpecialtyReadsIssued();
// The screen only shows: enquiry, cancellation ("X"), "O", and change codes 80 and 81 of an
// endorsement.
bool SpecialtyViewOnly();

// OK of a specialty screen: in a transaction that only looks it closes and writes nothing; else it
// closes once the validation gives 1 and the save succeeded, under the hourglass.
void SpecialtyOk(QDialog& screen, const std::function<qint16()>& checkValid, const std::function<bool()>& insert);

}  // namespace koru
