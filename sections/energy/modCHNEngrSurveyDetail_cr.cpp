#include "sections/energy/modCHNEngrSurveyDetail_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/edits.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "sections/energy/frmCHNEngrSurveyDetail.h"

#include <QMetaObject>
#include <QVector>

#include <vector>

namespace koru::modCHNEngrSurveyDetail_cr {

namespace {

constexpr qint32 kMsgNoLocationToSurvey = 23650;  // the survey of no location
constexpr qint32 kMsgPriorSurveyDateRequired = 12038;
constexpr qint32 kMsgLeaveScreen = 1752;
constexpr qint16 kActionWidth = 30;
constexpr qint16 kBiTypeWidth = 60;
constexpr qint32 kColorMandatory = 0xFFFF;

// How a column of the survey row is shown and sent.
enum class Kind { Text, Flag, Date, Action, Amount, BiType, Count };

struct Column {
    const char* control;
    Kind kind;
};

// The 49 columns of the survey row, in the order the procedures read and take them.
const std::vector<Column>& surveyColumns() {
    static const std::vector<Column> columns = {
        {"txtAIContactName", Kind::Text},      {"txtAIPhone", Kind::Text},
        {"txtLdBContactName", Kind::Text},     {"txtLdBCompany", Kind::Text},
        {"txtLdBStreetAddress", Kind::Text},   {"txtLdBCityProbZip", Kind::Text},
        {"txtLdBPhoneFax", Kind::Text},        {"txtLcBContactName", Kind::Text},
        {"txtLcBCompany", Kind::Text},         {"txtLcBStreetAddress", Kind::Text},
        {"txtLcBCityProbZip", Kind::Text},     {"txtLcBPhoneFax", Kind::Text},
        {"txtAIDescBuss", Kind::Text},         {"txtSpecialInstruction", Kind::Text},
        {"sscUnderwriter", Kind::Flag},        {"sscEngineer", Kind::Flag},
        {"sscLocalBroker", Kind::Flag},        {"sscLocalInsured", Kind::Flag},
        {"txtConsultant", Kind::Text},         {"txtServicingOffice", Kind::Text},
        {"txtSurveydate", Kind::Date},         {"txtDistDate", Kind::Date},
        {"cmbAction", Kind::Action},           {"txtPriorSurveyDate", Kind::Date},
        {"txtTVBuildingValue", Kind::Amount},  {"txtTVImprovements", Kind::Amount},
        {"txtTVContents", Kind::Amount},       {"txtTVEDP", Kind::Amount},
        {"txtTVEquipment", Kind::Amount},      {"txtTVStock", Kind::Amount},
        {"txtTVOthers", Kind::Amount},         {"txtTVTotalPD", Kind::Amount},
        {"txtTVBI", Kind::Amount},             {"txtTVOthersBI", Kind::Amount},
        {"txtTVTotalBI", Kind::Amount},        {"txtTVContingentBI", Kind::Amount},
        {"cmbTVBIType", Kind::BiType},         {"txtTVBIPeriod", Kind::Count},
        {"txtUIUnderWriter", Kind::Text},      {"txtUIUndLocation", Kind::Text},
        {"txtUIUndPhoneFax", Kind::Text},      {"txtUIEngineer", Kind::Text},
        {"txtUIEngrLocation", Kind::Text},     {"txtUIEngrPhoneFax", Kind::Text},
        {"txtUIPolicyNo", Kind::Text},         {"txtUIExpirationDate", Kind::Date},
        {"txtUIAllocationCd", Kind::Text},     {"txtUIPrimaryCoverage", Kind::Text},
        {"txtUIOthers", Kind::Text},
    };
    return columns;
}

QString column(const QStringList& row, int n) {
    const QString v = row.value(n);
    return v.trimmed() == u"NULL" ? QString() : v;
}

// The code of a chosen list item: its last two characters; blank for no choice.
QString chosenCode(const QComboBox* combo) { return forms::ListText(combo).right(2).trimmed(); }

void selectByCode(QComboBox* combo, const QString& stored) {
    QString code = stored;
    forms::setListIndex(combo, FindListItemByCode(combo, code).toInt());
}

QWidget* control(frmCHNEngrSurveyDetail& s, const char* name) {
    return forms::NamedControl<QWidget>(&s, QString::fromLatin1(name));
}

QString readCommand(const QString& location) {
    if (gstrAppMode == u"QS")
        return "Exec CL_CHN_ENGR_SURVEY_ENQ " + SqlText(gstrPolicyNo) + ", " + QString::number(glCertNo) + ", " +
               SqlText(gstrRenewalCertNo) + ", " + QString::number(glEndorNo) + ", " + SqlText(gstrPolicyIssOffCd) + ", " +
               location;
    return "Exec CL_CHN_ENGR_SURVEY_PRS " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " + location;
}

QString joined(std::initializer_list<QString> parts) {
    QStringList out;
    for (const QString& p : parts)
        if (!p.isEmpty()) out << p;
    return out.join(u' ');
}

void showClient(frmCHNEngrSurveyDetail& s) {
    const QWidget* ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML"));
    const auto* insured = ginfo ? forms::NamedControl<QLineEdit>(ginfo, QStringLiteral("txtInsuredName")) : nullptr;
    s.txtAIInsuredName->setText(insured ? insured->text() : QString());
    const ClientRecord& c = gClientRecord;
    s.txtAILocalName->setText(TrimBlanks(c.LocalLastName));
    s.txtAIStreetAddress->setText(
        joined({TrimBlanks(c.AddressLine1), TrimBlanks(c.AddressLine2), TrimBlanks(c.AddressLine3)}));
    s.txtAICityProvZip->setText(joined({TrimBlanks(c.City), TrimBlanks(c.Province), TrimBlanks(c.PostalCode)}));
}

}  // namespace

bool SurveyViewOnly() {
    const QString letter = gstrAppMode.left(1).toUpper();
    return letter == u"Q" || letter == u"X" || (letter == u"E" && (gstrEndtTypeCd == u"80" || gstrEndtTypeCd == u"81"));
}

QString SurveyLocationNo() {
    const QString n = gstrCurLocNo.right(4).trimmed();
    return ValInt32(n) > 0 ? n : QString();
}

bool Form_Load_Core(frmCHNEngrSurveyDetail& s) {
    s.m_bIsSaved = false;
    forms::HourglassPointer hourglass;
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    FillRefTableList(QStringLiteral("ACTION-CODE"), s.cmbAction, kActionWidth, QStringLiteral("Y"));
    ShowCodesAligned(s.cmbAction);
    for (QWidget* box : std::initializer_list<QWidget*>{s.txtAIInsuredName, s.txtAILocalName, s.txtAIStreetAddress,
                                                        s.txtAICityProvZip, s.txtPriorSurveyDate, s.txtCurrency})
        SetControlEditable(box, false);
    s.sstSurvey->setCurrentIndex(0);
    forms::setListIndex(s.cmbAction, -1);
    s.sLabelTranslate();
    s.sPopulateBIType(s.cmbTVBIType);
    // Without a current location there is nothing to survey: the screen says so and closes, having
    // read nothing, and writes nothing.
    s.mstrLocationNo = SurveyLocationNo();
    if (s.mstrLocationNo.isEmpty()) {
        s.cmdOK->setEnabled(false);
        forms::MsgBox(GetMessageText(kMsgNoLocationToSurvey), forms::vbOKOnly | forms::vbExclamation);
        QMetaObject::invokeMethod(&s, [&s] { forms::Unload(&s); }, Qt::QueuedConnection);
        return true;
    }
    s.sPopulateData();
    if (SurveyViewOnly()) {
        SetFormReadOnly(&s);
        s.cmdOK->setEnabled(false);
    }
    return true;
}

bool sLabelTranslate_Core(frmCHNEngrSurveyDetail& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    // The tabs carry their labels here: a tab page has no caption of its own to tag.
    const qint32 tabs[] = {127001, 127021, 127037};
    for (int i = 0; i < s.sstSurvey->count(); ++i)
        s.sstSurvey->setTabText(i, TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, s.sstSurvey->tabText(i),
                                                  tabs[i]));
    return true;
}

bool sPopulateBIType_Core(QComboBox* combo) {
    FillRefTableList(QStringLiteral("BI-TYPE"), combo, kBiTypeWidth, QStringLiteral("Y"));
    ShowCodesAligned(combo);
    forms::setListIndex(combo, -1);
    return true;
}

bool sPopulateData_Core(frmCHNEngrSurveyDetail& s) {
    QVector<QStringList> rows;
    if (ReadCommandRows(readCommand(s.mstrLocationNo), &rows) && !rows.isEmpty()) {
        const QStringList& r = rows.first();
        const auto& columns = surveyColumns();
        // In column order, so the action (which opens or empties the prior date) comes before it.
        for (size_t i = 0; i < columns.size(); ++i) {
            QWidget* c = control(s, columns[i].control);
            const QString v = column(r, int(i));
            switch (columns[i].kind) {
            case Kind::Flag:
                forms::setValue(static_cast<QAbstractButton*>(c), ValInt32(v.trimmed()) != 0 ? 1 : 0);
                break;
            case Kind::Date:
                // The prior survey date shows only while the stored action asks for it.
                if (IsNullDate(v.trimmed()) || (c == s.txtPriorSurveyDate && s.txtPriorSurveyDate->isReadOnly()))
                    ClearDateText(static_cast<QLineEdit*>(c));
                else ShowServerDate(static_cast<QLineEdit*>(c), v);
                break;
            case Kind::Action:
            case Kind::BiType:
                selectByCode(static_cast<QComboBox*>(c), v);
                break;
            case Kind::Amount:
                static_cast<forms::AmountEdit*>(c)->setValue(
                    Currency::fromWire(v.trimmed()).value_or(Currency()));
                break;
            default:
                static_cast<QLineEdit*>(c)->setText(v.trimmed());
            }
        }
    }
    showClient(s);
    return false;
}

bool sSaveData_Core(frmCHNEngrSurveyDetail& s) {
    QStringList values{SqlText(gstrRefNo), SqlText(gstrWipIterNo), SQL_FormatValue(s.mstrLocationNo, 2)};
    for (const Column& c : surveyColumns()) {
        QWidget* w = control(s, c.control);
        switch (c.kind) {
        case Kind::Flag:
            values << QString::number(forms::Value(static_cast<QAbstractButton*>(w)) == 1 ? 1 : 0);
            break;
        case Kind::Date: {
            const auto* box = static_cast<QLineEdit*>(w);
            values << (IsDateBlank(box->text()) ? QStringLiteral("''") : SqlDateLiteralFromControl(box));
            break;
        }
        case Kind::Action:
        case Kind::BiType:
            values << SqlText(chosenCode(static_cast<QComboBox*>(w)));
            break;
        case Kind::Amount:
            values << SQL_FormatValue(static_cast<QLineEdit*>(w)->text(), 3);
            break;
        case Kind::Count:
            values << SQL_FormatValue(static_cast<QLineEdit*>(w)->text(), 2);
            break;
        default:
            values << SqlText(static_cast<QLineEdit*>(w)->text());
        }
    }
    values << SqlText(gstrSrcSysID) << SqlText(gstrLoginID);
    forms::HourglassPointer hourglass;
    return SendCommandAccepted("Exec CL_CHN_ENGR_SURVEY_PRI " + values.join(QStringLiteral(", ")));
}

bool fValidateFields_Core(frmCHNEngrSurveyDetail& s) {
    for (forms::DateEdit* date : {s.txtPriorSurveyDate, s.txtSurveydate, s.txtDistDate, s.txtUIExpirationDate}) {
        if (ValidateDateControl(date)) continue;
        date->setFocus();
        return false;
    }
    if (!s.txtPriorSurveyDate->isReadOnly() && IsDateBlank(s.txtPriorSurveyDate->text())) {
        forms::MsgBox(GetMessageText(kMsgPriorSurveyDateRequired), forms::vbOKOnly | forms::vbCritical, gstrAppTitle);
        s.txtPriorSurveyDate->setFocus();
        return false;
    }
    return true;
}

bool cmdOK_Click_Core(frmCHNEngrSurveyDetail& s) {
    if (!s.fValidateFields()) return false;
    if (!SurveyViewOnly()) {
        // Refused, the server's message has been shown: the screen stays with what was typed.
        if (!s.sSaveData()) return false;
        s.m_bIsSaved = true;
    }
    forms::Unload(&s);
    return false;
}

bool cmdCancel_Click_Core(frmCHNEngrSurveyDetail& s) {
    forms::Unload(&s);
    return true;
}

bool cmbAction_Click_Core(frmCHNEngrSurveyDetail& s) {
    if (chosenCode(s.cmbAction) == QLatin1String(kActionPriorSurvey)) {
        SetControlEditable(s.txtPriorSurveyDate, true);
        forms::setBackColor(s.txtPriorSurveyDate, kColorMandatory);
    } else {
        ClearDateText(s.txtPriorSurveyDate);
        SetControlEditable(s.txtPriorSurveyDate, false);
    }
    return true;
}

bool Form_Unload_Core(frmCHNEngrSurveyDetail& s, bool& cancel) {
    if (s.m_bIsSaved || SurveyViewOnly() || s.mstrLocationNo.isEmpty()) return true;
    if (forms::MsgBox(GetMessageText(kMsgLeaveScreen), forms::vbYesNo | forms::vbQuestion) == forms::vbNo)
        cancel = true;
    return true;
}

}  // namespace koru::modCHNEngrSurveyDetail_cr
