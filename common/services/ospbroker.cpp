#include "common/services/ospbroker.h"

#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/ui/progress.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"

#include <QFont>
#include <QPlainTextEdit>

#include <memory>
#include <utility>
#include <vector>

namespace koru {

namespace {

std::shared_ptr<gateways::OSPBroker> broker;
gateways::OSPWipKey wipKey;

void errorBox(const RuntimeError& e, const QString& tail = QString()) {
    forms::MsgBox(e.source() + e.description() + tail, forms::vbCritical | forms::vbOKOnly, gstrAppTitle);
}

// A cell of the conflict list: left in its width, blank-padded or cut.
QString conflictColumn(const QString& text, int width) { return text.left(width).leftJustified(width, u' '); }

struct Column {
    const char* heading;
    int width;
    QString gateways::OSPConflict::*field;
};
const Column kColumns[] = {{"  Conflict Description", 45, &gateways::OSPConflict::Description},
                           {"Conf.Date", 15, &gateways::OSPConflict::date},
                           {"Loc.", 8, &gateways::OSPConflict::LocationNo},
                           {"  Section", 20, &gateways::OSPConflict::SectionCd},
                           {"  Risk", 20, &gateways::OSPConflict::RiskCd},
                           {"Coverage", 20, &gateways::OSPConflict::coverageCd}};
constexpr int kRuleWidth = 125;

void showConflicts(const QString& action, const std::vector<gateways::OSPConflict>& conflicts) {
    CloseProgress();
    MsgListBegin(action);
    frmValid* list = LoadValidForm();
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    list->txtValid->setFont(fixed);
    QString heading;
    for (const Column& c : kColumns) heading += conflictColumn(QString::fromLatin1(c.heading), c.width);
    MsgListAdd(heading);
    MsgListAdd(QString(kRuleWidth, u'_'));
    for (const gateways::OSPConflict& conflict : conflicts) {
        QString line;
        for (const Column& c : kColumns) line += conflictColumn(conflict.*c.field, c.width);
        MsgListAdd(line);
    }
    MsgListShow();
    // The next validation pass starts from the dialog's design, not this list's font.
    if (QWidget* loaded = forms::loadedScreen(QStringLiteral("frmValid"))) forms::Unload(loaded);
}

}  // namespace

bool CreateXQ5Filter() {
    if (gobjXQ5Filter) return true;
    try {
        gobjXQ5Filter = gateways::CreateXQ5FilterObject();
    } catch (const RuntimeError& e) {
        gobjXQ5Filter.reset();
        errorBox(e);
        return false;
    }
    return true;
}

void StartCorbaSession() {
    if (gbOSPBrokerOpen) return;
    try {
        auto opened = std::make_shared<gateways::OSPBroker>();
        broker = opened;
        opened->StartSession(gstrMainServer, gstrMainDatabase, gstrMainUser, gstrMainPassword);
        wipKey = {gstrRefNo, gstrWipIterNo, glEndorNo};
        gbOSPBrokerOpen = true;
    } catch (const RuntimeError& e) {
        errorBox(e, QStringLiteral("\r\nError starting CORBA Session"));
        gbOSPBrokerOpen = false;
        try {
            EndCorbaSession();
        } catch (const RuntimeError&) {
            // A session that never started has nothing to end; it is released all the same.
            broker.reset();
            wipKey = {};
        }
    }
}

void EndCorbaSession() {
    if (broker) broker->EndSession(wipKey);
    broker.reset();
    wipKey = {};
    gbOSPBrokerOpen = false;
}

bool CheckOSPConflicts(bool& answer, const QString& action) {
    answer = false;
    std::vector<gateways::OSPConflict> conflicts;
    forms::setMousePointer(forms::vbHourglass);
    try {
        if (!broker)
            throw RuntimeError(gateways::kOSPCallFailed, QStringLiteral("The out-of-sequence session is not open."),
                               QStringLiteral("CheckOSPConflicts"));
        if (!broker->HasConflicts(wipKey, action)) {
            answer = true;
            return answer;
        }
        const qint32 filled = broker->GetConflicts(wipKey, action, conflicts);
        forms::setMousePointer(forms::vbDefault);
        if (filled != 0) showConflicts(action, conflicts);
    } catch (const RuntimeError& e) {
        forms::setMousePointer(forms::vbDefault);
        errorBox(e);
        try {
            EndCorbaSession();
        } catch (const RuntimeError&) {
            // The broker has failed already; what it holds goes with the session.
            broker.reset();
            wipKey = {};
            gbOSPBrokerOpen = false;
        }
    }
    return answer;
}

qint32 OSPNextObjectNumber(const QString& table, const QString& column) {
    if (!broker || !gbOSPBrokerOpen)
        throw RuntimeError(gateways::kOSPCallFailed, QStringLiteral("The out-of-sequence session is not open."),
                           QStringLiteral("OSPBroker.OSPInterface"));
    return broker->GetNextObjectNo(wipKey, table, column);
}

namespace {
OSPPickListSource& pickListSource() {
    static OSPPickListSource source;
    return source;
}
}  // namespace

void SetOSPPickListSource(OSPPickListSource source) { pickListSource() = std::move(source); }

QVector<OSPPick> OSPGetPickList(const QString& level, const QVector<OSPPick>& candidates, const QStringList& codes) {
    if (const OSPPickListSource& source = pickListSource()) return source(level, candidates, codes);
    return candidates;
}

}  // namespace koru
