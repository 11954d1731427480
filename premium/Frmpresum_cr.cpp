/*
 * Fills the premium summary screen from server commands and answers its buttons. The load sets up
 * the header, works out the transaction figures (index 0) and the policy figures (index 1), then
 * builds the transaction history, and converts the amounts last if a display currency is on. The
 * order matters: both summaries reset and reuse the same running amounts in the form, and the
 * history starts from the total they leave at zero. The text boxes are the working store, so
 * totals and conversion read amounts back from what is shown. Policy keys, mode and switches come
 * from globals.
 */
#include "premium/Frmpresum_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/display_currency.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/hourglass.h"
#include "common/ui/open_screen.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_screen.h"
#include "newbusiness/policy_producers.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "premium/frmPremiumSummary.h"
#include "shell/rights.h"
#include "shell/security.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace koru::Frmpresum_cr {

namespace {

constexpr qint32 kMsgChargesNotRefreshed = 21440;

// A failed read and an empty result look alike to a caller that does not pass ok; pass it where
// the two must be told apart.
QVector<QStringList> rowsOf(const QString& text, bool* ok = nullptr) {
    QVector<QStringList> rows;
    const bool read = ReadCommandRows(text, &rows);
    if (ok) *ok = read;
    return rows;
}

// Columns count from 1, as in the server's result: 1 reads row[0], and column 4 of a three-column
// row gives an empty text instead of reading past the end. n must be at least 1.
QString col(const QStringList& row, int n) { return n - 1 < row.size() ? row[n - 1] : QString(); }

// An amount read from a row, times the company share when asked, as the "Standard" text; empty
// for an empty column.
QString shownAmount(const QString& text, bool shared) {
    // A zero amount still gives a text, so callers can take an empty result to mean that the
    // server sent nothing. With a share of 0.25, 1000 becomes the text for 250.
    const std::optional<Currency> a = ServerAmountOf(text);
    if (!a) return {};
    return StandardText(shared ? *a * gdblCompanyShare : *a);
}

Currency boxAmount(const QLineEdit* box) { return ShownAmountOf(box->text()); }

QString mode() { return gstrAppMode; }
bool enquiry() { return gstrAppMode == u"QS"; }

GInfoScreen* ginfo() { return LoadedGInfoScreen(); }

// The argument picks which date box of the general information screen to read. With that screen
// not loaded the date is empty, so callers need no null check.
QString ginfoDate(forms::DateEdit* GInfoScreen::*box) {
    GInfoScreen* g = ginfo();
    return g ? (g->*box)->text() : QString();
}

// A tax list item: the description and the amount in two padded columns; the whole item as the
// item's data ("description;amount").
void setTaxItem(QComboBox* list, int index, const QString& description, const QString& amount) {
    // The description is cut or padded to 25 characters, then come a blank and the amount,
    // right-aligned in 15. "GST" with "12.50" gives 41 characters that end in the amount. The
    // item's data keeps the uncut description, and the conversion rebuilds the item from there.
    const QString shown = description.leftJustified(25, u' ', true) + u' ' + amount.rightJustified(15);
    list->setItemText(index, shown);
    list->setItemData(index, description + u';' + amount);
    // Both columns show: the amount is no hidden tail of the item.
    forms::setShownWidth(list, index, int(shown.size()));
}

// An index below 0 appends. The empty item goes in first because setTaxItem writes to an item that
// must already exist.
void addTaxItem(QComboBox* list, const QString& description, const QString& amount, int at = -1) {
    const int index = at < 0 ? list->count() : at;
    list->insertItem(index, QString());
    setTaxItem(list, index, description, amount);
}

// Charges are added on top of mcurTotalCharges and of the items already in the list, so the caller
// must have reset the counters, and a reload must clear the list first. The charges are taken
// without the company share.
void fillTaxes(frmPremiumSummary& s, int index, const QString& text) {
    QComboBox* list = s.cmbTaxes(index);
    bool ok = false;
    const QVector<QStringList> rows = rowsOf(text, &ok);
    if (ok) {
        for (const QStringList& row : rows) {
            const QString description = col(row, 1).trimmed();
            if (description.isEmpty()) continue;
            const QString amountText = col(row, 2).trimmed();
            const QString amount = amountText.isEmpty() ? QString(15, u' ') : shownAmount(amountText, false);
            // A line with "02" in column 3 is listed but not totalled, and a line without an
            // amount shows blanks. Lines of 10.00, 5.00 and an "02" line of 3.00 therefore list
            // three charges and total 15.00.
            if (col(row, 3).trimmed() != u"02" && !amountText.isEmpty())
                s.mcurTotalCharges += AmountOf(amount).value_or(Currency());
            addTaxItem(list, description.toUpper(), amount);
        }
    }
    // The total is known only after the loop, so it is put in front at index 0, where it becomes
    // the item shown. After a failed read it is still added, with the total as it stands.
    addTaxItem(list, TranslateLabel(QStringLiteral("Total Charges")), StandardText(s.mcurTotalCharges), 0);
    if (list->count() > 0) list->setCurrentIndex(0);
}

void fillSurcharge(frmPremiumSummary& s, int index, const QString& text) {
    // A later row with an amount overwrites an earlier one, so the last stands. Without any, the
    // box keeps its text, and workOutTotals turns a blank into 0.
    for (const QStringList& row : rowsOf(text)) {
        const QString amount = col(row, 2).trimmed();
        if (amount.isEmpty()) continue;
        s.figure("txtInstallmentChg", index)->setText(StandardText(*AmountOf(shownAmount(amount, true))));
    }
}

// Steps 6 to 10 of a figures tab: blanks as zero, the total, the commission, billed amount and
// net. The total is what the instalments bill: the premium, its surcharge and the charges the
// list totals (worked out from the boxes, so a second computation gives the same); the
// commission is earned on the premium alone.
void workOutTotals(frmPremiumSummary& s, int index, bool commissionIsPercent) {
    if (s.figure("txtInstallmentChg", index)->text().trimmed().isEmpty())
        s.figure("txtInstallmentChg", index)->setText(QStringLiteral("0"));
    // Needs mcurTotalCharges and the surcharge box already filled for this tab. A premium of
    // 1,000, a surcharge of 20 and charges of 15 give a total of 1,035; with a commission of 125
    // the net below is 910.
    const Currency premium = boxAmount(s.figure("txtPremium", index));
    const Currency total = premium + boxAmount(s.figure("txtInstallmentChg", index)) + s.mcurTotalCharges;
    s.figure("txtTotalPremium", index)->setText(StandardText(total));
    if (commissionIsPercent) {
        // The box holds a percentage on entry and the amount afterwards: 12.5 on a premium of
        // 1,000 becomes 125. Running this again without a fresh percentage in the box would take
        // 125 percent, which is why Premium_Summary refills it first.
        s.mcurProd1Comm =
            PercentOf(premium, boxAmount(s.figure("txtProd1Comm", index)), 4, Rounding::HalfToEven);
        s.figure("txtProd1Comm", index)->setText(StandardText(s.mcurProd1Comm));
    }
    s.mcurBilledAmount = total;
    s.figure("txtBilledAmount", index)->setText(StandardText(s.mcurBilledAmount));
    for (const char* name : {"txtProd1Comm", "txtProd2Comm", "txtProd3Comm"})
        if (s.figure(name, index)->text().trimmed().isEmpty()) s.figure(name, index)->setText(QStringLiteral("0.00"));
    // Net of the commissions as shown.
    s.mcurProd1Comm = boxAmount(s.figure("txtProd1Comm", index));
    s.mcurProd2Comm = boxAmount(s.figure("txtProd2Comm", index));
    s.mcurProd3Comm = boxAmount(s.figure("txtProd3Comm", index));
    s.mcurNetOfComm = total - (s.mcurProd1Comm + s.mcurProd2Comm + s.mcurProd3Comm);
    s.figure("txtPremiumNetOfComm", index)->setText(StandardText(s.mcurNetOfComm));
}

// Step 1 of a figures tab: the commissions at 0, only the first producer slot shown.
void resetCommissionSlots(frmPremiumSummary& s, int index) {
    // The zeros have to be written before the server's figures. The summaries set the first
    // commission only when a value arrives, and without the reset a second run could take the
    // amount left by the first as a percentage.
    for (const char* name : {"txtProd1Comm", "txtProd2Comm", "txtProd3Comm"}) s.figure(name, index)->setText(QStringLiteral("0"));
    for (const char* name : {"txtProd1name", "txtProd2Name", "txtProd3Name", "txtProd2Comm", "txtProd3Comm"})
        s.figure(name, index)->setVisible(false);
    s.label("lblAddlProdComm", index)->setVisible(false);
    s.label("lblMasterProdComm", index)->setVisible(false);
}

// Drawn once, at the first call, and shared by the rows after that. It sits inside a function
// because a QPixmap may be created only once the GUI application exists, which a namespace-level
// constant could not guarantee.
const QPixmap& oneShotMark() {
    static const QPixmap mark = [] {
        QPixmap p(14, 14);
        p.fill(Qt::transparent);
        QPainter painter(&p);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0, 0, 160));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(2, 2, 10, 10);
        return p;
    }();
    return mark;
}

// Column 3 is the "O/S" column; the cell is made a picture cell before it gets its picture.
void markOneShot(forms::Grid* g, int row) {
    g->setCellType(row, 3, forms::Grid::CellTypePicture);
    g->setCellHAlign(row, 3, forms::Grid::HAlignCenter);
    g->setCellPicture(row, 3, oneShotMark());
}

// Columns 5 and 6 of a row from a figures command's column 2, the running total carried on.
void fillPremium(frmPremiumSummary& s, int row, const QString& text) {
    // Rows must be filled from the top down, since column 6 shows the running total: 1,000
    // followed by -200 shows 1,000 and then 800. The amounts are added as shown, after share and
    // formatting, so column 6 agrees with column 5. With no result both cells stay blank and the
    // total is unchanged.
    forms::Grid* g = s.grdTransHist;
    bool ok = false;
    const QVector<QStringList> rows = rowsOf(text, &ok);
    if (!ok || rows.isEmpty()) return;
    const QString amount = col(rows[0], 2).trimmed();
    if (!amount.isEmpty()) {
        const QString shown = shownAmount(amount, true);
        g->setTextMatrix(row, 5, shown);
        s.mcurTransHistTotal += AmountOf(shown).value_or(Currency());
    }
    g->setCellHAlign(row, 5, forms::Grid::HAlignRight);
    g->setTextMatrix(row, 6, StandardText(s.mcurTransHistTotal));
    g->setCellHAlign(row, 6, forms::Grid::HAlignRight);
}

QString firstColumn(const QString& text) {
    const QVector<QStringList> rows = rowsOf(text);
    return rows.isEmpty() ? QString() : col(rows[0], 1);
}

// Joins column 4 and column 2 with a dash, so "NP" and "Non payment" give "NP-NON PAYMENT".
// Without a row the text is empty, and the history uses that to fall back on a general word.
QString cancelReasonText(const QString& text) {
    const QVector<QStringList> rows = rowsOf(text);
    if (rows.isEmpty()) return {};
    return (col(rows[0], 4).trimmed() + u'-' + col(rows[0], 2)).toUpper();
}

// The grid's column widths are in twips: 1440 to the inch at 96 pixels to the inch makes 15 per
// pixel, so a sample 70 pixels wide gives 1050.
int textWidthTwips(const QWidget* w, const QString& sample) { return w->fontMetrics().horizontalAdvance(sample) * 15; }

}  // namespace

void ConvertFiguresToDisplayCurrency(frmPremiumSummary& s) {
    static const char* const boxes[] = {"txtPremium",   "txtInstallmentChg", "txtTotalPremium", "txtBilledAmount",
                                        "txtProd1Comm", "txtProd2Comm",      "txtProd3Comm",    "txtPremiumNetOfComm"};
    // All amounts go into one vector for a single call: the eight boxes of tab 0, those of tab 1,
    // then the items of the two tax lists. The results are written back by position, so the loops
    // below must visit boxes and items in this same order.
    std::vector<Currency> amounts;
    for (int t = 0; t <= 1; ++t)
        for (const char* name : boxes) amounts.push_back(boxAmount(s.figure(name, t)));
    // Splits an item's data at the first semicolon: "STAMP;10.00" gives "STAMP" and "10.00". Data
    // without a semicolon is all description, with an empty amount.
    const auto split = [](const QString& raw) {
        const qsizetype at = raw.indexOf(u';');
        return std::pair{raw.left(at < 0 ? raw.size() : at), at < 0 ? QString() : raw.mid(at + 1)};
    };
    for (int t = 0; t <= 1; ++t)
        for (int i = 0; i < s.cmbTaxes(t)->count(); ++i)
            amounts.push_back(ShownAmountOf(split(s.cmbTaxes(t)->itemData(i).toString()).second));
    // The list ends in two zeros the call sends too, and one the count leaves out.
    const qint32 count = qint32(amounts.size()) + 2;
    // With 16 boxes and five list items there are 21 amounts; the count sent is 23 and the vector
    // holds 24. The count has to be taken before this resize.
    amounts.resize(amounts.size() + 3);
    std::vector<Currency> converted(amounts.size());
    // On an error nothing has been written back yet, so the figures stay whole in the policy
    // currency and the OK button keeps its state.
    if (const qint32 rc = ConvertToDisplayCurrency(count, amounts, converted); rc != 0) {
        forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
        return;
    }
    size_t next = 0;
    // Takes the next result even when the old text was blank, and then keeps the blank. Skipping
    // the slot instead would give each later box the amount of its neighbour.
    const auto shown = [&](const QString& was) {
        const Currency amount = converted[next++];
        return was.trimmed().isEmpty() ? was : StandardText(amount);
    };
    for (int t = 0; t <= 1; ++t)
        for (const char* name : boxes) s.figure(name, t)->setText(shown(s.figure(name, t)->text()));
    for (int t = 0; t <= 1; ++t) {
        QComboBox* list = s.cmbTaxes(t);
        for (int i = 0; i < list->count(); ++i) {
            // Text and data are rewritten together through setTaxItem, so the columns stay aligned
            // and the data holds the amount that is shown.
            const auto [description, amount] = split(list->itemData(i).toString());
            setTaxItem(list, i, description, shown(amount));
        }
        if (list->count() > 0) list->setCurrentIndex(0);
    }
    // Save/Quote/Bind is never reached from amounts in another currency.
    s.cmdOK->setEnabled(false);
}

// Setup_Form comes first because the history's last row reads the date boxes it fills. The history
// follows Policy_Summary, whose reset sets the history total to zero.
bool frmPremiumSummary_Form_Load_Core(frmPremiumSummary& s) {
    forms::setMousePointer(forms::vbHourglass);
    s.Setup_Form();
    s.Premium_Summary();
    s.Policy_Summary();
    s.Transaction_History();
    forms::setMousePointer(forms::vbDefault);
    const QString first = gstrAppMode.left(1).toUpper();
    s.cmdInstalments->setVisible(true);
    s.cmdInstalments->setEnabled(first == u"N" || first == u"R");
    if (first == u"Q") {
        // In a Q mode the mode itself does not tell what kind of transaction is shown, so the
        // server is asked. With no row or a failed read applMode stays empty, and the instalments
        // button ends up disabled.
        QString applMode;
        for (const QStringList& row :
             rowsOf("EXECUTE CL_CHN_SELECT_APPLMODE " + QuotedText(gstrPolicyNo) + ", " + QString::number(glCertNo) +
                    ", " + QuotedText(gstrRenewalCertNo) + ", " + QString::number(glEndorNo) + "," +
                    QuotedText(gstrPolicyIssOffCd)))
            applMode = col(row, 1).trimmed();
        s.cmdInstalments->setEnabled(applMode == u"N" || applMode == u"R");
    }
    s.cmdFeesCharges->setVisible(true);
    // Conversion reads the amounts out of the boxes and the grid, so it can run only once all of
    // them are filled.
    if (gbConvertDispCur) s.SubPreSumXQ5Conv();
    if (enquiry()) SetFormReadOnly(&s);
    // Has to follow SetFormReadOnly: the tax lists must still open in an enquiry, or only their
    // top line could be read.
    for (int i = 0; i <= 2; ++i) s.cmbTaxes(i)->setEnabled(true);
    return true;
}

bool frmPremiumSummary_Form_Activate_Core(frmPremiumSummary& s) {
    // The tax items line up their two columns with blanks, which works only in a font whose
    // characters are all equally wide.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int i = 0; i <= 2; ++i) {
        QComboBox* list = s.cmbTaxes(i);
        list->setFont(fixed);
        list->setVisible(true);
        list->setEnabled(true);
        list->update();
    }
    return true;
}

bool frmPremiumSummary_Setup_Form_Core(frmPremiumSummary& s) {
    // The screen is placed against the rating screen only when that one is loaded; otherwise its
    // position is left alone.
    if (QWidget* rate = forms::loadedScreen(QStringLiteral("frmNewRate"))) PlaceFormAtBottomOf(rate, &s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    SetTransactionTitle(&s, QStringLiteral("Premium Summary"), QStringLiteral("KORU Premium Summary"));
    s.txtCurrencyName->setText(gstrPolCurDesc);
    const char* captions[] = {"Transaction Premium", "Total Policy Premium", "Future Annualized Premium",
                              "Transaction History"};
    for (int i = 0; i < 4; ++i) s.SSTab->setTabText(i, TranslateLabel(QString::fromLatin1(captions[i])));

    s.txtInsured->setText(gClientRecord.LastName.trimmed());
    s.txtPolicyNo->setText(gstrPolicyNo);
    s.txtCertNo->setText(QString::number(glCertNo));
    s.txtRenewalCertNo->setText(gstrRenewalCertNo);
    s.txtEndorNo->setText(QString::number(glEndorNo));
    s.txtPriorPolicyNo->setText(gstrPriorPolicyNo);
    s.txtInceptDt->setText(ginfoDate(&GInfoScreen::txtInceptDt));
    s.txtExpDt->setText(ginfoDate(&GInfoScreen::txtExpDt));
    // In modes NS and RS the effective date is the inception date. It is filled even where the box
    // is hidden below, because Transaction_Wip_Data reads it for its row.
    const bool wholeTerm = gstrAppMode == u"NS" || gstrAppMode == u"RS";
    s.txtEndorEffDt->setText(wholeTerm ? ginfoDate(&GInfoScreen::txtInceptDt) : ginfoDate(&GInfoScreen::txtEndorEffDt));

    const QString record = gstrRecordTypeCd.trimmed().toUpper();
    // Label and box are switched together, so a date is not left without its caption or a caption
    // without its date.
    const auto show = [&s](bool eff, bool exp) {
        s.lblEndorEffDt->setVisible(eff);
        s.txtEndorEffDt->setVisible(eff);
        s.lblEndorExpDt->setVisible(exp);
        s.txtEndorExpDt->setVisible(exp);
    };
    // Record type or mode is enough to choose a case, which lets an enquiry in mode QS on a record
    // of type X still show the cancellation date. The first case that fits wins, and the last one
    // takes everything else.
    if (record == u"X" || gstrAppMode == u"XS") {
        s.lblEndorEffDt->setText(TranslateLabel(QStringLiteral("Cancellation dt")));
        show(true, false);
    } else if (record == u"I" || gstrAppMode == u"IS") {
        s.lblEndorEffDt->setText(TranslateLabel(QStringLiteral("Reinstatement")));
        show(true, false);
    } else if (record == u"N" || gstrAppMode == u"NS") {
        show(false, false);
    } else {
        // A renewal runs to the policy's own expiry date, so mode RS takes that one; the rest take
        // the endorsement's expiry.
        show(true, true);
        s.txtEndorExpDt->setText(gstrAppMode == u"RS" ? ginfoDate(&GInfoScreen::txtExpDt)
                                                      : ginfoDate(&GInfoScreen::txtEndorExpDt));
    }

    // The producers can be reached only through the full general information screen. If it, or its
    // producer list, is not there, the name boxes are emptied instead of keeping old names.
    GInfoScreen* g = ginfo();
    frmGInfoML* full = g ? g->fullScreen() : nullptr;
    for (int i = 0; i <= 2; ++i) {
        const char* names[] = {"txtProd1name", "txtProd2Name", "txtProd3Name"};
        // Producer types 1 to 3 match the three name boxes in order, and the same names go to all
        // three tabs.
        for (int type = 1; type <= 3; ++type) {
            ProducerPtr p = full && full->m_cProducers ? full->m_cProducers->GetProducerByType(type) : nullptr;
            s.figure(names[type - 1], i)->setText(p ? p->ProducerName() : QString());
        }
    }
    s.fraHeader->setEnabled(false);
    // The figures are for reading, so their boxes are disabled. This has to come before
    // Premium_Summary, which enables the premium box again for a return premium.
    for (int i = 0; i <= 2; ++i) {
        for (const char* name : {"txtPremium", "txtTotalPremium", "txtBilledAmount", "txtProd1Comm", "txtProd2Comm",
                                 "txtProd3Comm", "txtPremiumNetOfComm", "txtInstallmentChg", "txtProd1name",
                                 "txtProd2Name", "txtProd3Name"})
            s.figure(name, i)->setEnabled(false);
        s.cmbTaxes(i)->setEnabled(true);
    }
    // Opened from the button, the screen offers no Cancel, and OK just closes it. Otherwise Cancel
    // is there, and an enquiry loses OK, which leaves Cancel as its way out.
    if (gbPremSummFromButton) {
        s.cmdCancel->setVisible(false);
    } else {
        if (enquiry()) s.cmdOK->setVisible(false);
        s.cmdCancel->setVisible(true);
        s.cmdCancel->setEnabled(true);
    }
    // The tab is hidden before the current one is chosen, because hiding the tab in front would
    // make Qt move to another. Its boxes still exist and Premium_Summary still writes its premium.
    s.SSTab->setTabVisible(2, false);
    s.SSTab->setCurrentIndex(gbPremSummFromButton ? 0 : 1);
    return true;
}

bool frmPremiumSummary_Initialize_counters_Core(frmPremiumSummary& s) {
    // Both summaries start with this. fillTaxes and fillPremium only add to their totals, so
    // without the reset the charges of tab 0 would be counted again in tab 1, and once more after
    // each visit to the fees screen.
    s.mcurTotalCharges = s.mcurBilledAmount = s.mcurProd1Comm = s.mcurProd2Comm = s.mcurNetOfComm = Currency();
    s.mcurTransHistTotal = Currency();
    return true;
}

bool frmPremiumSummary_Premium_Summary_Core(frmPremiumSummary& s) {
    s.Initialize_counters();
    resetCommissionSlots(s, 0);

    // An enquiry finds the figures by the policy's keys, work in progress by its reference and
    // iteration.
    const QString text =
        enquiry() ? "Exec CL_CHN_ENQ_CALC_PREM_SUMMARY " + QuotedText(gstrPolicyIssOffCd) + " , " + QuotedText(gstrPolicyNo) +
                        " , " + QString::number(glCertNo) + " , " + QString::number(glEndorNo) + " , " +
                        QuotedText(gstrRenewalCertNo) + " , " + QuotedText(mode())
                  : "CL_CHN_TWRKGRD_SELAMTS " + QuotedText(gstrRefNo) + " , " + QuotedText(gstrWipIterNo) + " , " +
                        QuotedText(mode());
    bool ok = false;
    const QVector<QStringList> rows = rowsOf(text, &ok);
    // Only a read that succeeds without a row ends the work here. After a failed read the charges
    // and totals are still worked out, from what the boxes hold.
    if (ok) {
        if (rows.isEmpty()) return true;  // no figures: nothing more to work out for this tab
        const QStringList& row = rows[0];
        if (const QString a = shownAmount(col(row, 1), true); !a.isEmpty()) s.figure("txtPremium", 2)->setText(a);
        // The text already in the box is the fallback when column 2 is blank. Column 1 belongs to
        // another tab, the one at index 2.
        QString transaction = s.figure("txtPremium", 0)->text();
        if (const QString a = shownAmount(col(row, 2), true); !a.isEmpty()) transaction = a;
        // Column 7 is a percentage, so it is copied unformatted and without the company share;
        // workOutTotals turns it into an amount.
        if (!col(row, 7).trimmed().isEmpty()) s.figure("txtProd1Comm", 0)->setText(col(row, 7).trimmed());
        QLineEdit* premium = s.figure("txtPremium", 0);
        if (!enquiry()) {
            if (AmountOf(transaction).value_or(Currency()) < Currency()) {
                // A return premium: red, readable, not editable.
                premium->setEnabled(true);
                premium->setReadOnly(true);
                SetControlColors(premium, 255, 0xFFFFFF);
            } else {
                // Colours and state are set back explicitly because this runs again after the fees
                // screen, when a premium that was negative may no longer be.
                SetControlColors(premium, 0, 0xFFFFFF);
                premium->setEnabled(false);
            }
        }
        premium->setText(transaction);
    }
    // Both calls must come before the totals: the first fills mcurTotalCharges and the second the
    // surcharge box, and workOutTotals adds the two to the premium.
    s.PremSumm_Taxes();
    s.PremSumm_InstallmentChg();
    workOutTotals(s, 0, true);
    return true;
}

bool frmPremiumSummary_Policy_Summary_Core(frmPremiumSummary& s) {
    // Resets the amounts that Premium_Summary left in the form. Its results survive in the boxes
    // of tab 0; after this method the form's members describe tab 1.
    s.Initialize_counters();
    resetCommissionSlots(s, 1);
    const bool enq = gstrAppMode.left(1).toUpper() == u"Q";
    const QString text =
        enq ? "Exec CL_CHN_ENQ_CALC_POL_SUMMARY " + QuotedText(gstrPolicyIssOffCd) + " , " + QuotedText(gstrPolicyNo) +
                  ", " + QString::number(glCertNo) + ", " + QString::number(glEndorNo) + ", " +
                  QuotedText(gstrRenewalCertNo) + " "
            : "Exec CL_CHN_CALC_POL_SUMMARY " + QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo) + ", " +
                  QuotedText(mode()) + " ";
    const QVector<QStringList> rows = rowsOf(text);
    if (!rows.isEmpty()) {
        const QStringList& row = rows[0];
        if (const QString a = shownAmount(col(row, 1), true); !a.isEmpty()) s.figure("txtPremium", 1)->setText(a);
        // Here the server sends the commission as an amount, in column 5, so the share is not
        // applied and workOutTotals is told not to treat it as a percentage.
        if (const QString a = shownAmount(col(row, 5), false); !a.isEmpty()) s.figure("txtProd1Comm", 1)->setText(a);
    }
    s.PolSumm_Taxes();
    s.PolSumm_InstallmentChg();
    workOutTotals(s, 1, false);
    return true;
}

bool frmPremiumSummary_PremSumm_Taxes_Core(frmPremiumSummary& s) {
    const QString sep = QStringLiteral(" , ");
    QString text;
    // One fetch command serves both cases. An enquiry identifies the charges by policy and
    // endorsement number, adds the certificate number and sends no update.
    if (enquiry()) {
        text = "Exec cl_cr_prem_chg_desc_fetch " + QuotedText(gstrPolicyNo) + sep + QuotedText(QString::number(glEndorNo)) +
               sep + QuotedText(mode()) + sep + QuotedText(gstrProductCd) + sep + QuotedText(gstrPolicyIssOffCd) + sep +
               QString::number(glCertNo);
    } else {
        // The stored charge lines are updated before they are fetched, so the list shows them as
        // refreshed. The parameters are added in the order in which they are listed.
        SP_Begin(QStringLiteral("CL_CHN_TPOLCHGW_UPD"));
        for (const SpValue& v : {SpValue(gstrRefNo), SpValue(gstrWipIterNo), SpValue(gstrAppMode), SpValue(gstrPolicyNo),
                                 SpValue(qint32(glCertNo)), SpValue(gstrRenewalCertNo), SpValue(qint32(glEndorNo)),
                                 SpValue(gstrPolIssOffCd), SpValue(gstrPolIssOffSubCd), SpValue(gstrRefGroupCd),
                                 SpValue(gstrLoginID), SpValue(gstrSrcSysID)})
            SP_AddParam(v);
        // The lines are read either way: a refused refresh leaves them as stored, and says so.
        if (!SendCommandAccepted(gstrSPCommand))
            forms::MsgBox(GetMessageText(kMsgChargesNotRefreshed), forms::vbExclamation);
        text = "Exec cl_cr_prem_chg_desc_fetch " + QuotedText(gstrRefNo) + sep + QuotedText(gstrWipIterNo) + sep +
               QuotedText(mode()) + sep + QuotedText(gstrProductCd) + sep + QuotedText(gstrPolicyIssOffCd);
    }
    fillTaxes(s, 0, text);
    return true;
}

bool frmPremiumSummary_PolSumm_Taxes_Core(frmPremiumSummary& s) {
    const QString sep = QStringLiteral(" , ");
    const QString text =
        enquiry() ? "Exec CL_CR_pol_chg_enq_prs " + QuotedText(gstrPolicyIssOffCd) + sep + QuotedText(gstrPolicyNo) + sep +
                        QString::number(glCertNo) + sep + QString::number(glEndorNo) + sep + QuotedText(gstrRenewalCertNo) +
                        sep + QuotedText(gstrRefGroupCd) + sep + QuotedText(gstrProductCd)
                  : "Exec CL_CR_pol_chg_prs " + QuotedText(gstrRefNo) + sep + QuotedText(gstrWipIterNo) + sep +
                        QuotedText(gstrRefGroupCd) + sep + QuotedText(gstrProductCd);
    // Unlike the transaction tab, this one only reads its charges. They go into mcurTotalCharges,
    // which Policy_Summary has just reset.
    fillTaxes(s, 1, text);
    return true;
}

bool frmPremiumSummary_PremSumm_InstallmentChg_Core(frmPremiumSummary& s) {
    const QString sep = QStringLiteral(" , ");
    // The same command takes five arguments for work in progress and seven for an enquiry, which
    // adds the certificate number and the renewal certificate number.
    const QString text =
        enquiry() ? "Exec cl_cr_inst_sur_desc_fetch " + QuotedText(gstrPolicyNo) + sep +
                        QuotedText(QString::number(glEndorNo)) + sep + QuotedText(mode()) + sep + QuotedText(gstrProductCd) +
                        sep + QuotedText(gstrPolicyIssOffCd) + sep + QString::number(glCertNo) + sep +
                        QuotedText(gstrRenewalCertNo)
                  : "Exec cl_cr_inst_sur_desc_fetch " + QuotedText(gstrRefNo) + sep + QuotedText(gstrWipIterNo) + sep +
                        QuotedText(mode()) + sep + QuotedText(gstrProductCd) + sep + QuotedText(gstrPolicyIssOffCd);
    fillSurcharge(s, 0, text);
    return true;
}

bool frmPremiumSummary_PolSumm_InstallmentChg_Core(frmPremiumSummary& s) {
    const QString sep = QStringLiteral(" , ");
    // Enquiry and work in progress use different commands here, but both put the amount in column
    // 2, where fillSurcharge looks for it.
    const QString text =
        enquiry() ? "Exec CL_CR_instsur_polsum_enq_prs " + QuotedText(gstrPolicyIssOffCd) + sep + QuotedText(gstrPolicyNo) +
                        sep + QString::number(glCertNo) + sep + QString::number(glEndorNo) + sep +
                        QuotedText(gstrRenewalCertNo)
                  : "Exec CL_CR_instsur_polsum_prs " + QuotedText(gstrRefNo) + sep + QuotedText(gstrWipIterNo) + sep +
                        QuotedText(gstrRefGroupCd);
    fillSurcharge(s, 1, text);
    return true;
}

bool frmPremiumSummary_Setup_Grid_Core(frmPremiumSummary& s) {
    forms::Grid* g = s.grdTransHist;
    g->setMaxRows(1);
    g->setMaxCols(9);
    const char* headings[] = {"Eff Date", "Exp Date", "O/S", "Type", "Trans Prem", "Policy Prem", "Acct Per"};
    const char* samples[] = {"22/22/1992#", "22/22/1992#", "#####", nullptr, "#9,999,999,999.##", "#9,999,999,999.##",
                             "#22/1992#"};
    // Widths follow the grid's font by measuring a sample of the longest expected text. The "Type"
    // column has no sample and gets a fixed width. Row 0 is the heading row.
    for (int c = 1; c <= 7; ++c) {
        g->setColWidth(c, samples[c - 1] ? textWidthTwips(g, QString::fromLatin1(samples[c - 1])) : 2330);
        g->setTextMatrix(0, c, TranslateLabel(QString::fromLatin1(headings[c - 1])));
    }
    // Columns 8 and 9 have no width: they carry the endorsement number and the type letter of a
    // row, which the later passes read back from the grid.
    g->setColWidth(8, 0);
    g->setColWidth(9, 0);
    return true;
}

bool frmPremiumSummary_Transaction_History_Core(frmPremiumSummary& s) {
    // The stored history has to come before the row in progress, so that this row ends up last and
    // carries the running total on. An enquiry has no such row.
    s.Setup_Grid();
    s.Transaction_Policy_History();
    if (!enquiry()) s.Transaction_Wip_Data();
    return true;
}

bool frmPremiumSummary_Transaction_Policy_History_Core(frmPremiumSummary& s) {
    forms::Grid* g = s.grdTransHist;
    const QString wip = enquiry() ? QString() : gstrRefNo;
    const QString iteration = enquiry() ? QString() : gstrWipIterNo;
    bool ok = false;
    const QVector<QStringList> history =
        rowsOf("exec CL_CR_get_trans_history " + QuotedText(wip) + "," + QuotedText(iteration) + "," +
                   QuotedText(gstrPolicyNo) + "," + QString::number(glCertNo) + ", " + QuotedText(gstrRenewalCertNo) +
                   "," + QString::number(glEndorNo) + "," + QuotedText(gstrPolicyIssOffCd),
               &ok);
    // Without the history the grid holds no data rows: its blank layout row is no transaction.
    g->setMaxRows(0);
    // The grid is already empty at this point, so after a failed read the row in progress becomes
    // the first one.
    if (!ok) return true;
    // First of three passes: it copies dates, period and keys into the grid. The second adds the
    // premiums and the third the type texts, both using the keys stored here.
    for (const QStringList& row : history) {
        g->setMaxRows(g->MaxRows() + 1);
        const int r = g->MaxRows();
        g->setTextMatrix(r, 1, FormatServerDate(col(row, 1)));
        g->setCellHAlign(r, 1, forms::Grid::HAlignCenter);
        g->setTextMatrix(r, 2, FormatServerDate(col(row, 2)));
        g->setCellHAlign(r, 2, forms::Grid::HAlignCenter);
        g->setTextMatrix(r, 7, col(row, 5));
        g->setCellHAlign(r, 7, forms::Grid::HAlignRight);
        g->setTextMatrix(r, 8, col(row, 3));
        g->setTextMatrix(r, 9, col(row, 4));
        // "OS" is put in column 4 for the last pass to find. Such a row does not get the one-shot
        // mark, even when its letter is S.
        const bool outOfSequence = col(row, 6).trimmed() == u"OS";
        if (outOfSequence)
            g->setTextMatrix(r, 4, col(row, 6));
        else if (col(row, 4).trimmed() == u"S")
            markOneShot(g, r);
    }
    const int rows = g->MaxRows();
    // Asks with the row's own endorsement number from column 8, not the current one in glEndorNo,
    // so each row gets its own premium.
    for (int r = 1; r <= rows; ++r)
        fillPremium(s, r,
                    " exec cl_cr_enq_calc_prem_summary " + QuotedText(gstrPolicyIssOffCd) + "," + QuotedText(gstrPolicyNo) +
                        "," + QString::number(glCertNo) + "," + QString::number(ValInt32(g->TextMatrix(r, 8))) + "," +
                        QuotedText(gstrRenewalCertNo) + "," + QuotedText(mode()));
    for (int r = 1; r <= rows; ++r) {
        const QString letter = g->TextMatrix(r, 9);
        const QString endorsement = QString::number(ValInt32(g->TextMatrix(r, 8)));
        // Must be read before the branches below replace column 4 with the text the user sees.
        const bool marked = g->TextMatrix(r, 4).trimmed() == u"OS";
        if (letter == u"E" || letter == u"S" || letter == u"K") {
            const QVector<QStringList> changes =
                rowsOf("Execute cl_cr_tendchgw_enquiry " + QuotedText(gstrPolicyIssOffCd) + " , " +
                       QuotedText(gstrPolicyNo) + "," + QString::number(glCertNo) + ", " + QuotedText(gstrRenewalCertNo) +
                       "," + endorsement + "," + QuotedText(gstrRefGroupCd) + "," + QString::number(GetListLanguageId()));
            // If the server sends no change, a row marked "OS" keeps that text, and an unmarked
            // one gets the word "Endorsement".
            if (!changes.isEmpty()) g->setTextMatrix(r, 4, col(changes[0], 1).toUpper());
            if (g->TextMatrix(r, 4).trimmed().isEmpty())
                g->setTextMatrix(r, 4, TranslateLabel(QStringLiteral("Endorsement")).toUpper());
        } else if (letter == u"X") {
            // The row's own endorsement names its cancellation, so each shows its own reason.
            const QString reason = cancelReasonText(
                "Execute cl_cr_select_cancel_reason " + QuotedText(gstrPolicyNo) + " , " + QuotedText(gstrWipIterNo) +
                " , " + QuotedText(gstrRefGroupCd) + " , " + QuotedText(QStringLiteral("QS")) + " , " +
                QuotedText(QStringLiteral("X")) + " , " + QuotedText(gstrPolicyIssOffCd) + " , " +
                QString::number(GetListLanguageId()) + " , " + endorsement);
            // Works like the endorsement case: without a reason an "OS" stays, and an empty cell
            // gets the general word.
            if (!reason.isEmpty()) g->setTextMatrix(r, 4, reason);
            if (g->TextMatrix(r, 4).trimmed().isEmpty())
                g->setTextMatrix(r, 4, TranslateLabel(QStringLiteral("Cancellation")).toUpper());
        } else if (letter == u"L" || letter == u"I" || letter == u"N" || letter == u"R") {
            const char* name = letter == u"L" ? "Lapse" : letter == u"I" ? "Reinstatement" : letter == u"N" ? "New Business" : "Renewal";
            g->setTextMatrix(r, 4, TranslateLabel(QString::fromLatin1(name)).toUpper());
        } else if (!letter.isEmpty() && QStringLiteral("JBWCPUM").contains(letter)) {
            // The test for an empty letter is needed because QString::contains finds an empty text
            // in any string. The "OS" mark decides between the two texts. A letter that fits no
            // branch leaves column 4 as the first pass set it.
            g->setTextMatrix(
                r, 4,
                TranslateLabel(marked ? QStringLiteral("OSP Reversal") : QStringLiteral("Cancel/Rewrite")).toUpper());
        }
    }
    return true;
}

bool frmPremiumSummary_Transaction_Wip_Data_Core(frmPremiumSummary& s) {
    forms::Grid* g = s.grdTransHist;
    g->setMaxRows(g->MaxRows() + 1);
    const int r = g->MaxRows();
    // A blank box, or one holding just the date mask, falls back on the policy's inception date.
    // The expiry below does the same, which matters for a cancellation, where Setup_Form does not
    // fill that box.
    g->setTextMatrix(r, 1, IsBlankDateMask(s.txtEndorEffDt->text()) || s.txtEndorEffDt->text().trimmed().isEmpty()
                               ? s.txtInceptDt->text()
                               : s.txtEndorEffDt->text());
    g->setCellHAlign(r, 1, forms::Grid::HAlignCenter);
    g->setTextMatrix(r, 2, IsBlankDateMask(s.txtEndorExpDt->text()) || s.txtEndorExpDt->text().trimmed().isEmpty()
                               ? s.txtExpDt->text()
                               : s.txtEndorExpDt->text());
    g->setCellHAlign(r, 2, forms::Grid::HAlignCenter);
    if (gstrEndtStyleCd.trimmed() == u"S") markOneShot(g, r);
    g->setTextMatrix(r, 7, QString());
    g->setCellHAlign(r, 7, forms::Grid::HAlignRight);
    // Adds to the total left by the history rows, so column 6 of this row is the policy premium
    // with the current transaction included.
    fillPremium(s, r,
                "Exec cl_cr_twrkgrd_selamts " + QuotedText(gstrRefNo) + " , " + QuotedText(gstrWipIterNo) + " , " +
                    QuotedText(mode()));
    const QString first = gstrAppMode.left(1).toUpper();
    if (first == u"E" || first == u"S") {
        const QString change = firstColumn("Execute cl_cr_tendchgw_prs " + QuotedText(gstrRefNo) + " , " +
                                           QuotedText(gstrWipIterNo) + "," + QuotedText(gstrRefGroupCd) + ", " +
                                           QString::number(GetListLanguageId()));
        g->setTextMatrix(r, 4, change.toUpper());
    } else if (first == u"I" || first == u"N" || first == u"R") {
        const char* name = first == u"I" ? "Reinstatement" : first == u"N" ? "New Business" : "Renewal";
        g->setTextMatrix(r, 4, TranslateLabel(QString::fromLatin1(name)).toUpper());
    } else if (first == u"X") {
        // Asked by reference and current mode, where the history asks by policy number. Without a
        // reason the cell stays empty.
        g->setTextMatrix(r, 4,
                         cancelReasonText("Execute cl_cr_select_cancel_reason " + QuotedText(gstrRefNo) + " , " +
                                          QuotedText(gstrWipIterNo) + " , " + QuotedText(gstrRefGroupCd) + " , " +
                                          QuotedText(mode()) + " , " + QuotedText(QStringLiteral("X")) + " , " +
                                          QuotedText(gstrPolicyIssOffCd) + " , " + QString::number(GetListLanguageId())));
    }
    return true;
}

bool frmPremiumSummary_SubPreSumXQ5Conv_Core(frmPremiumSummary& s) {
    ConvertFiguresToDisplayCurrency(s);
    // The history goes whatever the figures did: its own call decides the caption.
    forms::Grid* g = s.grdTransHist;
    // Columns 5 and 6 of each row lie next to each other: row 2, column 6 is at index 3. The
    // write-back below relies on this order.
    std::vector<Currency> amounts;
    for (int r = 1; r <= g->MaxRows(); ++r)
        for (int c : {5, 6}) amounts.push_back(ShownAmountOf(g->TextMatrix(r, c)));
    std::vector<Currency> converted;
    // On an error the history keeps its policy currency and the caption is not shown. The method
    // still returns true, so the load goes on.
    if (const qint32 rc = ConvertToDisplayCurrencyInBlocks(amounts, converted); rc != 0) {
        forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
        return true;
    }
    ShowDisplayCurrencyCaption(&s);
    size_t i = 0;
    for (int r = 1; r <= g->MaxRows(); ++r)
        for (int c : {5, 6}) {
            // A row without a premium stays without one.
            if (!g->TextMatrix(r, c).trimmed().isEmpty()) g->setTextMatrix(r, c, StandardText(converted[i]));
            // Counts blank cells too, since they were sent as amounts; otherwise the cells after a
            // blank would get the wrong result.
            ++i;
        }
    return true;
}

bool frmPremiumSummary_cmdOK_Click_Core(frmPremiumSummary& s) {
    const QString first = gstrAppMode.left(1).toUpper();
    // A plan the user laid out on the distribution screen since the last rating is kept.
    if ((first == u"N" || first == u"R") && !gbInstalmentsSaved &&
        AmountOf(s.figure("txtPremium", 0)->text()).value_or(Currency()) > Currency()) {
        // The option read here replaces gstrInstallOpt, padded to two characters; without a row
        // the earlier value stays. It is trimmed again for the command below.
        for (const QStringList& row : rowsOf("EXECUTE CL_CHN_SELECT_INSTALL_OPTION " + QuotedText(gstrRefNo) + ", " +
                                             QuotedText(gstrWipIterNo)))
            gstrInstallOpt = col(row, 1).trimmed().leftJustified(2, u' ', true);
        // Save/Quote/Bind would commit instalments that do not match the premium: stop here.
        if (!SendCommandAccepted("EXECUTE CL_CHN_REBUILD_INSTALLMENTW " + QuotedText(gstrRefNo) + ", " +
                                 QuotedText(gstrWipIterNo) + ", " + QuotedText(gstrPolicyIssOffCd) + ", " +
                                 QuotedText(gstrInstallOpt.trimmed()) + ", " + QuotedText(gstrSrcSysID) + ", " +
                                 QuotedText(GetUserID())))
            return false;
    }
    // Opened from the button, the screen is just a look at the figures: it closes without going on
    // to save.
    if (gbPremSummFromButton) {
        forms::Unload(&s);
        return true;
    }
    if (enquiry()) {
        RefreshMainMenuRights();
        forms::Unload(&s);
        return true;
    }
    // The outcome is read from globals afterwards: gfrmNext tells whether this screen closes, and
    // gstrSaveAction whether the rating and general information screens behind it close too. After
    // "Cancel" those two stay loaded.
    ShowModalScreen(QStringLiteral("frmMLSaveQuoteBind"));
    if (gfrmNext.isNothing()) forms::Unload(&s);
    if (gstrSaveAction == u"Cancel") return true;
    if (QWidget* rate = forms::loadedScreen(QStringLiteral("frmNewRate"))) forms::Unload(rate);
    // gfrmGInfo names the general information screen in use, which may be unset or already closed,
    // so both are checked before unloading.
    if (!gfrmGInfo.isNothing())
        if (QWidget* g = forms::loadedScreen(gfrmGInfo.formName())) forms::Unload(g);
    return true;
}

bool frmPremiumSummary_cmdCancel_Click_Core(frmPremiumSummary& s) {
    // The next screen is set before the unload, so that it is already known when this one closes.
    gfrmNext.set(QStringLiteral("frmNewRate"));
    RefreshMainMenuRights();
    forms::Unload(&s);
    return true;
}

bool frmPremiumSummary_cmdFeesCharges_Click_Core(frmPremiumSummary& s) {
    {
        // The inner block ends the hourglass object's life before the figures are worked out
        // again.
        clsHourGlass hourglass;
        ShowModalScreen(QStringLiteral("frmCHNTax"));
    }
    // fillTaxes appends, so without clearing the lists the old charges and a second "Total
    // Charges" line would remain.
    for (int i = 0; i <= 2; ++i) s.cmbTaxes(i)->clear();
    s.Premium_Summary();
    s.Policy_Summary();
    // The figures were worked out again in the policy currency: shown under the display
    // currency's caption they must be converted again (the history was not touched).
    if (gbConvertDispCur) ConvertFiguresToDisplayCurrency(s);
    s.raise();
    return true;
}

bool frmPremiumSummary_cmdInstalments_Click_Core(frmPremiumSummary& s) {
    {
        clsHourGlass hourglass;
        // If the screen cannot be loaded nothing is shown. The figures are not worked out again
        // afterwards, unlike after the fees screen.
        if (QWidget* dist = LoadScreen(QStringLiteral("frmCHNInstallmentDist"))) ShowWithModalStyle(dist);
    }
    s.raise();
    return true;
}

}  // namespace koru::Frmpresum_cr
