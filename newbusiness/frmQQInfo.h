#pragma once
// "Non Binding Indication - General Information Screen": the quick-quote twin of the general
// information screen. It runs the same event table and adds the indication itself (quote date,
// premium range and amount, limits, months, deductible remarks, coverage description); its Next >>
// leads to the quick-quote menu instead of the rating screen.

#include "common/globals.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/loaded.h"
#include "ui_frmQQInfo.h"

#include <QDialog>

namespace koru {

class frmQQInfo : public QDialog, public GInfoScreen, public forms::UnloadEvents {
    Q_OBJECT
    Q_PROPERTY(bool blnginfo MEMBER blnginfo)
    Q_PROPERTY(bool m_bMainProd MEMBER m_bMainProd)
public:
    // Creates and loads the screen (Initialize, then Load); not shown.
    explicit frmQQInfo(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    QStringList missingControls() const { return missing_; }
    void raise(const QString& event) override;

    // Loads the WIP's quick-quote row into the screen and gstrQQStatus; false only after an
    // unexpected error.
    bool fncLoadAddQQFlds();
    // Runs the quote date's product rules (the product list's date on this screen).
    void ProcessNBIQuoteDate();

    void QueryUnload(bool& cancel, int unloadMode) override;
    void Unload(bool& cancel) override;

    // The indication's own controls.
    forms::DateEdit* txtActQtDte = nullptr;
    forms::AmountEdit* txtPremiumFrom = nullptr;
    forms::AmountEdit* txtPremiumTo = nullptr;
    forms::AmountEdit* txtPremium = nullptr;
    forms::AmountEdit* txtLiabAmount = nullptr;
    forms::AmountEdit* txtPolLimit = nullptr;
    forms::CountEdit* txtNoOfMonths = nullptr;
    QLineEdit* txtDeductible = nullptr;
    QLineEdit* txtCovDescription = nullptr;

    bool blnginfo = false;
    bool m_bMainProd = false;
    QString m_strWipNoLoaded;   // the WIP number at load (10 characters), for the unload
    QString m_strExpDtLoaded;   // the expiry date text the load showed, for a period extension

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void reject() override {}

private:
    void Form_Load();
    void Form_Activate();

    Ui::frmQQInfo ui_;
    QStringList missing_;
};

}  // namespace koru
