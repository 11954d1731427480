/*
 * Wires two parallel blocks of boxes, PD and BI, to shared cores that are told which block, and
 * for the percentages and amounts which share, they act on. The constructor builds this from
 * tables of controls and then runs the load. The public methods below pass through RunSteps to
 * their cores, which hand results back through reference arguments or the screen's own members.
 */
#include "sections/property/frmPropBusiDetail.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/property/propbusi_ba.h"
#include "sections/property/propbusi_cr.h"

#include <array>
#include <functional>

namespace koru {

using namespace propbusi_cr;

frmPropBusiDetail::frmPropBusiDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // Wraps a core as an event without a before-hook; the handlers below copy this small lambda,
    // so it may outlive the constructor.
    const auto run = [](std::function<bool()> core) { forms::RunEvent({}, std::move(core)); };
    const std::pair<Block, std::array<forms::AmountEdit*, 3>> percents[] = {
        {Block::PD, {txtPropDamageMAS, txtPropDamagePML, txtPropDamageMFL}},
        {Block::BI, {txtBusInterruptMAS, txtBusInterruptPML, txtBusInterruptMFL}}};
    const std::pair<Block, std::array<QLineEdit*, 3>> amounts[] = {
        {Block::PD, {txtPropDamageMASAmt, txtPropDamagePMLAmt, txtPropDamageMFLAmt}},
        {Block::BI, {txtBusInterruptMASAmt, txtBusInterruptPmlAmt, txtBusInterruptMFLAmt}}};
    // The order must match the boxes in both tables above: index 1 of the BI row is
    // txtBusInterruptPML and goes with Share::PML. Swapping either side alone would send a box's
    // value to the wrong share.
    constexpr Share shares[] = {Share::MAS, Share::PML, Share::MFL};
    for (const auto& [block, boxes] : percents)
        for (int i = 0; i < 3; ++i) {
            // Plain copies, because the handlers run long after the loop and its tables are gone.
            const Block b = block;
            const Share share = shares[i];
            // textChanged is raised by code that sets the text as well as by typing, so a core
            // that writes to one of these boxes sets off its Change core too.
            connect(boxes[size_t(i)], &QLineEdit::textChanged, this,
                    [this, run, b, share] { run([this, b, share] { return Percent_Change_Core(*this, b, share); }); });
            forms::onLostFocus(boxes[size_t(i)], [this, run, b, share] {
                run([this, b, share] { return Percent_LostFocus_Core(*this, b, share); });
            });
        }
    for (const auto& [block, boxes] : amounts)
        for (int i = 0; i < 3; ++i) {
            const Block b = block;
            const Share share = shares[i];
            forms::onLostFocus(boxes[size_t(i)], [this, run, b, share] {
                run([this, b, share] { return Amount_LostFocus_Core(*this, b, share); });
            });
        }
    // Of the six amount boxes only this one also has a Change core; the others act when the focus
    // leaves them.
    connect(txtBusInterruptMASAmt, &QLineEdit::textChanged, this,
            [this, run] { run([this] { return txtBusInterruptMASAmt_Change_Core(*this); }); });
    const std::pair<Block, std::pair<forms::AmountEdit*, forms::AmountEdit*>> sums[] = {
        {Block::PD, {txtPropDamageTSI, txtPropDamageStoploss}},
        {Block::BI, {txtBusInterruptTSI, txtBusInterruptStopLoss}}};
    // First of each pair is the TSI, with focus, change and lost-focus cores; second is the stop
    // loss, with lost focus only.
    for (const auto& [block, pair] : sums) {
        const Block b = block;
        forms::onGotFocus(pair.first, [this, run, b] { run([this, b] { return TSI_GotFocus_Core(*this, b); }); });
        connect(pair.first, &QLineEdit::textChanged, this,
                [this, run, b] { run([this, b] { return TSI_Change_Core(*this, b); }); });
        forms::onLostFocus(pair.first, [this, run, b] { run([this, b] { return TSI_LostFocus_Core(*this, b); }); });
        forms::onLostFocus(pair.second,
                           [this, run, b] { run([this, b] { return StopLoss_LostFocus_Core(*this, b); }); });
    }
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmPropBusiDetail_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmPropBusiDetail_cmdCancel_Click_Core(*this); });
    // Comes after the connections, so values the load puts into the boxes already raise their
    // Change cores.
    forms::RunEvent([this] { return propbusi_ba::frmPropBusiDetail_Form_Load_Before(*this); },
                    [this] { return frmPropBusiDetail_Form_Load_Core(*this); });
}

void frmPropBusiDetail::loadDefault() {
    forms::RunSteps({}, [this] { return frmPropBusiDetail_loadDefault_Core(*this); });
}

void frmPropBusiDetail::Insert() {
    // The core gets mbSaved by name, so the outcome stays on the screen after the call for other
    // code to read.
    forms::RunSteps({}, [this] { return frmPropBusiDetail_Insert_Core(*this, mbSaved); });
}

void frmPropBusiDetail::CalcAmounts() {
    forms::RunSteps({}, [this] { return frmPropBusiDetail_CalcAmounts_Core(*this); });
}

qint16 frmPropBusiDetail::CheckValid() {
    // Stays 0 if the core does not set it, and the value RunSteps returns is not looked at.
    qint16 result = 0;
    forms::RunSteps({}, [this, &result] { return frmPropBusiDetail_CheckValid_Core(*this, result); });
    return result;
}

QString frmPropBusiDetail::GetKeyLossEstimateCode() {
    QString code;
    forms::RunSteps({}, [this, &code] { return frmPropBusiDetail_GetKeyLossEstimateCode_Core(*this, code); });
    return code;
}

void frmPropBusiDetail::subPropBusiDetailXQ5Conv() {
    forms::RunSteps({}, [this] { return frmPropBusiDetail_subPropBusiDetailXQ5Conv_Core(*this); });
}

}  // namespace koru
