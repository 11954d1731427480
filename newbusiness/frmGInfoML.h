#pragma once
// The general information screen: the first screen of a policy in work for every transaction
// type, with its client, product and producer tabs, the key of the policy in work, the side
// frames and the menus. Its handlers only run the event table's steps (ginfo_events.h).

#include "common/globals.h"
#include "newbusiness/ginfo_screen.h"
#include "newbusiness/policy_producers.h"
#include "platform/forms/loaded.h"
#include "ui_frmGInfoML.h"

#include <QDialog>

namespace koru {

// The controls only the full screen has.
#define KORU_GINFOML_CONTROLS(X, A)                                                                    \
    X(QGroupBox, fraDtBox) X(QGroupBox, fraProducer) X(forms::Grid, sprProducer)                       \
    X(QLabel, lblTotalComm) X(QLabel, lblTotalShare) X(forms::CountEdit, txtManEndCnt)                 \
    X(QRadioButton, optMarketSegmCommercial) X(QRadioButton, optMarketSegmCaptive)

struct GInfoMLControls {
    KORU_GINFOML_CONTROLS(KORU_GINFO_MEMBER, KORU_GINFO_ARRAY)
    QStringList bindControls(QWidget* form);
};

class frmGInfoML : public QDialog, public GInfoScreen, public GInfoMLControls, public forms::UnloadEvents {
    Q_OBJECT
    Q_PROPERTY(bool blnginfo MEMBER blnginfo)
    // The producer read asks the screen by name whether its main producer is being chosen.
    Q_PROPERTY(bool m_bMainProd MEMBER m_bMainProd)
public:
    // Creates and loads the screen (Initialize, then Load); not shown.
    explicit frmGInfoML(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    frmGInfoML* fullScreen() override { return this; }
    // Names of the controls the cores reach that the form does not have (empty when complete).
    QStringList missingControls() const { return missing_; }

    // --- Public variables ------------------------------------------------------------------------
    bool blnginfo = false;              // the general information has just been loaded
    qint16 m_nManual_Endt_Count = 0;    // manual endorsement count
    qint32 m_nTmpEndorCnt = 0;          // endorsement count of the policy
    qint32 m_nTmpPrevEndorCnt = 0;      // previous endorsement count
    bool m_bManCntModFg = false;        // the user changed the manual endorsement count
    bool m_bMainProd = false;
    std::shared_ptr<clsCHNProducers> m_cProducers;  // the producers of the policy in work

    // --- Public methods of the full screen only --------------------------------------------------
    qint16 fManual_Endorsement_Count();
    void load_commis_TrigRef();
    void sLoadProducerData();
    void sRelatedProducer(const ProducerPtr& cProd, bool bFormLoadFg);
    void sRemoveRelatedProducer(const ProducerPtr& cProd);
    // After the load and before the screen is shown: policy number, submission number, period,
    // main producer and client of a submission. Errors go on to the caller.
    void InitFromOrvane(const clsOrvaneSubmission& objSubmission);

    void QueryUnload(bool& cancel, int unloadMode) override;
    void Unload(bool& cancel) override;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Esc or a dialog's reject never hides the screen behind the unload's back.
    void reject() override {}

private:
    void wire();
    void setUpProducerGrid();
    void txtManEndCnt_Change();
    void txtManEndCnt_KeyPress(qint16& keyAscii);
    void optMarketSegm_Click();
    void Form_Load();

    Ui::frmGInfoML ui_;
    QStringList missing_;
};

}  // namespace koru
