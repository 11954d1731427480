/*
 * Reads a word-processing package into memory as zip parts, parses the main part and the header
 * and footer that a section names, and edits the main tree in place. Opening or creating fills the
 * Parts record behind a Document. goToBookmark sets an insertion point there (paragraph, node to
 * insert after, run formatting); insert needs that point and moves it behind what it wrote. Edits
 * set a changed flag, and saveAs serializes the flagged trees over their parts while the other
 * parts keep the bytes they had.
 */
#include "platform/wordproc/document.h"

#include "platform/wordproc/parts.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <functional>

namespace koru::wordproc {

namespace {

void say(QString* why, const QString& text) {
    if (why) *why = text;
}

// pugixml may hand over its output in several pieces, so each one is appended.
struct ByteWriter : pugi::xml_writer {
    QByteArray bytes;
    void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), qsizetype(size)); }
};

const archive::ZipPart* findPartToRead(const QVector<archive::ZipPart>& parts, const QString& name) {
    for (const archive::ZipPart& p : parts)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return &p;  // part names ignore case
    return nullptr;
}

// The target of a relationship of the part `source`, as a part name.
QString partTarget(const QString& source, const QString& target) {
    // A leading slash counts from the package root, anything else from the folder of the source
    // part: for word/document.xml, "header1.xml" gives word/header1.xml and "../x.xml" gives
    // x.xml.
    if (target.startsWith(u'/')) return QDir::cleanPath(target.mid(1));
    const QString folder = source.contains(u'/') ? QFileInfo(source).path() + u'/' : QString();
    return QDir::cleanPath(folder + target);
}


// Bookmarks in document order, without those whose names begin with an underscore, which Word uses
// for hidden ones such as _GoBack. This order is the numbering that countBookmarks and
// bookmarkName share.
QVector<pugi::xml_node> visibleBookmarks(const pugi::xml_document& xml) {
    QVector<pugi::xml_node> marks;
    forEachElement(xml.document_element(), [&](pugi::xml_node n) {
        if (std::strcmp(n.name(), "w:bookmarkStart") == 0 && n.attribute("w:name").value()[0] != '_')
            marks << n;
        return true;
    });
    return marks;
}

// The walk does not visit root itself, so the mark has to lie below it; open passes the whole tree
// in order that the document element can be the mark. Elements inside the mark count as after it.
// Null when nothing matches.
pugi::xml_node firstElementAfter(pugi::xml_node root, pugi::xml_node mark, const char* name) {
    bool passed = false;
    pugi::xml_node found;
    forEachElement(root, [&](pugi::xml_node n) {
        if (n == mark) passed = true;
        else if (passed && std::strcmp(n.name(), name) == 0) found = n;
        return !found;
    });
    return found;
}

bool isBookmarkNode(pugi::xml_node n) {
    return std::strcmp(n.name(), "w:bookmarkStart") == 0 || std::strcmp(n.name(), "w:bookmarkEnd") == 0;
}

// The formatting text put at a point takes: that of the run before it, else of the run after it,
// else of the paragraph's mark.
pugi::xml_node formattingAt(pugi::xml_node para, pugi::xml_node after) {
    // The nearest run decides even when it has no w:rPr: the null node returned then means plain
    // text, and the search goes no further.
    for (pugi::xml_node n = after; n && n != para.child("w:pPr"); n = n.previous_sibling())
        if (std::strcmp(n.name(), "w:r") == 0) return n.child("w:rPr");
    for (pugi::xml_node n = after ? after.next_sibling() : para.first_child(); n; n = n.next_sibling())
        if (std::strcmp(n.name(), "w:r") == 0) return n.child("w:rPr");
    return para.child("w:pPr").child("w:rPr");
}

// The formatting is copied into a document of its own because goToBookmark may delete the run it
// came from. An empty document stands for no formatting, which insert checks for.
void keepFormatting(pugi::xml_document& into, pugi::xml_node rPr) {
    into.reset();
    if (!rPr) return;
    pugi::xml_node copy = into.append_copy(rPr);
    copy.set_name("w:rPr");
    // A paragraph mark's revision marks are not the text's.
    for (const char* mark : {"w:ins", "w:del", "w:moveFrom", "w:moveTo"}) copy.remove_child(mark);
}

// Only what XML can carry: other control characters would make the part unreadable.
QString xmlSafe(const QString& text) {
    // Line breaks are dropped here too, so insert has to split the text at them before calling
    // this.
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c.unicode() >= 0x20 || c == u'\t') out += c;
    return out;
}

}  // namespace

// Raw format adds no indentation or line breaks to the markup. pugixml is also kept from adding a
// declaration of its own; one held as a node in the tree is still written.
QByteArray serialized(const pugi::xml_document& xml) {
    ByteWriter w;
    xml.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return w.bytes;
}

// The result points into the vector and holds only until the vector is reallocated or replaced.
archive::ZipPart* findPart(QVector<archive::ZipPart>& parts, const QString& name) {
    for (archive::ZipPart& p : parts)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

// word/document.xml has its relationships in word/_rels/document.xml.rels; an empty name stands
// for the package itself.
QString relsName(const QString& part) {
    if (part.isEmpty()) return QStringLiteral("_rels/.rels");
    const QFileInfo f(part);
    const QString folder = part.contains(u'/') ? f.path() + u'/' : QString();
    return folder + QStringLiteral("_rels/") + f.fileName() + QStringLiteral(".rels");
}

// Visits each element before its children and passes over text and comments; the node given is not
// visited. The visitor must not remove the element it is handed, since the walk goes on from it.
void forEachElement(pugi::xml_node node, const std::function<bool(pugi::xml_node)>& visit) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (!visit(c)) return;
        forEachElement(c, visit);
    }
}

// The relationship of the part whose type ends with `type` or whose id is `id`.
QString relationshipTarget(const QVector<archive::ZipPart>& parts, const QString& source, const char* type,
                           const char* id) {
    const archive::ZipPart* rels = findPartToRead(parts, source.isEmpty() ? QStringLiteral("_rels/.rels") : relsName(source));
    if (!rels) return {};
    pugi::xml_document xml;
    if (!xml.load_buffer(rels->data.constData(), size_t(rels->data.size()))) return {};
    for (pugi::xml_node r : xml.document_element().children("Relationship")) {
        // An external target is an address outside the package, so no part could be found for it.
        if (QLatin1String(r.attribute("TargetMode").value()) == QLatin1String("External")) continue;
        // Only the end of the type URI is compared, as its beginning differs between the
        // transitional and strict forms of the format.
        const bool byType = type && QString::fromUtf8(r.attribute("Type").value()).endsWith(QLatin1String(type));
        const bool byId = id && std::strcmp(r.attribute("Id").value(), id) == 0;
        if (byType || byId) return partTarget(source, QString::fromUtf8(r.attribute("Target").value()));
    }
    return {};
}

// A missing element is off, but one without w:val is on: <w:b/> gives true, <w:b w:val="0"/>
// false.
bool onOff(pugi::xml_node element) {
    if (!element) return false;
    const char* v = element.attribute("w:val").value();
    return std::strcmp(v, "0") != 0 && std::strcmp(v, "false") != 0 && std::strcmp(v, "off") != 0;
}

Document::Document() : p_(std::make_unique<Parts>()) {}
Document::~Document() = default;

std::unique_ptr<Document> Document::open(const QString& path, QString* why) {
    auto parts = archive::ReadZip(path, why);
    if (!parts) return nullptr;
    std::unique_ptr<Document> doc(new Document);
    Parts& p = *doc->p_;
    p.path = path;
    p.parts = *parts;
    QString mainName = relationshipTarget(p.parts, {}, "/officeDocument", nullptr);
    if (mainName.isEmpty()) mainName = QStringLiteral("word/document.xml");
    const archive::ZipPart* main = findPart(p.parts, mainName);
    if (!main) {
        say(why, QStringLiteral("%1 is not a word-processing document").arg(path));
        return nullptr;
    }
    // The part's own spelling is kept, not the relationship's: findPart ignores case, but saveAs
    // compares names exactly and would otherwise miss the changed part.
    p.mainName = main->name;
    const pugi::xml_parse_result parsed = p.main.load_buffer(main->data.constData(), size_t(main->data.size()), kParse);
    if (!parsed || std::strcmp(p.main.document_element().name(), "w:document") != 0 ||
        !p.main.document_element().child("w:body")) {
        say(why, QStringLiteral("%1 is damaged: %2").arg(path, QString::fromUtf8(parsed ? "no body" : parsed.description())));
        return nullptr;
    }
    // The first section's header and footer: its default ones, else the first it names.
    const pugi::xml_node sect = firstElementAfter(p.main, p.main.document_element(), "w:sectPr");
    const auto load = [&](const char* reference, pugi::xml_document& xml, QString& partName) {
        pugi::xml_node ref = sect.find_child_by_attribute(reference, "w:type", "default");
        if (!ref) ref = sect.child(reference);
        if (!ref) return;
        const QString name = relationshipTarget(p.parts, p.mainName, nullptr, ref.attribute("r:id").value());
        if (const archive::ZipPart* h = findPart(p.parts, name)) {
            // A header or footer that does not parse is left empty and without a name; the
            // document still opens.
            if (!xml.load_buffer(h->data.constData(), size_t(h->data.size()), kParse)) xml.reset();
            else partName = h->name;
        }
    };
    load("w:headerReference", p.header, p.headerName);
    load("w:footerReference", p.footer, p.footerName);
    return doc;
}

// The path stays empty, so save refuses until saveAs has given the document a file.
std::unique_ptr<Document> Document::create() {
    std::unique_ptr<Document> doc(new Document);
    Parts& p = *doc->p_;
    p.parts = {
        {QStringLiteral("[Content_Types].xml"),
         R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
         R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
         R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
         R"(<Default Extension="xml" ContentType="application/xml"/>)"
         R"(<Override PartName="/word/document.xml" )"
         R"(ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
         R"(</Types>)"},
        {QStringLiteral("_rels/.rels"),
         R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" )"
         R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" )"
         R"(Target="word/document.xml"/></Relationships>)"},
        {QStringLiteral("word/document.xml"),
         R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
         R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
         R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
         R"(<w:body><w:p/><w:sectPr/></w:body></w:document>)"},
    };
    p.mainName = QStringLiteral("word/document.xml");
    // Index 2 is word/document.xml in the list above, so the order of that list matters.
    p.main.load_buffer(p.parts[2].data.constData(), size_t(p.parts[2].data.size()), kParse);
    return doc;
}

QString Document::path() const { return p_->path; }

bool Document::save(QString* why) {
    if (p_->path.isEmpty()) {
        say(why, QStringLiteral("the document has no file yet"));
        return false;
    }
    return saveAs(p_->path, why);
}

bool Document::saveAs(const QString& path, QString* why) {
    // Works on a copy: the document's parts, flags and path change only once the zip is written,
    // so after a failed save the edits still count as unsaved.
    QVector<archive::ZipPart> parts = p_->parts;
    for (archive::ZipPart& part : parts) {
        if (p_->mainChanged && part.name == p_->mainName) part.data = serialized(p_->main);
        if (p_->headerChanged && part.name == p_->headerName) part.data = serialized(p_->header);
        if (p_->footerChanged && part.name == p_->footerName) part.data = serialized(p_->footer);
    }
    if (!archive::WriteZip(path, parts, why)) return false;
    p_->parts = parts;
    p_->mainChanged = false;
    p_->headerChanged = false;
    p_->footerChanged = false;
    p_->path = path;
    return true;
}

int Document::countBookmarks() const { return int(visibleBookmarks(p_->main).size()); }

QString Document::bookmarkName(int n) const {
    const auto marks = visibleBookmarks(p_->main);
    // Numbers start at 1. With _GoBack, Name and Date in the document, 1 is Name, 2 is Date and 3
    // gives a null string.
    if (n < 1 || n > marks.size()) return {};
    return QString::fromUtf8(marks[n - 1].attribute("w:name").value());
}

bool Document::goToBookmark(const QString& name) {
    Parts& p = *p_;
    pugi::xml_node start;
    for (pugi::xml_node m : visibleBookmarks(p.main))
        if (QString::fromUtf8(m.attribute("w:name").value()).compare(name, Qt::CaseInsensitive) == 0) {
            start = m;
            break;
        }
    // An unknown name leaves the earlier insertion point as it was.
    if (!start) return false;
    pugi::xml_node end;
    forEachElement(p.main.document_element(), [&](pugi::xml_node n) {
        // An end mark carries no name; the w:id it shares with the start pairs them.
        if (std::strcmp(n.name(), "w:bookmarkEnd") == 0 &&
            std::strcmp(n.attribute("w:id").value(), start.attribute("w:id").value()) == 0)
            end = n;
        return !end;
    });
    if (std::strcmp(start.parent().name(), "w:p") == 0) {
        p.para = start.parent();
        p.after = start;
        // A bookmark without an end mark takes the other branch too, and nothing is removed.
        if (end && end.parent() == p.para) {
            // The bookmark's text within its paragraph is what the insert replaces.
            pugi::xml_node firstRun;
            for (pugi::xml_node n = start.next_sibling(); n && n != end; n = n.next_sibling())
                if (std::strcmp(n.name(), "w:r") == 0) {
                    firstRun = n;
                    break;
                }
            // Must come before the removal below, which deletes the run the formatting is read
            // from.
            keepFormatting(p.runProperties, firstRun ? firstRun.child("w:rPr") : formattingAt(p.para, start));
            for (pugi::xml_node n = start.next_sibling(); n && n != end;) {
                const pugi::xml_node next = n.next_sibling();
                // Bookmark marks stay, so this bookmark's end and any others that begin or end
                // inside it survive. The new run then lands between start and end, and the
                // bookmark can be filled again.
                if (!isBookmarkNode(n)) {
                    p.para.remove_child(n);
                    p.mainChanged = true;
                }
                n = next;
            }
        } else {
            // Over more than one paragraph: its text stays, the insert goes at its start.
            keepFormatting(p.runProperties, formattingAt(p.para, start));
        }
    } else {
        // A bookmark of table cells or rows: the first paragraph after its start.
        p.para = firstElementAfter(p.main, start, "w:p");
        if (!p.para) return false;
        // Null when the paragraph has no properties; insert then puts its run at the very
        // beginning.
        p.after = p.para.child("w:pPr");
        keepFormatting(p.runProperties, formattingAt(p.para, p.after));
    }
    p.selected = true;
    return true;
}

bool Document::insert(const QString& text) {
    Parts& p = *p_;
    if (!p.selected) return false;
    QString normalized = text;
    // The pair goes first: replacing "\n" on its own would turn "\r\n" into two breaks and add an
    // empty paragraph.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
    const QStringList paragraphs = normalized.split(u'\r');
    // Inserting "A\nB" between x and y: the first pass puts A after x, the second moves x and A
    // into a new paragraph before this one and puts B in front of y, giving "xA" and "By".
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) {
            // What stands before the point moves into a new paragraph before this one; this one
            // keeps its mark (and a section's end, when it has one).
            pugi::xml_node before = p.para.parent().insert_child_before("w:p", p.para);
            const pugi::xml_node pPr = p.para.child("w:pPr");
            // The copied properties lose their section end, which would otherwise stand twice and
            // add a section.
            if (pPr) before.append_copy(pPr).remove_child("w:sectPr");
            // With nothing before the point the new paragraph stays empty, which is how "A\n\nB"
            // gets its blank line.
            if (p.after && p.after != pPr) {
                pugi::xml_node n = pPr ? pPr.next_sibling() : p.para.first_child();
                while (n) {
                    // Read before the move, after which the node's siblings are those of the new
                    // paragraph. A bookmark's start mark can move along while its end stays, so
                    // the bookmark then spans paragraphs.
                    const pugi::xml_node next = n.next_sibling();
                    const bool last = n == p.after;
                    before.append_move(n);
                    if (last) break;
                    n = next;
                }
            }
            p.after = pPr;
        }
        const QString piece = xmlSafe(paragraphs[i]);
        if (piece.isEmpty()) continue;
        pugi::xml_node run = p.after ? p.para.insert_child_after("w:r", p.after) : p.para.prepend_child("w:r");
        // Copied in before any text, because w:rPr has to be the first child of a run.
        if (p.runProperties.first_child()) run.append_copy(p.runProperties.first_child());
        const QStringList tabbed = piece.split(u'\t');
        // "a\tb" becomes text, w:tab, text within one run; a leading tab yields an empty first
        // piece, which is skipped.
        for (qsizetype t = 0; t < tabbed.size(); ++t) {
            if (t > 0) run.append_child("w:tab");
            if (tabbed[t].isEmpty()) continue;
            pugi::xml_node w = run.append_child("w:t");
            // Without this, spaces at the ends of the piece may be dropped when the file is read.
            w.append_attribute("xml:space") = "preserve";
            w.text().set(tabbed[t].toUtf8().constData());
        }
        // The next piece, or a later call to insert, continues behind this run.
        p.after = run;
    }
    p.mainChanged = true;
    return true;
}

}  // namespace koru::wordproc
