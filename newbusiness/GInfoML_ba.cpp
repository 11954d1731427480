#include "newbusiness/GInfoML_ba.h"

#include "common/db/spcall.h"
#include "common/globals.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

namespace koru::GInfoML_ba {

namespace {

constexpr qint32 kYellow = 0x00FFFF;  // BGR

qint32 windowBackground() {
    return forms::BgrFromColor(QApplication::palette().color(QPalette::Base));
}

}  // namespace

bool frmGInfoML_Form_Load_Before(GInfoScreen& s) {
    gstrStdEndtWithRIFg = QStringLiteral("0");
    s.chkMailLocn1->setEnabled(false);
    s.optMarketSegmMajor->setEnabled(false);
    gbQuickQuoteConverted = false;
    for (QWidget* required : std::initializer_list<QWidget*>{s.txtInsuredName, s.txtClientId})
        forms::setBackColor(required, kYellow);
    forms::setBackColor(s.txtProposalDt, gstrAppMode == u"NS" || gstrAppMode == u"RS" ? kYellow : windowBackground());
    const qint32 period = s.isFullScreen() ? kYellow : windowBackground();
    forms::setBackColor(s.txtInceptDt, period);
    forms::setBackColor(s.txtExpDt, period);
    if (s.isFullScreen()) forms::setBackColor(s.txtMasterPolicy, kYellow);
    forms::setBackColor(s.txtEndorExpDt, kYellow);
    forms::setBackColor(s.cmbProdList, kYellow);
    const QString wip = gstrRefNo.trimmed();
    if (gstrAppMode == u"RS" && wip.size() >= 10 && wip.at(9).isDigit()) {
        SP_Begin(QStringLiteral("CL_CHN_UPD_RENL_PROP_CLOSE_DTS"));
        SP_AddParam(gstrRefNo);
        SP_AddParam(gstrWipIterNo);
        SP_Exec();
    }
    return true;
}

bool frmGInfoML_Form_Unload_After(GInfoScreen&, bool&) {
    gbFixedMasterLink = false;
    gstrPrevInceptDt.clear();
    return true;
}

}  // namespace koru::GInfoML_ba
