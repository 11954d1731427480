#include "documents/DocViewer_cr.h"

#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "documents/frmDocViewer.h"
#include "documents/frmPrintedJobs.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/wordproc/document.h"

#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace koru::DocViewer_cr {

namespace {

constexpr qint32 kMsgNotOpened = 2487;

frmPrintedJobs* printedJobs() {
    return qobject_cast<frmPrintedJobs*>(forms::loadedScreen(QStringLiteral("frmPrintedJobs")));
}

// Lays the file's document out in the container; false (and the container empty) when it
// cannot be read.
bool showDocument(frmDocViewer& s, QString* why = nullptr) {
    s.oleWord6->clear();
    const auto doc = wordproc::Document::open(s.txtFileName->text(), why);
    if (!doc) return false;
    doc->renderTo(s.oleWord6->document());
    s.oleWord6->moveCursor(QTextCursor::Start);
    return true;
}

}  // namespace

bool Form_Load_Core(frmDocViewer& s) {
    forms::setMousePointer(forms::vbHourglass);
    CenterForm(&s);
    InformationHeader_Core(s);
    if (const frmPrintedJobs* jobs = printedJobs()) {
        s.txtFileName->setText(jobs->txtDocName->text());
        s.txtJobNo->setText(jobs->txtJobNo->text());
    }
    QString why;
    s.appIsRunning = showDocument(s, &why);
    forms::setMousePointer(forms::vbDefault);
    // The user is told why the viewer stays empty.
    if (!s.appIsRunning)
        forms::MsgBox(GetMessageText(kMsgNotOpened) + u' ' + why, forms::vbOKOnly | forms::vbExclamation);
    return true;
}

bool InformationHeader_Core(frmDocViewer& s) {
    const frmPrintedJobs* jobs = printedJobs();
    if (!jobs) return true;
    const auto printed = ParseDateText(jobs->txtCompletedTime->text());
    const QLocale locale = QLocale::system();
    // "Short Date" is the office's short date, as the other screens write it.
    s.lblDatePrinted->setText(printed ? DateToText(printed->date()) : QString());
    s.lblTimePrinted->setText(printed ? locale.toString(printed->time(), QLocale::ShortFormat) : QString());
    s.lblPrintedBy->setText(jobs->txtUserID->text());
    return true;
}

bool VLine(frmDocViewer& s, int lines) {
    // The top of every laid-out text line, so that a step is whole lines whatever their heights.
    QTextDocument* doc = s.oleWord6->document();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    std::vector<int> tops;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        const qreal blockTop = layout->blockBoundingRect(b).top();
        for (int i = 0; l && i < l->lineCount(); ++i) tops.push_back(int(blockTop + l->lineAt(i).y()));
    }
    if (tops.empty()) return true;
    QScrollBar* bar = s.oleWord6->verticalScrollBar();
    const auto at = std::lower_bound(tops.begin(), tops.end(), bar->value());
    const qsizetype index = std::clamp<qsizetype>((at - tops.begin()) + lines, 0, qsizetype(tops.size()) - 1);
    bar->setValue(index == 0 ? 0 : tops[size_t(index)]);
    return true;
}

namespace {

bool scroll(frmDocViewer& s, int lines) {
    // A document that could not be laid out is tried again instead, as activating it did.
    if (!s.appIsRunning) {
        s.appIsRunning = showDocument(s);
        return true;
    }
    return VLine(s, lines);
}

}  // namespace

bool imageDownButton_Click_Core(frmDocViewer& s) { return scroll(s, kScrollLines); }

bool imageUpButton_Click_Core(frmDocViewer& s) { return scroll(s, -kScrollLines); }

bool cmdReprint_Click_Core(frmDocViewer&) {
    ShowModalScreen(QStringLiteral("frmReprintArchive"));
    return true;
}

bool cmdCancel_Click_Core(frmDocViewer& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::DocViewer_cr
