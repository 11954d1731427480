#pragma once
// What the two specialty screens of one row share (sabotage and terrorism, product tampering): the
// form state the cores keep (section and risk, the row state) and the lists that tell the screens
// apart: single choices with the message of a blank one, lists of several choices with their
// limit, and where each goes in the row's read and save. Each screen sets its controls into the
// lists after its setupUi.

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QVector>

#include <functional>

namespace koru {

// A drop-down list every save needs chosen.
struct SpecialtyChoice {
    QComboBox* list;
    const char* listName;
    qint32 blankMessage;
    int readColumn;    // of the section read (from 1)
    int saveArgument;  // of the save (from 1)
};

// A list of several choices, its items' codes read and saved in list order.
struct SpecialtyChoices {
    QListWidget* list;
    const char* listName;
    int most;
    qint32 tooManyMessage;
    int firstReadColumn;
    int firstSaveArgument;
};

class SpecialtyCodesForm : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // --- Controls, set by the screen -----------------------------------------------------------
    QString Kind;
    // In the order of the validation list; the first two are filled by LoadCommon, the others by
    // LoadSpecific.
    QVector<SpecialtyChoice> Choices;
    QVector<SpecialtyChoices> SeveralChoices;
    QLineEdit* InsuredName = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;

    // --- State -----------------------------------------------------------------------------------
    QString SectNo, RiskNo;
    qint16 ListWidth = 0;
    QString RowStatus;

    // --- Public methods (each runs its hooks and core) ----------------------------------------
    void LoadCommon();
    void LoadSpecific();
    void loadDefault();
    qint16 CheckValid();
    bool Insert();
    void LoadLabels() {}

protected:
    // Wires the controls' events to the cores and loads the screen, the before-hook of the load
    // first; after the parts are set.
    void wireAndLoad(const std::function<bool()>& loadBefore = {});
    // Esc is Cancel.
    void reject() override;
};

}  // namespace koru
