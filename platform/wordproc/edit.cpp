// What the letters do to a document besides its bookmarks: keys in braces found and replaced, custom
// properties, another document appended, a page break, margins and protection.
#include "platform/wordproc/document.h"

#include "platform/wordproc/parts.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace koru::wordproc {

namespace {

// Edits a document's parsed XML and keeps the package's lists in step with it. Searches join the
// runs of a paragraph to one string and map a match back to its runs; replaceText then places a
// selection in Parts and lets insert write the new text. Changes to body, header and footer are
// made in the parsed trees and noted in changed flags, while properties, settings and
// relationships are parsed from a part's bytes, changed and written back at once. A new part needs
// its entry, a content type and a relationship, and a header or footer also a reference in the
// section.
constexpr const char* kRelBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr const char* kCustomPart = "docProps/custom.xml";
constexpr const char* kCustomNs = "http://schemas.openxmlformats.org/officeDocument/2006/custom-properties";
constexpr const char* kVtNs = "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";
constexpr const char* kWordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// Both the number of rounds protectionHash runs and the count protect writes beside the hash, so
// the two stay equal.
constexpr int kSpinCount = 100000;

// A null node has an empty name in pugixml, so callers may pass the result of a failed lookup and
// get false.
bool named(pugi::xml_node n, const char* name) { return std::strcmp(n.name(), name) == 0; }

// Gives a null node when the document has no such header or footer; paragraphsOf turns that into
// an empty list, so searches there simply find nothing.
pugi::xml_node storyRoot(const Document::Parts& p, Document::Story story) {
    switch (story) {
    case Document::Story::Header: return p.header.document_element();
    case Document::Story::Footer: return p.footer.document_element();
    case Document::Story::Body: break;
    }
    return p.main.document_element().child("w:body");
}

// The paragraphs are collected before the caller touches them, so replaceText can change the tree
// without disturbing the walk over it.
QVector<pugi::xml_node> paragraphsOf(pugi::xml_node root) {
    QVector<pugi::xml_node> paras;
    if (!root) return paras;
    forEachElement(root, [&](pugi::xml_node n) {
        if (named(n, "w:p")) paras << n;
        return true;
    });
    return paras;
}

// A run's text as the search sees it: its texts, a tab as a tab.
QString runText(pugi::xml_node run) {
    QString text;
    for (pugi::xml_node c : run.children()) {
        // Any other content adds nothing: a line break gives an empty text, and a match may
        // therefore run across it.
        if (named(c, "w:t")) text += QString::fromUtf8(c.text().get());
        else if (named(c, "w:tab")) text += u'\t';
    }
    return text;
}

// Only runs directly under the paragraph count, which is also what replaceText gathers; a text
// found here is thus one that can be replaced there.
QString paragraphText(pugi::xml_node para) {
    QString text;
    for (pugi::xml_node r : para.children("w:r")) text += runText(r);
    return text;
}

// One run per text, tab or other content, so that a match can be cut at run boundaries.
void splitRuns(pugi::xml_node para) {
    // A run with the texts "a" and "b" around a tab becomes three runs, each with its own copy of
    // the run properties. The loop then also visits the new pieces, which hold one item each and
    // are left alone.
    for (pugi::xml_node r = para.child("w:r"); r; r = r.next_sibling("w:r")) {
        pugi::xml_node content = r.first_child();
        if (named(content, "w:rPr")) content = content.next_sibling();
        if (!content) continue;
        pugi::xml_node rest = content.next_sibling();
        pugi::xml_node at = r;
        while (rest) {
            // Taken before the move, because afterwards the node's next sibling is that of its new
            // place.
            const pugi::xml_node next = rest.next_sibling();
            pugi::xml_node piece = para.insert_child_after("w:r", at);
            if (pugi::xml_node rPr = r.child("w:rPr")) piece.append_copy(rPr);
            piece.append_move(rest);
            // Each piece goes behind the one before it, not behind the first run, so the contents
            // keep their order.
            at = piece;
            rest = next;
        }
    }
}

void setRunText(pugi::xml_node run, const QString& text) {
    pugi::xml_node t = run.child("w:t");
    if (!t) t = run.append_child("w:t");
    // Without this attribute the word processor drops spaces at the ends of a text, and cutting a
    // run often leaves one there: "Dear " before a key.
    if (!t.attribute("xml:space")) t.append_attribute("xml:space") = "preserve";
    t.text().set(text.toUtf8().constData());
}

// The reference points into the vector and is good only until another part is added. Callers
// finish with it before they call something that may add one.
archive::ZipPart& ensurePart(QVector<archive::ZipPart>& parts, const QString& name, const QByteArray& empty) {
    if (archive::ZipPart* p = findPart(parts, name)) return *p;
    parts.push_back({name, empty});
    return parts.back();
}

void ensureContentType(QVector<archive::ZipPart>& parts, const QString& partName, const char* type) {
    archive::ZipPart* types = findPart(parts, QStringLiteral("[Content_Types].xml"));
    // A package without a readable list of content types is left as it is.
    if (!types) return;
    pugi::xml_document xml;
    if (!xml.load_buffer(types->data.constData(), size_t(types->data.size()), kParse)) return;
    const QByteArray wanted = ('/' + partName).toUtf8();
    for (pugi::xml_node o : xml.document_element().children("Override"))
        if (QByteArray(o.attribute("PartName").value()).compare(wanted, Qt::CaseInsensitive) == 0) return;
    pugi::xml_node o = xml.document_element().append_child("Override");
    o.append_attribute("PartName") = wanted.constData();
    o.append_attribute("ContentType") = type;
    types->data = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" + serialized(xml);
}

// The id of a relationship of the part source to target ("" source: the package), added when missing.
QString ensureRelationship(QVector<archive::ZipPart>& parts, const QString& source, const QString& type,
                           const QString& target) {
    archive::ZipPart& rels = ensurePart(
        parts, relsName(source),
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>)");
    pugi::xml_document xml;
    xml.load_buffer(rels.data.constData(), size_t(rels.data.size()), kParse);
    int highest = 0;
    const QByteArray relType = (kRelBase + type).toUtf8();
    for (pugi::xml_node r : xml.document_element().children("Relationship")) {
        // Type and target must both be the same for an entry to be used again; calling this twice
        // therefore gives the same id and adds nothing.
        if (relType == r.attribute("Type").value() && target.toUtf8() == r.attribute("Target").value())
            return QString::fromUtf8(r.attribute("Id").value());
        const QString id = QString::fromUtf8(r.attribute("Id").value());
        // Ids of another form do not count, and a tail that is no number gives 0. With rId1, rId7
        // and "abc" present the new id is rId8.
        if (id.startsWith(QLatin1String("rId"))) highest = std::max(highest, id.mid(3).toInt());
    }
    const QString id = QStringLiteral("rId%1").arg(highest + 1);
    pugi::xml_node r = xml.document_element().append_child("Relationship");
    r.append_attribute("Id") = id.toUtf8().constData();
    r.append_attribute("Type") = relType.constData();
    r.append_attribute("Target") = target.toUtf8().constData();
    rels.data = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" + serialized(xml);
    return id;
}

// Where appended content goes: before the body's final empty paragraph (the mark the selection
// stands at in a document without text), else before the last section's properties.
pugi::xml_node insertionPoint(pugi::xml_node sect) {
    // Paragraph properties alone do not make the paragraph count as filled; a run does.
    const pugi::xml_node last = sect.previous_sibling();
    return named(last, "w:p") && !last.child("w:r") ? last : sect;
}

// The last section's properties of the body, made when it has none.
pugi::xml_node bodySection(pugi::xml_document& main) {
    pugi::xml_node body = main.document_element().child("w:body");
    pugi::xml_node sect = body.last_child();
    // Added as the last child, which is where margin and this method look for it.
    if (!named(sect, "w:sectPr")) sect = body.append_child("w:sectPr");
    return sect;
}

// Hashes the salt followed by the password in UTF-16 with the low byte first, then hashes the
// result again with the round's number behind it. Order and byte layout must stay the same, or
// stored hashes no longer match their passwords.
QByteArray protectionHash(const QString& password, const QByteArray& salt) {
    QByteArray utf16;
    for (QChar c : password) {
        utf16.append(char(c.unicode() & 0xff));
        utf16.append(char(c.unicode() >> 8));
    }
    QByteArray hash = QCryptographicHash::hash(salt + utf16, QCryptographicHash::Sha512);
    for (quint32 i = 0; i < quint32(kSpinCount); ++i) {
        // The round's number as four bytes, lowest first: round 258 gives 2, 1, 0, 0.
        const char counter[4] = {char(i & 0xff), char((i >> 8) & 0xff), char((i >> 16) & 0xff), char(i >> 24)};
        hash = QCryptographicHash::hash(hash + QByteArray(counter, 4), QCryptographicHash::Sha512);
    }
    return hash;
}

// Empty when the main part has no settings relationship; protect then makes one, and protectionOf
// reports no protection.
QString settingsName(const Document::Parts& p) {
    return relationshipTarget(p.parts, p.mainName, "/settings", nullptr);
}

}  // namespace

QStringList Document::bracedTexts(Story story) const {
    // The shortest match is taken, so "{a} and {b}" gives two texts and not one. A second "{"
    // before the "}" belongs to the text: "{a{b}" is found whole. A key that occurs twice is
    // listed twice.
    static const QRegularExpression key(QStringLiteral("\\{.*?\\}"));
    QStringList found;
    for (pugi::xml_node para : paragraphsOf(storyRoot(*p_, story)))
        for (const auto& m : key.globalMatch(paragraphText(para))) found << m.captured();
    return found;
}

// Each round joins the texts of the runs behind resume, finds the first match, cuts it out and has
// insert put the replacement at the gap. It works through the same selection fields in Parts that
// the bookmarks use, so a selection made earlier is gone once something has been replaced.
int Document::replaceText(Story story, const QString& text, const QString& replacement, bool all) {
    Parts& p = *p_;
    // An empty text would be found at once in any paragraph, even an empty one, so it is turned
    // away before the loop.
    if (text.isEmpty()) return 0;
    int count = 0;
    for (pugi::xml_node para : paragraphsOf(storyRoot(p, story))) {
        pugi::xml_node resume;  // the search goes on after this node of the paragraph (none: from its start)
        for (;;) {
            // The runs are split and gathered anew in each round, since the round before has
            // removed, cut and added some.
            splitRuns(para);
            QVector<pugi::xml_node> runs;
            QVector<QString> texts;
            // Until resume is met, runs are passed over; resume itself is left out too, as the
            // flag is set after the test for its own node.
            bool passed = !resume;
            for (pugi::xml_node n = para.first_child(); n; n = n.next_sibling()) {
                if (passed && named(n, "w:r")) {
                    runs << n;
                    texts << runText(n);
                }
                if (n == resume) passed = true;
            }
            QString joined;
            for (const QString& t : texts) joined += t;
            const qsizetype at = joined.indexOf(text);
            if (at < 0) break;
            const qsizetype end = at + text.size();
            qsizetype first = -1, last = -1, firstOffset = 0, lastOffset = 0, pos = 0;
            // Maps the match back to runs. With the runs "Dear {na" and "me}," the key "{name}"
            // stands at 5 to 11: the first run covers 0 to 8, giving first 0 and firstOffset 5;
            // the second covers 8 to 12, giving last 1 and lastOffset 3. "Dear " and "," remain.
            for (qsizetype i = 0; i < runs.size(); ++i) {
                const qsizetype len = texts[i].size();
                // The strict comparison leaves a match that starts exactly at a run's end to the
                // next run, and passes over runs without text.
                if (first < 0 && at < pos + len) {
                    first = i;
                    firstOffset = at - pos;
                }
                if (first >= 0 && end <= pos + len) {
                    last = i;
                    lastOffset = end - pos;
                    break;
                }
                pos += len;
            }
            pugi::xml_node head = runs[first];
            const QString before = texts[first].left(firstOffset);
            const QString afterText = texts[last].mid(lastOffset);
            if (first == last) {
                // The copy keeps the formatting for the text behind the match. It is made while
                // the head is still in place, because the head is shortened or removed below.
                if (!afterText.isEmpty()) setRunText(para.insert_copy_after(head, head), afterText);
            } else {
                // The runs wholly inside the match go, also those without text. Nodes between them
                // that are not runs, such as bookmark marks, stay.
                for (qsizetype i = first + 1; i < last; ++i) para.remove_child(runs[i]);
                if (afterText.isEmpty()) para.remove_child(runs[last]);
                else setRunText(runs[last], afterText);
            }
            // The replacement takes the formatting of the run in which the match begins. It is
            // copied now, as that run may be removed in the next step.
            p.runProperties.reset();
            if (pugi::xml_node rPr = head.child("w:rPr")) p.runProperties.append_copy(rPr);
            p.para = para;
            if (before.isEmpty()) {
                // Read before the removal, which would cut the link to the sibling. It is null
                // when the head was the paragraph's first node.
                p.after = head.previous_sibling();
                para.remove_child(head);
            } else {
                setRunText(head, before);
                p.after = head;
            }
            // insert refuses to work without a selection, so one is set for the call and taken
            // away after it.
            p.selected = true;
            insert(replacement);
            p.selected = false;
            // insert leaves the point behind the new text, and the next round starts there.
            // Replacing "a" by "aa" therefore ends instead of finding its own result.
            resume = p.after;
            ++count;
            if (story == Story::Header) p.headerChanged = true;
            if (story == Story::Footer) p.footerChanged = true;
            p.mainChanged = true;
            if (!all) return count;
        }
    }
    return count;
}

// Counts UTF-16 units, so a character outside the basic plane counts two. A paragraph with "ab", a
// tab and "c" gives 4, and 5 with its mark.
int Document::characterCount() const {
    int count = 0;
    for (pugi::xml_node para : paragraphsOf(storyRoot(*p_, Story::Body))) {
        forEachElement(para, [&](pugi::xml_node n) {
            if (named(n, "w:t")) count += int(QString::fromUtf8(n.text().get()).size());
            else if (named(n, "w:tab") || named(n, "w:br")) ++count;
            return true;
        });
        ++count;
    }
    // A body without paragraphs still answers one.
    return std::max(count, 1);
}

// Names must agree exactly, letter case included. A property whose value is empty gives an empty
// text, which is not the same as none.
std::optional<QString> Document::customProperty(const QString& name) const {
    const archive::ZipPart* part = findPart(p_->parts, QString::fromLatin1(kCustomPart));
    if (!part) return std::nullopt;
    pugi::xml_document xml;
    if (!xml.load_buffer(part->data.constData(), size_t(part->data.size()), kParse)) return std::nullopt;
    for (pugi::xml_node prop : xml.document_element().children("property"))
        if (name.toUtf8() == prop.attribute("name").value())
            return QString::fromUtf8(prop.first_child().text().get());
    return std::nullopt;
}

void Document::setCustomProperty(const QString& name, const QString& value) {
    Parts& p = *p_;
    archive::ZipPart& part = ensurePart(p.parts, QString::fromLatin1(kCustomPart), {});
    pugi::xml_document xml;
    // A part just made is empty and does not parse, so a missing part and an unreadable one both
    // start again from a new root.
    if (!xml.load_buffer(part.data.constData(), size_t(part.data.size()), kParse) || !xml.document_element()) {
        xml.reset();
        pugi::xml_node root = xml.append_child("Properties");
        root.append_attribute("xmlns") = kCustomNs;
        root.append_attribute("xmlns:vt") = kVtNs;
    }
    pugi::xml_node root = xml.document_element();
    pugi::xml_node prop;
    // Starts at 1 so that the first property gets 2, the lowest pid the format leaves to
    // properties. With 2 and 5 in use the next is 6.
    int pid = 1;
    for (pugi::xml_node n : root.children("property")) {
        pid = std::max(pid, n.attribute("pid").as_int());
        if (name.toUtf8() == n.attribute("name").value()) prop = n;
    }
    if (!prop) {
        prop = root.append_child("property");
        prop.append_attribute("fmtid") = "{D5CDD505-2E9C-101B-9397-08002B2CF9AE}";
        prop.append_attribute("pid") = pid + 1;
        prop.append_attribute("name") = name.toUtf8().constData();
        prop.append_child("vt:lpwstr");
    }
    prop.first_child().text().set(value.toUtf8().constData());
    part.data = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" + serialized(xml);
    // Only now may the package's lists be touched: adding a relationships part can move the
    // vector, and the reference to this part is no longer used.
    ensureContentType(p.parts, QString::fromLatin1(kCustomPart),
                      "application/vnd.openxmlformats-officedocument.custom-properties+xml");
    ensureRelationship(p.parts, {}, QStringLiteral("custom-properties"), QString::fromLatin1(kCustomPart));
}

namespace {

constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The package folder of the main part, with its separator; empty at the root.
QString packageFolder(const Document::Parts& p) {
    return p.mainName.contains(u'/') ? QFileInfo(p.mainName).path() + u'/' : QString();
}

// Namespaces the markup copied from the other root uses are declared on this one too.
void declareNamespaces(pugi::xml_node root, const pugi::xml_node& from) {
    // A prefix this root already declares keeps its own meaning; only missing ones are added.
    for (pugi::xml_attribute a : from.attributes())
        if (std::strncmp(a.name(), "xmlns", 5) == 0 && !root.attribute(a.name())) root.append_attribute(a.name()) = a.value();
}

// A header or footer part of the content, named by the body's first section; it becomes the
// document's first one.
void attachStory(Document::Parts& p, Document::Story story, const pugi::xml_document& content) {
    const bool header = story == Document::Story::Header;
    const QString kind = header ? QStringLiteral("header") : QStringLiteral("footer");
    const QString folder = packageFolder(p);
    QString name;
    // Takes the first free number: with header1.xml and header2.xml in the folder the new part is
    // header3.xml.
    for (int n = 1; name.isEmpty() || findPart(p.parts, folder + name); ++n) name = kind + QStringLiteral("%1.xml").arg(n);
    p.parts.push_back({folder + name, serialized(content)});
    (header ? p.header : p.footer).reset(content);
    (header ? p.headerName : p.footerName) = folder + name;
    ensureContentType(p.parts, folder + name,
                      header ? "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"
                             : "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml");
    // The target is given without the folder, because relationship targets are relative to the
    // part they start from.
    const QString id = ensureRelationship(p.parts, p.mainName, kind, name);
    pugi::xml_node sect = bodySection(p.main);
    // References come first in a section, headers before footers.
    pugi::xml_node after;
    // A header stops at the first node that is not a header reference, a footer passes both kinds.
    // In a section with a header reference and a page size the footer's goes between the two; with
    // no reference in front it becomes the first child.
    for (pugi::xml_node n = sect.first_child(); n && (named(n, "w:headerReference") || (!header && named(n, "w:footerReference")));
         n = n.next_sibling())
        after = n;
    const char* element = header ? "w:headerReference" : "w:footerReference";
    pugi::xml_node ref = after ? sect.insert_child_after(element, after) : sect.prepend_child(element);
    // The default kind serves the pages for which the section names no first-page or even-page
    // one.
    ref.append_attribute("w:type") = "default";
    ref.append_attribute("r:id") = id.toUtf8().constData();
    // The r:id attribute written above needs its prefix declared on the root, or the part is no
    // longer well-formed for namespace-aware readers.
    if (!p.main.document_element().attribute("xmlns:r")) p.main.document_element().append_attribute("xmlns:r") = kRelNs;
    p.mainChanged = true;
}

// The first header or footer, an empty one made when the document has none.
pugi::xml_node storyOf(Document::Parts& p, Document::Story story) {
    const bool header = story == Document::Story::Header;
    pugi::xml_document& xml = header ? p.header : p.footer;
    // xml refers to the tree in Parts that attachStory fills, so a root exists at the return in
    // either case.
    if (!xml.document_element()) {
        pugi::xml_document empty;
        pugi::xml_node root = empty.append_child(header ? "w:hdr" : "w:ftr");
        root.append_attribute("xmlns:w") = kWordNs;
        root.append_attribute("xmlns:r") = kRelNs;
        attachStory(p, story, empty);
    }
    (header ? p.headerChanged : p.footerChanged) = true;
    return xml.document_element();
}

}  // namespace

void Document::insertIntoHeader(const Document& other) {
    pugi::xml_node header = storyOf(*p_, Story::Header);
    declareNamespaces(header, other.p_->main.document_element());
    // Section properties belong to a body and have no place in a header, so they are left out.
    for (pugi::xml_node n : other.p_->main.document_element().child("w:body").children())
        if (!named(n, "w:sectPr")) header.append_copy(n);
}

void Document::appendHeaderParagraph(const QString& text) {
    pugi::xml_node t = storyOf(*p_, Story::Header).append_child("w:p").append_child("w:r").append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    t.text().set(text.toUtf8().constData());
}

void Document::addPageNumbers() {
    pugi::xml_node para = storyOf(*p_, Story::Footer).append_child("w:p");
    // Paragraph properties have to be the first child, so they are added before the field.
    para.append_child("w:pPr").append_child("w:jc").append_attribute("w:val") = "center";
    pugi::xml_node field = para.append_child("w:fldSimple");
    field.append_attribute("w:instr") = " PAGE ";
    // The 1 is only the field's stored result; the word processor puts in each page's own number
    // when it lays out the pages.
    field.append_child("w:r").append_child("w:t").text().set("1");
}

// The other document must be a different one: with its own body as the source, the loop would keep
// meeting the copies it inserts.
void Document::appendDocument(const Document& other) {
    Parts& p = *p_;
    const Parts& o = *other.p_;
    declareNamespaces(p.main.document_element(), o.main.document_element());
    pugi::xml_node sect = bodySection(p.main);
    pugi::xml_node body = sect.parent();
    const pugi::xml_node at = insertionPoint(sect);
    for (pugi::xml_node n : o.main.document_element().child("w:body").children())
        if (!named(n, "w:sectPr")) body.insert_copy_before(n, at);
    p.mainChanged = true;

    if (!p.header.document_element() && o.header.document_element()) attachStory(p, Story::Header, o.header);
    const QString folder = packageFolder(p);
    const QString otherStyles = relationshipTarget(o.parts, o.mainName, "/styles", nullptr);
    if (relationshipTarget(p.parts, p.mainName, "/styles", nullptr).isEmpty() && !otherStyles.isEmpty()) {
        // findPart is given a copy of the list, as the other document is const. The copy must live
        // as long as the pointer into it.
        QVector<archive::ZipPart> otherParts = o.parts;
        if (const archive::ZipPart* styles = findPart(otherParts, otherStyles)) {
            const QString name = folder + QStringLiteral("styles.xml");
            ensurePart(p.parts, name, {}).data = styles->data;
            ensureContentType(p.parts, name, "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
            ensureRelationship(p.parts, p.mainName, QStringLiteral("styles"), QStringLiteral("styles.xml"));
        }
    }
}

// The break stands in a paragraph with a run, which insertionPoint does not take for an empty one.
// Content appended next therefore lands behind the break, and a final empty paragraph stays last.
void Document::appendPageBreak() {
    pugi::xml_node sect = bodySection(p_->main);
    pugi::xml_node br =
        sect.parent().insert_child_before("w:p", insertionPoint(sect)).append_child("w:r").append_child("w:br");
    br.append_attribute("w:type") = "page";
    p_->mainChanged = true;
}

namespace {
const char* sideName(Document::Side side) {
    switch (side) {
    case Document::Side::Top: return "w:top";
    case Document::Side::Bottom: return "w:bottom";
    case Document::Side::Left: return "w:left";
    case Document::Side::Right: break;
    }
    return "w:right";
}
}  // namespace

std::optional<double> Document::margin(Side side) const {
    const pugi::xml_node body = p_->main.document_element().child("w:body");
    const pugi::xml_attribute a = body.last_child().child("w:pgMar").attribute(sideName(side));
    // The lookups above may have run on null nodes, which pugixml answers with null again, so one
    // check here is enough. A body that does not end in section properties has no margin to
    // report.
    if (!named(body.last_child(), "w:sectPr") || !a) return std::nullopt;
    return a.as_double() / 20.0;  // twentieths of a point
}

void Document::setMargin(Side side, double points) {
    pugi::xml_node sect = bodySection(p_->main);
    pugi::xml_node mar = sect.child("w:pgMar");
    if (!mar) {
        // The format wants the whole set of attributes on this element, so a new one starts with
        // 72 points on each side and 36 for header and footer, and the requested side is then
        // overwritten.
        mar = sect.append_child("w:pgMar");
        for (const char* a : {"w:top", "w:right", "w:bottom", "w:left"}) mar.append_attribute(a) = 1440;
        for (const char* a : {"w:header", "w:footer"}) mar.append_attribute(a) = 720;
        mar.append_attribute("w:gutter") = 0;
    }
    // Rounded to whole twentieths: 56.7 points are stored as 1134.
    mar.attribute(sideName(side)).set_value(static_cast<long long>(std::lround(points * 20.0)));
    p_->mainChanged = true;
}

void Document::protectForComments(const QString& password) { protect(Protection::Comments, password); }

namespace {
const char* protectionName(Document::Protection kind) {
    switch (kind) {
    case Document::Protection::FormsOnly: return "forms";
    case Document::Protection::Revisions: return "trackedChanges";
    case Document::Protection::Comments: break;
    }
    return "comments";
}
}  // namespace

void Document::protect(Protection kind, const QString& password) {
    Parts& p = *p_;
    QString name = settingsName(p);
    if (name.isEmpty()) {
        const QString folder = packageFolder(p);
        name = folder + QStringLiteral("settings.xml");
        // Both lists are brought up to date before the settings part is fetched, because adding a
        // relationships part could make the reference to it stale.
        ensureRelationship(p.parts, p.mainName, QStringLiteral("settings"), QStringLiteral("settings.xml"));
        ensureContentType(p.parts, name, "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml");
    }
    archive::ZipPart& part = ensurePart(p.parts, name, {});
    pugi::xml_document xml;
    if (!xml.load_buffer(part.data.constData(), size_t(part.data.size()), kParse) || !xml.document_element()) {
        xml.reset();
        xml.append_child("w:settings").append_attribute("xmlns:w") = kWordNs;
    }
    pugi::xml_node settings = xml.document_element();
    // Protections do not add up: the new one takes the place of the old, whose hash and salt go
    // with it.
    settings.remove_child("w:documentProtection");
    // The schema's order: these come before the protection.
    static const char* const kBefore[] = {"w:writeProtection", "w:view", "w:zoom", "w:removePersonalInformation",
                                          "w:removeDateAndTime", "w:doNotDisplayPageBoundaries",
                                          "w:displayBackgroundShape", "w:printPostScriptOverText",
                                          "w:printFractionalCharacterWidth", "w:printFormsData",
                                          "w:embedTrueTypeFonts", "w:embedSystemFonts", "w:saveSubsetFonts",
                                          "w:saveFormsData", "w:mirrorMargins", "w:alignBordersAndEdges",
                                          "w:bordersDoNotSurroundHeader", "w:bordersDoNotSurroundFooter",
                                          "w:gutterAtTop", "w:hideSpellingErrors", "w:hideGrammaticalErrors",
                                          "w:activeWritingStyle", "w:proofState", "w:formsDesign",
                                          "w:attachedTemplate", "w:linkStyles", "w:stylePaneFormatFilter",
                                          "w:stylePaneSortMethod", "w:documentType", "w:mailMerge",
                                          "w:revisionView", "w:trackRevisions", "w:doNotTrackMoves",
                                          "w:doNotTrackFormatting"};
    // Passes over the leading elements that belong in front and stops at the first other one.
    // After w:zoom and w:trackRevisions, a w:defaultTabStop is where it stops, and the protection
    // goes before it. When nothing is left, the protection is appended.
    pugi::xml_node next = settings.first_child();
    while (next && std::any_of(std::begin(kBefore), std::end(kBefore), [&](const char* b) { return named(next, b); }))
        next = next.next_sibling();
    pugi::xml_node prot = next ? settings.insert_child_before("w:documentProtection", next)
                               : settings.append_child("w:documentProtection");
    prot.append_attribute("w:edit") = protectionName(kind);
    prot.append_attribute("w:enforcement") = "1";
    // Without a password no hash is written, and passwordMatches then accepts only the empty
    // password.
    if (!password.isEmpty()) {
        QByteArray salt(16, '\0');
        // A new random salt for each call, so the same password gives another hash every time.
        for (char& c : salt) c = char(QRandomGenerator::system()->bounded(256));
        prot.append_attribute("w:algorithmName") = "SHA-512";
        prot.append_attribute("w:hashValue") = protectionHash(password, salt).toBase64().constData();
        prot.append_attribute("w:saltValue") = salt.toBase64().constData();
        prot.append_attribute("w:spinCount") = kSpinCount;
    }
    part.data = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" + serialized(xml);
}

namespace {
// The node returned lives in the caller's xml, which must be kept as long as the node is used. It
// is null when there are no readable settings or the protection is not enforced.
pugi::xml_node protectionOf(const Document::Parts& p, pugi::xml_document& xml) {
    const QString name = settingsName(p);
    // findPart takes a list that is not const; the part it finds is only read here.
    const archive::ZipPart* part = name.isEmpty() ? nullptr : findPart(const_cast<QVector<archive::ZipPart>&>(p.parts), name);
    if (!part || !xml.load_buffer(part->data.constData(), size_t(part->data.size()), kParse)) return {};
    pugi::xml_node prot = xml.document_element().child("w:documentProtection");
    return onOff(prot.child("w:enforcement")) || prot.attribute("w:enforcement").as_bool() ? prot : pugi::xml_node();
}

bool passwordMatches(const pugi::xml_node& prot, const QString& password) {
    const QByteArray stored = prot.attribute("w:hashValue").value();
    if (stored.isEmpty()) return password.isEmpty();
    const QByteArray salt = QByteArray::fromBase64(prot.attribute("w:saltValue").value());
    // Hashes the given password with the stored salt and compares the Base64 texts, as the
    // password itself is not kept.
    return protectionHash(password, salt).toBase64() == stored;
}
}  // namespace

QString Document::protection() const {
    pugi::xml_document xml;
    // A null node has an attribute with an empty value, which gives the empty answer for a
    // document without protection.
    return QString::fromUtf8(protectionOf(*p_, xml).attribute("w:edit").value());
}

bool Document::unprotect(const QString& password) {
    // The settings are read once: the protection found is the one taken out.
    pugi::xml_document xml;
    const pugi::xml_node prot = protectionOf(*p_, xml);
    // Without an enforced protection any password will do, and the settings are not rewritten.
    if (!prot) return true;
    if (!passwordMatches(prot, password)) return false;
    xml.document_element().remove_child(prot);
    // The part exists here, since protectionOf has just read the protection from it.
    findPart(p_->parts, settingsName(*p_))->data =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" + serialized(xml);
    return true;
}

bool Document::protectionPassword(const QString& password) const {
    pugi::xml_document xml;
    const pugi::xml_node prot = protectionOf(*p_, xml);
    // Unlike unprotect, this answers false for a document without protection: there is no password
    // to be right about.
    return prot && passwordMatches(prot, password);
}

}  // namespace koru::wordproc
