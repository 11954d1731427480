#pragma once
// The entertainment detail of a section, one record per section in one table for two screens told
// apart by a kind letter: "E" the event screen (the event's name and the artist or band), "P" the
// prize indemnity screen (the games type from "GAMES-TYPE"). Both screens derive from this class,
// which holds their common load, save, delete and cancel with the differences by kind.

#include "platform/forms/loaded.h"
#include "worksheet/gridrow.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace koru {

class EntertainmentDetailForm : public QDialog, public forms::UnloadEvents {
    Q_OBJECT
public:
    // What tells the twins apart.
    struct Kind {
        QString letter;      // "E" or "P": sent by the save and the delete
        QString loadUnit;    // the routine texts' unit names of the load, the save and the delete
        QString okUnit;
        QString deleteUnit;
    };

    // The worksheet row the screen was opened for.
    GridRow mRow;
    // Set by the edits, cleared at the end of the load.
    bool mChanged = false;
    // The prize screen's games type codes, entry k that of item k of the list.
    QStringList mGamesCodes;

    // The first entry equal to the code, both trimmed, letter case aside; -1 for none.
    static int intSearchArray(const QStringList& codes, const QString& code);

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();

    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    explicit EntertainmentDetailForm(QWidget* parent = nullptr) : QDialog(parent) {}
    // Wires the controls (the names box and band box of the event screen, or the games list of the
    // prize screen; the others null) and loads the screen.
    void attach(const Kind& kind, QLineEdit* product, QLineEdit* section, QLineEdit* eventName, QLineEdit* bandName,
                QComboBox* gamesType, QPushButton* ok, QPushButton* cancel, QPushButton* del);
    void reject() override;

private:
    void Form_Load();
    void edited();
    bool mayClose();
    void addKey() const;

    Kind kind_;
    QLineEdit* product_ = nullptr;
    QLineEdit* section_ = nullptr;
    QLineEdit* eventName_ = nullptr;
    QLineEdit* bandName_ = nullptr;
    QComboBox* gamesType_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* delete_ = nullptr;
    bool closing_ = false;
};

}  // namespace koru
