#include "policy/maintenance/MasterPolicyProcess_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/loaded.h"
#include "policy/maintenance/frmMasterPolicyGrid.h"
#include "policy/maintenance/frmMasterPolicyInitiate.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace koru::MasterPolicyProcess_cr {

namespace {

constexpr int kFlagCol = 4;

QString mode() { return TrimBlanks(gstrMasterLinkMode); }
bool enquiry() { return mode() == u"Q"; }

void close(QDialog& s, int result) {
    s.setResult(result);
    forms::Unload(&s);
}

// The picture a cancelled policy shows in place of its flag.
QPixmap deletedPicture(QLabel* holder) {
    if (!holder->pixmap().isNull()) return holder->pixmap();
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setPen(QPen(Qt::red, 2));
    painter.drawLine(2, 2, 11, 11);
    painter.drawLine(11, 2, 2, 11);
    painter.end();
    holder->setPixmap(p);
    return p;
}

bool flagCellEditable(frmMasterPolicyGrid& s, int row, int col) {
    return !enquiry() && col == kFlagCol && row >= 1 && !TrimBlanks(s.grdGridInfo->TextMatrix(row, col)).isEmpty();
}

void hideEditor(frmMasterPolicyGrid& s) {
    s.txtGridInfo->hide();
    s.grdGridInfo->setFocus();
}

}  // namespace

bool frmMasterPolicyInitiate_Form_Load_Core(frmMasterPolicyInitiate& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    CenterForm(&s);
    s.txtMasterPolicy->setText(gstrPolicyNo);
    s.setWindowTitle(TranslateLabel(QStringLiteral("Primary Policy Processing")));
    s.lblQuestion->setText(TranslateLabel(QStringLiteral("Are there Excess policies to be attached?")));
    s.lblNumber->setText(TranslateLabel(QStringLiteral("Primary Policy Number")));
    s.lblNoWips->setText(TranslateLabel(QStringLiteral("Number of Excess WIPs to be copied to")));
    s.txtNoWips->setText(QStringLiteral("0"));
    return true;
}

bool frmMasterPolicyInitiate_optYes_Click_Core(frmMasterPolicyInitiate& s) {
    s.txtNoWips->setEnabled(true);
    s.lblNoWips->setEnabled(true);
    return true;
}

bool frmMasterPolicyInitiate_optNo_Click_Core(frmMasterPolicyInitiate& s) {
    s.txtNoWips->setEnabled(false);
    s.lblNoWips->setEnabled(false);
    s.txtNoWips->setText(QStringLiteral("0"));
    return true;
}

bool frmMasterPolicyInitiate_cmdOK_Click_Core(frmMasterPolicyInitiate& s) {
    gMasterPolicy.underlyingRow = 0;
    gMasterPolicy.underlyingRows = 0;
    gstrMasterPolicyNo = gstrPolicyNo;
    bool numeric = false;
    const double entered = TrimBlanks(s.txtNoWips->text()).toDouble(&numeric);
    if (numeric && std::isfinite(entered)) {
        // nearbyint rounds halves to even in the default rounding mode.
        gMasterPolicy.underlyingRows = qint16(std::clamp(std::nearbyint(entered), 0.0, 32767.0));
        gstrMasterWipNo = gstrRefNo;
    }
    close(s, QDialog::Accepted);
    return true;
}

bool frmMasterPolicyGrid_Form_Load_Core(frmMasterPolicyGrid& s) {
    CenterForm(&s);
    const QString linkType = TrimBlanks(gstrMasterLinkType);
    s.txtMasterPolicy->setText(linkType == u"E" || linkType == u"U" ? gstrMasterPolicyNo : gstrPolicyNo);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    if (linkType == u"E" || linkType == u"P") {
        s.setWindowTitle(TranslateLabel(QStringLiteral("Primary Policy")));
        s.lblMasterPolicy->setText(TranslateLabel(QStringLiteral("Primary Policy Number")));
        s.lblCaption->setText(TranslateLabel(QStringLiteral("Excess Links")));
    }
    const QString master = TrimBlanks(s.txtMasterPolicy->text());
    if (master.isEmpty()) return true;

    forms::Grid& g = *s.grdGridInfo;
    const bool view = enquiry();
    const QString m = mode();
    g.setGridStyle(forms::Grid::FlexGrid);
    g.setScrollBars(2);
    g.setFixedCols(0);
    g.setFixedRows(1);
    g.setCols(5);
    g.setRows(1);
    g.setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QString col3 = m == u"I" ? QStringLiteral("Reinstatement Date")
                         : view    ? QStringLiteral("Total Policy Premium")
                                   : QStringLiteral("Renewal Date");
    const QString col4 = view ? QString() : m == u"I" ? QStringLiteral("Reinstate?") : QStringLiteral("Renew?");
    g.setTextMatrix(0, 1, TranslateLabel(QStringLiteral("Policy Number")));
    g.setTextMatrix(0, 2, TranslateLabel(QStringLiteral("Name of Insured")));
    g.setTextMatrix(0, 3, TranslateLabel(col3));
    g.setTextMatrix(0, 4, col4.isEmpty() ? QString() : TranslateLabel(col4));
    const int width = g.width() * 15;
    g.setColWidth(0, 0);
    for (int c = 1; c <= 4; ++c) g.setColWidth(c, view ? (c == 4 ? 0 : width / 3) : width / 4);
    g.setEnabled(true);
    s.txtGridInfo->setEnabled(!view);

    const QString text = QStringLiteral("execute CL_CHN_FIND_MASTER_POLICY ") + SQL_FormatValue(gstrPolicyIssOffCd, 1) +
                         u',' + SQL_FormatValue(master, 1);
    if (SQL_Select(giDBConn, text) != dbclient::SUCCEED) {
        SQL_FlushResults(giDBConn);
        return true;
    }
    const QPixmap deleted = deletedPicture(s.PicDeleted);
    while (SqlNextRow(giDBConn) == dbclient::REG_ROW) {
        const int row = g.Rows();
        g.setRows(row + 1);
        g.setTextMatrix(row, 1, TrimBlanks(SqlData(giDBConn, 1)));
        g.setTextMatrix(row, 2, TrimBlanks(SqlData(giDBConn, 2)));
        if (m == u"M")
            g.setTextMatrix(row, 3, SqlData(giDBConn, 3));
        else if (m == u"I")
            g.setTextMatrix(row, 3, SqlData(giDBConn, 10));
        else
            g.setTextMatrix(row, 3, NormalizeNumberText(TrimBlanks(SqlData(giDBConn, 4))) + QStringLiteral("   "));
        if (m == u"M" && TrimBlanks(SqlData(giDBConn, 9)) == u"X")
            g.setCellPicture(row, kFlagCol, deleted);
        else if (m == u"M" || m == u"I")
            g.setTextMatrix(row, kFlagCol, QStringLiteral("Y"));
    }
    SQL_FlushResults(giDBConn);
    return true;
}

bool frmMasterPolicyGrid_grdGridInfo_KeyPress_Core(frmMasterPolicyGrid& s, qint16& keyAscii) {
    forms::Grid& g = *s.grdGridInfo;
    if (keyAscii <= 32 || !flagCellEditable(s, g.Row(), g.Col())) return true;
    g.setTextMatrix(g.Row(), g.Col(), QString(QChar(keyAscii)));
    keyAscii = 0;
    return true;
}

bool frmMasterPolicyGrid_grdGridInfo_DblClick_Core(frmMasterPolicyGrid& s) {
    forms::Grid& g = *s.grdGridInfo;
    if (!flagCellEditable(s, g.Row(), g.Col())) return true;
    const QRect cell = g.CellRect(g.Row(), g.Col());
    const QPoint at = g.mapTo(&s, cell.topLeft());
    s.txtGridInfo->setGeometry(QRect(at, cell.size()));
    s.txtGridInfo->setText(g.TextMatrix(g.Row(), g.Col()));
    s.txtGridInfo->show();
    s.txtGridInfo->raise();
    s.txtGridInfo->setFocus();
    s.txtGridInfo->end(false);
    return true;
}

bool frmMasterPolicyGrid_txtGridInfo_KeyDown_Core(frmMasterPolicyGrid& s, int key) {
    if (key == Qt::Key_Escape) {
        hideEditor(s);
        return true;
    }
    // A carriage return is not typed into the box; every key ends the edit with the text as it was.
    frmMasterPolicyGrid_txtGridInfo_WriteBack_Core(s);
    forms::Grid& g = *s.grdGridInfo;
    if (key == Qt::Key_Up && g.Row() > 1) g.setRow(g.Row() - 1);
    if (key == Qt::Key_Down && g.Row() < g.Rows() - 1) g.setRow(g.Row() + 1);
    return true;
}

bool frmMasterPolicyGrid_txtGridInfo_WriteBack_Core(frmMasterPolicyGrid& s) {
    if (!s.txtGridInfo->isVisible()) return true;
    forms::Grid& g = *s.grdGridInfo;
    g.setTextMatrix(g.Row(), g.Col(), s.txtGridInfo->text());
    hideEditor(s);
    return true;
}

bool frmMasterPolicyGrid_cmdOK_Click_Core(frmMasterPolicyGrid& s) {
    if (!enquiry()) {
        QStringList chosen;
        forms::Grid& g = *s.grdGridInfo;
        for (int row = 1; row < g.Rows(); ++row)
            if (TrimBlanks(g.TextMatrix(row, kFlagCol)).toUpper() == u"Y") chosen << TrimBlanks(g.TextMatrix(row, 1));
        gcolMasterPolicies = chosen;
        gMasterPolicy.underlyingRows = qint16(chosen.size());
        gMasterPolicy.underlyingRow = 0;
    }
    close(s, QDialog::Accepted);
    return true;
}

bool frmMasterPolicyGrid_cmdCancel_Click_Core(frmMasterPolicyGrid& s) {
    close(s, QDialog::Rejected);
    return true;
}

}  // namespace koru::MasterPolicyProcess_cr
