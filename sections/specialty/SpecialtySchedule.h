#pragma once
// What the two specialty screens with a country schedule share: the form state the cores keep
// (section and risk, header status, the editable-grid kit's wiring, the deletes waiting for OK)
// and the layout that tells the screens apart (the header lists, the number columns, the messages
// of a blank number). Each screen sets its controls into the parts after its setupUi.

#include "common/ui/editgrid.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVector>

namespace koru {

namespace forms {
class Grid;
}

class SpecialtyScheduleForm;

// A code list above the grid.
struct SpecialtyHeaderList {
    QComboBox* SpecialtyScheduleForm::*list;
    const char* listName;
    qint32 blankMessage;  // in validation order
    bool numbersNormalized;  // its items' texts are numbers made plain
    int readColumn;          // of the section read (from 1)
    int saveArgument;        // of the save (from 1)
};

// A number column of the schedule.
struct SpecialtyNumberColumn {
    const char* heading;
    int width;  // twips
    qint16 maxLength;
    const char* entryFormat;
    const char* cellFormat;
    qint32 blankMessage;  // followed by the line number
    int checkOrder;       // the order the blank check takes the columns in
    int readColumn;       // of the section read
    int saveArgument;
};

struct SpecialtyLayout {
    QString kind;
    QVector<SpecialtyHeaderList> header;  // in validation order
    QVector<SpecialtyNumberColumn> numbers;
    int countryWidth;
    int countryReadColumn;  // of the section read
    bool lowerExec;          // "exec " in the section read
    bool ctrlShortcuts;      // Ctrl+D and Ctrl+S in the grid
    bool okOffUnderDisplayCurrency;
};

class SpecialtyScheduleForm : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // --- Parts, set by the screen --------------------------------------------------------------
    const SpecialtyLayout* Layout = nullptr;
    forms::Grid* Grid = nullptr;
    QLineEdit* Entry = nullptr;
    QLineEdit* InsuredName = nullptr;
    QPushButton* CancelEntry = nullptr;  // cmdX
    QPushButton* AcceptEntry = nullptr;  // cmdY
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
    QComboBox* CountryList = nullptr;  // cmbGridOption
    QWidget* Detail = nullptr;          // fraDetail
    // The header lists by their place in the layout.
    QComboBox* EstRevList = nullptr;
    QComboBox* NatureList = nullptr;
    QComboBox* NetWorthList = nullptr;
    QComboBox* ProfileList = nullptr;

    // --- State -----------------------------------------------------------------------------------
    QString SectNo, RiskNo;
    qint16 ListWidth = 0;
    QString HeaderStatus;
    EditGridControls m_Controls;
    EditGridState m_GridState;
    EditGridColumns m_Columns;
    // Countries of stored lines the user deleted: sent with OK's save, dropped by Cancel.
    QStringList PendingDeletes;

    // Grid columns after the numbers.
    int StatusColumn() const { return 2 + int(Layout->numbers.size()); }
    int LockColumn() const { return StatusColumn() + 1; }

    // --- Public methods (each runs its hooks and core) ----------------------------------------
    void InitGrid();
    void DisplayGridLabels();
    void LoadCountries();
    void LoadCommon();
    void loadDefault();
    void RefreshGrid();
    void DeleteRow();
    void EscapeRoutine();
    qint16 CheckValid();
    bool Insert();

protected:
    // Takes the controls both screens name alike, and the grid.
    template <class Screen>
    void takeParts(Screen& s, forms::Grid* grid) {
        Grid = grid;
        Entry = s.txtEntry;
        InsuredName = s.txtInsuredName;
        CancelEntry = s.cmdX;
        AcceptEntry = s.cmdY;
        OK = s.cmdOK;
        Cancel = s.cmdCancel;
        CountryList = s.cmbGridOption;
        Detail = s.fraDetail;
        EstRevList = s.cmbEstRev;
        NatureList = s.cmbNatureOfBusiness;
    }
    // Wires the controls' events to the cores and loads the screen; after the parts are set.
    void wireAndLoad();
    // Esc is Cancel.
    void reject() override;
};

}  // namespace koru
