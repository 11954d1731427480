#pragma once
// Label Entry: the administrator's screen for the texts the system shows, labels and messages in
// each language. Entry looks one up and adds, modifies or deletes it or its translation;
// Maintenance copies a language's texts to a random or a sequential file and converts the two;
// Print lists them, all or a range, sorted by id, text or translation.

#include "platform/forms/loaded.h"
#include "ui_frmLabelEntry.h"

#include <QDialog>

#include <array>

namespace koru {

class frmLabelEntry : public QDialog, public Ui::frmLabelEntry, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmLabelEntry(QWidget* parent = nullptr);

    void frmLabelEntry_DisplayMenu();
    void frmLabelEntry_DisplayCaption();
    void frmLabelEntry_LoadLanguages();
    // Looks the search box's text up by kind (1 id, 2 name, 3 translation); true when found.
    bool frmLabelEntry_GetLblMsg(QLineEdit* box, QLabel* caption, int kind);
    void frmLabelEntry_UpdRecord();
    void frmLabelEntry_GetFiles();
    void frmLabelEntry_SetFiles();
    void frmLabelEntry_DbToFile(bool randomFile);
    void frmLabelEntry_FileToFile(bool randomToSequential);
    void frmLabelEntry_PrintReport();

    std::array<QRadioButton*, 3> optUpdate{};  // Add, Modify, Delete

    QString mstrSavedRecord = QString(96, u' ');  // id 1-6, name 7-51, translation 52-96
    QString mstrCategory;
    int miRecordLength = 60;
    QString mstrEnglishCode = QStringLiteral("0");
    bool mbFound = false;
    QString mstrMsgSeqFile, mstrMsgRandomFile, mstrLblSeqFile, mstrLblRandomFile, mstrSeqFile, mstrRandomFile;
    QString mstrLanguage;
    // Listing state.
    int miPageNo = 0;
    QString mstrSortedOn, mstrPrintDate, mstrPrintTime;
    int miLineCount = 0;

protected:
    void reject() override;
};

}  // namespace koru
