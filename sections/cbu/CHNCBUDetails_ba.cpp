/*
 * Arranges the CBU details form for its section before the rest of the load: at most one of the
 * three frames shows, and the gaps are turned from twips into pixels.
 */
#include "sections/cbu/CHNCBUDetails_ba.h"

#include "sections/cbu/frmCHNCBUDetails.h"
#include "worksheet/gridrow.h"

namespace koru::CHNCBUDetails_ba {

namespace {
constexpr int kTwipsPerPixel = 15;
constexpr int kFrameGap = 40;     // twips between the packages and the frame
constexpr int kButtonsGap = 225;  // twips above the buttons
constexpr int kBelowButtons = 885;  // the form's height past the buttons' top
}  // namespace

bool Form_Load_Before(frmCHNCBUDetails& s) {
    // The screen keeps its own copy, because the global row moves while the worksheet is updated.
    s.mRow = gGridRow;
    const qint32 sect = s.section();
    s.ssFraMaterialDamage->setVisible(sect == 1);
    s.ssFraRental->setVisible(sect == 3);
    s.ssFraPersonalAccident->setVisible(sect == 6);
    const bool framed = sect == 1 || sect == 3 || sect == 6;
    s.spcFrame->changeSize(0, framed ? kFrameGap / kTwipsPerPixel : 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    s.spcButtons->changeSize(0, kButtonsGap / kTwipsPerPixel, QSizePolicy::Minimum, QSizePolicy::Fixed);
    QMargins margins = s.boxForm->contentsMargins();
    // 885 twips are 59 pixels; a button 24 pixels high leaves 59 - 24 - 30 = 5.
    margins.setBottom(qMax(0, kBelowButtons / kTwipsPerPixel - s.cmdOK->sizeHint().height() - 30));
    s.boxForm->setContentsMargins(margins);
    s.boxForm->invalidate();
    s.boxForm->activate();
    return true;
}

}  // namespace koru::CHNCBUDetails_ba
