#pragma once
// The certificates of a master marine cargo policy ("KORU- Marine Cargo Details- Certificates"):
// on the master in work (certificate 0) its insured, producer, counters and dates, the package
// types its certificates may take and their rates, written together by OK; a certificate, or an
// enquiry, shows its issued record read-only. Opened by the worksheet for section screen
// "FRMMARZUBM". The screen keeps its logic here.

#include "ui_frmMar_carg_certif_chl.h"

#include <QDialog>

namespace koru {

class frmMar_carg_certif_chl : public QDialog, public Ui::frmMar_carg_certif_chl {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmMar_carg_certif_chl(QWidget* parent = nullptr);

    static constexpr qint16 kEntryWidth = 90;

    // The description of a code of the list, empty when none is found.
    static QString getDescFrmTreftab(const QString& listName, const QString& code);
    // True in view mode: a certificate, or an enquiry.
    static bool ViewMode();

    void cmdAdd_Click();
    void cmdAddAll_Click();
    void cmdAddInverse_Click();
    void cmdDel_Click();
    void cmdDelAll_Click();
    void cmdAddRate_Click();
    void cmdDelRate_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void reject() override { cmdCancel->click(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void ShowCertificate();
    // Moves the items of source that are (or, inverse, are not) selected to target.
    void Move(QListWidget* source, QListWidget* target, bool inverse);
    QString KeyList() const;
};

}  // namespace koru
