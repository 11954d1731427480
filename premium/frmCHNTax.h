#pragma once
// The tax screen: the tax lines of the policy in work, up to three exemptions that may bring a
// cheaper group of lines, a changeable percentage per line; Close keeps the lines on show with
// the exemption flags. Handlers only run the cores (modCHNTax_cr.h).

#include "premium/clsCHNTax.h"
#include "ui_frmCHNTax.h"

#include <QDialog>

class QCheckBox;

namespace koru {

class frmCHNTax : public QDialog, public Ui::frmCHNTax {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmCHNTax(QWidget* parent = nullptr);

    // The exemption box of index 0 to 2.
    QCheckBox* sscExemption(int index) const;
    // Keeps the cheapest group of lines and refills the grid and the total.
    void fDisplayTax();

    std::shared_ptr<clsCHNTaxes> m_cTaxes = std::make_shared<clsCHNTaxes>();
    // The exemption flags: three characters, "0" or "1", by box.
    QString m_strExemption = QStringLiteral("000");

protected:
    // The close box leaves without writing.
    void reject() override;
};

}  // namespace koru
