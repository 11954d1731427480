#pragma once
// One cargo certificate's shipment (" Marine Cargo Details"): class, transport, ports and route,
// packing, references, beneficiary, bill of lading, registry, sail and arrival dates, merchandise
// and particular conditions, kept as the WIP's certificate record (tcertificate_chl). Opened by the
// worksheet for section screen "FRMMARCARG"; only new business and renewal change it, an enquiry
// shows the issued record with its transfer date. The screen keeps its logic here.

#include "ui_frmMar_carg_certif.h"

#include <QDialog>

namespace koru {

class frmMar_carg_certif : public QDialog, public Ui::frmMar_carg_certif {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmMar_carg_certif(QWidget* parent = nullptr);

    // A code-list entry's description width.
    static constexpr qint16 kEntryWidth = 90;
    // The merchandise description and particular conditions keep this many characters.
    static constexpr int kTextLength = 250;

    // Fills the combo with the entry of the code (the whole list for none), the entry chosen.
    void ReadComboText(QComboBox* combo, const QString& listName, const QString& code);
    // The 41-value write of the record as the boxes hold it.
    QString RecordWriteCommand() const;
    // New business and renewal change the record, unless a display currency is shown.
    static bool Editable();

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void reject() override { cmdCancel->click(); }
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void ApplyViewOnlyRule();
    void ComboDropDown(QComboBox* combo, const QString& listName);
};

}  // namespace koru
