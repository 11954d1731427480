#pragma once
// The cargo commodities of the risk in hand ("Marine Cargo Commodities"): the code list's
// commodities the risk does not cover beside those it does, moved between the two lists by
// button, double-click or drag and drop; OK saves every move in one transaction, and closing with
// moves unsaved asks first. Opened by the worksheet for risk screen "FRMMARCOMM". The screen keeps
// its logic here: each handler traces itself and reports an error under its own routine name.

#include "platform/forms/loaded.h"
#include "sections/marine/commodity_rules.h"
#include "worksheet/gridrow.h"
#include "ui_frmMarComm.h"

#include <QDialog>

#include <memory>

namespace koru {

class frmMarComm : public QDialog, public Ui::frmMarComm, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmMarComm(QWidget* parent = nullptr);
    ~frmMarComm() override;

    // The entry's description width.
    static constexpr qint16 kEntryWidth = 60;

    // The risk's worksheet row, as the load found it.
    GridRow mRiskRow;
    // The risk's commodities as loaded, then one object per move in the order of the moves.
    std::unique_ptr<MarineCargoCommodities> mCommodities;

    // The handlers, as the controls run them.
    void cmdAddCommodities_Click();
    void cmdRemoveCommodities_Click();
    void lstAvailableCommodities_Click();
    void lstSelectedCommodities_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

    void QueryUnload(bool& cancel, int unloadMode) override;
    void Unload(bool& cancel) override;

protected:
    void reject() override { cmdCancel->click(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void LoadMarineCargoCommodities();
    // Moves the highlighted entries of source to target, each as a new object in the state.
    void ManageList(QListWidget* source, QListWidget* target, QPushButton* button, qint32 state);
    void wire();
};

}  // namespace koru
