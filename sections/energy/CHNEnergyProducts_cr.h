#pragma once
// Cores of the China energy section screens (all risks, machinery breakdown and their siblings):
// the screens share the controls by name, so each core takes the screen and reaches what it
// needs through EnergyControls. The section's energy property row is read and written here, its
// pick-list rows with it, and the gate, sum insured and fire-brigade check live with the property
// screens (sections/property/china_sections.h).

#include "money/currency.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QAbstractButton;
class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace koru::forms {
class AmountEdit;
class CountEdit;
}  // namespace koru::forms

namespace koru::CHNEnergyProducts_cr {

// Code lists are padded to this width before the code.
constexpr qint16 kEnergyListWidth = 60;

// The controls every energy screen has, found by name; the related-policy ones are null on a
// screen without them (all risks).
struct EnergyControls {
    QDialog* screen = nullptr;
    forms::AmountEdit *numTSI = nullptr, *pctMAS = nullptr, *numMASAmt = nullptr, *pctMFL = nullptr,
                      *numMFLAmt = nullptr, *pctPML = nullptr, *numPMLAmt = nullptr, *pctAnnualRate = nullptr,
                      *numEarthquake = nullptr, *numStorm = nullptr;
    QCheckBox* chkKeyLocation = nullptr;
    QRadioButton *optLocalAuthority_0 = nullptr, *optLocalAuthority_1 = nullptr;
    QGroupBox* fraTSI = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;
    QLineEdit* txtPolicyNo = nullptr;
    forms::CountEdit* intLocationNo = nullptr;
    QLabel *lblPolicyNo = nullptr, *lblLocationNo = nullptr;

    // Raises RuntimeError 424 when a control all screens have is missing.
    static EnergyControls of(QDialog& s);
};

// The label numbers of a screen's PD/BI step; 0 where the screen has no such text.
struct PdBiLabels {
    qint32 pd = 0, ofBi = 0, bi = 0, ofPd = 0;
};

// What a screen's save sends besides the shared values: the columns of the 36 that differ by
// screen (1-based positions of the row table) with their values.
struct EnergyRowValues {
    QString pdBiWhenNone;  // " " on the all-risks screen, "" on the others
    QString riskDesc, testingPeriod, munichHazardEq;
    qint64 plantYear = 0;
    Currency maintenanceMonths, contractMonths, tplLimit;
    QString fireBrigadeRespTime = QStringLiteral("1/1/1900");
};

// A pick-list row to write: the list's name and the chosen code, in the order of SeqNo.
struct PickListChoice {
    QString listName;
    QStringList codes;
};

// The key-location state of the current location: "1", "0", or empty when it is unknown.
QString IsKeyLocation();
// Outside "QS": the key-location box and the total from the worksheet.
void LoadKeyLocationAndTSI(const EnergyControls& c);
// The row of the section, read with the enquiry flag: its shared columns shown, then `screenColumns`
// given the row (columns from 1, trimmed, NULL as empty). False when no row came back.
bool LoadEnergyRow(const EnergyControls& c, const std::function<void(const QStringList& row)>& screenColumns);
// Each pick-list row of the section as (list name, code), in the server's order.
QVector<std::pair<QString, QString>> ReadPickListRows();
// A stored number into its box; a text that is no number leaves the box empty.
void ShowStoredAmount(forms::AmountEdit* box, const QString& text);
// Selects the drop-down's item of the code; none found leaves nothing selected.
void SelectListCode(QWidget* list, const QString& code);
// The trimmed code of the chosen item, empty when none.
QString ChosenCode(const QWidget* list);

// The PD/BI step of the caption routine: sets gstrPropDetailMode ("P", "B" or empty), appends the
// mode to the caption and the related-policy labels, and marks txtPolicyNo for a BI product.
void ApplyPdBiMode(const EnergyControls& c, const PdBiLabels& labels);
// The last step of every load: the exposure frame of a key location, centring, trace, enquiry.
void SetupEnergyScreen(const EnergyControls& c);

// The shared checks, in their order, into an emptied validation list.
void ValidateEnergyCommon(const EnergyControls& c);
// Shows the validation list when it holds a line (the screen then stays open): true then.
bool ShowEnergyValidation();

// A percentage's amount of the total.
bool UpdateMasAmount(const EnergyControls& c);
bool UpdateMflAmount(const EnergyControls& c);
bool UpdatePmlAmount(const EnergyControls& c);

// Moves the selected item of `from` to the end of `to`; nothing when none is selected.
bool MovePickItemToChosen(QListWidget* from, QListWidget* to);
// Moves the selected item of `to` back to the end of `from`.
bool MovePickItemBack(QListWidget* from, QListWidget* to);
// The codes of a chosen-items list, in list order.
QStringList PickListCodes(const QListWidget* list);

// The save after a clean validation: the row, the removal of the section's pick-list rows (when
// `picks` is given) and their inserts in one transaction; the worksheet row marked for rating
// once it is committed, the kind cleared and the screen unloaded. A refused step rolls all of it
// back, has been reported, and leaves the screen open: false then.
bool SaveEnergySection(const EnergyControls& c, const EnergyRowValues& values, const QVector<PickListChoice>* picks);

// Cancel: outside "QS" asks 1752; No keeps the screen and its entries.
bool CancelEnergyScreen(const EnergyControls& c);

// An operating year entered with fewer than 4 digits: message 2136 and the focus back to the box.
bool CheckOperatingYear(QLineEdit* box);
// The year as OK refuses it (2136 into the validation list): entered but not 4 digits.
bool OperatingYearIncomplete(const QLineEdit* box);

}  // namespace koru::CHNEnergyProducts_cr
