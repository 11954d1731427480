#include "sections/terms/frmInflationGuard_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/numbering.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/textutil.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "common/ui/formutil.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "sections/terms/frmInflationGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QTableWidgetItem>

#include <optional>

namespace koru::frmInflationGuard_cr {

namespace {

constexpr qint32 kMsgAboveHundred = 592;
constexpr qint32 kMsgPremiumPercent = 648;
constexpr qint32 kMsgRatePercent = 649;
constexpr qint32 kMsgLiabilityPercent = 650;
constexpr qint16 kKeyEnter = 13;
constexpr qint16 kKeyEsc = 27;
constexpr qint16 kKeyD = 68;
constexpr qint16 kKeyS = 83;
constexpr qint16 kShiftCtrl = 2;
const Currency kHundred = Currency::fromWhole(100);
const QString kLevels = QStringLiteral("PLSRC");

forms::Grid* gridOf(const frmInflationGuard& s) { return s.grdComm; }
QString cell(const frmInflationGuard& s, int row, int col) { return gridOf(s)->TextMatrix(row, col); }

std::optional<Currency> numberOf(const QString& t) {
    QString n = NormalizeNumberText(t.trimmed());
    n.remove(u',');
    if (n.isEmpty()) return std::nullopt;
    return Currency::fromWire(n);
}

// The pictures of the entry marker and of a deleted element, drawn once.
QPixmap picture(bool deleted) {
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    if (deleted) {
        painter.setPen(QPen(QColor(0xC0, 0, 0), 2));
        painter.drawLine(2, 2, 10, 10);
        painter.drawLine(10, 2, 2, 10);
    } else {
        painter.setPen(QPen(QColor(0, 0x80, 0), 2));
        painter.drawLine(2, 10, 10, 2);
        painter.drawLine(2, 10, 4, 10);
    }
    return p;
}

bool marked(const frmInflationGuard& s, int row, int col) { return !gridOf(s)->CellPicture(row, col).isNull(); }

void hideEntryLine(frmInflationGuard& s) {
    s.cmdX->setVisible(false);
    s.cmdY->setVisible(false);
    s.txtEntry->setVisible(false);
    s.txtEntry->clear();
}

// Positions (1-based) and width of a part of the row key.
QString keyPart(const QString& key, int from, int width) { return key.mid(from - 1, width).trimmed(); }

QString padded(const QString& v, qint16 width) { return PadToWidth(v, width); }

// The level of a row listed without one, from its visible descriptions.
QString levelFromDescriptions(const frmInflationGuard& s, int row) {
    for (int col = kColAddress; col <= kColCoverage; ++col)
        if (!cell(s, row, col).trimmed().isEmpty()) return QString(QStringLiteral("LSRC").at(col - 1));
    return QStringLiteral("P");
}

QString percentArg(const QString& t) { return numberOf(t).value_or(Currency()).toText(2); }

}  // namespace

bool ViewOnly() {
    const QString first = gstrAppMode.left(1).toUpper();
    return first == u"Q" || first == u"X" || (first == u"E" && (gstrEndtTypeCd == u"80" || gstrEndtTypeCd == u"81"));
}

QString RowKey(const QString& code1, const QString& code2, const QString& code3, const QString& location,
               const QString& section, const QString& risk, const QString& coverage, const QString& sequence,
               const QString& level) {
    return padded(code1, 10) + padded(code2, 10) + padded(code3, 10) + padded(location, 10) + QString(30, u' ') +
           padded(section, 5) + padded(risk, 5) + padded(coverage, 5) + padded(sequence, 5) + padded(level, 5);
}

QString ListedPercent(const QString& listed) {
    const QString t = NormalizeNumberText(listed.trimmed());
    if (t.isEmpty()) return t;
    const Currency v = numberOf(t).value_or(Currency());
    return v.isZero() ? QStringLiteral(" ") : FormatNumberPattern(v, QStringLiteral("#0.0#"));
}

bool frmInflationGuard_Form_Load_Core(frmInflationGuard& s) {
    forms::HourglassPointer hourglass;
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    forms::Grid* g = gridOf(s);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setCols(kGridColumns);
    g->setRows(kLeastRows);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    SetTransactionTitle(&s, QStringLiteral("Inflation Guard Details"), QString());
    s.imgRateEntry->setPixmap(picture(false));
    s.PicDeleted->setPixmap(picture(true));
    s.InitTextBoxes();
    s.DisplayGridLabels();
    hideEntryLine(s);
    s.InitGrid();
    s.ConstructCommObjects();
    NumberGridRowHeaders(2, g);
    if (ViewOnly()) {
        SetFormReadOnly(&s);
        s.cmdCancel->setEnabled(true);
        s.cmdOK->setEnabled(true);
    }
    if (gbConvertDispCur) s.cmdOK->setEnabled(false);
    return true;
}

bool frmInflationGuard_InitTextBoxes_Core(frmInflationGuard& s) {
    QWidget* info = gfrmGInfo.isNothing() ? nullptr : forms::loadedScreen(gfrmGInfo.formName());
    const auto from = [info](const char* name) {
        if (!info) return QString();
        if (auto* box = forms::NamedControl<QLineEdit>(info, QString::fromLatin1(name))) return box->text();
        if (auto* list = forms::NamedControl<QComboBox>(info, QString::fromLatin1(name))) return list->currentText();
        return QString();
    };
    s.txtClientNo->setText(from("txtClientID"));
    s.txtLastName->setText(from("txtInsuredName"));
    s.txtPolicyNo->setText(from("txtPolicy"));
    s.txtCertNo->setText(from("txtCertNo"));
    s.txtRenewalCertNo->setText(from("txtRenewalCertNo"));
    s.txtEndorNo->setText(from("txtEndorsement"));
    s.txtWIPNo->setText(from("txtRefText"));
    s.txtProduct->setText(GetDelimitedField(from("cmbProdList"), 1, QStringLiteral("\t")));
    return true;
}

bool frmInflationGuard_DisplayGridLabels_Core(frmInflationGuard& s) {
    forms::Grid* g = gridOf(s);
    const struct {
        const char* heading;
        int width, align;
    } columns[kGridColumns] = {{"", 400, 1},
                               {"Address(s)", 1000, 0},
                               {"Section(s)", 1000, 0},
                               {"Risk(s)", 1000, 0},
                               {"coverage", 1200, 0},
                               {"Liab Pct", 1000, 1},
                               {"Rate Pct", 950, 1},
                               {"Prem Pct", 1000, 1},
                               {"", 1, 0},
                               {"", 1, 0}};
    for (int col = 0; col < kGridColumns; ++col) {
        g->setColWidth(col, columns[col].width);
        g->setCellHAlign(-1, col, columns[col].align == 1 ? forms::Grid::HAlignRight : forms::Grid::HAlignLeft);
        if (col >= kColAddress && col <= kColPremium)
            g->setTextMatrix(0, col, TranslateLabel(QString::fromLatin1(columns[col].heading)));
    }
    g->setTextMatrix(1, 0, TranslateLabel(QStringLiteral("PL")));
    return true;
}

bool frmInflationGuard_InitGrid_Core(frmInflationGuard& s) {
    s.m_Controls = {nullptr, gridOf(s), s.txtEntry, s.cmdX, s.cmdY};
    s.m_GridState = EditGridState{};
    s.m_GridState.InsertAllowed = -1;
    s.m_GridState.DeleteAllowed = -1;
    s.m_GridState.MoveMode = 0;
    s.m_GridState.CurrentRow = -1;
    s.m_GridState.CurrentCol = -1;
    s.m_Columns.clear();
    const struct {
        qint16 kind, type, length;
        const char *editFormat, *cellFormat;
    } columns[] = {{kEditNotInPlace, 1, 4, "", ""},          {kEditOverlay, 1, 45, "", ""},
                   {kEditNotInPlace, 1, 45, "", ""},         {kEditNotInPlace, kDataDate, 10, "", ""},
                   {kEditNotInPlace, 1, 10, "", ""},         {kEditInTextBox, 0, 6, "###.##", "##0.0#"},
                   {kEditInTextBox, kDataNumber, 6, "", ""}, {kEditInTextBox, kDataNumber, 6, "", ""},
                   {kEditNotInPlace, 1, 45, "", ""}};
    for (qint16 c = 0; c < qint16(std::size(columns)); ++c)
        EditGridDefineColumn(s.m_Columns, c, columns[c].kind, columns[c].type, columns[c].length,
                             QString::fromLatin1(columns[c].editFormat), QString::fromLatin1(columns[c].cellFormat), 0);
    EditGridInitEditors(s.m_Controls, s.m_GridState, s.m_Columns);
    return true;
}

bool frmInflationGuard_ClearGrid_Core(frmInflationGuard& s) {
    forms::Grid* g = gridOf(s);
    for (int row = g->Rows() - 1; row >= 2; --row) g->RemoveItem(row);
    return true;
}

bool frmInflationGuard_ConstructCommObjects_Core(frmInflationGuard& s) {
    s.mHighestSeqNo = 0;
    forms::Grid* g = gridOf(s);
    if (!gstrRefNo.trimmed().isEmpty()) {
        s.ClearGrid();
        const QString date = SqlDateLiteral(gvProdEffDt);
        const QString command = gstrAppMode.left(1).toUpper() == u"Q"
                                    ? "exec cl_cr_tpolinfg_enq_prs " + SqlText(gstrPolicyIssOffCd) + ", " +
                                          SqlText(gstrPolicyNo) + ", " + SqlNumber(QString::number(glCertNo)) + ", " +
                                          SqlText(gstrRenewalCertNo) + ", " + SqlNumber(QString::number(glEndorNo)) +
                                          ", " + SqlText(gstrRefGroupCd) + ", " + SqlText(gstrProductCd) + "," + date
                                    : "cl_cr_tpolinfgw_prs " + SqlText(gstrRefGroupCd) + "," + SqlText(gstrRefNo) +
                                          "," + SqlText(gstrWipIterNo) + "," + SqlText(gstrProductCd) + "," + date;
        QVector<QStringList> rows;
        if (ReadCommandRows(command, &rows)) {
            int at = 1;
            for (const QStringList& listed : rows) {
                QStringList r;
                for (const QString& v : listed) r << v.trimmed();
                for (int col = 4; col <= 6; ++col) r[col] = ListedPercent(listed.value(col));
                s.mHighestSeqNo = qMax(s.mHighestSeqNo, r.value(11).toInt());
                const QString key = RowKey(r.value(8), r.value(9), r.value(10), r.value(7), r.value(13), r.value(14),
                                           r.value(15), r.value(11), r.value(12));
                const bool sectionZero = r.value(13) == u"0", riskZero = r.value(14) == u"0",
                           coverZero = r.value(15) == u"0";
                if (!(sectionZero && riskZero)) r[0].clear();
                if (!(riskZero && coverZero)) r[1].clear();
                if (!coverZero) r[2].clear();
                const QStringList cells{QString(),  r.value(0), r.value(1), r.value(2), r.value(3),
                                        r.value(4), r.value(5), r.value(6), key,        QString()};
                if (!r.value(0).isEmpty() && at == 1) {
                    g->AddItem(QString());
                    at = 2;
                }
                g->AddItem(cells.join(u'\t'), at);
                const bool anyCode = !r.value(8).isEmpty() || !r.value(9).isEmpty() || !r.value(10).isEmpty();
                for (int col = kColLiability; col <= kColPremium; ++col)
                    g->setCellPicture(at, col,
                                      !r.value(16).isEmpty() && (anyCode || r.value(0).isEmpty())
                                          ? s.imgRateEntry->pixmap()
                                          : QPixmap());
                // The row header is no data cell: its picture goes on the header item itself.
                if (r.value(17) == u"E") {
                    g->setTextMatrix(at, 0, QString());
                    if (QTableWidgetItem* head = g->verticalHeaderItem(at - 1))
                        head->setData(Qt::DecorationRole, s.PicDeleted->pixmap());
                }
                ++at;
            }
        }
    }
    g->setTextMatrix(1, 0, TranslateLabel(QStringLiteral("PL")));
    NumberGridRowHeaders(2, g);
    if (g->Rows() < kLeastRows) g->setRows(kLeastRows);
    return true;
}

qint16 frmInflationGuard_LastNonEmptyRow_Core(frmInflationGuard& s) {
    const auto filled = [&](int row) {
        for (int col = 1; col <= kColChanged; ++col)
            if (!cell(s, row, col).trimmed().isEmpty()) return true;
        return false;
    };
    qint16 last = 0;
    for (int row = 2; row < gridOf(s)->Rows() && filled(row); ++row) last = qint16(row);
    return last;
}

bool frmInflationGuard_cmdOK_Click_Core(frmInflationGuard& s) {
    if (ViewOnly()) {
        forms::Unload(&s);
        return true;
    }
    forms::Grid* g = gridOf(s);
    // Row 1 is the policy element's when it is there, even alone.
    const int last = qMax<int>(s.LastNonEmptyRow(), cell(s, 1, kColKey).trimmed().isEmpty() ? 0 : 1);
    ClearValidationList();
    bool refused = false;
    const qint32 messages[] = {kMsgLiabilityPercent, kMsgRatePercent, kMsgPremiumPercent};
    for (int row = 1; row <= last; ++row)
        for (int col = kColLiability; col <= kColPremium; ++col) {
            const QString t = cell(s, row, col).trimmed();
            if (!t.isEmpty() && numberOf(t).value_or(Currency()) >= kHundred) {
                AddValidationMessage(GetMessageText(messages[col - kColLiability]));
                refused = true;
            }
        }
    if (refused) {
        ShowValidationList();
        return false;
    }
    QStringList commands;
    for (int row = 1; row <= last; ++row) {
        if (!cell(s, row, kColChanged).trimmed().startsWith(u'Y')) continue;
        QString key = cell(s, row, kColKey);
        QString level = keyPart(key, 91, 5).toUpper();
        if (level.size() != 1 || !kLevels.contains(level)) level = levelFromDescriptions(s, row);
        QString seq = keyPart(key, 86, 5);
        if (seq.isEmpty()) {
            seq = QString::number(++s.mHighestSeqNo);
            key = key.leftJustified(95, u' ');
            key.replace(85, 5, padded(seq, 5));
            g->setTextMatrix(row, kColKey, key);
        }
        commands << "exec cl_cr_tpolinfgw_pri " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " +
                        SqlText(gstrPolicyIssOffCd) + ", " + SqlText(gstrPolicyNo) + ", " +
                        SqlNumber(QString::number(glCertNo)) + ", " + SqlText(gstrRenewalCertNo) + ", " +
                        SqlNumber(QString::number(glEndorNo)) + ", " + QString::number(seq.toInt()) + ", '" + level +
                        "', " + SqlNumber(keyPart(key, 31, 10)) + ", " + SqlNumber(keyPart(key, 71, 5)) + ", " +
                        SqlNumber(keyPart(key, 76, 5)) + ", " + SqlNumber(keyPart(key, 81, 5)) + ", " +
                        percentArg(cell(s, row, kColLiability)) + ", " + percentArg(cell(s, row, kColRate)) + ", " +
                        percentArg(cell(s, row, kColPremium)) + ", " + SqlText(gstrAppMode) + ", " +
                        SqlText(gstrSrcSysID) + ", " + SqlText(gstrEnsureUserID);
    }
    if (!commands.isEmpty()) {
        forms::HourglassPointer hourglass;
        // Every changed element is kept, or none.
        SaveTransaction unit;
        if (!unit.begun()) return false;
        for (const QString& c : commands)
            if (!RunSaveStep(c)) return false;
        if (!unit.commit()) return false;
    }
    forms::Unload(&s);
    return true;
}

bool frmInflationGuard_cmdCancel_Click_Core(frmInflationGuard& s) {
    forms::setMousePointer(forms::vbDefault);
    forms::Unload(&s);
    return true;
}

bool frmInflationGuard_cmdX_Click_Core(frmInflationGuard& s) {
    gridOf(s)->setFocus();
    s.cmdX->setVisible(false);
    s.cmdY->setVisible(false);
    s.txtEntry->setVisible(false);
    EditGridCancelEdit(s.m_Controls, s.m_GridState, s.m_Columns);
    return true;
}

bool frmInflationGuard_cmdY_Click_Core(frmInflationGuard& s) {
    qint16 key = kKeyEnter;
    return frmInflationGuard_txtEntry_KeyPress_Core(s, key);
}

bool frmInflationGuard_grdComm_Click_Core(frmInflationGuard& s) {
    forms::Grid* g = gridOf(s);
    const int col = g->Col(), row = g->Row();
    if (col < kColLiability || col > kColPremium || !marked(s, row, col) || ViewOnly()) {
        hideEntryLine(s);
        return true;
    }
    s.txtEntry->setText(g->Text());
    s.txtEntry->setVisible(true);
    g->setFocus();
    return true;
}

bool frmInflationGuard_grdComm_KeyPress_Core(frmInflationGuard& s, qint16& keyAscii) {
    forms::Grid* g = gridOf(s);
    const int col = g->Col(), row = g->Row();
    s.cmdX->setVisible(false);
    s.cmdY->setVisible(false);
    if (col < kColLiability || col > kColPremium) {
        keyAscii = 0;
        return true;
    }
    if (ViewOnly() || cell(s, row, kColKey).trimmed().isEmpty() || !marked(s, row, col)) {
        QApplication::beep();
        keyAscii = 0;
        return true;
    }
    EditGridKeyPress(s.m_Controls, s.m_GridState, s.m_Columns, keyAscii);
    return true;
}

bool frmInflationGuard_grdComm_KeyDown_Core(frmInflationGuard& s, qint16& keyCode, qint16 shift) {
    if (shift != kShiftCtrl) return true;
    if (keyCode == kKeyS) frmInflationGuard_grdComm_Click_Core(s);
    // Ctrl+D is the double-click, which places no editor on this grid.
    if (keyCode == kKeyD || keyCode == kKeyS) keyCode = 0;
    return true;
}

bool frmInflationGuard_grdComm_SelChange_Core(frmInflationGuard& s) {
    EditGridSelChange(s.m_Controls, s.m_GridState, s.m_Columns);
    return true;
}

bool frmInflationGuard_txtEntry_GotFocus_Core(frmInflationGuard& s) {
    s.cmdX->setVisible(true);
    s.cmdY->setVisible(true);
    return true;
}

bool frmInflationGuard_txtEntry_KeyPress_Core(frmInflationGuard& s, qint16& keyAscii) {
    const qint16 key = keyAscii;
    const bool ends = key == kKeyEnter || key == kKeyEsc;
    if (ends && numberOf(s.txtEntry->text()).value_or(Currency()) > kHundred) {
        forms::MsgBox(GetMessageText(kMsgAboveHundred), forms::vbCritical, gstrAppTitle);
        s.txtEntry->clear();
        s.txtEntry->setFocus();
        keyAscii = 0;
        return true;
    }
    forms::Grid* g = gridOf(s);
    const int row = g->Row(), col = g->Col();
    const bool stored = EditGridEditorKeyPress(s.m_Controls, s.m_GridState, s.m_Columns, keyAscii);
    if (ends) {
        hideEntryLine(s);
        // Only an entry taken marks its row; Esc puts the cell back as it was.
        if (stored && key == kKeyEnter && col >= kColLiability && col <= kColPremium)
            g->setTextMatrix(row, kColChanged, QStringLiteral("Y"));
        g->setRow(row);
        g->setCol(col);
        g->setFocus();
    }
    return true;
}

}  // namespace koru::frmInflationGuard_cr
