#include "sections/property/ExtCvrg_cr.h"

#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/property/frmExtCvrg.h"

namespace koru::ExtCvrg_cr {

namespace {

struct CodeList {
    QComboBox* frmExtCvrg::*list;
    const char* key;
    qint16 width;
};
constexpr CodeList kCodeLists[] = {{&frmExtCvrg::cboclausecd, "BESVERSF-CODE", 50},
                                   {&frmExtCvrg::cboqualityrisk, "LOCAL-RISK-QUALIFIER-CODE", 50},
                                   {&frmExtCvrg::cboextcovrg, "EXTENDED-COVERAGE-CODE", 60},
                                   {&frmExtCvrg::cbolclfrchcd, "LOCAL-FRANCHISE-CODE", 60},
                                   {&frmExtCvrg::cbostatinfo, "LOCAL-STAT-ACCOUNT-NUMBER", 75}};

QString trimmedEnd(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1].isSpace()) --n;
    return text.left(n);
}

}  // namespace

bool EditableTransaction() {
    const QString letter = gstrAppMode.left(1).toUpper();
    return letter == u"N" || letter == u"R";
}

bool frmExtCvrg_cmdCancel_Click_Core(frmExtCvrg& s) {
    if (gstrAppMode != u"XS" && gstrAppMode != u"QS" &&
        forms::MsgBox(GetMessageText(kMsgLeaveWithoutSaving), forms::vbYesNo | forms::vbQuestion) == forms::vbNo)
        return true;
    forms::Unload(&s);
    return true;
}

bool frmExtCvrg_List_KeyPress_Core(frmExtCvrg& s, QComboBox* list, qint16& keyAscii) {
    if (keyAscii != 13 || !list->hasFocus()) return true;
    for (const CodeList& c : kCodeLists) {
        if (s.*c.list != list) continue;
        s.frmExtCvrg_treftab_prop_read(QLatin1String(c.key), list, c.width, list->currentText());
        if (list->count() > 0) list->setCurrentIndex(0);
        // Taken here: the same Enter does not also press OK.
        keyAscii = 0;
    }
    return true;
}

bool frmExtCvrg_cbostatinfo_Click_Core(frmExtCvrg& s) {
    s.cbostatcd->setCurrentIndex(s.cbostatinfo->currentIndex());
    return true;
}

bool frmExtCvrg_treftab_prop_read_Core(frmExtCvrg& s, const QString& listKey, QComboBox* list, qint16 width,
                                       const QString& code) {
    list->clear();
    const bool statistical = listKey == kStatListKey;
    // The statistical codes are rebuilt with their list, so that both stay in step by index.
    if (statistical) s.cbostatcd->clear();
    // Every value a quoted literal: what the user typed is never part of the command.
    const QString command = QStringLiteral("Execute cl_cr_selprop_treftab ") + DoubleQuotedText(listKey) + u',' +
                            QuotedText(gstrRefGroupCd) + u',' + DoubleQuotedText(code) + u',' +
                            QuotedText(gstrMajorlineCd.left(2));
    QVector<QStringList> rows;
    if (!ReadCommandRows(command, &rows) || rows.isEmpty()) return true;
    for (const QStringList& row : rows) {
        const QString entryCode = row.value(0).trimmed();
        // The code first: adding the first entry chooses it, and its code must be there to follow.
        if (statistical) s.cbostatcd->addItem(entryCode);
        list->addItem(PadToWidth(trimmedEnd(row.value(1)), width) + u' ' + entryCode);
    }
    return true;
}

}  // namespace koru::ExtCvrg_cr
