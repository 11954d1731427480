/*
 * Runs the screen that copies a location, section, risk or coverage to another place on the
 * worksheet. The chosen option sets m_level, which decides at which combo the source list is
 * filled and at which target combo it is cut down to what the target can still take. The click
 * handlers work from the top down: each clears what depends on it and fills the next combo from
 * the server. Copying turns the selected items into stored procedure calls sent in one
 * transaction, while whole locations take a separate path that repeats one command. Both paths
 * report success through gbCopyLocationDone and then unload the form.
 */
#include "sections/schedules/CopyLocation_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/progress.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "sections/schedules/frmCopyLocation.h"
#include "worksheet/gridstore.h"

#include <QApplication>

#include <QSet>

#include <algorithm>
#include <functional>

namespace koru::CopyLocation_cr {

namespace {

constexpr qint32 kYellow = 0xFFFF;
// The literal is above the largest qint32, so the cast is needed; the stored value is negative.
constexpr qint32 kWindow = qint32(0x80000005);
constexpr qint32 kMsgNotNumeric = 579;
constexpr qint32 kMsgCopyFailed = 2650;
// The message that refuses a bad number spells out 25 in its own text, so a change here has to be
// made there too.
constexpr int kMaxCopies = 25;

// Joins the values as they are, with no quoting of its own. Callers pass each one through SqlText
// or SqlNumber first.
QString args(const QStringList& values) { return values.join(u','); }

// An item: the description, 80 blanks and the identifier; the identifier also as item data.
void addItem(QWidget* list, const QString& description, const QString& id) {
    // The item data is a number, so an identifier such as "05" is held as 5 and text that is no
    // number as 0. code2 and code5 put the leading zeros back when a code goes to the server.
    const int at = forms::AddItem(list, description.trimmed() + QString(80, u' ') + id.trimmed());
    forms::setItemData(list, at, qint32(id.trimmed().toLongLong()));
}
// The identifier of the chosen item; -1 when none is chosen.
qint64 chosen(const QWidget* combo) {
    // Callers test for a value above 0 before they query, which rules out both "nothing chosen"
    // and an item whose data is 0.
    const int at = forms::ListIndex(combo);
    return at < 0 ? -1 : forms::ItemData(combo, at);
}
// Pads but never cuts: 7 gives "07" and 123 stays "123".
QString code2(qint64 n) { return QString::number(n).rightJustified(2, u'0'); }
QString code5(qint64 n) { return QString::number(n).rightJustified(5, u'0'); }
// The description of an item (its text before the blanks).
QString description(const QWidget* list, int at) {
    const QString t = forms::List(list, at);
    return t.left(t.size() - QString::number(forms::ItemData(list, at)).size()).trimmed();
}

// Rows of a query; a query that fails gives none.
QVector<QStringList> rowsOf(const QString& command) {
    QVector<QStringList> rows;
    // Drops whatever a failed read may have left behind. Callers therefore can't tell a failed
    // query from one without rows; both leave their lists empty.
    if (!ReadCommandRows(command, &rows)) rows.clear();
    return rows;
}

QString wip() { return SqlText(gstrRefNo.trimmed()); }
QString iteration() { return SqlText(gstrWipIterNo); }

// Q2, Q3 and Q4: the children of an element on the worksheet, (identifier, description).
QVector<QStringList> children(const QString& level, qint64 location, qint64 section, qint64 risk) {
    // The location goes as a number, section and risk as padded codes, or as empty text when they
    // are 0 or -1. For level "S", location 3 and section 5 this sends 3, "05" and an empty risk.
    return rowsOf("cl_cr_All_twrkgrdCov_prs " +
                  args({SqlText(level), wip(), iteration(), SqlNumber(location),
                        section > 0 ? SqlText(code2(section)) : SqlText(QString()), risk > 0 ? SqlText(code5(risk)) : SqlText(QString())}));
}

// Adds to what the list already holds, so callers empty it first. Rows with a blank description
// are left out.
void fillFrom(QWidget* list, const QVector<QStringList>& rows) {
    for (const QStringList& r : rows)
        if (!r.value(1).trimmed().isEmpty()) addItem(list, r.value(1), r.value(0));
}

// Copying takes only selected items, so a freshly filled source list offers everything and the
// user deselects what should stay behind.
void selectAll(QListWidget* list) {
    for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(true);
}

// Selects the first item whose identifier is id; false when none has it.
bool choose(QWidget* combo, qint64 id) {
    // Unlike clear and unchoose, this does not raise m_filling around the change of choice.
    for (int i = 0; i < forms::ListCount(combo); ++i) {
        if (forms::ItemData(combo, i) == id) {
            forms::setListIndex(combo, i);
            return true;
        }
    }
    return false;
}

// Clears lists without running their choice handlers.
void clear(frmCopyLocation& s, std::initializer_list<QWidget*> lists) {
    // The flag ends at false rather than at its earlier value, so a call made during another
    // guarded change would end that guard too early.
    s.m_filling = true;
    for (QWidget* l : lists) forms::ClearList(l);
    s.m_filling = false;
}
void unchoose(frmCopyLocation& s, QWidget* combo) {
    s.m_filling = true;
    forms::setListIndex(combo, -1);
    s.m_filling = false;
}

void enable(QWidget* combo, QWidget* label, bool on) {
    combo->setEnabled(on);
    if (label) label->setEnabled(on);
}

QString translated(const char* caption) { return TranslateLabel(QString::fromLatin1(caption)); }

// The combo is emptied even when no location is chosen, so sections of an earlier location can't
// remain on offer.
void fillSections(frmCopyLocation& s, QWidget* combo, QWidget* location) {
    clear(s, {combo});
    if (chosen(location) > 0) fillFrom(combo, children(QStringLiteral("L"), chosen(location), 0, 0));
}
void fillRisks(frmCopyLocation& s, QWidget* combo, QWidget* location, QWidget* section) {
    // Needs both parents: without a chosen location and section the combo just stays empty.
    clear(s, {combo});
    if (chosen(location) > 0 && chosen(section) > 0)
        fillFrom(combo, children(QStringLiteral("S"), chosen(location), chosen(section), 0));
}

// Items of the source list whose identifier (or description) the target rows hold leave it.
void dropHeld(frmCopyLocation& s, const QVector<QStringList>& held, bool byDescription) {
    for (const QStringList& r : held) {
        // Runs from the end so that removing a row doesn't shift the rows still to be checked.
        // Identifiers are compared as numbers, so "05" matches 5. The callers match risks by
        // description, and sections and coverages by identifier.
        for (int i = s.lstcoverage->count() - 1; i >= 0; --i) {
            const bool same = byDescription ? description(s.lstcoverage, i) == r.value(1).trimmed()
                                            : forms::ItemData(s.lstcoverage, i) == r.value(0).trimmed().toLongLong();
            if (same) forms::RemoveItem(s.lstcoverage, i);
        }
    }
    forms::DoEvents();
}

// Whether the product lets the element stand there; a check that cannot run lets it.
bool productAllows(const QString& level, qint64 section, const QString& a, const QString& b) {
    QVector<QStringList> rows;
    // What a and b carry depends on the level: for "S" the risk's code and its description, for
    // "R" the target risk's code and the coverage's code. A check that runs and gives no row means
    // refusal.
    if (!ReadCommandRows("cl_cr_All_CovChk_prs " + args({SqlText(level), SqlText(gstrRefGroupCd), SqlText(gstrProductCd),
                                                         SqlText(code2(section)), SqlText(a), SqlText(b)}),
                         &rows))
        return true;
    return !rows.isEmpty();
}

// Items of the source list the product does not let stand in the target leave it.
void dropRefused(frmCopyLocation& s, const std::function<bool(int item)>& allowed) {
    // Goes backwards because a removal moves the later rows up. The callback gets a row of the
    // list as it stands now and has to look the item up before it is removed.
    for (int i = s.lstcoverage->count() - 1; i >= 0; --i) {
        if (allowed(i)) continue;
        forms::RemoveItem(s.lstcoverage, i);
        forms::DoEvents();
    }
}

// Sets all eight inputs on each call, so the yellow of the option chosen before disappears without
// a separate reset.
void colour(frmCopyLocation& s, std::initializer_list<QWidget*> yellow) {
    for (QWidget* c : {static_cast<QWidget*>(s.cmbLocation), static_cast<QWidget*>(s.cmBSection),
                       static_cast<QWidget*>(s.cmbRisk), static_cast<QWidget*>(s.cmbToLocation),
                       static_cast<QWidget*>(s.cmbToSection), static_cast<QWidget*>(s.cmbToRisk),
                       static_cast<QWidget*>(s.cmbCopyLocation), static_cast<QWidget*>(s.txtCopies)})
        forms::setBackColor(c, std::find(yellow.begin(), yellow.end(), c) != yellow.end() ? kYellow : kWindow);
}

// The three location combos lose only their choice, as their items are loaded once with the form.
// The dependent lists are emptied, since their content belongs to the choices just dropped.
// Everything is enabled again here, so an option afterwards only has to switch off what it doesn't
// use.
void clearAll(frmCopyLocation& s) {
    unchoose(s, s.cmbLocation);
    unchoose(s, s.cmbCopyLocation);
    unchoose(s, s.cmbToLocation);
    clear(s, {s.cmBSection, s.cmbRisk, s.lstcoverage, s.cmbToSection, s.cmbToRisk, s.lsttocoverage});
    enable(s.cmBSection, s.LBLSECTION, true);
    enable(s.cmbRisk, s.LBLRISK, true);
    enable(s.cmbToSection, s.LBLTOSECTION, true);
    enable(s.cmbToRisk, s.LBLTORISK, true);
}

void showFrames(frmCopyLocation& s) {
    const bool whole = s.optLocation->isChecked();
    s.fraCopyTo->setVisible(!whole);
    s.fraCopyFrom->setVisible(!whole);
    s.fraCopyLocation->setVisible(whole);
    // The cursor position is capped at the length of the text, so an empty box gets 0 and "1" gets
    // 1.
    if (whole) s.txtCopies->setCursorPosition(qMin(2, int(s.txtCopies->text().size())));
}

void stepBar(frmCopyLocation& s) {
    // Shows that work goes on, not how much is done: it moves by 5, stops at the maximum and
    // starts again from 0. With a maximum of 100, 98 goes to 100 and the next step to 0.
    s.copybar->setValue(s.copybar->value() >= s.copybar->maximum() ? 0 : qMin(s.copybar->maximum(), s.copybar->value() + 5));
}

// The renumbering the pass ends with; copies are numbered on the server at once, so it sends
// what the server answers (nothing, as it stands). Failures are passed over.
void renumber(frmCopyLocation& s, const QString& level) {
    QVector<QStringList> rows;
    if (!ReadCommandRows("cl_cr_all_covmax_prs " + args({SqlText(level), SqlText(gstrRefGroupCd), wip(), iteration()}), &rows) ||
        rows.isEmpty())
        return;
    // Only the last row counts. Level "S" takes the count from the first column and the base from
    // the second; other levels take both from the second. With a count of 3 and a base of 2, level
    // "S" sends 1 to 2, 2 to 3 and 3 to 4. With a count of 3, level "L" sends 1 to 4, 2 to 5 and 3
    // to 6.
    const qint64 n = rows.last().value(level == u"S" ? 0 : 1).trimmed().toLongLong();
    const qint64 base = level == u"S" ? rows.last().value(1).trimmed().toLongLong() : n;
    qint64 next = n + 1;
    for (qint64 k = 1; k <= n; ++k) {
        stepBar(s);
        // The next number moves on only after a successful send, so a failed one leaves no gap in
        // the numbers given out. A count of 0 sends nothing.
        if (SendCommand("cl_cr_All_CovUpdate_Pru " + args({SqlText(level), SqlText(gstrRefGroupCd), wip(), iteration(),
                                                          SqlNumber(k), SqlNumber(level == u"S" ? next - base : next),
                                                          SqlNumber(base)})))
            ++next;
    }
}
void covUpdate(frmCopyLocation& s) { renumber(s, QStringLiteral("S")); }
// Runs the "S" pass before the "L" pass.
void riskUpdate(frmCopyLocation& s) {
    covUpdate(s);
    renumber(s, QStringLiteral("L"));
}

// The target comes before the source in the argument list. The element is the section code for "L"
// and the coverage code for "C"; for "S" it stays empty, because the risk code already stands in
// both the target and the source part.
QString copyCall(const QString& level, qint64 toLoc, const QString& toSect, const QString& toRisk, qint64 fromLoc,
                 const QString& fromSect, const QString& fromRisk, const QString& element) {
    return "cl_cr_all_copycov_pri " + args({SqlText(level), wip(), iteration(), SqlNumber(toLoc), SqlText(toSect), SqlText(toRisk),
                                            SqlNumber(fromLoc), SqlText(fromSect), SqlText(fromRisk), SqlText(element)});
}

void hidePanel(frmCopyLocation& s) {
    s.COPYPNL->setVisible(false);
    s.copyframe->setVisible(false);
}

// Returns true so that the copy handler can return the result directly and leave before a
// transaction is opened.
bool refuseTarget(frmCopyLocation& s, const QString& message, QWidget* focus) {
    forms::MsgBox(message, forms::vbCritical);
    hidePanel(s);
    focus->setFocus();
    return true;
}

}  // namespace

bool RefreshCopyEnabled(frmCopyLocation& s) {
    // Looks at whether the source list has items, not at whether they are selected. Copying a
    // whole location doesn't use that list, so there the button stays on.
    s.cmdCopy->setEnabled(s.lstcoverage->count() > 0 || s.optLocation->isChecked());
    return true;
}

bool OptionChosen(frmCopyLocation& s, const QString& option) {
    if (option == u"optLocation") {
        s.optLocation->setChecked(true);
        s.m_level = QStringLiteral("L");
        showFrames(s);
        // A row without a location number leaves the present choice alone. A number that isn't in
        // the combo clears it, so that no other location is copied by mistake.
        if (s.m_row.LocNo > 0 && !choose(s.cmbCopyLocation, s.m_row.LocNo)) unchoose(s, s.cmbCopyLocation);
        colour(s, {s.cmbCopyLocation, s.txtCopies});
        RefreshCopyEnabled(s);
        return true;
    }
    // The level names the parent whose children are listed: "L" lists sections and "S" risks,
    // while "C" stands for coverages. The flag marks the two options that copy to several targets
    // at once.
    const struct {
        const char* option;
        const char* level;
        bool all;
        QRadioButton* button;
    } table[] = {{"OptSection", "L", false, s.OptSection}, {"optsecloc", "L", true, s.optsecloc},
                 {"OptRisk", "S", false, s.OptRisk},       {"OptCoverage", "C", false, s.OptCoverage},
                 {"OptCovRisk", "C", true, s.OptCovRisk}};
    for (const auto& t : table) {
        if (option != QLatin1String(t.option)) continue;
        t.button->setChecked(true);
        s.m_level = QLatin1String(t.level);
        s.m_allTargets = t.all;
        // Has to come before the enabling below, because it switches the section and risk combos
        // back on.
        clearAll(s);
        showFrames(s);
        const bool section = option == u"OptSection", all = option == u"optsecloc", risk = option == u"OptRisk",
                   coverage = option == u"OptCoverage";
        // Yellow marks the choices the option needs. Copying a coverage into every risk shares the
        // colours of copying a risk, since it has no single target risk to choose.
        if (section || all) colour(s, {s.cmbLocation, s.cmbToLocation});
        else if (risk || !coverage) colour(s, {s.cmbLocation, s.cmBSection, s.cmbToLocation, s.cmbToSection});
        else colour(s, {s.cmbLocation, s.cmBSection, s.cmbRisk, s.cmbToLocation, s.cmbToSection, s.cmbToRisk});
        enable(s.cmBSection, s.LBLSECTION, !(section || all));
        enable(s.cmbRisk, s.LBLRISK, !(section || all || risk));
        enable(s.cmbToLocation, s.LBLTOLOCATION, !all);
        enable(s.cmbToSection, s.LBLTOSECTION, !(section || all));
        enable(s.cmbToRisk, s.LBLTORISK, coverage);
        // The target side stays locked until the click handlers have a source whose children can
        // be listed.
        s.fraCopyTo->setEnabled(false);
    }
    RefreshCopyEnabled(s);
    return true;
}

bool cmbLocation_Click(frmCopyLocation& s) {
    // A new source location makes the lower source choices and the whole target side out of date,
    // so both are reset before anything is filled.
    clear(s, {s.cmBSection, s.cmbRisk, s.lstcoverage, s.cmbToSection, s.cmbToRisk, s.lsttocoverage});
    unchoose(s, s.cmbToLocation);
    s.fraCopyTo->setEnabled(false);
    if (chosen(s.cmbLocation) > 0) fillSections(s, s.cmBSection, s.cmbLocation);
    // When sections are copied, the location alone fixes the source, so the list can be filled
    // now. The other levels wait for a section or a risk.
    if (s.m_level == u"L") {
        enable(s.cmbRisk, s.LBLRISK, false);
        enable(s.cmBSection, s.LBLSECTION, false);
        s.lblcoverage->setText(translated("SECTION"));
        if (chosen(s.cmbLocation) > 0) {
            fillFrom(s.lstcoverage, children(QStringLiteral("L"), chosen(s.cmbLocation), 0, 0));
            selectAll(s.lstcoverage);
            s.fraCopyTo->setEnabled(true);
        }
    }
    RefreshCopyEnabled(s);
    return true;
}

bool cmBSection_Click(frmCopyLocation& s) {
    clear(s, {s.cmbRisk, s.lstcoverage, s.cmbToRisk, s.lsttocoverage, s.cmbToSection});
    unchoose(s, s.cmbToLocation);
    s.fraCopyTo->setEnabled(false);
    if (chosen(s.cmBSection) > 0) fillRisks(s, s.cmbRisk, s.cmbLocation, s.cmBSection);
    // Risks are the items to copy at this level, so choosing the section completes the source. For
    // coverages only the risk combo has been filled so far.
    if (s.m_level == u"S") {
        enable(s.cmbRisk, s.LBLRISK, false);
        s.lblcoverage->setText(translated("RISK"));
        if (chosen(s.cmBSection) > 0) {
            fillFrom(s.lstcoverage, children(QStringLiteral("S"), chosen(s.cmbLocation), chosen(s.cmBSection), 0));
            selectAll(s.lstcoverage);
            s.fraCopyTo->setEnabled(true);
        }
    }
    RefreshCopyEnabled(s);
    return true;
}

bool cmbRisk_Click(frmCopyLocation& s) {
    clear(s, {s.lstcoverage, s.lsttocoverage, s.cmbToSection, s.cmbToRisk});
    unchoose(s, s.cmbToLocation);
    s.fraCopyTo->setEnabled(false);
    // No test of the level is needed, because OptionChosen leaves this combo enabled only for the
    // two coverage options.
    if (chosen(s.cmbRisk) > 0) {
        fillFrom(s.lstcoverage,
                 children(QStringLiteral("R"), chosen(s.cmbLocation), chosen(s.cmBSection), chosen(s.cmbRisk)));
        selectAll(s.lstcoverage);
        s.fraCopyTo->setEnabled(true);
    }
    RefreshCopyEnabled(s);
    return true;
}

bool cmbToLocation_Click(frmCopyLocation& s) {
    clear(s, {s.cmbToSection, s.cmbToRisk, s.lsttocoverage});
    // At level "L" the target ends at the location, so its section combo stays empty. For the
    // other levels this step only offers the target's sections, and the comparison with the source
    // waits for a deeper choice.
    if (chosen(s.cmbToLocation) > 0 && s.m_level != u"L") fillSections(s, s.cmbToSection, s.cmbToLocation);
    if (s.m_level != u"L") return true;
    enable(s.cmbToRisk, s.LBLTORISK, false);
    enable(s.cmbToSection, s.LBLTOSECTION, false);
    s.LBLTOCOVERAGE->setText(translated("SECTION"));
    // The source list can be empty because an earlier target already held all of it; it is then
    // read again before it is compared with the new target.
    if (s.lstcoverage->count() == 0 && chosen(s.cmbLocation) > 0) {
        fillFrom(s.lstcoverage, children(QStringLiteral("L"), chosen(s.cmbLocation), 0, 0));
        selectAll(s.lstcoverage);
    }
    if (chosen(s.cmbToLocation) > 0) {
        // One query serves both sides: its rows show what the target holds, and the same rows then
        // leave the source list. With 1, 2 and 3 in the source and 2 in the target, 1 and 3
        // remain.
        const auto held = children(QStringLiteral("L"), chosen(s.cmbToLocation), 0, 0);
        fillFrom(s.lsttocoverage, held);
        dropHeld(s, held, false);
    }
    s.lsttocoverage->setFocus();
    RefreshCopyEnabled(s);
    return true;
}

bool cmbToSection_Click(frmCopyLocation& s) {
    clear(s, {s.cmbToRisk, s.lsttocoverage});
    if (chosen(s.cmbToSection) > 0) fillRisks(s, s.cmbToRisk, s.cmbToLocation, s.cmbToSection);
    // Coverages need a target risk as well, so for them the work ends once the risk combo is
    // filled.
    if (s.m_level != u"S") return true;
    enable(s.cmbToRisk, s.LBLTORISK, false);
    s.LBLTOCOVERAGE->setText(translated("RISK"));
    if (s.lstcoverage->count() == 0 && chosen(s.cmBSection) > 0) {
        fillFrom(s.lstcoverage, children(QStringLiteral("S"), chosen(s.cmbLocation), chosen(s.cmBSection), 0));
        selectAll(s.lstcoverage);
    }
    if (chosen(s.cmbToLocation) > 0 && chosen(s.cmbToSection) > 0) {
        const auto held = children(QStringLiteral("S"), chosen(s.cmbToLocation), chosen(s.cmbToSection), 0);
        fillFrom(s.lsttocoverage, held);
        dropHeld(s, held, true);
        // Runs after the held risks have gone, so the product is asked only about risks that could
        // still be copied, with one query for each.
        dropRefused(s, [&s](int i) {
            return productAllows(QStringLiteral("S"), chosen(s.cmbToSection), code5(forms::ItemData(s.lstcoverage, i)),
                                 description(s.lstcoverage, i));
        });
    }
    s.lsttocoverage->setFocus();
    RefreshCopyEnabled(s);
    return true;
}

bool cmbToRisk_Click(frmCopyLocation& s) {
    clear(s, {s.lsttocoverage});
    if (s.lstcoverage->count() == 0 && chosen(s.cmbRisk) > 0) {
        fillFrom(s.lstcoverage,
                 children(QStringLiteral("R"), chosen(s.cmbLocation), chosen(s.cmBSection), chosen(s.cmbRisk)));
        selectAll(s.lstcoverage);
    }
    // All three target levels have to be chosen, because children sends an unset section or risk
    // as empty text.
    if (chosen(s.cmbToLocation) > 0 && chosen(s.cmbToSection) > 0 && chosen(s.cmbToRisk) > 0) {
        const auto held = children(QStringLiteral("R"), chosen(s.cmbToLocation), chosen(s.cmbToSection), chosen(s.cmbToRisk));
        fillFrom(s.lsttocoverage, held);
        dropHeld(s, held, false);
        // A coverage the product refuses under the target risk leaves only within one section.
        if (chosen(s.cmBSection) == chosen(s.cmbToSection)) {
            dropRefused(s, [&s](int i) {
                return productAllows(QStringLiteral("R"), chosen(s.cmbToSection), code5(chosen(s.cmbToRisk)),
                                     code5(forms::ItemData(s.lstcoverage, i)));
            });
        }
    }
    s.lsttocoverage->setFocus();
    RefreshCopyEnabled(s);
    return true;
}

bool frmCopyLocation_Form_Load_Core(frmCopyLocation& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    qint16 current = -1;
    // The row supplies the preset below and, later, the location OptionChosen returns to. Without
    // it the screen has nothing to start from and is closed.
    if (GridGetRow(current, s.m_row) != 0) {
        forms::MsgBox(QStringLiteral("Error in reading Grid Data! Copy is not available!"), forms::vbExclamation);
        forms::Unload(&s);
        return true;
    }
    s.fraCopyLocation->setVisible(false);
    hidePanel(s);
    CenterForm(&s);
    forms::HourglassPointer hourglass;
    s.m_allTargets = false;
    s.m_copied = false;
    s.m_level = QStringLiteral("C");
    QVector<QStringList> rows;
    // A failed read ends the load here, before any combo is filled or an option preset.
    if (!ReadCommandRows("cl_cr_All_CopyCov_prs " + args({wip(), iteration(), SqlText(QStringLiteral("L")), SqlNumber(0),
                                                          SqlText(QString()), SqlText(QString()), SqlNumber(0), SqlNumber(0)}),
                         &rows))
        return true;
    for (const QStringList& r : rows) {
        if (r.value(1).trimmed().isEmpty()) continue;
        for (QWidget* combo : {static_cast<QWidget*>(s.cmbLocation), static_cast<QWidget*>(s.cmbCopyLocation),
                               static_cast<QWidget*>(s.cmbToLocation)})
            addItem(combo, r.value(1), r.value(0));
    }
    // The preset from the current row.
    const GridRow& row = s.m_row;
    // The deepest code on the row decides what is copied. A row with section 5 and neither risk
    // nor coverage offers the two section options; one with section, risk and coverage offers the
    // two coverage options.
    const bool section = row.SectCd != 0, risk = row.RiskCd != 0, coverage = row.CovCd != 0;
    QString option;
    QList<QRadioButton*> enabled;
    if (!section && !risk && !coverage) option = QStringLiteral("optLocation"), enabled = {s.optLocation};
    else if (section && !risk && !coverage) option = QStringLiteral("OptSection"), enabled = {s.OptSection, s.optsecloc};
    else if (section && risk && !coverage) option = QStringLiteral("OptRisk"), enabled = {s.OptRisk};
    else if (section && risk && coverage) option = QStringLiteral("OptCoverage"), enabled = {s.OptCoverage, s.OptCovRisk};
    // A row with a gap, such as a risk without a section, matches no case, and the option buttons
    // keep the state they had.
    if (option.isEmpty()) return true;
    for (QRadioButton* b : {s.OptSection, s.optsecloc, s.OptRisk, s.OptCoverage, s.OptCovRisk, s.optLocation})
        b->setEnabled(enabled.contains(b));
    if (option == u"optLocation") s.txtCopies->setText(QStringLiteral("1"));
    OptionChosen(s, option);
    // Has to follow OptionChosen, which drops the choice in this combo for every option but the
    // whole location.
    if (!choose(s.cmbCopyLocation, row.LocNo)) unchoose(s, s.cmbCopyLocation);
    // Replays the user's choices from the top down. Each handler clears the combos below it and
    // fills the next one, so a choice can be made only after the handler above has run. It stops
    // one level above the row's own element, because that level is what the source list shows.
    if (option != u"optLocation" && choose(s.cmbLocation, row.LocNo)) {
        cmbLocation_Click(s);
        if (option == u"OptSection") s.LBLTOCOVERAGE->setText(translated("SECTION"));
        if (risk && choose(s.cmBSection, row.SectCd)) {
            cmBSection_Click(s);
            if (option == u"OptRisk") s.LBLTOCOVERAGE->setText(QStringLiteral("RISK"));
            if (coverage && choose(s.cmbRisk, row.RiskCd)) {
                cmbRisk_Click(s);
                s.LBLTOCOVERAGE->setText(QStringLiteral("COVERAGE"));
            }
        }
    }
    showFrames(s);
    RefreshCopyEnabled(s);
    return true;
}

bool cmdCopy_Click(frmCopyLocation& s) {
    // Whole locations have their own checks and their own transaction, so nothing below applies to
    // them.
    if (s.optLocation->isChecked()) return frmCopyLocation_cmdCopy_Click_Core(s);
    s.COPYPNL->setVisible(true);
    s.copyframe->setVisible(true);
    s.COPYLBL->setText(QStringLiteral("Saving Data in Work Grid"));
    forms::DoEvents();
    const qint64 fromLoc = chosen(s.cmbLocation), toLoc = chosen(s.cmbToLocation);
    const qint64 fromSect = chosen(s.cmBSection), toSect = chosen(s.cmbToSection);
    const qint64 fromRisk = chosen(s.cmbRisk), toRisk = chosen(s.cmbToRisk);
    const bool section = s.OptSection->isChecked(), all = s.optsecloc->isChecked(), risk = s.OptRisk->isChecked(),
               coverage = s.OptCoverage->isChecked(), everyRisk = s.OptCovRisk->isChecked();
    // Each option checks just the deepest target it needs, as a target section can be listed only
    // under a chosen location, and a risk only under a chosen section. These checks come before
    // any call is built.
    if (section && toLoc < 0) return refuseTarget(s, QStringLiteral("You have to choose a Location"), s.cmbToLocation);
    if (risk && toSect < 0) return refuseTarget(s, QStringLiteral("You have to choose a Section"), s.cmbToSection);
    if (coverage && toRisk < 0) return refuseTarget(s, QStringLiteral("You have to choose a Risk"), s.cmbToRisk);
    if (everyRisk) {
        if (toLoc < 0) return refuseTarget(s, QStringLiteral("You have to choose a Location"), s.cmbToLocation);
        if (toSect < 0) return refuseTarget(s, QStringLiteral("You have to choose a Section"), s.cmbToSection);
        // Reads the target risks again, because the loop over the risks below takes its targets
        // from this combo.
        fillRisks(s, s.cmbToRisk, s.cmbToLocation, s.cmbToSection);
        if (forms::ListCount(s.cmbToRisk) == 0)
            return refuseTarget(s, QStringLiteral("Risk does not exist"), s.cmbToSection);
    }
    // One call per selected item and target; (item row, call).
    struct Call {
        // A row of lstcoverage, valid only while that list is unchanged. It names the item in a
        // failure message and finds it again after the commit.
        int item;
        QString command;
    };
    QVector<Call> calls;
    QVector<int> moved;  // the items that go over to the target list
    for (int i = 0; i < s.lstcoverage->count(); ++i) {
        if (!s.lstcoverage->item(i)->isSelected()) continue;
        const qint64 id = forms::ItemData(s.lstcoverage, i);
        // A section keeps its code in the new location. Section 5 copied from location 1 to 3
        // gives target 3 and "05", source 1 and "05", and element "05".
        if (section) calls.append({i, copyCall("L", toLoc, code2(id), QString(), fromLoc, code2(id), QString(), code2(id))});
        if (risk) calls.append({i, copyCall("S", toLoc, code2(toSect), code5(id), fromLoc, code2(fromSect), code5(id), QString())});
        // Only the coverage's own code is carried over; the section and risk codes on the target
        // side are those chosen there, so the coverage can land under a different risk.
        if (coverage)
            calls.append({i, copyCall("C", toLoc, code2(toSect), code5(toRisk), fromLoc, code2(fromSect), code5(fromRisk), code5(id))});
        if (section || risk || coverage) moved << i;
    }
    if (all) {
        for (int l = 0; l < forms::ListCount(s.cmbToLocation); ++l) {
            const qint64 loc = forms::ItemData(s.cmbToLocation, l);
            // The source is also in the target combo and has to be passed over. Sections another
            // location already holds are skipped there, so one item can give several calls or
            // none.
            if (loc == fromLoc) continue;
            QSet<qint64> held;
            for (const QStringList& r : children(QStringLiteral("L"), loc, 0, 0)) held << r.value(0).trimmed().toLongLong();
            for (int i = 0; i < s.lstcoverage->count(); ++i) {
                const qint64 id = forms::ItemData(s.lstcoverage, i);
                if (s.lstcoverage->item(i)->isSelected() && !held.contains(id))
                    calls.append({i, copyCall("L", loc, code2(id), QString(), fromLoc, code2(id), QString(), code2(id))});
            }
        }
    }
    QVector<QPair<int, QString>> appended;  // (item, risk) copied into every risk
    if (everyRisk) {
        for (int r = 0; r < forms::ListCount(s.cmbToRisk); ++r) {
            const qint64 target = forms::ItemData(s.cmbToRisk, r);
            // Read afresh for each risk, since each holds its own coverages. If the source risk is
            // itself among the targets, its coverages are found here and are not copied onto
            // themselves.
            QSet<qint64> held;
            for (const QStringList& row : children(QStringLiteral("R"), toLoc, toSect, target))
                held << row.value(0).trimmed().toLongLong();
            for (int i = 0; i < s.lstcoverage->count(); ++i) {
                const qint64 id = forms::ItemData(s.lstcoverage, i);
                if (!s.lstcoverage->item(i)->isSelected() || held.contains(id)) continue;
                if (!productAllows(QStringLiteral("R"), toSect, code5(target), code5(id))) continue;
                calls.append({i, copyCall("C", toLoc, code2(toSect), code5(target), fromLoc, code2(fromSect),
                                          code5(fromRisk), code5(id))});
            }
        }
    }
    if (!calls.isEmpty()) {
        // All calls share one transaction, so either every selected item reaches its targets or
        // the worksheet stays as it was.
        if (!SQLTransaction(0)) {
            hidePanel(s);
            return true;
        }
        for (const Call& c : calls) {
            stepBar(s);
            // The first refusal undoes the calls before it and names the item that caused it. The
            // lists are still untouched then, so the user can change the selection and try again.
            if (!SendCommandAccepted(c.command)) {
                SQLTransaction(2);
                forms::MsgBox(GetMessageText(kMsgCopyFailed) + QStringLiteral("\r\n") + description(s.lstcoverage, c.item),
                              forms::vbCritical);
                hidePanel(s);
                s.m_allTargets = false;
                return true;
            }
            forms::DoEvents();
        }
        // Runs inside the transaction, so the renumbering is committed or undone with the copies.
        // Coverage copies don't take part in it.
        if (section || all) riskUpdate(s);
        if (risk) covUpdate(s);
        if (!SQLTransaction(1)) {
            SQLTransaction(2);
            forms::MsgBox(GetMessageText(kMsgCopyFailed), forms::vbCritical);
            hidePanel(s);
            s.m_allTargets = false;
            return true;
        }
        s.m_copied = true;
        // A set, because an item copied to several locations or risks has several calls but should
        // appear in the target list once.
        QSet<int> copiedItems;
        for (const Call& c : calls) copiedItems << c.item;
        for (int i : copiedItems) addItem(s.lsttocoverage, description(s.lstcoverage, i),
                                          forms::List(s.lstcoverage, i).section(u' ', -1));
        // Comes after the target list is filled, which still needs the old rows. The rows were
        // collected in rising order, so going from the last to the first keeps the remaining ones
        // valid.
        for (int k = moved.size() - 1; k >= 0; --k) forms::RemoveItem(s.lstcoverage, moved[k]);
    }
    s.m_allTargets = false;
    if (s.m_copied) return cmdEXIT_Click(s);
    return true;
}

bool frmCopyLocation_cmdCopy_Click_Core(frmCopyLocation& s) {
    forms::HourglassPointer hourglass;
    // Ends the run before anything is sent: the form stays open for a correction, and the shared
    // flag says that nothing was copied.
    const auto stop = [](const QString& message) {
        forms::MsgBox(message, forms::vbCritical);
        gbCopyLocationDone = false;
        return true;
    };
    if (forms::ListIndex(s.cmbCopyLocation) < 0 || forms::ListText(s.cmbCopyLocation).trimmed().isEmpty())
        return stop(QStringLiteral("Please choose location to copy."));
    bool numeric = false;
    const int n = s.txtCopies->text().trimmed().toInt(&numeric);
    // Empty text, "2.5" and numbers too large for an int all fail the conversion and get this
    // message; 0 and 26 convert and are refused by the range check.
    if (!numeric) return stop(GetMessageText(kMsgNotNumeric));
    if (n < 1 || n > kMaxCopies) return stop(QStringLiteral("Number of copies can only be between 1 and 25."));
    GridRow row;
    qint16 current = -1;
    // Only the return code matters here, as a check that the grid can be read. The location to
    // copy comes from the combo, not from this row.
    if (GridGetRow(current, row) != 0) return stop(QStringLiteral("Unable to access Grid Data."));
    const qint64 location = chosen(s.cmbCopyLocation);
    const QString command = "EXECUTE CL_CHN_CPY_LOCATION_PRI " +
                            QStringList{wip(), iteration(), SqlNumber(location), SqlText(gstrProductCd)}.join(QStringLiteral(", ")) +
                            QStringLiteral(", ") + SqlText(gstrRefGroupCd) + QStringLiteral(",'") + gvProdEffDt +
                            QStringLiteral("', ") + SqlText(gstrEnsureUserID);
    // The run is one transaction: a copy that fails undoes the copies before it.
    bool done = SQLTransaction(0);
    // The same command is sent once for each copy. done guards the loop, so neither a transaction
    // that didn't start nor a failed copy is followed by another send.
    for (int k = 1; done && k <= n; ++k) {
        ShowProgress();
        SetProgressBarVisible(0);
        SetProgressCaption(QStringLiteral("Copying data... (Copy %1 of %2)").arg(k).arg(n));
        QVector<QStringList> rows;
        done = ReadAcceptedCommandRows(command, &rows) && !rows.isEmpty();
        // Every row the server returns has to begin with "0". Rows of "0" and "1" count as a
        // failure, and so does an answer without rows.
        for (const QStringList& r : rows) done = done && r.value(0).trimmed() == u"0";
    }
    // A commit that fails turns done to false as well, and so ends in the same undo and message as
    // a failed copy.
    if (done) done = SQLTransaction(1);
    if (!done) {
        SQLTransaction(2);
        gbCopyLocationDone = false;
        CloseProgress();
        forms::MsgBox(QStringLiteral("Copy  Not Successful! Please use Add button to created needed information."),
                      forms::vbCritical);
    } else {
        gbCopyLocationDone = true;
    }
    // From here the form closes whether the copies succeeded or not, unlike after the checks at
    // the top.
    forms::Unload(&s);
    return true;
}

bool frmCopyLocation_txtCopies_KeyPress_Core(frmCopyLocation& s, qint16& keyAscii) {
    // Enter starts the copy as the button would for a whole location. Setting the key to 0 keeps
    // it from reaching the box.
    if (keyAscii == 13) {
        frmCopyLocation_cmdCopy_Click_Core(s);
        keyAscii = 0;
        return true;
    }
    // Lets digits, backspace (8) and tab (9) through. This looks at single keys only, so the range
    // of the number is left to the copy itself.
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || keyAscii == 9) return true;
    QApplication::beep();
    keyAscii = 0;
    return true;
}

bool cmdEXIT_Click(frmCopyLocation& s) {
    // The flag is taken and reset before the form is unloaded. Leaving without a copy does not
    // touch gbCopyLocationDone, so an earlier value stays.
    const bool copied = s.m_copied;
    s.m_copied = false;
    if (copied) gbCopyLocationDone = true;
    forms::DoEvents();
    forms::Unload(&s);
    forms::DoEvents();
    return true;
}

}  // namespace koru::CopyLocation_cr
