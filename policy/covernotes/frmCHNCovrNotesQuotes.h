#pragma once
// Outstanding Cover Notes/Quotes: the quotations and hold covers still open, narrowed by status,
// product, keys, producer, client and two dates; a row picked up again becomes the policy in
// work in resumption on its general information. Reached at start-up and from the administration.

#include "platform/forms/loaded.h"
#include "ui_frmCHNCovrNotesQuotes.h"
#include "worksheet/product_summary.h"

#include <QDialog>
#include <QVector>

namespace koru {

class frmCHNCovrNotesQuotes : public QDialog, public Ui::frmCHNCovrNotesQuotes, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmCHNCovrNotesQuotes(QWidget* parent = nullptr);

    // The screen's public operations, each through its three steps.
    bool DisplayGridLabels();
    bool LoadProducts();
    bool LoadStatus();

    void QueryUnload(bool& cancel, int unloadMode) override;

    // One per product entry of lstProduct after its blank first one: item n - 1 is entry n.
    QVector<clsCHNProduct> m_cProducts;

protected:
    void reject() override;
};

}  // namespace koru
