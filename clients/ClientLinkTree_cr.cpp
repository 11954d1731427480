/*
 * Works the tree of linked clients in outSearch: reading sub-entries, choosing a parent, linking
 * and deleting links. An entry is one Tab-separated text from which LinkEntryClientNo takes the
 * client number, while its indent gives the level and its picture tells leaf, closed or open. A
 * double-click on a closed picture reads the sub-entries from the database, and one on an open
 * picture drops them again. Globals carry the rest between clicks: gstrLinkParentNo and
 * giLinkGroupState hold the chosen parent, and giLinkDeleteResult brings back the outcome of the
 * deletion screen.
 */
#include "clients/ClientLinkTree_cr.h"

#include "clients/ClientLookA_cr.h"
#include "clients/client_save.h"
#include "clients/frmClientLookA.h"
#include "clients/frmLinkDelete.h"
#include "clients/link_entry.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/clienttaxid.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/textutil.h"
#include "common/text/translate.h"
#include "common/ui/hourglass.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"

namespace koru::ClientLinkTree_cr {

namespace {

constexpr qint32 kMsgSelectFirst = 1, kMsgNoRowChosen = 3, kMsgNoLinks = 120, kMsgLinkedToItself = 122;
constexpr qint32 kMsgIndividualToItself = 1561, kMsgOrganisationToItself = 1568;
constexpr qint32 kMsgUpLinksOfTopEntry = 1589, kMsgNoSubEntriesShown = 1590;
constexpr qint32 kLabelEndLinking = 14236, kLabelSelectGroup = 13098, kLabelViewLinks = 14237;
constexpr qint16 kKeyEnter = 13, kKeyInsert = 45, kKeyDelete = 46;
constexpr qint16 kTab = 9;

void errorBox(qint32 number) { forms::MsgBox(GetMessageText(number), forms::vbCritical, gstrAppTitle); }

QString label(const char* caption, qint32 number) {
    return TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QLatin1String(caption), number);
}

// The Tab-separated fields of an entry (field 1 at index 0).
QStringList fields(const QString& text) { return text.split(u'\t'); }

QString withBlanksForTabs(const QString& text) {
    QString t = text;
    return t.replace(u'\t', u' ');
}

// The nearest entry above index with a smaller indent: the client it is linked beneath.
int predecessorOf(const forms::Outline* tree, int index) {
    // Siblings and their sub-entries have the same or a larger indent and are passed over. With
    // indents 1, 2, 3, 2 the search from index 3 skips 2 and 1 and returns 0; a top entry gives
    // -1.
    const int indent = tree->Indent(index);
    for (int i = index - 1; i >= 0; --i)
        if (tree->Indent(i) < indent) return i;
    return -1;
}

// The first sub-entry stands directly below its parent, so index + 1 is removed until none is
// left; index itself stays valid because only entries below it go.
void dropSubEntries(forms::Outline* tree, int index) {
    while (tree->HasSubItems(index)) tree->RemoveItem(index + 1);
    // Loaded again later, the entry opens as it did the first time.
    tree->setExpanded(index, false);
}

// An entry whose sub-entries were all dropped shows closed again.
void tidyPictures(forms::Outline* tree) {
    for (int i = 0; i < tree->ListCount(); ++i)
        if (tree->PictureType(i) == forms::Outline::PictureOpen && !tree->HasSubItems(i))
            tree->setPictureType(i, forms::Outline::PictureClosed);
}

}  // namespace

void sql_get_sub(frmClientLookA& s, const QString& entryText, int index) {
    clsHourGlass hourglass;
    forms::Outline* tree = s.outSearch;
    const int indent = tree->Indent(index);
    // Indents the kind letter by level: 4 blanks at indent 1, 2 at indent 2, none at 3. From 4 on
    // the count would be negative, hence the test.
    const QString pad = indent < 4 ? QString(6 - 2 * indent, u' ') : QString();
    SP_Begin(QStringLiteral("cl_cr_client_sub_name_search"));
    SP_AddParam(gstrRefGroupCd);
    SP_AddParam(LinkEntryClientNo(entryText));
    SP_AddParam(gstrPolicyIssOffCd);
    if (SP_Exec() != 1 || SP_Results() != 1) return;
    struct Sub {
        QString prefix;
        bool leaf;
    };
    QVector<Sub> subs;
    QVector<SortItem> items;
    while (SqlNextRow(giDBConn) != -2) {
        // The empty first element lets c[1] to c[10] stand for the result columns 1 to 10.
        QStringList c{QString()};
        for (qint16 i = 1; i <= 10; ++i) c << SqlData(giDBConn, i).trimmed();
        const int kind = int(ValText(c[9]));
        QString prefix, text;
        if (kind >= 1 && kind <= 4) {
            prefix = pad + QStringLiteral("NIGO")[kind - 1] + u' ';
            text = c[kind <= 2 ? 4 : 3].left(10) + u'\t';
        } else {
            text = PadToWidth(c[2], 15);
        }
        text += c[5].left(7) + u'\t' + c[6].left(15) + u'\t' + c[7].left(10) + u'\t' + u' ' + u'\t' + c[1].left(10);
        // Index remembers the row's place in subs, which keeps the order read while SortItemArray
        // reorders items.
        items.append(SortItem{text, qint16(subs.size())});
        subs.append(Sub{prefix, ValText(c[10]) == 0});
    }
    SQL_FlushResults(giDBConn);
    if (items.isEmpty()) return;
    // Sorted before the spare element is added, so that the empty text cannot move in among the
    // entries. The loop below stops one short for the same element.
    SortItemArray(0, qint16(items.size() - 1), items);
    items.append(SortItem{});  // the spare element AlignListColumns leaves alone
    AlignListColumns(tree, items, kTab);
    for (int k = 0; k < items.size() - 1; ++k) {
        const Sub& sub = subs[items[k].Index];
        const int at = tree->AddItem(sub.prefix + u'\t' + items[k].Text, index);
        tree->setPictureType(at, sub.leaf ? forms::Outline::PictureLeaf : forms::Outline::PictureClosed);
    }
    tree->setExpanded(index, true);
}

bool outSearch_Click_Core(frmClientLookA& s) {
    forms::Outline* tree = s.outSearch;
    const int index = tree->ListIndex();
    if (index < 0) return true;
    forms::setMousePointer(forms::vbHourglass);
    ClientLookA_cr::Enable_Cmd(s);
    const QStringList f = fields(tree->List(index));
    QString kind = f.value(0);
    // Clears the title choice by way of SetScreenByType, so it has to run before the title is set
    // below.
    ClientLookA_cr::FindSelectedType(s, kind);
    const QString firstName = f.value(1).trimmed(), englishName = f.value(2).trimmed();
    // Filled before the names, because SetNames and ShowPreviousNames query by the number in this
    // box. Entries of seven fields have the number at index 6; a shorter entry gives an empty box.
    s.txtClID->setText(f.mid(6).join(u'\t').trimmed());
    if (f.size() > 7) {
        QString title = f.mid(7).join(u'\t').trimmed();
        forms::setListIndex(s.cmbTitle, FindListIndexByPrefix(s.cmbTitle, title));
    } else {
        forms::setListIndex(s.cmbTitle, -1);
    }
    if (s.txtClID->text().startsWith(u'\t')) s.txtClID->setText(s.txtClID->text().mid(1));
    ClientLookA_cr::SetNames(s, englishName, firstName, f.value(0));
    ClientLookA_cr::ShowPreviousNames(s, firstName);
    forms::setMousePointer(forms::vbDefault);
    return true;
}

// Relies on the number outSearch_Click_Core put into txtClID, so it must run after it. An empty
// number leaves the tax-id box as it was.
bool outSearch_Click_After(frmClientLookA& s) {
    const QString clientNo = s.txtClID->text().trimmed();
    if (!clientNo.isEmpty()) s.txtRUTNo->setRawData(GetClientRUTNo(clientNo));
    return true;
}

bool outSearch_DblClick_Core(frmClientLookA& s) {
    gbFromClientSearch = true;
    const int index = s.outSearch->ListIndex();
    if (index < 0) {
        errorBox(kMsgNoRowChosen);
        forms::setMousePointer(forms::vbDefault);
        return true;
    }
    forms::setMousePointer(forms::vbHourglass);
    ClientLookA_cr::Enable_Cmd(s);
    gstrSelProducerCd = LinkEntryClientNo(s.outSearch->List(index));
    // Pick mode wins over the right: 1 hands the client back, 2 opens it to change for a user who
    // may create clients, 3 opens it to view.
    giClientAction = gbRightCreateClient && !gbClientPickMode ? 2 : gbClientPickMode ? 1 : 3;
    ClientLookA_cr::client_state_set(s);
    return true;
}

// The keys run the same handlers as the buttons and the mouse, so a rule changed there holds for
// the keyboard too. Other keys do nothing.
bool outSearch_KeyUp_Core(frmClientLookA& s, qint16 keyCode, qint16) {
    switch (keyCode) {
    case kKeyInsert:
        forms::RunSteps({}, [&] { return ClientLookA_cr::cmdCreate_Click_Core(s); });
        break;
    case kKeyDelete:
        forms::RunSteps({}, [&] { return cmdDelete_Click_Core(s); });
        break;
    case kKeyEnter:
        forms::RunSteps({}, [&] { return outSearch_DblClick_Core(s); });
        break;
    default:
        break;
    }
    return true;
}

bool outSearch_PictureDblClick_Core(frmClientLookA& s, int index) {
    forms::Outline* tree = s.outSearch;
    if (index < 0 || index >= tree->ListCount()) return true;
    tree->setListIndex(index);
    const int picture = tree->PictureType(index);
    const bool subs = tree->HasSubItems(index);
    // A closed entry without sub-entries has not been read yet. One that still holds them was
    // merely collapsed and is expanded in the last branch without a query; a leaf falls through
    // all three.
    if (picture == forms::Outline::PictureClosed && !subs) {
        sql_get_sub(s, tree->List(index), index);
    } else if (picture == forms::Outline::PictureOpen && subs) {
        ClientLookA_cr::Disable_Cmd(s);
        // Dropped, not hidden: the next double-click reads them again.
        dropSubEntries(tree, index);
        // Set by hand, because dropSubEntries collapses the entry when its sub-entries are already
        // gone, and outSearch_Collapse_Core changes the picture just of entries that have some.
        tree->setPictureType(index, forms::Outline::PictureClosed);
    } else if (subs) {
        tree->setExpanded(index, true);
    }
    return true;
}

bool outSearch_Expand_Core(frmClientLookA& s, int index) {
    if (s.outSearch->HasSubItems(index) && s.outSearch->PictureType(index) == forms::Outline::PictureClosed)
        s.outSearch->setPictureType(index, forms::Outline::PictureOpen);
    return true;
}

// The sub-entries stay in the tree here, unlike after a double-click on an open picture.
bool outSearch_Collapse_Core(frmClientLookA& s, int index) {
    if (s.outSearch->HasSubItems(index) && s.outSearch->PictureType(index) == forms::Outline::PictureOpen)
        s.outSearch->setPictureType(index, forms::Outline::PictureClosed);
    return true;
}

// A switch between two states: 1 waits for a parent, 2 has one in gstrLinkParentNo and allows
// linking. Without a chosen row the state stays 1.
bool cmdGroup_Click_Core(frmClientLookA& s) {
    clsHourGlass hourglass;
    if (giLinkGroupState == 1) {
        const int index = s.outSearch->ListIndex();
        if (index < 0) {
            errorBox(kMsgSelectFirst);
            return true;
        }
        const QString text = s.outSearch->List(index);
        s.txtCurrSel->show();
        s.lblCurrSel->show();
        s.txtCurrSel->setEnabled(true);
        // With the leading blanks gone, an entry that has a kind letter starts with it;
        // cmdAddlLink_Click_Core reads that letter to choose its message.
        s.txtCurrSel->setText(LTrimBlanks(withBlanksForTabs(text)));
        s.txtCurrSel->setEnabled(false);
        gstrLinkParentNo = LinkEntryClientNo(text);
        giLinkGroupState = 2;
        s.cmdGroup->setText(label("End Linking", kLabelEndLinking));
        s.cmdAddlLink->setEnabled(true);
    } else if (giLinkGroupState == 2) {
        s.txtCurrSel->hide();
        s.lblCurrSel->hide();
        s.txtCurrSel->setEnabled(false);
        gstrLinkParentNo.clear();
        s.cmdGroup->setText(label("Select a group", kLabelSelectGroup));
        giLinkGroupState = 1;
        s.cmdAddlLink->setEnabled(false);
    }
    return true;
}

bool cmdAddlLink_Click_Core(frmClientLookA& s) {
    clsHourGlass hourglass;
    const int index = s.outSearch->ListIndex();
    if (index < 0) return true;
    s.mstrLinkClientNo = LinkEntryClientNo(s.outSearch->List(index));
    // A client cannot be linked beneath itself; the refusal is worded by the parent's kind, I, O
    // or any other.
    if (TrimBlanks(gstrLinkParentNo) != s.mstrLinkClientNo) {
        // The client in work is not touched; a refused link is reported by the command layer.
        InsertClientLink(TrimBlanks(gstrLinkParentNo), s.mstrLinkClientNo);
    } else {
        const QString kind = s.txtCurrSel->text().left(1);
        errorBox(kind == u"I" ? kMsgIndividualToItself : kind == u"O" ? kMsgOrganisationToItself : kMsgLinkedToItself);
    }
    s.mstrLinkClientNo.clear();
    return true;
}

bool cmdDelete_Click_Core(frmClientLookA& s) {
    forms::setMousePointer(forms::vbHourglass);
    forms::Outline* tree = s.outSearch;
    const int index = tree->ListIndex();
    // Each way out after this point goes through finish, so the pointer is set back and the
    // pictures match the tree even after a message.
    const auto finish = [&] {
        tidyPictures(tree);
        forms::setMousePointer(forms::vbDefault);
        return true;
    };
    if (index < 0) {
        errorBox(kMsgSelectFirst);
        return finish();
    }
    const QString text = tree->List(index);
    s.mstrLinkClientNo = LinkEntryClientNo(text);
    // Reset before the screen opens: 0 matches none of the outcomes below, so closing it without a
    // deletion leaves the tree alone.
    giLinkDeleteResult = 0;
    // Loaded afresh each time: nothing ticked from an earlier use.
    if (QWidget* earlier = forms::loadedScreen(QStringLiteral("frmLinkDelete"))) forms::Unload(earlier, forms::vbFormCode);
    auto* del = qobject_cast<frmLinkDelete*>(LoadScreen(QStringLiteral("frmLinkDelete")));
    if (!del) return finish();
    del->txtCurrSel->setText(LTrimBlanks(text));
    for (QCheckBox* box : {del->chkCurrLink, del->chkDeleteWnLink, del->chkUpLink}) box->setEnabled(false);
    const int indent = tree->Indent(index);
    // Entries at indent 1 are top entries and have no parent in the tree, so the up and current
    // link boxes stay disabled for them at first.
    const int predecessor = indent > 1 ? predecessorOf(tree, index) : -1;
    if (predecessor >= 0) {
        del->txtCurrParent->setText(LTrimBlanks(tree->List(predecessor)));
        del->chkUpLink->setEnabled(true);
        del->chkCurrLink->setEnabled(true);
    }
    if (tree->HasSubItems(index)) {
        del->chkDeleteWnLink->setEnabled(true);
        del->chkCurrLink->setEnabled(false);
    }
    // The tree shows just what has been loaded, so the database is asked unless both directions
    // are settled. Answer U enables the up links, D the down links and B both; chkCurrLink depends
    // on the tree alone.
    if (!(del->chkUpLink->isEnabled() && del->chkDeleteWnLink->isEnabled())) {
        SP_Begin(QStringLiteral("cl_cr_tlink_prs"));
        SP_AddParam(s.mstrLinkClientNo);
        if (SP_Exec() == 1 && SP_Results() == 1 && SqlNextRow(giDBConn) != -2) {
            const QString kind = SqlData(giDBConn, 1).trimmed();
            if (kind == u"B" || kind == u"U") del->chkUpLink->setEnabled(true);
            if (kind == u"B" || kind == u"D") del->chkDeleteWnLink->setEnabled(true);
        }
        SQL_FlushResults(giDBConn);
    }
    if (!del->chkCurrLink->isEnabled() && !del->chkDeleteWnLink->isEnabled() && !del->chkUpLink->isEnabled()) {
        forms::Unload(del, forms::vbFormCode);
        errorBox(kMsgNoLinks);
        return finish();
    }
    forms::setMousePointer(forms::vbDefault);
    forms::ShowModal(del);
    // Results 1 and 5 take the entry out of the tree, 4 takes out what is beneath it. A top entry
    // stays, with a message instead.
    if (giLinkDeleteResult == 1 || giLinkDeleteResult == 5) {
        if (indent == 1) {
            errorBox(kMsgUpLinksOfTopEntry);
            return finish();
        }
        tree->RemoveItem(index);
        // The predecessor stands above the removed entry, so its index still holds. It becomes a
        // leaf before finish runs tidyPictures, which would turn an open picture without
        // sub-entries into a closed one.
        if (predecessor >= 0 && !tree->HasSubItems(predecessor))
            tree->setPictureType(predecessor, forms::Outline::PictureLeaf);
        tree->setListIndex(index - 1);
        tree->Refresh();
    } else if (giLinkDeleteResult == 4) {
        if (!tree->HasSubItems(index)) {
            errorBox(kMsgNoSubEntriesShown);
            return finish();
        }
        dropSubEntries(tree, index);
        tree->Refresh();
    }
    return finish();
}

bool CmdViewLinks_Click_Core(frmClientLookA&) {
    QWidget* links = LoadScreen(QStringLiteral("frmDisplayClntLinks"));
    if (!links) return true;
    links->setWindowTitle(label("View Links", kLabelViewLinks));
    forms::ShowModal(links);
    return true;
}

}  // namespace koru::ClientLinkTree_cr
