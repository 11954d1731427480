/*
 * Lets the user move countries one at a time from the caller's collection into the caller's tree.
 * Display creates the form, SetUp binds it to the caller's objects and fills the list, and
 * cmdAdd_Click changes tree, list and collection together. The form owns neither collection nor
 * tree, so both must outlive the modal run.
 */
#include "links/frmAddCountries.h"

#include "common/text/keycollection.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/forms/treeview.h"

#include <QPointer>

namespace koru {

frmAddCountries::frmAddCountries(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    forms::markLoaded(this);
    connect(lstCountries, &QListWidget::itemClicked, this, [this] { cmdAdd->setEnabled(true); });
    connect(lstCountries, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && lstCountries->currentItem() && lstCountries->currentItem()->isSelected())
            cmdAdd->setEnabled(true);
    });
    connect(lstCountries, &QListWidget::itemDoubleClicked, this, [this] { cmdAdd_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    Form_Load();
}

void frmAddCountries::Form_Load() {
    // Nothing can be picked until SetUp has filled the list.
    lstCountries->setEnabled(false);
    cmdAdd->setEnabled(false);
    cmdClose->setEnabled(true);
}

void frmAddCountries::Display(const clsLabelSource* objLabel, KeyCollection& kcolCountries,
                              forms::TreeView& tvCountryList, const QString& szKeyPrefix,
                              const std::optional<QString>& vParentKey) {
    QPointer<frmAddCountries> s = new frmAddCountries;
    s->SetUp(objLabel, kcolCountries, tvCountryList, szKeyPrefix, vParentKey);
    forms::ShowModal(s);
    // The QPointer turns null if the form was destroyed while it was shown.
    if (!s) return;
    s->mkcolCountries = nullptr;
    s->mtvCountryList = nullptr;
    forms::Unload(s);
}

void frmAddCountries::SetUp(const clsLabelSource* objLabel, KeyCollection& kcolCountries,
                            forms::TreeView& tvCountryList, const QString& szKeyPrefix,
                            const std::optional<QString>& vParentKey) {
    mstrKeyPrefix = szKeyPrefix;
    mkcolCountries = &kcolCountries;
    mtvCountryList = &tvCountryList;
    // An empty parent key counts as none, so the countries then go to the top level.
    mstrParentKey = vParentKey && !vParentKey->isEmpty() ? vParentKey : std::nullopt;
    if (objLabel) AssignLabels(*objLabel);
    lstCountries->setEnabled(true);
    cmdAdd->setEnabled(false);
    lstCountries->clear();
    for (int i = 1; i <= kcolCountries.Count(); ++i)
        lstCountries->addItem(kcolCountries.Key(i) + " - " + kcolCountries.Item(i).toString());
    // Starts without a current row, so Add stays disabled until the user picks a line.
    lstCountries->setCurrentRow(-1);
    lstCountries->setFocus();
}

void frmAddCountries::AssignLabels(const clsLabelSource& objLabel) {
    setWindowTitle(objLabel.Fetch(3503));
    cmdAdd->setText(objLabel.Fetch(2602));
    cmdClose->setText(objLabel.Fetch(2353));
}

void frmAddCountries::cmdAdd_Click() {
    if (!mkcolCountries || !mtvCountryList) return;
    const QListWidgetItem* line = lstCountries->currentItem();
    // List rows count from 0 and the collection from 1: row 2 is entry 3. A current but unselected
    // line gives 0 and adds nothing.
    const int n = line && line->isSelected() ? lstCountries->currentRow() + 1 : 0;
    if (n < 1 || n > mkcolCountries->Count()) return;
    mtvCountryList->Add(mstrParentKey.value_or(QString()), mstrKeyPrefix + mkcolCountries->Key(n),
                        mkcolCountries->Item(n).toString());
    // Line and entry go together, because the row number is what links them; removing just one
    // would make later picks add the wrong country. The tree node is added first, while entry n
    // still exists.
    delete lstCountries->takeItem(n - 1);
    mkcolCountries->Remove(n);
    lstCountries->setCurrentRow(-1);
    lstCountries->clearSelection();
    // Comes last because taking a line out can move the current row, and the currentRowChanged
    // handler may then enable the button again.
    cmdAdd->setEnabled(false);
}

void frmAddCountries::cmdClose_Click() { hide(); }

}  // namespace koru
