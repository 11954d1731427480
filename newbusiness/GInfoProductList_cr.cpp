/*
 * Fills the product combo for the current producer and date, and carries the user's choice into
 * the globals and the policy in work. Both loading routines clear the combo and go through
 * LoadProductList, which runs the server query and appends the rows. Opening the list reloads it;
 * a click puts the code in gstrProductCd and refreshes what depends on it. Leaving the list stores
 * the product on the server and then remembers it in gstrPrevProductCd for the next comparison.
 */
#include "newbusiness/GInfoProductList_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/addlfields.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/producer_record.h"
#include "common/services/product_list.h"
#include "common/services/rights.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/hourglass.h"
#include "newbusiness/GInfoDates_cr.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "worksheet/product_cache.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

namespace koru {

namespace ProductList_cr {

namespace {

const QString kProductTypeList = QStringLiteral("CL-PRODUCT-TYPE-CODE");
// The description takes indexes 0 to 59 of an entry and one character follows it, so the code
// starts at index 61, where productTypeCode cuts. The two numbers must change together.
constexpr qint16 kProductTypeWidth = 60;

bool isChecked(QWidget* screen, const char* name) {
    auto* option = screen->findChild<QRadioButton*>(QString::fromLatin1(name));
    return option && option->isChecked();
}

// The date box the product list follows: the inception date here, the quote date on the
// quick-quote screen.
forms::DateEdit* dateBox(GInfoScreen& s) {
    if (s.isFullScreen()) return s.txtInceptDt;
    auto* quoteDate = s.widget()->findChild<forms::DateEdit*>(QStringLiteral("txtActQtDte"));
    return quoteDate ? quoteDate : s.txtInceptDt;
}

void focusIfReachable(QWidget* box) {
    if (box->isEnabled() && box->isVisible()) box->setFocus();
}

QString productTypeCode(const QComboBox* list) { return forms::ListText(list).mid(61); }

void fillProductTypes(QComboBox* list) { FillRefTableList(kProductTypeList, list, kProductTypeWidth, "Y"); }

}  // namespace

// Rows are appended, and true means that at least one was added. A refused command is answered
// with fill_product_list yet still returns false, so false does not prove that the combo is empty.
bool LoadProductList(QWidget* combo, const QString& producer, const QString& date, const QString& productCd,
                     const QString& productDt, GInfoScreen* screen, const QString& caller) {
    QString segment;
    // The checked segment is sent for callers other than the initial load, and while the list is
    // enabled. Otherwise the argument goes out empty, whichever button is set.
    if (screen && caller != u"frmGInfoML_InitProductList_Core" && screen->cmbProdList->isEnabled()) {
        QWidget* w = screen->widget();
        if (isChecked(w, "optMarketSegmMajor")) segment = QStringLiteral("MA");
        else if (isChecked(w, "optMarketSegmCommercial")) segment = QStringLiteral("CO");
        else if (isChecked(w, "optMarketSegmCaptive")) segment = QStringLiteral("CA");
    }
    const QString link = Ensure_IsAllowed(QStringLiteral("ProducerProductLink")) ? "Y" : "N";
    if (!ValidateDateText(date) || !ValidateDateText(productDt)) return false;

    const QString procedure = giListLangToggle != 0 ? QStringLiteral(" exec cl_chl_select_tproduct_alt ")
                                                    : QStringLiteral(" exec cl_chl_select_tproduct ");
    const QStringList args = {SQL_FormatValue(producer, 1),    SQL_FormatValue(gstrEnsureUserID, 1),
                              SQL_FormatValue(gstrRefGroupCd, 1), SqlDateLiteral(date),
                              SQL_FormatValue(gstrAppMode, 1), SQL_FormatValue(productCd, 1),
                              SqlDateLiteral(productDt),       SQL_FormatValue(link, 1),
                              SQL_FormatValue(segment, 1)};
    if (ExecuteSQLCommand(procedure + args.join(',')) == 0) {
        fill_product_list(combo);
        return false;
    }
    int added = 0;
    if (SqlResults(giDBConn) == dbclient::SUCCEED) {
        const bool newBusiness = gstrAppMode.startsWith(u'N', Qt::CaseInsensitive);
        for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
             rc = SqlNextRow(giDBConn)) {
            const QString code = TrimBlanks(SqlData(giDBConn, 1));
            // Products whose code begins with "C" are not sold as new business.
            if (newBusiness && code.startsWith(u'C')) continue;
            // Columns 2, 3, 1, 4 and 5 become fields 1 to 5, so later lookups find the date in
            // field 2 and the code in field 3. A date of 8 characters gets two leading blanks to
            // reach 10, which is why the renewal search trims it before comparing.
            const QStringList fields = {TrimBlanks(SqlData(giDBConn, 2)),
                                        FormatServerDate(SqlData(giDBConn, 3)).rightJustified(10, u' '), code,
                                        TrimBlanks(SqlData(giDBConn, 4)), SqlData(giDBConn, 5).right(7)};
            forms::AddItem(combo, fields.join(u'\t'));
            ++added;
        }
    }
    // The connection is shared, so rows left unread are discarded before the next command uses it.
    SQL_FlushResults(giDBConn);
    return added > 0;
}

bool frmGInfoML_InitProductList_Core(GInfoScreen& s, QString& strProducerCode, QString& strProductCode,
                                     QString& m_strLoadedProductCd, QString& m_strProdEffDt) {
    // On the quick-quote screen a blank producer leaves the combo as it is, ahead of the clearing
    // below.
    if (!s.isFullScreen() && TrimBlanks(s.txtProducerCd->text()).isEmpty()) return true;
    forms::ClearList(s.cmbProdList);
    const QString date = giQuoteOption == 1 ? m_strProdEffDt : TrimBlanks(s.txtInceptDt->text());
    if (!LoadProductList(s.cmbProdList, strProducerCode, date, m_strLoadedProductCd, m_strProdEffDt, &s,
                         QStringLiteral("frmGInfoML_InitProductList_Core")))
        return true;
    if (gstrAppMode != u"RS") {
        forms::setListIndex(s.cmbProdList, FindListIndexByField(s.cmbProdList, 3, strProductCode));
        // A policy in work that has its product keeps it.
        if (forms::ListIndex(s.cmbProdList) >= 0) SetControlEditable(s.cmbProdList, false);
    } else {
        // A renewal keeps its product, in the version of its product date where the list has it: a
        // date alone would pick whichever product shares it. Only a product no longer offered is
        // looked for by its date.
        qint16 at = -1;
        // Code and version date must both match, and the first such entry wins. With P1 of January
        // and P1 of July listed and July stored, the July entry is chosen; a search by code alone
        // could stop at January.
        for (int i = 0; i < s.cmbProdList->count() && at < 0; ++i)
            if (TrimBlanks(GetListItemField(s.cmbProdList, qint16(i), 3)) == TrimBlanks(strProductCode) &&
                TrimBlanks(GetListItemField(s.cmbProdList, qint16(i), 2)) == TrimBlanks(gvProdEffDt))
                at = qint16(i);
        if (at < 0) at = FindListIndexByField(s.cmbProdList, 3, strProductCode);
        if (at < 0) at = FindListIndexByField(s.cmbProdList, 2, gvProdEffDt);
        forms::setListIndex(s.cmbProdList, at);
        s.cmbProdList->setEnabled(true);
    }
    return true;
}

// The producer comes from the main producer record, or from the first producer of the client
// record when that code is blank. If both are blank, the query runs with an empty producer.
bool frmGInfoML_ReloadProdList_Core(GInfoScreen& s, QString& m_strLoadedProductCd, QString& m_strProdEffDt) {
    forms::ClearList(s.cmbProdList);
    QString producer;
    if (!TrimBlanks(gProducerMain.ProducerCd.str()).isEmpty()) producer = gProducerMain.ProducerCd.str();
    else if (!TrimBlanks(gClientRecord.Producers[0].ProducerCd.str()).isEmpty())
        producer = gClientRecord.Producers[0].ProducerCd.str();
    if (gstrAppMode != u"NS") return true;
    const QString date = GetDateText(dateBox(s));
    if (!LoadProductList(s.cmbProdList, producer, date, m_strLoadedProductCd, m_strProdEffDt, &s,
                         QStringLiteral("frmGInfoML_ReloadProdList_Core")))
        fill_product_list(s.cmbProdList);
    return true;
}

bool frmGInfoML_cmbProdList_Click_Core(GInfoScreen& s) {
    // Comes first because the product header read and the commission test below use gstrProductCd.
    gstrProductCd = GetProdListCode(s.cmbProdList);
    const QString mode = TrimBlanks(gstrAppMode).toUpper();
    // The date rules run again for a choice the user makes in the list. A selection set while
    // another control is active skips them, and so do modes that start with neither R nor N.
    if (!TrimBlanks(forms::ListText(s.cmbProdList)).isEmpty() && forms::isActiveControl(s.cmbProdList) &&
        (mode.startsWith(u'R') || mode.startsWith(u'N'))) {
        // The quick quote's products follow its quote date.
        if (s.isFullScreen()) s.ProcessInceptionDate();
        else s.runMethod(QStringLiteral("ProcessNBIQuoteDate"));
    }
    if (IsDateControlBlank(s.txtExpDt) && !gbExtendPolPeriod) GInfoML_cr::ProcessExpiryDate(s);
    if (gstrAppMode == u"NS") {
        if (!gbResumeWip) s.txtEffectiveTime->setText(gstrEndEffDt);
        s.cmdPolicyDetail->setEnabled(!TrimBlanks(s.txtProducerCd->text()).isEmpty() &&
                                      forms::ListIndex(s.cmbProdList) >= 0);
    }
    // The expiry date proposed from the product belongs to the date rules, which read it from
    // the product header read here.
    if (!gstrRefGroupCd.isEmpty() && !gstrProductCd.isEmpty() && IsDate(gvProdEffDt))
        ProdGetInfo(gstrRefGroupCd, gstrProductCd, gvProdEffDt);
    gstrPolDetDeptCd.clear();
    SetProductTypeFrame(s.widget());
    // Commissions are reloaded when the product differs from the one remembered: with P1
    // remembered, clicking P1 again loads nothing and clicking P2 does. While nothing is
    // remembered, a selection set with another control active leaves them alone.
    if (gstrPrevProductCd.isEmpty()) {
        if (forms::isActiveControl(s.cmbProdList)) s.load_commis();
    } else if (gstrProductCd != gstrPrevProductCd) {
        s.load_commis();
    }
    frmGInfoML* full = s.fullScreen();
    if (full) full->load_commis_TrigRef();
    if (full && gstrAppMode != u"QS" && full->m_cProducers) {
        // The collection counts from 1, and Count() is read again on each pass, so the loop
        // follows a collection that changes under it. Producers that name a main producer are
        // skipped. The old related producer goes before the new one is set up.
        for (qint16 i = 1; i <= full->m_cProducers->Count(); ++i) {
            const ProducerPtr p = full->m_cProducers->GetProducer(i);
            if (p && p->MainProducer().isEmpty()) {
                full->sRemoveRelatedProducer(p);
                full->sRelatedProducer(p, false);
            }
        }
        full->sLoadProducerData();
    }
    return true;
}

bool frmGInfoML_cmbProdList_DropDown_Core(GInfoScreen& s) {
    if (!forms::isActiveControl(s.cmbProdList)) return true;
    forms::DateEdit* box = dateBox(s);
    // A blank date is left to the focus handler, which tells the user. An invalid one sends the
    // focus back to the date box, and the list stays as it was.
    if (IsDateControlBlank(box)) return true;
    if (!ValidateDateText(box->text())) {
        focusIfReachable(box);
        return true;
    }
    const QString previous = GetProdListCode(s.cmbProdList);
    s.ReloadProdList();
    // A policy from a submission is offered the products of the submission's line: with MajorLine
    // CAR, codes starting with CA stay. When no code matches, the whole list is kept rather than
    // emptied; a blank line matches each entry, so nothing is removed.
    if (!TrimBlanks(gstrSubmissionNo).isEmpty() && gobjOrvaneSubmission) {
        const QString line = TrimBlanks(gobjOrvaneSubmission->MajorLine);
        const auto ofLine = [&](int i) {
            return TrimBlanks(GetListItemField(s.cmbProdList, qint16(i), 3)).startsWith(line.left(2));
        };
        int matching = 0;
        for (int i = 0; i < forms::ListCount(s.cmbProdList); ++i) matching += ofLine(i) ? 1 : 0;
        // Removal runs from the end, because taking out entry 2 moves entry 3 into its place and a
        // forward loop would step over it.
        if (matching > 0)
            for (int i = forms::ListCount(s.cmbProdList) - 1; i >= 0; --i)
                if (!ofLine(i)) forms::RemoveItem(s.cmbProdList, i);
    }
    if (!previous.isEmpty()) forms::setListIndex(s.cmbProdList, FindListIndexByField(s.cmbProdList, 3, previous));
    return true;
}

bool frmGInfoML_cmbProdList_GotFocus_Core(GInfoScreen& s) {
    forms::DateEdit* box = dateBox(s);
    if (!forms::isActiveControl(s.cmbProdList) || !IsDateControlBlank(box)) return true;
    forms::MsgBox(GetMessageText(s.isFullScreen() ? 1461 : 12043), forms::vbOKOnly);
    focusIfReachable(box);
    return true;
}

bool frmGInfoML_cmbProdList_KeyPress_Core(GInfoScreen&, qint16& KeyAscii) {
    // A key code of 0 cancels the key, so digits, blanks and Enter are dropped too.
    const bool letter = (KeyAscii >= 'A' && KeyAscii <= 'Z') || (KeyAscii >= 'a' && KeyAscii <= 'z');
    if (!letter) KeyAscii = 0;
    return true;
}

// gstrPrevProductCd is updated last: set before the comparison, it would equal gstrProductCd and
// the two change messages would never appear. The first product chosen has no previous one and
// raises neither.
bool frmGInfoML_cmbProdList_LostFocus_Core(GInfoScreen& s) {
    s.ProcessProdList();
    if (!gstrPrevProductCd.isEmpty() && gstrPrevProductCd != gstrProductCd) {
        forms::MsgBox(GetMessageText(1887), forms::vbOKOnly);
        forms::MsgBox(GetMessageText(12149), forms::vbOKOnly);
    }
    gstrPrevProductCd = gstrProductCd;
    return true;
}

bool frmGInfoML_ProcessProdList_Core(GInfoScreen& s) {
    clsHourGlass hourglass;
    const QString productDate = GetProdListDate(s.cmbProdList);
    // An empty list stores nothing: the product kept on the WIP is not blanked.
    if (TrimBlanks(forms::ListText(s.cmbProdList)).isEmpty()) return true;
    gvProdEffDt = productDate;
    const QString productCode = GetProdListCode(s.cmbProdList);
    // The first three values identify the WIP iteration. The product code goes with its date
    // because one code can exist in several versions.
    const QStringList args = {SQL_FormatValue(gstrRefGroupCd, 1), SQL_FormatValue(gstrRefNo, 1),
                              SQL_FormatValue(gstrWipIterNo, 1), SQL_FormatValue(productCode, 1),
                              SqlDateLiteral(productDate)};
    // A product the WIP did not keep must not look chosen: the server's refusal is shown and the
    // step ends here.
    return RunSaveStep("exec cl_cr_tpolkeyw_rnlfg_pru " + args.join(','));
}

bool frmGInfoML_ChangeListLang_Core(GInfoScreen& s) {
    {
        clsHourGlass hourglass;
        const QString product = GetProdListCode(s.cmbProdList);
        s.ReloadProdList();
        forms::setListIndex(s.cmbProdList, FindListIndexByField(s.cmbProdList, 3, product));
    }
    // Must be read before the list is cleared, or there would be nothing to select again.
    const QString type = productTypeCode(s.cmbProductType);
    forms::ClearList(s.cmbProductType);
    fillProductTypes(s.cmbProductType);
    forms::setListIndex(s.cmbProductType, TrimBlanks(type).isEmpty()
                                              ? qint16(-1)
                                              : FindListIndexByPaddedCode(s.cmbProductType, type, kProductTypeWidth));
    return true;
}

bool frmGInfoML_IsProductListEnabledForNewBusiness_Core(GInfoScreen& s, bool& result) {
    result = s.cmbProdList->isEnabled() && gstrAppMode.toUpper() == u"NS";
    return true;
}

bool frmGInfoML_locate_rec_in_product_list_Core(GInfoScreen&, QWidget* comb, const QString& match_code,
                                                qint16 concat_length, qint16 max_length, qint16& result) {
    result = -1;
    // With concat_length 60 and max_length 4 the compared text is indexes 61 to 64. Trailing
    // blanks are ignored, but a leading blank makes an entry differ.
    const QString key = RTrimBlanks(match_code);
    for (int i = 0; i < forms::ListCount(comb); ++i)
        if (RTrimBlanks(forms::List(comb, i).mid(concat_length + 1, max_length)) == key) {
            result = qint16(i);
            break;
        }
    return true;
}

bool frmGInfoML_cmbProductType_DropDown_Core(GInfoScreen& s) {
    const QString type = productTypeCode(s.cmbProductType);
    // A list with fewer than two entries is taken as not yet loaded. The type is read before the
    // fill so that it can be selected again afterwards; if the table gives no entries, the step
    // ends there.
    if (forms::ListCount(s.cmbProductType) < 2) {
        fillProductTypes(s.cmbProductType);
        if (forms::ListCount(s.cmbProductType) == 0) return true;
    }
    forms::setListIndex(s.cmbProductType, FindListIndexByPaddedCode(s.cmbProductType, type, kProductTypeWidth));
    return true;
}

}  // namespace ProductList_cr
}  // namespace koru
