#include "sections/specialty/entertainment_detail.h"

#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/ui/formutil.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "sections/specialty/section_details.h"
#include "worksheet/gridstore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace koru {

namespace {

constexpr qint32 kMsgDeleteRecord = 2633;
constexpr qint32 kMsgUnsaved = 2635;

const QString kWarning = QStringLiteral("WARNING");

}  // namespace

int EntertainmentDetailForm::intSearchArray(const QStringList& codes, const QString& code) {
    for (int i = 0; i < codes.size(); ++i)
        if (codes[i].trimmed().compare(code.trimmed(), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void EntertainmentDetailForm::attach(const Kind& kind, QLineEdit* product, QLineEdit* section, QLineEdit* eventName,
                                     QLineEdit* bandName, QComboBox* gamesType, QPushButton* ok, QPushButton* cancel,
                                     QPushButton* del) {
    kind_ = kind;
    product_ = product;
    section_ = section;
    eventName_ = eventName;
    bandName_ = bandName;
    gamesType_ = gamesType;
    ok_ = ok;
    cancel_ = cancel;
    delete_ = del;
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    for (QLineEdit* box : {eventName_, bandName_})
        if (box) connect(box, &QLineEdit::textChanged, this, [this] { edited(); });
    if (gamesType_) connect(gamesType_, &QComboBox::currentIndexChanged, this, [this] { edited(); });
    connect(ok_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(delete_, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    Form_Load();
}

void EntertainmentDetailForm::reject() { cancel_->click(); }

void EntertainmentDetailForm::edited() {
    if (gamesType_) ok_->setEnabled(!gamesType_->currentText().isEmpty());
    else ok_->setEnabled(!eventName_->text().trimmed().isEmpty() || !bandName_->text().trimmed().isEmpty());
    mChanged = true;
}

void EntertainmentDetailForm::addKey() const {
    for (const SpValue& v : {SpValue(gstrPolicyIssOffCd), SpValue(gstrPolicyNo), SpValue(gstrRefNo),
                             SpValue(gstrWipIterNo), SpValue(glCertNo), SpValue(gstrRenewalCertNo), SpValue(glEndorNo),
                             SpValue(qint32(mRow.SectNo))})
        SP_AddParam(v);
}

void EntertainmentDetailForm::Form_Load() {
    RunDetailRoutine(kind_.loadUnit + QStringLiteral(":Form_Load"), true, [this] {
        if (QWidget* rating = RatingWorksheet()) CenterFormOver(rating, this);
        else CenterForm(this);
        product_->setText(GInfoProductName());
        qint16 active = -1;
        if (const qint16 code = GridGetRow(active, mRow); code != 0)
            throw RuntimeError(code, QStringLiteral("The worksheet row could not be read."));
        section_->setText(mRow.Name);
        if (gamesType_) {
            SP_Begin(QStringLiteral("cl_cr_select_treftab"));
            for (const SpValue& v : {SpValue("GAMES-TYPE"), SpValue(gstrRefGroupCd), SpValue(" "), SpValue(1)})
                SP_AddParam(v);
            if (SP_Exec() == 1 && SP_Results() == 1) {
                mGamesCodes.clear();
                while (SP_NextRow() != -2) {
                    mGamesCodes << SP_Data(1).trimmed().toUpper();
                    gamesType_->addItem(SP_Data(2).trimmed().toUpper());
                }
            }
            SQL_FlushResults(giDBConn);
            gamesType_->setCurrentIndex(-1);
        }
        SP_Begin(QStringLiteral("cl_cr_tpEntDetW_sel"));
        SP_AddParam(gstrAppMode);
        addKey();
        if (SP_Exec() == 1 && SP_Results() == 1) {
            bool first = true;
            while (SP_NextRow() != -2) {
                if (!gamesType_) {
                    // Every row is shown in turn: the last one stays.
                    eventName_->setText(SP_Data(2).trimmed());
                    bandName_->setText(SP_Data(3).trimmed());
                } else if (first && !SP_Data(1).trimmed().isEmpty()) {
                    gamesType_->setCurrentIndex(intSearchArray(mGamesCodes, SP_Data(1)));
                }
                first = false;
            }
        }
        SQL_FlushResults(giDBConn);
        ok_->setEnabled(false);
        mChanged = false;
        if (gstrAppMode == u"QS") {
            delete_->setEnabled(false);
            for (QWidget* w : std::initializer_list<QWidget*>{eventName_, bandName_, gamesType_})
                if (w) w->setEnabled(false);
        }
        SetControlEditable(product_, false);
        SetControlEditable(section_, false);
        return true;
    });
}

void EntertainmentDetailForm::cmdOK_Click() {
    RunDetailRoutine(kind_.okUnit + QStringLiteral(":cmdOK_Click"), true, [this] {
        forms::HourglassPointer hourglass;
        SP_Begin(QStringLiteral("cl_cr_tpEntDetW_upd"));
        SP_AddParam(gstrAppMode);
        addKey();
        const int chosen = gamesType_ ? gamesType_->currentIndex() : -1;
        SP_AddParam(gamesType_ ? mGamesCodes.value(chosen) : QStringLiteral(" "));
        SP_AddParam(eventName_ ? eventName_->text() : QStringLiteral(" "));
        SP_AddParam(bandName_ ? bandName_->text() : QStringLiteral(" "));
        SP_AddParam(gstrSrcSysID);
        SP_AddParam(gstrLoginID);
        SP_AddParam(kind_.letter);
        // Refused, the server has said why: the screen stays.
        if (!SendDetailCall()) return true;
        closing_ = true;
        forms::Unload(this);
        return true;
    });
}

bool EntertainmentDetailForm::mayClose() {
    if (!mChanged) return true;
    return forms::MsgBox(GetMessageText(kMsgUnsaved), forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2,
                         kWarning) == forms::vbYes;
}

void EntertainmentDetailForm::cmdCancel_Click() {
    if (!mayClose()) return;
    closing_ = true;
    forms::Unload(this);
}

void EntertainmentDetailForm::cmdDelete_Click() {
    RunDetailRoutine(kind_.deleteUnit + QStringLiteral(":cmdDelete_Click"), true, [this] {
        forms::HourglassPointer hourglass;
        if (forms::MsgBox(GetMessageText(kMsgDeleteRecord), forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2,
                          kWarning) != forms::vbYes)
            return true;
        SP_Begin(QStringLiteral("cl_cr_tpEntDetW_del"));
        addKey();
        // The kind the save wrote, on both screens.
        SP_AddParam(kind_.letter);
        if (!SendDetailCall()) return true;
        closing_ = true;
        forms::Unload(this);
        return true;
    });
}

void EntertainmentDetailForm::QueryUnload(bool& cancel, int unloadMode) {
    // The close box asks as Cancel does.
    if (closing_ || unloadMode != forms::vbFormControlMenu) return;
    cancel = !mayClose();
    if (!cancel) closing_ = true;
}

}  // namespace koru
