/*
 * Offers the sections and risks that fit a request's coverages, and saves the choice made for each
 * location. The choice travels as text: the item functions join codes with tabs, an arrow and
 * slashes, and SplitSelection takes them apart again when saving, so writers and readers of that
 * form must change together. Durl_Coverage_Translation fills the lists. Update_Durl_Wip runs the
 * other Update functions in one SaveTransaction; each returns false with a message in failure, and
 * the first false ends the save. The request's keys come from shared globals.
 */
#include "links/FrmDurlProd_Cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/translate.h"
#include "links/frmDurlprod.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"

#include <QVector>

#include <optional>

namespace koru::FrmDurlProd_Cr {

namespace {

// Numbers for GetMessageText. The Grid and Step ones and kMsgPickSectionAndRisk are shown in
// lblsel, the others in a message box or a failure text.
constexpr qint32 kMsgNoRisk = 1310;
constexpr qint32 kMsgCheckProductMap = 1311;
constexpr qint32 kMsgNoSection = 1312;
constexpr qint32 kMsgRisksUnread = 1313;
constexpr qint32 kMsgPickSectionAndRisk = 1314;
constexpr qint32 kMsgCheckProduct = 1149;
constexpr qint32 kMsgNoSectionCurrent = 1341;
constexpr qint32 kMsgGridSection = 1325;
constexpr qint32 kMsgGridCoverages = 1326;
constexpr qint32 kMsgGridRisk = 1327;
constexpr qint32 kMsgGridCoverage = 1328;
constexpr qint32 kMsgUserStep = 1329;
constexpr qint32 kMsgProductStep = 1330;
constexpr qint32 kMsgCommitStep = 1331;
constexpr qint32 kMsgProductFailed = 1334;
constexpr qint32 kMsgUserFailed = 1335;
constexpr qint32 kMsgNotChosen = 1336;
constexpr qint32 kMsgNotUpdated = 1581;
constexpr qint32 kMsgCommissionFailed = 2536;
constexpr qint32 kMsgRiSumsFailed = 2511;
constexpr qint32 kMsgRiPremiumFailed = 2512;
constexpr qint32 kMsgRiObjectsFailed = 2521;

// RiskItem pads to this width and PickedLocationItem searches from it, so both must use the same
// value.
constexpr int kRiskLineWidth = 35;
// Written with its blank; SplitSelection and LocationChosen look for it without, so an item that
// lost its trailing blank is still read.
const QString kArrow = QStringLiteral("-> ");

// Risk and coverage codes and object numbers go as the numbers they are.
QString bare(const QString& value) { return QString::number(value.trimmed().toLongLong()); }

// Nothing is quoted here: each value must already be an SQL literal, in the order the procedure
// takes its arguments.
QString call(const char* procedure, const QStringList& literals) {
    return QStringLiteral("Execute ") + QLatin1String(procedure) + u' ' + literals.join(QStringLiteral(", "));
}

// The current item of a list, empty when none is current.
QString currentText(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item ? item->text() : QString();
}

// The number before the first tab; 0 when there is no tab, as with the empty text of a list
// without a current item, or no number.
qint32 locationNumber(const QString& item) {
    const int tab = item.indexOf(u'\t');
    return tab < 0 ? 0 : item.left(tab).trimmed().toInt();
}

// The request's coverages at a location: minor line and class peril, or nullopt when they
// cannot be read.
std::optional<QVector<QStringList>> requestCoverages(qint32 location) {
    // Callers read the minor line from value(1) and the class peril from value(2). An empty list
    // means the query ran and found nothing, unlike nullopt.
    QVector<QStringList> rows;
    if (!RunSaveStep(call("cl_cr_Select_Coverage",
                          {SqlText(gstrRefNo), QString::number(location), SqlText(QStringLiteral("0"))}),
                     &rows))
        return std::nullopt;
    return rows;
}

}  // namespace

// The code must come first, before a tab: locationNumber reads it from there. Nothing follows the
// arrow until a risk is picked.
QString LocationItem(const QString& code, const QString& description) {
    return code.trimmed() + QStringLiteral("\t  ") + description.trimmed() + u'\t' + kArrow;
}

QString CodeOf(const QString& item) {
    const int tab = item.indexOf(u'\t');
    return tab < 0 ? item : item.left(tab);
}

// Whatever follows the arrow is replaced, so a second pick overwrites the first: an item ending in
// "-> A/12" becomes "-> B/34" for section B and risk 34. An item without an arrow gets one.
QString PickedLocationItem(const QString& locationItem, const QString& sectionItem, const QString& riskItem) {
    const int arrow = locationItem.indexOf(kArrow);
    QString text = (arrow < 0 ? locationItem + u'\t' + kArrow : locationItem.left(arrow + kArrow.size())) +
                   CodeOf(sectionItem) + u'/' + CodeOf(riskItem);
    // The coverage columns start at the same place in every risk item.
    const int coverageTab = riskItem.indexOf(u'\t', kRiskLineWidth);
    if (coverageTab >= 0) {
        // With a code such as 120 the five characters are "120" and the two blanks RiskItem puts
        // after it; SplitSelection trims them. A blank field adds no third part.
        const QString coverage = riskItem.mid(coverageTab + 1, 5);
        if (!coverage.trimmed().isEmpty()) text += u'/' + coverage;
    }
    return text;
}

// "-> B/34/120" gives section B, risk 34 and coverage 120. Parts that are not there come back
// empty, and the save refuses an empty risk.
Selection SplitSelection(const QString& locationItem) {
    Selection s;
    const int arrow = locationItem.indexOf(kArrow.trimmed());
    if (arrow < 0) return s;
    const QString text = locationItem.mid(arrow + 2).trimmed();
    const QStringList parts = text.split(u'/');
    s.SectionCd = parts.value(0);
    s.RiskCd = parts.value(1);
    s.CoverageCd = parts.value(2).left(5).trimmed();
    return s;
}

// Only a slash behind the arrow counts, so one in the location's description does not make it
// chosen.
bool LocationChosen(const QString& locationItem) {
    const QString text = locationItem.trimmed();
    const int arrow = text.indexOf(QStringLiteral("->"));
    return arrow >= 0 && text.mid(arrow + 2).contains(u'/');
}

// Longer text is cut to 35 characters, so with the two blanks after it the second tab is always at
// index 37. PickedLocationItem relies on that to find the coverage.
QString RiskItem(const QString& riskCd, const QString& riskNm, const QString& coverageCd, const QString& coverageNm) {
    const QString line = (riskCd + QStringLiteral("\t  ") + riskNm).leftJustified(kRiskLineWidth, u' ', true);
    return line + QStringLiteral("  \t") + coverageCd + QStringLiteral("  ") + coverageNm;
}

// Mode 0 first makes the first location current; modes 0 and 1 fill the section list, higher ones
// the risk list for the current section. The work sits in a lambda so that each early return still
// reaches the common ending below. A text left there is shown as a message.
bool Durl_Coverage_Translation(frmDurlprod& form, qint16 mode, qint16& sectionIndex, qint16& riskIndex) {
    bool result = false;
    QString text, title;
    [&] {
        if (mode == 0 && form.lstLocation->count() > 0) form.lstLocation->setCurrentRow(0);
        const auto coverages = requestCoverages(locationNumber(currentText(form.lstLocation)));
        if (!coverages) {
            result = true;
            return;
        }
        if (coverages->isEmpty()) {
            // Nothing to translate: the lists keep what they show.
            if (mode <= 1 && form.lstSection->currentRow() == sectionIndex && riskIndex < form.lstRisk->count())
                form.lstRisk->setCurrentRow(riskIndex);
            result = true;
            return;
        }
        const QString product = SqlText(gstrProductCd), group = SqlText(gstrRefGroupCd), date = SqlText(gvProdEffDt);
        if (mode <= 1) {
            form.lstSection->clear();
            bool found = false;
            QStringList listed;
            for (const QStringList& coverage : *coverages) {
                QVector<QStringList> rows;
                if (!RunSaveStep(call("cl_cr_Select_Sections", {group, product, date, SqlText(coverage.value(2))}),
                                 &rows)) {
                    text = GetMessageText(kMsgNoSection) + u'\r' + GetMessageText(kMsgCheckProductMap);
                    title = QStringLiteral("Durl-Request Selection");
                    return;
                }
                // One coverage with a section is enough; those without any are passed over.
                if (!rows.isEmpty()) found = true;
                for (const QStringList& row : rows) {
                    // A section two coverages share is listed once; the query's other rows still count.
                    const QString code = row.value(0).trimmed();
                    if (listed.contains(code)) continue;
                    form.lstSection->addItem(code + QStringLiteral("\t  ") + row.value(1).trimmed());
                    listed << code;
                }
            }
            // No section is left current, and the risk branch refuses to run until one is.
            form.lstSection->setCurrentRow(-1);
            if (found) result = true;
            else {
                text = GetMessageText(kMsgNoSection) + u'\r' + GetMessageText(kMsgCheckProductMap);
                title = QStringLiteral("Durl-Request Selection");
            }
            return;
        }
        if (!form.lstSection->currentItem()) {
            text = GetMessageText(kMsgNoSectionCurrent);
            title = QStringLiteral("Risk selection");
            return;
        }
        const QString section = CodeOf(currentText(form.lstSection));
        // All candidates are read before the risk list is cleared, so a failed query leaves the
        // old list standing.
        QVector<QStringList> candidates;
        for (const QStringList& coverage : *coverages) {
            QVector<QStringList> rows;
            if (!RunSaveStep(call("cl_cr_Select_prodCov",
                                  {group, product, SqlText(form.txtmajor->text()), SqlText(coverage.value(1)),
                                   SqlText(coverage.value(2)), SqlText(section), date}),
                             &rows)) {
                text = GetMessageText(kMsgRisksUnread) + u'\r' + GetMessageText(kMsgCheckProduct);
                title = QStringLiteral("Risk selection");
                return;
            }
            candidates += rows;
        }
        form.lstRisk->clear();
        bool riskFound = false;
        for (const QStringList& candidate : candidates) {
            const QString risk = candidate.value(0).trimmed();
            QVector<QStringList> riskRows;
            // A risk that cannot be read or is not found only drops this candidate; the message
            // comes when no candidate has a risk.
            if (!RunSaveStep(call("cl_cr_Select_risks", {group, product, bare(risk), SqlText(section), date}),
                             &riskRows) ||
                riskRows.isEmpty())
                continue;
            // Set before the coverage is looked up, so a risk without a coverage description
            // counts as found but adds no item. That is why the list's count is tested below.
            riskFound = true;
            if (form.grddurlsel->isVisible()) {
                form.grddurlsel->hide();
                form.lblsel->setText(GetMessageText(kMsgPickSectionAndRisk));
            }
            QVector<QStringList> coverageRows;
            if (!RunSaveStep(call("cl_cr_Select_CovDesc",
                                  {group, product, SqlText(section), bare(risk), bare(candidate.value(1)), date}),
                             &coverageRows) ||
                coverageRows.isEmpty())
                continue;
            const QString item = RiskItem(riskRows[0].value(0).trimmed(), riskRows[0].value(1).trimmed(),
                                          coverageRows[0].value(0).trimmed(), coverageRows[0].value(1).trimmed());
            // Two coverages of the request that map to the same risk and coverage give one item.
            if (form.lstRisk->findItems(item, Qt::MatchExactly).isEmpty()) form.lstRisk->addItem(item);
        }
        if (!riskFound) {
            text = GetMessageText(kMsgNoRisk) + u'\r' + GetMessageText(kMsgCheckProduct);
            title = QStringLiteral("Risk selection");
            return;
        }
        if (form.lstRisk->count() > 0) form.lstRisk->setCurrentRow(0);
        result = true;
    }();
    // Every way out of the lambda passes here, so the pointer and both buttons are restored on
    // failure too.
    forms::setMousePointer(forms::vbDefault);
    form.cmdOK->setEnabled(true);
    form.cmdCancel->setEnabled(true);
    if (!text.isEmpty()) {
        forms::MsgBox(text, forms::vbExclamation, TranslateLabel(title));
        // After a message the product can be changed.
        form.txtProduct->setEnabled(true);
    }
    return result;
}

bool Update_Durl_UserID(frmDurlprod&, QString& failure) {
    if (RunSaveStep(
            call("cl_cr_Update_UserId", {SqlText(gstrRefNo), SqlText(gstrEnsureUserID), SqlText(gstrRefGroupCd)})))
        return true;
    failure = GetMessageText(kMsgUserFailed) + gstrEnsureUserID + QStringLiteral("'.");
    return false;
}

bool Update_Durl_Product(frmDurlprod& form, QString& failure) {
    // Update_Durl_Workgrid passes this global on to the database, so the product step must run
    // before it.
    gvProdEffDt = form.txtProdEffDate->text().trimmed();
    // The WIP's producer is the one its producer mapping (or the request) gave it.
    const QString producer =
        gstrDurlWipProducerCd.trimmed().isEmpty() ? form.txtPrdCd_text->text() : gstrDurlWipProducerCd;
    // The producer is updated only when the product update succeeded; either failure gives the
    // same message.
    if (RunSaveStep(call("cl_cr_Update_Product",
                         {SqlText(gstrRefNo), SqlText(gstrProductCd), SqlText(form.txtPrdCd_text->text()),
                          SqlText(gstrWipIterNo), SqlText(gstrRefGroupCd)})) &&
        RunSaveStep(
            QStringLiteral("EXECUTE cl_cr_durl_update_producer 2, ") +
            QStringList{SqlText(gstrRefNo), SqlText(producer), SqlText(gstrRefGroupCd)}.join(QStringLiteral(", "))))
        return true;
    failure = GetMessageText(kMsgProductFailed) + gstrProductCd + QStringLiteral("'.");
    return false;
}

bool Update_Rein_Premium(frmDurlprod&, QString& failure) {
    const QStringList wip{SqlText(gstrRefNo), SqlText(gstrWipIterNo)};
    // The two steps run in this order, each with its own message; the second is not tried when the
    // first fails.
    if (!RunSaveStep(call("koru_cr_summ_riprem", wip))) {
        failure = GetMessageText(kMsgRiPremiumFailed);
        return false;
    }
    if (!RunSaveStep(call("koru_cr_reinobjno_pru", wip))) {
        failure = GetMessageText(kMsgRiObjectsFailed);
        return false;
    }
    return true;
}

bool Update_def_agcy_comm(frmDurlprod& form, QString& failure) {
    if (RunSaveStep(call("cl_cr_set_default_comm",
                         {SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlText(form.txtmajor->text())})))
        return true;
    failure = GetMessageText(kMsgCommissionFailed);
    return false;
}

bool Update_Reinsurance(frmDurlprod&, QString& failure) {
    if (RunSaveStep(call("koru_cr_calc_liab_sa", {SqlText(gstrRefNo), SqlText(gstrWipIterNo)}))) return true;
    failure = GetMessageText(kMsgRiSumsFailed);
    return false;
}

namespace {

// The request's coverage extension row of a location: the row as the worksheet writes it, its
// own codes left to what other screens give it.
QString coverageExtensionRow(qint32 location) {
    QStringList v{SqlText(gstrRefNo),         SqlText(gstrWipIterNo),    SqlText(gstrPolicyIssOffCd),
                  SqlText(QString()),         QString::number(glCertNo), SqlText(QStringLiteral("000000")),
                  QString::number(glEndorNo), QString::number(location)};
    // Eight values are already in the list, so i is the argument's position, up to 37. The
    // procedure takes them by position: one added or left out shifts all that follow.
    for (int i = 9; i <= 37; ++i) {
        if (i <= 11) v << QStringLiteral("1");
        else if (i == 16) v << SQL_FormatValue(QStringLiteral("0"), 3);
        else if (i == 32) v << SqlText(gstrAppMode);
        else v << SqlText(QString());
    }
    return QStringLiteral("Execute cl_cr_tcovextnw_pru ") + v.join(QStringLiteral(", "));
}

}  // namespace

bool Update_Durl_Workgrid(frmDurlprod& form, QString& failure) {
    const QString wip = SqlText(gstrRefNo), iteration = SqlText(gstrWipIterNo), product = SqlText(gstrProductCd);
    QListWidget* locations = form.lstLocation;
    for (int i = 0; i < locations->count(); ++i) {
        locations->setCurrentRow(i);
        const QString item = locations->item(i)->text();
        const QString named = QStringLiteral(" '") + CodeOf(item).trimmed() + QStringLiteral("'.");
        const Selection s = SplitSelection(item);
        // A location without a chosen risk ends the save, and the message names it.
        if (s.RiskCd.trimmed().isEmpty()) {
            failure = GetMessageText(kMsgNotChosen) + named;
            return false;
        }
        const qint32 location = locationNumber(item);
        const QString locationLit = QString::number(location);
        // Set ahead of the database steps, so each plain return below already carries the message;
        // it is cleared once all locations are done.
        failure = GetMessageText(kMsgNotUpdated) + named;
        if (form.strMajorLine == u"06" && i == 0 &&
            !RunSaveStep(call("cl_cr_Update_KeyLoc", {wip, iteration, locationLit, SqlText(QStringLiteral("Y"))})))
            return false;
        form.lblsel->setText(GetMessageText(kMsgGridSection));
        QVector<QStringList> sectionRows;
        // A location left without its section would be rated as no section at all.
        if (!RunSaveStep(call("cl_cr_Upd_twrkgrd_Section",
                              {wip, product, SqlText(s.SectionCd), SqlText(form.txtmajor->text()), locationLit}),
                         &sectionRows) ||
            sectionRows.isEmpty())
            return false;
        // The risk and coverage steps both need this key, so the section step has to come first.
        const QString sectionKey = sectionRows[0].value(1).trimmed();
        form.lblsel->setText(GetMessageText(kMsgGridCoverages));
        // Read again for each location, as the query depends on the location number.
        const auto coverages = requestCoverages(location);
        if (!coverages) return false;
        for (const QStringList& coverage : *coverages) {
            form.lblsel->setText(GetMessageText(kMsgGridRisk));
            if (!RunSaveStep(
                    call("cl_cr_Upd_twrkgrd_Risk", {wip, product, locationLit, SqlText(s.SectionCd), bare(s.RiskCd),
                                                    SqlText(coverage.value(1)), bare(sectionKey)})) ||
                !RunSaveStep(QStringLiteral("Execute cl_cr_durl_update_cov_wrk ") +
                             QStringList{wip, iteration, product, SQL_FormatValue(gvProdEffDt, 4),
                                         SqlText(form.strMajorLine), SqlText(coverage.value(1))}
                                 .join(QStringLiteral(", "))))
                return false;
            form.lblsel->setText(GetMessageText(kMsgGridCoverage));
            QStringList coverageArgs{wip,
                                     product,
                                     locationLit,
                                     SqlText(s.SectionCd),
                                     bare(s.RiskCd),
                                     SqlText(coverage.value(2)),
                                     bare(sectionKey),
                                     SqlText(gstrRefGroupCd)};
            // The coverage code is the ninth argument and is added only when one was chosen;
            // otherwise the procedure gets eight. With a code, the extension row is written before
            // the coverage step.
            if (!s.CoverageCd.isEmpty()) {
                coverageArgs << bare(s.CoverageCd);
                if (!RunSaveStep(coverageExtensionRow(location))) return false;
            }
            if (!RunSaveStep(call("cl_cr_Upd_twrkgrd_Covrage", coverageArgs))) return false;
        }
    }
    failure.clear();
    return true;
}

bool Update_Durl_Wip(frmDurlprod& form, QString& failure) {
    SaveTransaction unit;
    // Without an open unit no step runs.
    if (!unit.begun()) {
        failure = GetMessageText(kMsgNotUpdated);
        return false;
    }
    form.lblsel->setText(GetMessageText(kMsgUserStep));
    if (!Update_Durl_UserID(form, failure)) return false;
    form.lblsel->setText(GetMessageText(kMsgProductStep));
    // The reinsurance objects are the product's elements the worksheet rows have just been given,
    // so they follow the work grid.
    if (!Update_Durl_Product(form, failure) || !Update_def_agcy_comm(form, failure) ||
        !Update_Durl_Workgrid(form, failure) || !Update_Rein_Premium(form, failure) ||
        !Update_Reinsurance(form, failure))
        return false;
    form.lblsel->setText(GetMessageText(kMsgCommitStep));
    // The save counts as done only after the commit; every return before it leaves the unit
    // uncommitted.
    if (!unit.commit()) {
        failure = GetMessageText(kMsgNotUpdated);
        return false;
    }
    return true;
}

}  // namespace koru::FrmDurlProd_Cr
